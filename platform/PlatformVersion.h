#pragma once
// The platform's version record: its family and version numbers, asked of
// the platform once per call.
#include <cstdint>
#include <optional>

namespace kestrune {

struct TPlatformVersion {
  std::uint32_t PlatformId = 0;  // 0 Win32s, 1 the 95/98/Me family, 2 NT
  std::uint32_t MajorVersion = 0;
  std::uint32_t MinorVersion = 0;
};

// NT 5.1 or a later NT (the first with drop shadows under menus); false
// without a version.
constexpr bool IsNT51OrLater(const std::optional<TPlatformVersion>& version) {
  if (!version || version->PlatformId != 2) return false;
  return version->MajorVersion > 5 || (version->MajorVersion == 5 && version->MinorVersion >= 1);
}

// The platform's own query (GetVersionExA with the basic 148-byte record);
// nothing when the query failed.
std::optional<TPlatformVersion> QueryPlatformVersion();

}  // namespace kestrune
