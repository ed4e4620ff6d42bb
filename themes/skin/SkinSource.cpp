/*
 * Holds a skin: its info strings, the top-level skin objects, the bitmap list they share, and font
 * and colour lists. Objects are pointed at the shared bitmaps when added, when cloned by Assign
 * and when taken over by Adopt. Loading reads into a fresh source through a filter picked by
 * signature, extension or default, unmasks that source's clients and only then adopts it. Saving
 * writes through a filter to a temporary file, which is then renamed over the target.
 */
#include "themes/skin/SkinSource.h"

#include <filesystem>
#include <system_error>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeSkinSource)

TSeSkinSource::TSeSkinSource(TComponent* Owner) : TComponent(Owner) {}

TSeSkinSource::~TSeSkinSource() = default;

void TSeSkinSource::DescribeProperties(TPropertyList& List) {
  using T = TSeSkinSource;
  List.String("SkinName", &T::SkinName, &T::SetSkinName);
  List.String("SkinVersion", &T::SkinVersion, &T::SetSkinVersion);
  List.String("Author", &T::Author, &T::SetAuthor);
  List.String("AuthorEMail", &T::AuthorEMail, &T::SetAuthorEMail);
  List.String("AuthorURL", &T::AuthorURL, &T::SetAuthorURL);
}

// Indices that are negative or at least ObjectCount() give nullptr instead of failing.
TSeSkinObject* TSeSkinSource::Objects(std::int32_t Index) const {
  if (Index < 0 || Index >= ObjectCount()) return nullptr;
  return objects_[static_cast<std::size_t>(Index)].get();
}

// Points the object at this source's shared bitmap list; it is redone whenever objects arrive from
// elsewhere, as in Adopt and ResolveBitmaps.
void TSeSkinSource::AttachObject(TSeSkinObject& Object) { Object.SetBitmaps(&bitmaps_); }

// Takes ownership; the returned reference stays valid while the object is held, since the vector
// stores owning pointers and growing it moves only those.
TSeSkinObject& TSeSkinSource::AddObject(std::unique_ptr<TSeSkinObject> Object) {
  TSeSkinObject& added = *objects_.emplace_back(std::move(Object));
  AttachObject(added);
  return added;
}

// A name is split at its first backslash: for Form\Caption the first top-level object named Form
// is searched for the child Caption, and that result is returned even if null, without trying
// later objects of the same name. Anything after the first backslash goes to FindChild whole.
TSeSkinObject* TSeSkinSource::FindObject(std::string_view Name) const {
  const std::size_t split = Name.find('\\');
  const std::string_view parentName = Name.substr(0, split);
  for (const auto& object : objects_) {
    if (split == std::string_view::npos) {
      if (SameText(object->Name(), Name)) return object.get();
    } else if (SameText(object->Name(), parentName)) {
      return object->FindChild(Name.substr(split + 1));
    }
  }
  return nullptr;
}

void TSeSkinSource::Clear() {
  objects_.clear();
  bitmaps_.Clear();
}

// Other kinds of source go to the base class. Self-assignment returns early, since Clear would
// otherwise empty the source before it is copied.
void TSeSkinSource::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TSeSkinSource*>(&Source);
  if (other == nullptr) {
    inherited::Assign(Source);
    return;
  }
  if (other == this) return;
  Clear();
  skinName_ = other->skinName_;
  skinVersion_ = other->skinVersion_;
  author_ = other->author_;
  authorEMail_ = other->authorEMail_;
  authorURL_ = other->authorURL_;
  // The bitmaps are copied with their names before the objects are cloned, so ResolveBitmaps runs
  // against the full list; objects whose Clone returns null are skipped.
  for (std::int32_t i = 0; i < other->bitmaps_.Count(); ++i) {
    auto copy = std::make_unique<TteBitmap>();
    copy->Assign(*other->bitmaps_.Bitmaps(i));
    copy->SetName(other->bitmaps_.Bitmaps(i)->Name());
    bitmaps_.Add(std::move(copy));
  }
  for (const auto& object : other->objects_) {
    if (auto copy = object->Clone()) AddObject(std::move(copy));
  }
  ResolveBitmaps();
  fonts_.Assign(other->fonts_);
  colors_.Assign(other->colors_);
  sysColors_.Assign(other->sysColors_);
}

void TSeSkinSource::ResolveBitmaps() {
  for (auto& object : objects_) {
    AttachObject(*object);
    object->ResolveBitmaps();
  }
}

void TSeSkinSource::ChangeHue(int Delta) {
  for (std::int32_t i = 0; i < bitmaps_.Count(); ++i) bitmaps_.Bitmaps(i)->ChangeHue(Delta);
  for (auto& object : objects_) object->ChangeHue(Delta);
}

void TSeSkinSource::ChangeBrightness(int Delta) {
  for (std::int32_t i = 0; i < bitmaps_.Count(); ++i) bitmaps_.Bitmaps(i)->ChangeBrightness(Delta);
  for (auto& object : objects_) object->ChangeBrightness(Delta);
}

