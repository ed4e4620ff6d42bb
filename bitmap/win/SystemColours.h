#pragma once
// System colours resolved by asking the platform instead of the classic
// scheme the portable core answers with.
namespace kestrune {

void InstallSystemColours();

}  // namespace kestrune
