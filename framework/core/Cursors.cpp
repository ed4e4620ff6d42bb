/*
 * Maps cursor values to identifier names and back through one constant table, for writing and
 * reading descriptions. A value without a name gives no identifier, and an unknown name gives no
 * value.
 */
#include "framework/core/Cursors.h"

#include <array>

#include "framework/core/IdentMap.h"

namespace kestrune {

namespace {

using TCursorIdent = TIdentMapEntry<TCursor>;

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
  // The table's name is copied into an owned string; a cursor value with no entry yields nullopt.
  if (auto name = IntToIdent<TCursor>(cursor, kCursorIdents)) return std::string(*name);
  return std::nullopt;
}

// Both crSizeAll and crSize are in the table with the same value, so either spelling read from a
// description gives that cursor.
std::optional<TCursor> IdentToCursor(std::string_view ident) { return IdentToInt<TCursor>(ident, kCursorIdents); }

}  // namespace kestrune
