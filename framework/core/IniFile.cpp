/*
 * Holds an INI file in memory as preamble lines before the first section, followed by ordered
 * sections. Each section keeps its raw lines, so Text writes back comments, blank lines and key
 * spacing as loaded. Sections are found through sectionIndex_. Keys are found by a
 * case-insensitive scan, or through KeyIndex once a section has more than kUnindexedLines lines.
 * Both indexes store positions, so inserts and erases rebuild them. Loading parses into a fresh
 * object and moves it in. Writes first reject any section, key or value that would not read back
 * from one line, throwing EIniFileException.
 */
#include "framework/core/IniFile.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"

namespace kestrune {

namespace {
// Both tests take trimmed text: a header starts with '[' and a comment with ';'.
bool IsSectionHeader(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '['; }
bool IsComment(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == ';'; }

// Text after the last ']' is dropped and the rest trimmed, so "[ Main ] ;x" gives "Main". With no
// ']', the whole rest of the line is the name.
std::string SectionName(std::string_view header) {
  header.remove_prefix(1);
  const std::size_t close = header.rfind(']');
  if (close != std::string_view::npos) header = header.substr(0, close);
  return Trim(header);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }
}  // namespace

// ---------------------------------------------------------------------------
// Sections

void TMemIniFile::TIniSection::IndexKeys() {
  KeyIndex.clear();
  // A short section is searched line by line: cheaper than hashing its keys.
  Indexed = Lines.size() > kUnindexedLines;
  if (!Indexed) return;
  // emplace keeps the first line of a repeated key, the same line the linear scan stops at.
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].IsEntry()) KeyIndex.emplace(Lines[i].Key, i);
}

std::size_t TMemIniFile::TIniSection::FindIndex(std::string_view key) const {
  if (Indexed) {
    const auto it = KeyIndex.find(key);
    // A missing key is reported as Lines.size(), the same sentinel the scan below returns.
    return it == KeyIndex.end() ? Lines.size() : it->second;
  }
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].IsEntry() && SameText(Lines[i].Key, key)) return i;
  return Lines.size();
}

const TMemIniFile::TIniLine* TMemIniFile::TIniSection::Find(std::string_view key) const {
  const std::size_t at = FindIndex(key);
  return at == Lines.size() ? nullptr : &Lines[at];
}

const TMemIniFile::TIniSection* TMemIniFile::FindSection(std::string_view section) const {
  const auto it = sectionIndex_.find(section);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

TMemIniFile::TIniSection* TMemIniFile::FindSection(std::string_view section) {
  // The const lookup is reused; the section belongs to this non-const object, so dropping const is
  // sound.
  return const_cast<TIniSection*>(std::as_const(*this).FindSection(section));
}

void TMemIniFile::IndexAllKeys() {
  for (TIniSection& section : sections_) section.IndexKeys();
}

void TMemIniFile::IndexSections() {
  sectionIndex_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i].Name, i);
}

// ---------------------------------------------------------------------------
// Loading and storing

void TMemIniFile::AddSectionHeader(std::string_view line, std::string_view trimmed) {
  std::string name = SectionName(trimmed);
  // emplace leaves an existing entry alone, so a second "[Main]" reuses the first section and its
  // lines join that section. Only the first header's text is written back.
  const auto [it, added] = sectionIndex_.emplace(name, sections_.size());
  if (added) sections_.push_back(TIniSection{std::move(name), std::string(line), {}, {}, false});
  // Later lines go to the section just named, old or new: remember it last.
  current_ = it->second;
}

void TMemIniFile::TIniSection::AddLine(std::string_view line) {
  // Comment lines never become entries, even with an '='. A line whose key trims to nothing, such
  // as "=x", is kept as plain text.
  const std::size_t eq = IsComment(TrimView(line)) ? std::string_view::npos : line.find('=');
  const std::string_view key = eq == std::string_view::npos ? std::string_view{} : TrimView(line.substr(0, eq));
  if (key.empty()) {
    Lines.push_back(TIniLine{{}, std::string(line), {}});
    return;
  }
  // Head keeps the key's original spacing so Text can rebuild the line exactly. Value is
  // everything after the first '=', untrimmed.
  Lines.push_back(TIniLine{std::string(key), std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))});
}

