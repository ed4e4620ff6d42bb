#pragma once
// TMemIniFile: INI text held in memory, for theme and skin descriptions that
// arrive as untrusted text.
//
// Reading rules:
// - "[name]" starts a section (text up to the last "]", trimmed); a section
//   named again continues the first one.
// - "key=value" inside a section is an entry: the key is the trimmed text
//   before the first "=", the value everything after it, untouched.
// - Lines before the first section, lines without "=", lines with an empty
//   key and comment lines (first non-blank character ";") are not entries:
//   reads ignore them, but they stay in the text, so GetStrings gives back
//   what was loaded (line ends as CR LF, a repeated section header merged
//   into the first) with only the written values changed.
// - Section and key names match ignoring ASCII case; a key given twice in a
//   section reads as its first value.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

class TStrings;

// A name or value that could not be written back as one INI line.
class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

class TMemIniFile {
public:
  TMemIniFile() = default;

  // Replace the whole content; nothing of the old content remains.
  void SetText(std::string_view text);
  void SetStrings(const TStrings& lines);
  void LoadFromFile(const std::string& fileName);
  void Clear();

  // The content as text, every line ended by CR LF.
  std::string Text() const;
  void GetStrings(TStrings& lines) const;
  void SaveToFile(const std::string& fileName) const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // The keys of a section in text order (each once), or nothing.
  void ReadSection(std::string_view section, TStrings& keys) const;
  // f(key, value) for each key of the section in text order (each once, with
  // its first value), without copying either.
  void ForEachValue(std::string_view section, const std::function<void(std::string_view, std::string_view)>& f) const;
  void ReadSections(TStrings& sections) const;
  // "key=value" for each key of the section, in text order.
  void ReadSectionValues(std::string_view section, TStrings& lines) const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The trimmed value as a decimal or hexadecimal ("$", "0x") integer, else
  // the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // An integer value is true when not 0; "true" and "false" are understood
  // too; anything else gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Sets the first entry of the key, or adds the key after the section's last
  // entry (adding the section at the end when needed). Names with "=", "]"
  // or line breaks, empty keys and values with line breaks cannot be stored
  // as INI lines: EIniFileException, and nothing changes.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

private:
  struct TIniLine {
    std::string Key;   // trimmed; empty for lines that are not entries
    std::string Head;  // the text before "=" as written, or the whole line
    std::string Value;
    bool IsEntry() const { return !Key.empty(); }
  };
  struct TIniSection {
    std::string Name;
    std::string Header;  // the "[...]" line as written
    std::vector<TIniLine> Lines;
    static constexpr std::size_t kUnindexedLines = 24;
    TTextMap<std::size_t> KeyIndex;  // key -> its first entry line, when Indexed
    bool Indexed = false;
    void IndexKeys();
    // The first entry line of the key, or Lines.size().
    std::size_t FindIndex(std::string_view key) const;
    const TIniLine* Find(std::string_view key) const;
    void AddLine(std::string_view line);
  };

  const TIniSection* FindSection(std::string_view section) const;
  TIniSection* FindSection(std::string_view section);
  void AddSectionHeader(std::string_view line, std::string_view trimmed);
  void Parse(const std::vector<std::string_view>& lines);
  void IndexSections();
  void IndexAllKeys();

  std::vector<std::string> preamble_;
  std::vector<TIniSection> sections_;
  TTextMap<std::size_t> sectionIndex_;  // name -> section
  std::size_t current_ = 0;  // while parsing: the section lines go to
};

}  // namespace kestrune
