/*
 * Converts a skin source in memory to and from its folder form: skin.ini for the names, the image
 * list, the image flags and the three sets, objects.txt for the object tree as text, and one PNG
 * per image under images/. Loading fills a scratch source and assigns it to the caller's source
 * only at the end, so any throw leaves the caller's source as it was. Each set passes through a
 * memory stream in its own stream format, which is split into, or joined from, one ini value per
 * entry. The object text is wrapped in one root object to parse, and each object is built
 * recursively under a depth limit.
 */
#include "SkinSourceDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "PictureFiles.h"
#include "engine/ThemeSetStream.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/IniFile.h"
#include "framework/core/StrUtils.h"
#include "framework/core/TextDescription.h"
#include "themes/skin/SkinObjectStream.h"

namespace kestrune::themetool {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSkinSection = "Skin";
constexpr std::string_view kImagesSection = "Images";
constexpr std::string_view kFlagsSection = "ImageFlags";
// What the objects' text is wrapped in to read as one description.
constexpr std::string_view kWrapperClass = "TSkinObjects";

// Reads the whole file in binary mode, so line ends reach the ini and description parsers
// unchanged; a file that cannot be opened throws with its path.
std::string ReadTextFile(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  if (!in) throw Exception("Cannot read " + File.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Truncates any old file. The single check after writing catches a failed open too, since a failed
// stream ignores the output and stays failed.
void WriteTextFile(const fs::path& File, std::string_view Text) {
  std::ofstream out(File, std::ios::binary | std::ios::trunc);
  out << Text;
  if (!out) throw Exception("Cannot write " + File.string());
}

// --- Objects.

std::unique_ptr<TSeSkinObject> BuildObject(const TDescObject& Description, int Depth) {
  // Top-level objects enter at depth 0, so the deepest accepted nesting is Depth ==
  // kMaxSkinObjectDepth; one level more throws before any class lookup.
  if (Depth > kMaxSkinObjectDepth) throw EReadError("Skin objects nest too deeply");
  const TClass cls = SkinObjectClassForRecord(Description.ClassName);
  if (cls == nullptr || !cls->CanCreate()) throw EReadError("Unknown skin object class " + Description.ClassName);
  // The new instance stays owned as a TObject until the cast succeeds, so a class that is not a
  // skin object is freed when the throw below unwinds.
  std::unique_ptr<TObject> instance(cls->NewInstance(nullptr));
  auto* raw = dynamic_cast<TSeSkinObject*>(instance.get());
  if (raw == nullptr) throw EReadError(Description.ClassName + " is no skin object");
  instance.release();
  std::unique_ptr<TSeSkinObject> object(raw);
  // A copy without children lets ReadComponent set only this object's own properties; the children
  // are then built one by one and handed to AddChild in text order.
  TDescObject own = Description;
  own.Children.clear();
  ReadComponent(own, *object);
  for (const TDescObject& child : Description.Children) object->AddChild(BuildObject(child, Depth + 1));
  return object;
}

TDescObject DescribeObject(TSeSkinObject& Object) {
  TDescObject description = WriteComponent(Object);
  // Drops any property named Objects; the children are written once, as nested descriptions
  // appended below.
  std::erase_if(description.Properties, [](const TDescProperty& p) { return p.Name == "Objects"; });
  for (std::int32_t i = 0; i < Object.ChildCount(); ++i) description.Children.push_back(DescribeObject(*Object.Children(i)));
  return description;
}

// --- The sets: their own stream entries, one ini value each.

template <typename TSet>
void WriteSetSection(std::ostringstream& Out, std::string_view Section, const TSet& Set, TSetCountForm Form, int Size,
                     const std::function<std::string(int)>& Key) {
  // The set writes itself in its stream format; after rewinding, ReadSetEntries walks that stream
  // by the given count form and size and yields each entry as index and text, printed as one
  // key=value line.
  TMemoryStream stream;
  Set.WriteToStream(stream);
  stream.Seek(0, TSeekOrigin::soBeginning);
  Out << "\n[" << Section << "]\n";
  ReadSetEntries(stream, Form, Size, [&](int index, const std::string& value) { Out << Key(index) << "=" << value << "\n"; });
}

// The inverse of WriteSetSection: it writes the count in the set's form, then exactly Size entries
// in index order, and lets the set read that stream. Each key must be present, so a missing entry
// throws before the set changes; extra keys in the section are ignored.
template <typename TSet>
void ReadSetSection(const TMemIniFile& Ini, std::string_view Section, TSet& Set, TSetCountForm Form, int Size,
                    const std::function<std::string(int)>& Key) {
  TMemoryStream stream;
  WriteSetCount(stream, Size, Form);
  for (int i = 0; i < Size; ++i) {
    const std::string key = Key(i);
    if (!Ini.ValueExists(Section, key)) throw EReadError("skin.ini: [" + std::string(Section) + "] lacks " + key);
    WriteSetEntry(stream, key, Ini.ReadString(Section, key, ""));
  }
  stream.Seek(0, TSeekOrigin::soBeginning);
  Set.ReadFromStream(stream);
}

// The key functions map an entry index to its ini key: colours and fonts by their names in the
// set's order, system colours by plain index ("0", "1", and so on).
std::string ColorKey(int i) { return std::string(TteThemeColors::ColorName(i)); }
std::string IndexKey(int i) { return std::to_string(i); }
std::string FontKey(int i) { return std::string(TteThemeFonts::FontName(i)); }

// --- Images.

void KeyAsReadingDoes(TteBitmap& Image) {
  // Used only for images that have no [ImageFlags] entry, so such an image is keyed the way the
  // text forms key on reading.
  Image.CheckingTransparent(TeColor(255, 0, 255));
  Image.CheckingTransparent(kTransparentKey);
  Image.CheckingAlphaBlend();
}

// Gives "Transparent", "AlphaBlend", "Transparent, AlphaBlend" or an empty string; ApplyFlags
// reads each of these back to the same two flags.
std::string FlagsText(const TteBitmap& Image) {
  std::string text;
  if (Image.Transparent()) text = "Transparent";
  if (Image.AlphaBlend()) text += text.empty() ? "AlphaBlend" : ", AlphaBlend";
  return text;
}

void ApplyFlags(TteBitmap& Image, std::string_view Text) {
  // Both flags are cleared first, so the text alone decides them; an empty value leaves the image
  // with neither flag.
  Image.SetTransparent(false);
  Image.SetAlphaBlend(false);
  std::istringstream words{std::string(Text)};
  // Words are comma separated, trimmed and compared without case: "alphablend , Transparent" sets
  // both flags, and empty words from "Transparent," are skipped. Any other word throws.
  for (std::string raw; std::getline(words, raw, ',');) {
    const std::string word = Trim(raw);
    if (SameText(word, "Transparent")) {
      Image.SetTransparent(true);
    } else if (SameText(word, "AlphaBlend")) {
      Image.SetAlphaBlend(true);
    } else if (!word.empty()) {
      throw EReadError("skin.ini: unknown image flag " + word);
    }
  }
}

void LoadImages(const TMemIniFile& Ini, const fs::path& Folder, TSeSkinSource& Source) {
  // The -1 default makes a missing Count fail the range check; Count=0 is accepted and loads no
  // images.
  const int count = Ini.ReadInteger(kImagesSection, "Count", -1);
  if (count < 0 || count > kMaxSkinImagesMarked) throw EReadError("skin.ini: [Images] Count is missing or too large");
  for (int i = 0; i < count; ++i) {
    const std::string name = Ini.ReadString(kImagesSection, std::to_string(i), "");
    if (name.empty()) throw EReadError("skin.ini: [Images] lacks image " + std::to_string(i));
    auto image = std::make_unique<TteBitmap>();
    preview::LoadPng32((Folder / "images" / (name + ".png")).string(), *image);
    image->SetName(name);
    // An entry that is present but empty still counts as explicit flags and clears both, rather
    // than falling back to keying.
    if (Ini.ValueExists(kFlagsSection, name)) {
      ApplyFlags(*image, Ini.ReadString(kFlagsSection, name, ""));
    } else {
      KeyAsReadingDoes(*image);
    }
    // Images are added in index order, so an image keeps its index from [Images] in the list.
    Source.Bitmaps().Add(std::move(image));
  }
}

std::string IniText(const TSeSkinSource& Source) {
  std::ostringstream out;
  out << "; " << Source.SkinName() << ": the editable source of a skin (themetool pack/unpack).\n";
  out << "[" << kSkinSection << "]\nSkinName=" << Source.SkinName() << "\nSkinVersion=" << Source.SkinVersion()
      << "\nAuthor=" << Source.Author() << "\nAuthorEMail=" << Source.AuthorEMail() << "\nAuthorURL=" << Source.AuthorURL()
      << "\n";
  const TteBitmapList& images = Source.Bitmaps();
  // Names are written by list index and flags by name, which matches how LoadImages reads them
  // back; every image gets a flags line.
  out << "\n[" << kImagesSection << "]\nCount=" << images.Count() << "\n";
  for (std::int32_t i = 0; i < images.Count(); ++i) out << i << "=" << images.Bitmaps(i)->Name() << "\n";
  out << "\n[" << kFlagsSection << "]\n";
  for (std::int32_t i = 0; i < images.Count(); ++i) out << images.Bitmaps(i)->Name() << "=" << FlagsText(*images.Bitmaps(i)) << "\n";
  WriteSetSection(out, "Colors", Source.Colors(), TSetCountForm::scfByteLessOne, TteThemeColors::kCount, ColorKey);
  WriteSetSection(out, "SysColors", Source.SysColors(), TSetCountForm::scfInt32, TteThemeSysColors::kCount, IndexKey);
  WriteSetSection(out, "Fonts", Source.Fonts(), TSetCountForm::scfByteLessOne, TteThemeFonts::kCount, FontKey);
  return out.str();
}

// Image names become file names: nothing that leaves the folder.
void CheckImageName(const std::string& Name) {
  // Besides separators and colons, "." and ".." are refused, since either would resolve to a
  // directory instead of a file inside images/.
  if (Name.empty() || Name.find_first_of("/\\:") != std::string::npos || Name == "." || Name == "..") {
    throw Exception("Image name unfit for a file: '" + Name + "'");
  }
}

}  // namespace

std::string SkinObjectsToText(const TSeSkinSource& Source) {
  std::string text;
  // Each top-level object's description is appended in list order, with its children nested inside
  // it.
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) text += WriteTextDescription(DescribeObject(*Source.Objects(i)));
  return text;
}

void SkinObjectsFromText(std::string_view Text, TSeSkinSource& Source) {
  // Several top-level objects in the text become the children of one wrapper root, so the reader
  // can parse the whole file as a single description.
  const std::string wrapped = "object Skin: " + std::string(kWrapperClass) + "\n" + std::string(Text) + "\nend\n";
  const TDescObject root = ReadTextDescription(wrapped);
  // The count is checked before any object is built, so a text with too many objects adds nothing
  // to Source.
  if (static_cast<std::int64_t>(root.Children.size()) > kMaxSkinObjectCount) throw EReadError("Too many skin objects");
  for (const TDescObject& top : root.Children) Source.AddObject(BuildObject(top, 0));
}

void LoadSkinSourceDir(const std::string& Folder, TSeSkinSource& Source) {
  const fs::path folder(Folder);
  TMemIniFile ini;
  ini.SetText(ReadTextFile(folder / "skin.ini"));
  TSeSkinSource read;
  // Each value falls back to the fresh source's own default when the key is missing.
  read.SetSkinName(ini.ReadString(kSkinSection, "SkinName", read.SkinName()));
  read.SetSkinVersion(ini.ReadString(kSkinSection, "SkinVersion", read.SkinVersion()));
  read.SetAuthor(ini.ReadString(kSkinSection, "Author", read.Author()));
  read.SetAuthorEMail(ini.ReadString(kSkinSection, "AuthorEMail", read.AuthorEMail()));
  read.SetAuthorURL(ini.ReadString(kSkinSection, "AuthorURL", read.AuthorURL()));
  LoadImages(ini, folder, read);
  // The objects are read after the images and before the sets. ResolveBitmaps runs only once
  // images, objects and sets are all in place.
  SkinObjectsFromText(ReadTextFile(folder / "objects.txt"), read);
  ReadSetSection(ini, "Colors", read.Colors(), TSetCountForm::scfByteLessOne, TteThemeColors::kCount, ColorKey);
  ReadSetSection(ini, "SysColors", read.SysColors(), TSetCountForm::scfInt32, TteThemeSysColors::kCount, IndexKey);
  ReadSetSection(ini, "Fonts", read.Fonts(), TSetCountForm::scfByteLessOne, TteThemeFonts::kCount, FontKey);
  read.ResolveBitmaps();
  // Assign is the only step that touches Source, and every step before it can throw.
  Source.Assign(read);
}

void SaveSkinSourceDir(const TSeSkinSource& Source, const std::string& Folder) {
  const fs::path folder(Folder);
  const fs::path images = folder / "images";
  fs::create_directories(images);
  // Removes whatever images/ held, so images renamed or dropped since an earlier save leave no
  // stale PNGs behind.
  for (const auto& entry : fs::directory_iterator(images)) fs::remove(entry.path());
  for (std::int32_t i = 0; i < Source.Bitmaps().Count(); ++i) {
    const TteBitmap& image = *Source.Bitmaps().Bitmaps(i);
    // Each name is checked just before its PNG is written, because the name becomes the file name.
    CheckImageName(image.Name());
    preview::SavePng32((images / (image.Name() + ".png")).string(), image);
  }
  WriteTextFile(folder / "skin.ini", IniText(Source));
  WriteTextFile(folder / "objects.txt", SkinObjectsToText(Source));
}

}  // namespace kestrune::themetool
