// A picture's stored "Data" value from untrusted bytes, read the way the
// picture reads it: the class name, then the graphic's data (a sized BMP
// file, the rest as an icon file, or a sized JPEG block whose decoding is
// the platform's). Any failure must be a clean EReadError.
#include <cstdint>
#include <cstdlib>

#include "framework/core/BmpFormat.h"
#include "framework/core/IcoFormat.h"
#include "framework/core/PictureData.h"

using namespace kestrune;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TReadOnlyMemoryStream stream(data, size);
  try {
    const std::string className = ReadGraphicClassName(stream);
    if (className == "TBitmap") {
      const std::vector<std::uint8_t> file = ReadSizedBlock(stream);
      if (!file.empty()) ReadBmpFile(std::span<const std::uint8_t>(file));
    } else if (className == "TIcon") {
      std::vector<std::uint8_t> file(static_cast<std::size_t>(stream.Remaining()));
      stream.ReadBuffer(file.data(), file.size());
      ReadIcoDirectory(file);
    } else if (className == "TJPEGImage") {
      if (ReadSizedBlock(stream).size() > size) std::abort();
    }
  } catch (const EReadError&) {
  }
  return 0;
}