void TMemIniFile::Parse(const std::vector<std::string_view>& lines) {
  // First where every line goes (naming the sections on the way), then the
  // lines themselves, so each section's lines are allocated once.
  constexpr std::size_t kHeader = SIZE_MAX;
  constexpr std::size_t kPreamble = SIZE_MAX - 1;
  std::vector<std::size_t> owners;
  owners.reserve(lines.size());
  std::vector<std::size_t> counts;
  for (const std::string_view line : lines) {
    const std::string_view trimmed = TrimView(line);
    if (IsSectionHeader(trimmed)) {
      AddSectionHeader(line, trimmed);
      // counts grows with each new section, so the increment below always has a slot for current_.
      counts.resize(sections_.size());
      owners.push_back(kHeader);
    } else if (sections_.empty()) {
      owners.push_back(kPreamble);
    } else {
      owners.push_back(current_);
      ++counts[current_];
    }
  }
  // Each section's vector is sized once from the counts, before any line is added.
  for (std::size_t i = 0; i < sections_.size(); ++i) sections_[i].Lines.reserve(counts[i]);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (owners[i] == kHeader) continue;
    if (owners[i] == kPreamble) preamble_.emplace_back(lines[i]);
    else sections_[owners[i]].AddLine(lines[i]);
  }
  // Keys are indexed only once all lines are in place, since IndexKeys stores positions.
  IndexAllKeys();
}

void TMemIniFile::SetText(std::string_view text) {
  std::vector<std::string_view> lines;
  // The line count is at most one more than the number of newlines. The views point into text,
  // which outlives the parse.
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  // Parse into a fresh file, so a failure (memory) leaves this one as it was.
  TMemIniFile fresh;
  fresh.Parse(lines);
  *this = std::move(fresh);
}

void TMemIniFile::SetStrings(const TStrings& lines) {
  std::vector<std::string_view> views;
  views.reserve(static_cast<std::size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) views.push_back(lines.Strings(i));
  TMemIniFile fresh;
  fresh.Parse(views);
  *this = std::move(fresh);
}

void TMemIniFile::LoadFromFile(const std::string& fileName) {
  TStringList lines;
  lines.LoadFromFile(fileName);
  SetStrings(lines);
}

void TMemIniFile::Clear() { *this = TMemIniFile(); }

std::string TMemIniFile::Text() const {
  std::string text;
  // Lines are always ended with CRLF, whatever ending they had when loaded.
  for (const std::string& line : preamble_) text.append(line).append("\r\n");
  for (const TIniSection& section : sections_) {
    text.append(section.Header).append("\r\n");
    for (const TIniLine& line : section.Lines) {
      text.append(line.Head);
      // For a non-entry line, Head holds the whole original line.
      if (line.IsEntry()) text.append("=").append(line.Value);
      text.append("\r\n");
    }
  }
  return text;
}

void TMemIniFile::GetStrings(TStrings& lines) const { lines.SetText(Text()); }

void TMemIniFile::SaveToFile(const std::string& fileName) const {
  TStringList lines;
  GetStrings(lines);
  lines.SaveToFile(fileName);
}

// ---------------------------------------------------------------------------
// Reading

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const TIniSection* s = FindSection(section);
  return s && s->Find(key);
}

void TMemIniFile::ForEachValue(std::string_view section,
                               const std::function<void(std::string_view, std::string_view)>& f) const {
  const TIniSection* s = FindSection(section);
  if (!s) return;
  for (std::size_t i = 0; i < s->Lines.size(); ++i) {
    const TIniLine& line = s->Lines[i];
    // Only the first line of a repeated key is reported: "a=1" then "a=2" yields a once with 1,
    // which is also what ReadString returns.
    if (line.IsEntry() && s->FindIndex(line.Key) == i) f(line.Key, line.Value);
  }
}

void TMemIniFile::ReadSection(std::string_view section, TStrings& keys) const {
  TStringsUpdate update(keys);
  keys.Clear();
  ForEachValue(section, [&keys](std::string_view key, std::string_view) { keys.Add(std::string(key)); });
}

