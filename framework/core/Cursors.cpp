#include "framework/core/Cursors.h"

#include <array>

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

struct TCursorIdent {
  TCursor Value;
  const char* Name;
};

// crSizeAll comes before crSize: both are -22, and the first is written.
constexpr std::array kCursorIdents{
    TCursorIdent{crDefault, "crDefault"},     TCursorIdent{crNone, "crNone"},
    TCursorIdent{crArrow, "crArrow"},         TCursorIdent{crCross, "crCross"},
    TCursorIdent{crIBeam, "crIBeam"},         TCursorIdent{crSizeAll, "crSizeAll"},
    TCursorIdent{crSize, "crSize"},           TCursorIdent{crSizeNESW, "crSizeNESW"},
    TCursorIdent{crSizeNS, "crSizeNS"},       TCursorIdent{crSizeNWSE, "crSizeNWSE"},
    TCursorIdent{crSizeWE, "crSizeWE"},       TCursorIdent{crUpArrow, "crUpArrow"},
    TCursorIdent{crHourGlass, "crHourGlass"}, TCursorIdent{crDrag, "crDrag"},
    TCursorIdent{crNoDrop, "crNoDrop"},       TCursorIdent{crHSplit, "crHSplit"},
    TCursorIdent{crVSplit, "crVSplit"},       TCursorIdent{crMultiDrag, "crMultiDrag"},
    TCursorIdent{crSQLWait, "crSQLWait"},     TCursorIdent{crNo, "crNo"},
    TCursorIdent{crAppStart, "crAppStart"},   TCursorIdent{crHelp, "crHelp"},
    TCursorIdent{crHandPoint, "crHandPoint"},
};

}  // namespace

std::optional<std::string> CursorToIdent(TCursor cursor) {
  for (const auto& ident : kCursorIdents) {
    if (ident.Value == cursor) return std::string(ident.Name);
  }
  return std::nullopt;
}

std::optional<TCursor> IdentToCursor(std::string_view ident) {
  for (const auto& entry : kCursorIdents) {
    if (SameText(entry.Name, ident)) return entry.Value;
  }
  return std::nullopt;
}

}  // namespace kestrune
