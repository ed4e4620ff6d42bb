#pragma once
// The platform class: which family and version of the platform the launcher
// runs on, as one small number. The version query sits behind a seam so that
// every row of the table can be tried.
#include <functional>
#include <optional>

#include "platform/PlatformVersion.h"

namespace kestrune {

// Returns the version record, or nothing when the query failed.
using TVersionQuery = std::function<std::optional<TPlatformVersion>()>;

// 0 95/98/Me, 1 NT 5.1 and later 5.x, 2 other NT, 3 unknown platform id,
// 4 NT 6.x, 5 the query failed, 6 Win32s.
int PlatformClassOf(const std::optional<TPlatformVersion>& version);

// Replaces the query (tests); an empty function puts the platform's back.
void SetVersionQuery(TVersionQuery query);

int GetPlatformClass();

}  // namespace kestrune