void TMemIniFile::ReadSections(TStrings& sections) const {
  TStringsUpdate update(sections);
  sections.Clear();
  for (const TIniSection& s : sections_) sections.Add(s.Name);
}

void TMemIniFile::ReadSectionValues(std::string_view section, TStrings& lines) const {
  TStringsUpdate update(lines);
  lines.Clear();
  ForEachValue(section, [&lines](std::string_view key, std::string_view value) {
    std::string line(key);
    line.append("=").append(value);
    lines.Add(std::move(line));
  });
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const TIniSection* s = FindSection(section);
  const TIniLine* line = s ? s->Find(key) : nullptr;
  return line ? line->Value : std::string(defaultValue);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const TIniSection* s = FindSection(section);
  const TIniLine* line = s ? s->Find(key) : nullptr;
  // The value is trimmed before conversion; text that is not a number gives the default.
  return line ? StrToIntDef(TrimView(line->Value), defaultValue) : defaultValue;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  const TIniSection* s = FindSection(section);
  const TIniLine* line = s ? s->Find(key) : nullptr;
  if (!line) return defaultValue;
  const std::string_view value = TrimView(line->Value);
  int number = 0;
  // Any integer counts, nonzero meaning true, so "2" reads as true. "true" and "false" match in
  // any case; anything else gives the default.
  if (TryStrToInt(value, number)) return number != 0;
  if (SameText(value, "true")) return true;
  if (SameText(value, "false")) return false;
  return defaultValue;
}

// ---------------------------------------------------------------------------
// Writing

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A section name must fit on one header line with no surrounding spaces, which SectionName would
  // trim away on reload.
  if (HasLineBreak(section) || section.find(']') != std::string_view::npos || TrimView(section) != section)
    throw EIniFileException("Section name cannot be stored: \"" + std::string(section) + "\"");
  // A key must be non-empty, contain no '=' and have no outer spaces. It also must not start with
  // ';' or '[', which would turn the line into a comment or a header on reload.
  if (key.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos || TrimView(key) != key ||
      key.front() == ';' || key.front() == '[')
    throw EIniFileException("Key cannot be stored: \"" + std::string(key) + "\"");
  if (HasLineBreak(value)) throw EIniFileException("Value cannot be stored on one line");

  TIniSection* s = FindSection(section);
  if (!s) {
    // A new section is appended, so every position already in sectionIndex_ stays valid without a
    // rebuild.
    sectionIndex_.emplace(std::string(section), sections_.size());
    std::string header = "[";
    header.append(section).append("]");
    sections_.push_back(TIniSection{std::string(section), std::move(header), {}, {}, false});
    s = &sections_.back();
  }
  const std::size_t found = s->FindIndex(key);
  if (found != s->Lines.size()) {
    // An existing key keeps its line, spacing and position; only the text after '=' changes.
    s->Lines[found].Value = std::string(value);
    return;
  }
  // After the last entry, so trailing blank lines and comments stay last.
  std::size_t at = s->Lines.size();
  while (at > 0 && !s->Lines[at - 1].IsEntry()) --at;
  // With no entry yet, the key goes at the very end. A section holding only ";c" and a blank line
  // gets it at position 2.
  if (at == 0) at = s->Lines.size();
  s->Lines.insert(s->Lines.begin() + static_cast<std::ptrdiff_t>(at),
                  TIniLine{std::string(key), std::string(key), std::string(value)});
  // Insertion shifts later positions, so the key index is rebuilt. This also turns indexing on
  // once the section grows past kUnindexedLines.
  s->IndexKeys();
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  // "1" and "0" read back through ReadBool's integer path.
  WriteString(section, key, value ? "1" : "0");
}

void TMemIniFile::EraseSection(std::string_view section) {
  const auto it = sectionIndex_.find(section);
  if (it == sectionIndex_.end()) return;
  // Erasing shifts every later section's position, so the whole name index is rebuilt.
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
  IndexSections();
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view key) {
  TIniSection* s = FindSection(section);
  if (!s) return;
  const std::size_t found = s->FindIndex(key);
  if (found == s->Lines.size()) return;
  s->Lines.erase(s->Lines.begin() + static_cast<std::ptrdiff_t>(found));
  // A later line with the same key now answers for it.
  s->IndexKeys();
}

}  // namespace kestrune
