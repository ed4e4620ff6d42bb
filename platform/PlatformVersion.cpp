/*
 * Asks the platform, on each call, for its platform id and version numbers, and gives none when
 * the query fails.
 */
#include "platform/PlatformVersion.h"

#include <windows.h>

namespace kestrune {

std::optional<TPlatformVersion> QueryPlatformVersion() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;  // the basic record: 148 bytes
  // Stops the build if the record is not the basic 148-byte form that dwOSVersionInfoSize
  // declares.
  static_assert(sizeof(OSVERSIONINFOA) == 148);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // GetVersionExA is deprecated, so the warning is silenced around this one call only.
  if (!::GetVersionExA(&info)) return std::nullopt;
#pragma GCC diagnostic pop
  return TPlatformVersion{info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

}  // namespace kestrune
