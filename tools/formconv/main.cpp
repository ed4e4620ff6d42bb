// formconv: converts a window description between its binary and text forms.
// The direction follows the input: one that begins with the binary signature
// becomes text, anything else is read as text and becomes binary.
//
//   formconv INPUT OUTPUT     ("-" reads standard input or writes standard output)
//
// Exit codes: 0 done, 1 unreadable input or output, 2 wrong usage.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "framework/core/DescriptionConvert.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"

namespace {

using kestrune::TMemoryStream;

constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

void UseBinaryMode(std::FILE* file) {
#if defined(_WIN32)
  _setmode(_fileno(file), _O_BINARY);
#else
  (void)file;
#endif
}

std::vector<std::uint8_t> ReadAll(std::FILE* file) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  if (std::ferror(file)) throw kestrune::EReadError("cannot read standard input");
  return bytes;
}

TMemoryStream LoadInput(const std::string& name) {
  if (name != "-") {
    TMemoryStream in;
    in.LoadFromFile(name);
    return in;
  }
  UseBinaryMode(stdin);
  return TMemoryStream(ReadAll(stdin));
}

void SaveOutput(const std::string& name, const TMemoryStream& out) {
  if (name != "-") return out.SaveToFile(name);
  UseBinaryMode(stdout);
  const auto& bytes = out.Bytes();
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
    throw kestrune::EWriteError("cannot write standard output");
}

int Convert(const std::string& input, const std::string& output) {
  TMemoryStream in = LoadInput(input);
  TMemoryStream out;
  if (kestrune::IsBinaryDescription(in.Bytes()))
    kestrune::ObjectBinaryToText(in, out);
  else
    kestrune::ObjectTextToBinary(in, out);
  SaveOutput(output, out);  // only once the whole conversion has succeeded
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: formconv INPUT OUTPUT  (binary to text or text to binary; - for stdin/stdout)\n");
    return kExitUsage;
  }
  try {
    return Convert(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "formconv: %s: %s\n", argv[1], e.what());
    return kExitBadInput;
  }
}
