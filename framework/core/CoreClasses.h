#pragma once
// Registers the portable framework's classes; start-up calls it first, before
// every other module's Register...Classes().

namespace kestrune {

void RegisterCoreClasses();

}  // namespace kestrune
