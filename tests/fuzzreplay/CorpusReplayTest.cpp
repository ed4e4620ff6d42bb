// Every input of a picture reader's fuzz corpus through the Win32 build's
// real loading paths. A load either throws EReadError and the graphic keeps
// what it had, or gives a graphic whose stored form reads back the same.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/Stream.h"
#include "framework/win/Graphics.h"
#include "framework/win/WinClasses.h"
#include "framework/win/JpegImage.h"
#include "fuzz/ZeroTailStream.h"

namespace kestrune {
namespace {

struct TCorpusInput {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};

std::string WindowsPath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.rfind('\\', 0) == 0 ? "Z:" + path : path;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of fuzz/corpus/<target>, in name order.
std::vector<TCorpusInput> Corpus(const std::string& target) {
  const std::string folder = WindowsPath(std::string(KESTRUNE_SOURCE_DIR) + "/fuzz/corpus/" + target) + "\\";
  std::vector<TCorpusInput> inputs;
  WIN32_FIND_DATAA found{};
  HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return inputs;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      inputs.push_back({found.cFileName, ReadWholeFile(folder + found.cFileName)});
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
  return inputs;
}

// A picture holding a small known bitmap, to see that a failed load keeps it.
void MakeEarlier(TPicture& picture) {
  TBitmap bitmap(3, 2);
  bitmap.ScanLine(1)[4] = 0x5A;
  picture.SetGraphic(&bitmap);
}

void ExpectEarlier(const TPicture& picture) {
  auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(bitmap->ScanLine(1)[4], 0x5A);
}

std::vector<std::uint8_t> StoredData(const TPicture& picture) {
  TMemoryStream stream;
  picture.WriteData(stream);
  return stream.Bytes();
}

void ExpectStoredFormReadsBack(const TPicture& picture) {
  const std::vector<std::uint8_t> data = StoredData(picture);
  TPicture again;
  TReadOnlyMemoryStream stream(data.data(), data.size());
  again.ReadData(stream);
  EXPECT_EQ(StoredData(again), data);
}

// load(picture) on a picture holding the earlier bitmap, for every input.
void Replay(const std::string& target, const std::function<void(TPicture&, const TCorpusInput&)>& load) {
  const std::vector<TCorpusInput> inputs = Corpus(target);
  ASSERT_FALSE(inputs.empty()) << "no corpus for " << target;
  for (const TCorpusInput& input : inputs) {
    std::printf("replaying %s/%s\n", target.c_str(), input.Name.c_str());
    std::fflush(stdout);
    SCOPED_TRACE(target + "/" + input.Name);
    TPicture picture;
    MakeEarlier(picture);
    try {
      load(picture, input);
    } catch (const EReadError&) {
      ExpectEarlier(picture);
      continue;
    }
    ExpectStoredFormReadsBack(picture);
  }
}

template <typename G>
void LoadGraphicFromStream(TPicture& picture, TStream& stream) {
  G graphic;
  graphic.LoadFromStream(stream);
  picture.SetGraphic(&graphic);
}

class CorpusReplay : public ::testing::Test {
protected:
  void SetUp() override { RegisterWinClasses(); }
};

TEST_F(CorpusReplay, PictureDataThroughThePicturesStoredValue) {
  Replay("fuzz_picture_data", [](TPicture& picture, const TCorpusInput& input) {
    TReadOnlyMemoryStream stream(input.Bytes.data(), input.Bytes.size());
    picture.ReadData(stream);
  });
}

TEST_F(CorpusReplay, BmpFilesThroughTheBitmapAndTheFileLoader) {
  char folder[MAX_PATH] = {};
  ASSERT_NE(::GetTempPathA(MAX_PATH, folder), 0u);
  const std::string file = std::string(folder) + "kestrune_replay.bmp";
  Replay("fuzz_bmp", [&](TPicture& picture, const TCorpusInput& input) {
    TReadOnlyMemoryStream stream(input.Bytes.data(), input.Bytes.size());
    LoadGraphicFromStream<TBitmap>(picture, stream);
    TMemoryStream(input.Bytes).SaveToFile(file);
    picture.LoadFromFile(file);
  });
  ::DeleteFileA(file.c_str());
}

// Streams of up to 8 GiB (the inputs' zero tails), where a 32-bit size wraps.
TEST_F(CorpusReplay, BmpStreamsOfAnyLengthThroughTheBitmap) {
  Replay("fuzz_bmp_stream", [](TPicture& picture, const TCorpusInput& input) {
    auto stream = fuzz::TZeroTailStream::FromInput(input.Bytes);
    LoadGraphicFromStream<TBitmap>(picture, stream);
  });
}

TEST_F(CorpusReplay, IconFilesThroughTheIconAndItsHandles) {
  Replay("fuzz_ico", [](TPicture& picture, const TCorpusInput& input) {
    TReadOnlyMemoryStream stream(input.Bytes.data(), input.Bytes.size());
    TIcon icon;
    icon.LoadFromStream(stream);
    icon.Handle();
    icon.SmallHandle();
    picture.SetGraphic(&icon);
  });
}

// The JPEG blocks of the stored values, decoded by the platform.
TEST_F(CorpusReplay, JpegBlocksThroughTheJpegImage) {
  Replay("fuzz_picture_data", [](TPicture& picture, const TCorpusInput& input) {
    TReadOnlyMemoryStream stream(input.Bytes.data(), input.Bytes.size());
    if (ReadGraphicClassName(stream) != "TJPEGImage") return;
    TJPEGImage image;
    image.ReadData(stream);
    picture.SetGraphic(&image);
  });
}

}  // namespace
}  // namespace kestrune
