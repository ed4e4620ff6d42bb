#pragma once
// Theme classes for the manager and engine tests, each with a four-byte
// signature: "SIGA" themes read their name after it, "FAIL" themes raise a
// conversion error while reading; the built-in one is selected by name.
#include <string>
#include <vector>

#include "engine/CustomTheme.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"

namespace kestrune::testing {

// Instances alive, so that a test sees every failed load freed.
inline int& LiveTestThemes() {
  static int count = 0;
  return count;
}

class TCountedTheme : public TteCustomTheme {
  KESTRUNE_THEME_CLASS(TCountedTheme, TteCustomTheme)
public:
  TCountedTheme() { ++LiveTestThemes(); }
  ~TCountedTheme() override { --LiveTestThemes(); }
};

inline bool HasSignature(TStream& stream, const char (&signature)[5]) {
  char bytes[4] = {};
  return stream.Read(bytes, 4) == 4 && std::string(bytes, 4) == signature;
}

// "SIGA", then the theme's name (the rest of the stream). Files "*.sta"
// hold the same bytes.
class TSignatureTheme : public TCountedTheme {
  KESTRUNE_THEME_CLASS(TSignatureTheme, TCountedTheme)
public:
  static std::string GetFormatName() { return "Signature"; }
  static TteThemeConfig GetConfig() {
    TteThemeConfig config;
    config.CanSave = true;
    config.CanLoadFile = true;
    config.Filter = "Test themes (*.sta;*.stb)|*.sta;*.stb";
    config.DefaultExt = "sta";
    return config;
  }
  static bool CanLoadFromStream(TStream& stream) { return HasSignature(stream, "SIGA"); }
  bool LoadFromStream(TStream& stream) override {
    if (!HasSignature(stream, "SIGA")) return false;
    std::string name(static_cast<std::size_t>(stream.Remaining()), '\0');
    stream.ReadBuffer(name.data(), name.size());
    SetName(name);
    return true;
  }
  bool SaveToStream(TStream& stream) override {
    stream.WriteBuffer("SIGA", 4);
    stream.WriteBuffer(Name().data(), Name().size());
    return true;
  }
  bool LoadFromFile(const std::string& fileName) override {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    if (!LoadFromStream(file)) return false;
    SetFileName(fileName);
    return true;
  }
};

// Claims "FAIL" data and files "*.fail", then fails reading them by raising.
class TFailingTheme : public TCountedTheme {
  KESTRUNE_THEME_CLASS(TFailingTheme, TCountedTheme)
public:
  static TteThemeConfig GetConfig() {
    TteThemeConfig config;
    config.CanLoadFile = true;
    config.Filter = "Broken (*.fail)|*.fail";
    return config;
  }
  static bool CanLoadFromStream(TStream& stream) { return HasSignature(stream, "FAIL"); }
  bool LoadFromStream(TStream&) override { throw EConvertError("'x' is not a valid integer value"); }
  bool LoadFromFile(const std::string&) override { throw EReadError("Stream read error"); }
};

// Code-drawn, selected by its format name "Flat".
class TBuiltinTestTheme : public TCountedTheme {
  KESTRUNE_THEME_CLASS(TBuiltinTestTheme, TCountedTheme)
public:
  static std::string GetFormatName() { return "Flat"; }
  static TteThemeConfig GetConfig() {
    TteThemeConfig config;
    config.Builtin = true;
    return config;
  }
};

// The bytes of a "SIGA" theme named name.
inline std::vector<std::uint8_t> SignatureBytes(const std::string& name) {
  std::vector<std::uint8_t> bytes{'S', 'I', 'G', 'A'};
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

}  // namespace kestrune::testing
