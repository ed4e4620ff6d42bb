#pragma once
// The text form of a window description:
//
//   object Form1: TForm1
//     Caption = 'It''s'#13#10 +
//       'more'
//     Font.Name = 'Tahoma'
//     Anchors = [akLeft, akTop]
//     Items = (
//       1
//       'two')
//     Glyph.Data = {
//       0A0B0C}
//     Columns = <
//       item
//         Width = 10
//       end
//       item [3]
//         Width = 20
//       end>
//     object Button1: TButton [2]
//     end
//   end
//
// Headers: "object", "inherited", "inline" or "inherited inline" (both flags),
// then "Name: TClass" or only "TClass" for an object without a name, then an
// optional "[n]" child position.
//
// Values: integers in decimal or as $hex (a 64-bit pattern), optionally
// negative; floats with a fraction or an exponent and a suffix for their kind:
// none for extended, s single, r double, d date, c currency (exact to four
// decimals); True, False and nil; identifiers; sets [a, b]; lists ( ... );
// binary data {hex digits, across lines}; collections < item ... end >, an item
// with an index written "item [n]".
//
// Strings: pieces in single quotes ('' is a quote) and character codes #n or
// #$h, joined directly or with + across lines. A string is wide when one of its
// codes is above 255 or written with four or more digits (#0233), or when it
// holds characters above ASCII in UTF-8; its codes are then UTF-16 units.
// Otherwise it is an 8-bit string and each code is one byte. The writer puts
// printable ASCII in quotes, writes other bytes of an 8-bit string as #n and
// the non-ASCII characters of a wide string as codes of at least four digits,
// so each string comes back with its own kind and bytes.
//
// Output lines end in LF; input may use LF or CR LF. Errors are EReadError
// naming the line.
#include <string>
#include <string_view>

#include "framework/core/DescriptionTree.h"
#include "framework/core/Exceptions.h"

namespace kestrune {

TDescObject ReadTextDescription(std::string_view text);
std::string WriteTextDescription(const TDescObject& root);

}  // namespace kestrune
