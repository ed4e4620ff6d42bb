/*
 * Maps a platform version record to one small class number, reading that record through a shared,
 * replaceable query; an empty query makes GetPlatformClass ask the platform directly.
 */
#include "launcher/PlatformClass.h"

#include <windows.h>

namespace kestrune {

namespace {
TVersionQuery& CurrentQuery() {
  static TVersionQuery query;
  return query;
}
}  // namespace

int PlatformClassOf(const std::optional<TPlatformVersion>& version) {
  if (!version) return 5;
  switch (version->PlatformId) {
    case 0: return 6;
    case 1: return 0;
    case 2: break;
    default: return 3;
  }
  // NT defaults to 2; for example 5.0 stays 2, 5.1 gives 1, 6.1 gives 4.
  int result = 2;
  if (version->MajorVersion == 5 && version->MinorVersion >= 1) result = 1;
  if (version->MajorVersion == 6) result = 4;
  return result;
}

void SetVersionQuery(TVersionQuery query) { CurrentQuery() = std::move(query); }

int GetPlatformClass() {
  const TVersionQuery& query = CurrentQuery();
  return PlatformClassOf(query ? query() : QueryPlatformVersion());
}

}  // namespace kestrune