// In each top-level object, the object FindKind returns for skClient is unmasked, so its GetRegion
// uses its own region instead of joining its children's.
void TSeSkinSource::UnmaskClients() {
  for (auto& object : objects_) {
    if (TSeSkinObject* client = object->FindKind(TSeKind::skClient)) client->SetMasked(false);
  }
}

void TSeSkinSource::Adopt(TSeSkinSource& Other) {
  skinName_ = std::move(Other.skinName_);
  skinVersion_ = std::move(Other.skinVersion_);
  author_ = std::move(Other.author_);
  authorEMail_ = std::move(Other.authorEMail_);
  authorURL_ = std::move(Other.authorURL_);
  objects_ = std::move(Other.objects_);
  // A moved-from vector is valid but unspecified; clearing it leaves Other surely empty, and the
  // same holds for the bitmap list below.
  Other.objects_.clear();
  // The bitmaps move with their list, so the links the objects hold stay
  // valid; only the list the objects draw from changes.
  bitmaps_ = std::move(Other.bitmaps_);
  Other.bitmaps_.Clear();
  for (auto& object : objects_) AttachObject(*object);
  colors_.Assign(Other.colors_);
  sysColors_.Assign(Other.sysColors_);
  fonts_.Assign(Other.fonts_);
}

// True for a known signature or for the compression mark; the mark is read and the position
// restored, and a stream with fewer bytes left than the mark gives false.
bool TSeSkinSource::CanLoadFromStream(TStream& Stream) {
  if (SkinFilterBySignature(Stream) != nullptr) return true;
  if (Stream.Remaining() < static_cast<std::int64_t>(kSeCompressionMark.size())) return false;
  const std::int64_t start = Stream.Position();
  std::string mark(kSeCompressionMark.size(), '\0');
  Stream.ReadBuffer(mark.data(), mark.size());
  Stream.SetPosition(start);
  return mark == kSeCompressionMark;
}

void TSeSkinSource::LoadFromStream(TStream& Stream) {
  TSeSkinFilterClass filter = SkinFilterBySignature(Stream);
  LoadFromStream(Stream, filter != nullptr ? *filter : *DefaultSkinFilter());
}

// The read goes into a fresh source that starts from copies of this one's colour and font lists,
// and Adopt runs only after the read succeeds, so a failed read leaves this source unchanged.
void TSeSkinSource::LoadFromStream(TStream& Stream, const TSeSkinFilter& Filter) {
  TSeSkinSource fresh;
  fresh.colors_.Assign(colors_);
  fresh.sysColors_.Assign(sysColors_);
  fresh.fonts_.Assign(fonts_);
  try {
    Filter.Read(Stream, fresh);
  } catch (const EReadError&) {
    throw;
  } catch (const Exception& error) {
    // Whatever the parts of a skin refuse (a bad name, a bad number, a
    // picture too large) is a malformed skin to the caller.
    throw EReadError(error.what());
  }
  fresh.UnmaskClients();
  Adopt(fresh);
}

void TSeSkinSource::SaveToStream(TStream& Stream) const { SaveToStream(Stream, *DefaultSkinFilter()); }

void TSeSkinSource::SaveToStream(TStream& Stream, const TSeSkinFilter& Filter) const { Filter.Write(Stream, *this); }

// A name not found as given is tried under SkinExecutableFolder() unless its second character is a
// colon; for example a missing blue.skn becomes that folder plus blue.skn. The extension must name
// a filter, though a signature in the file overrides it.
bool TSeSkinSource::LoadFromFile(const std::string& FileName) {
  if (FileName.empty()) return false;
  std::string name = FileName;
  if (!FileExists(name) && !(name.size() > 1 && name[1] == ':')) name = SkinExecutableFolder() + FileName;
  if (!FileExists(name)) return false;
  TSeSkinFilterClass filter = SkinFilterByExtension(name);
  if (filter == nullptr) return false;
  TFileStream file(name, TFileMode::fmOpenRead);
  if (TSeSkinFilterClass bySignature = SkinFilterBySignature(file)) filter = bySignature;
  LoadFromStream(file, *filter);
  return true;
}

const TSeSkinFilter& TSeSkinSource::FilterForSave(std::string_view FileName) {
  TSeSkinFilterClass filter = SkinFilterByExtension(FileName);
  return filter != nullptr ? *filter : *DefaultSkinFilter();
}

bool TSeSkinSource::SaveToFile(const std::string& FileName) const {
  namespace fs = std::filesystem;
  const fs::path target(FileName);
  fs::path temporary = target;
  temporary += ".kestrune-tmp";
  bool written = false;
  try {
    {
      TFileStream file(temporary.string(), TFileMode::fmCreate);
      SaveToStream(file, FilterForSave(FileName));
    }
    written = true;
  } catch (const std::exception&) {
    // Refused (EWriteError), not writable, or out of memory: the old file stays.
  }
  std::error_code error;
  if (written) {
    fs::rename(temporary, target, error);
    if (error && fs::exists(target)) {
      // Some platforms refuse to rename over an existing file.
      std::error_code ignored;
      fs::remove(target, ignored);
      error.clear();
      fs::rename(temporary, target, error);
    }
  }
  // On any failure the temporary file is removed and false is returned.
  const bool saved = written && !error;
  if (!saved) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return saved;
}

}  // namespace kestrune
