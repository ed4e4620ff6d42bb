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

// The platform's own query (GetVersionExA with the basic 148-byte record);
// nothing when the query failed.
std::optional<TPlatformVersion> QueryPlatformVersion();

}  // namespace kestrune
