// Arbitrary bytes as INI text: every section and key is read back, and the
// text the file gives back must parse to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/IniFile.h"
#include "framework/core/StringList.h"

using namespace kestrune;

// Every listed section must exist and give as many values as keys, and each key must be readable
// as a string, an integer and a bool.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemIniFile ini;
  ini.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
  TStringList sections, keys, values;
  ini.ReadSections(sections);
  for (int s = 0; s < sections.Count(); ++s) {
    const std::string& section = sections.Strings(s);
    if (!ini.SectionExists(section)) std::abort();
    ini.ReadSection(section, keys);
    ini.ReadSectionValues(section, values);
    if (values.Count() != keys.Count()) std::abort();
    for (int k = 0; k < keys.Count(); ++k) {
      if (!ini.ValueExists(section, keys.Strings(k))) std::abort();
      ini.ReadString(section, keys.Strings(k), "");
      ini.ReadInteger(section, keys.Strings(k), 0);
      ini.ReadBool(section, keys.Strings(k), false);
    }
  }
  // The text is written, parsed again and written again, and the two texts must match.
  const std::string text = ini.Text();
  TMemIniFile again;
  again.SetText(text);
  if (again.Text() != text) std::abort();
  // keys still holds the last section's keys, so the key may be new to the first section; a
  // refused write, thrown as EIniFileException, is accepted.
  if (sections.Count() > 0 && keys.Count() > 0) {
    try {
      ini.WriteString(sections.Strings(0), keys.Strings(0), "written");
      if (ini.ReadString(sections.Strings(0), keys.Strings(0), "") != "written") std::abort();
    } catch (const EIniFileException&) {
    }
  }
  return 0;
}
