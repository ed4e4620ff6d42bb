#pragma once
// Compiles the RevUdavi source (the visual-style text and the drawn images)
// into the "KSMSSTL" stream, and that stream into the "ThemeStream" value of
// the launcher description's stored-theme item.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "themes/msstyles/MsStylesData.h"

namespace kestrune::revudavi {

inline constexpr std::string_view kThemeName = "RevUdavi";

// Name, text and the drawn images.
void BuildThemeData(TMsStylesData& Data, std::string_view IniText);
// The signature and compressed payload.
std::vector<std::uint8_t> ThemeStreamBytes(const TMsStylesData& Data);
// The stored item's value: storage version, name, length, stream.
std::vector<std::uint8_t> StoredThemeValue(std::string_view Name, const std::vector<std::uint8_t>& Stream);
// Description text with the item whose ThemeStore is Name given Value as its
// "ThemeStream" (hexadecimal, 32 bytes a line). Throws when there is no such item.
std::string WithStoredTheme(std::string_view Description, std::string_view Name,
                            const std::vector<std::uint8_t>& Value);

}  // namespace kestrune::revudavi
