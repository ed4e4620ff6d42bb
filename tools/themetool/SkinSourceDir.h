#pragma once
// A skin's editable source: the folder the skin generator writes and the
// theme tool packs into the stored variants and unpacks again.
//
//   skin.ini     [Skin] SkinName, SkinVersion, Author, AuthorEMail, AuthorURL
//                [Images] Count and 0..Count-1 = name (images/<name>.png)
//                [ImageFlags] name = Transparent, AlphaBlend (either, both or
//                  empty); an image without an entry is keyed as the text
//                  forms key on reading
//                [Colors] name = colour string, in the set's order
//                [SysColors] 0..25 = colour string, by entry
//                [Fonts] name = font text, in the set's order
//   objects.txt  the top-level objects in the text form of a description,
//                children nested as objects inside their parent
//   images/      one 32-bit PNG per image
//
// Unpacking writes flags for every image, so a source that came from a
// stored skin packs back to the same pixels and flags.
#include <string>

#include "themes/skin/SkinSource.h"

namespace kestrune::themetool {

// Throws kestrune::Exception (EReadError for a malformed part) naming the
// file at fault; Source is left as it was.
void LoadSkinSourceDir(const std::string& Folder, TSeSkinSource& Source);
// Writes every file of the source into Folder (made when missing; images/
// is emptied first).
void SaveSkinSourceDir(const TSeSkinSource& Source, const std::string& Folder);

// The object tree as text with nested children, and back (into Parent's
// list or the source's top level).
std::string SkinObjectsToText(const TSeSkinSource& Source);
void SkinObjectsFromText(std::string_view Text, TSeSkinSource& Source);

}  // namespace kestrune::themetool
