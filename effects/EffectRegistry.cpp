/*
 * Keeps the process-wide list of named effect procedures, each item holding a kind, a procedure in
 * a variant and a display name made of the kind's prefix plus the bare name. Lookups try display
 * names first, then prefix-stripped names, ignoring case. The first call to ProcList, RegisterProc
 * or EffectNames builds a function-local static that registers the built-in catalogue and fills
 * the names list once, so later registrations never reach EffectNames.
 */
#include "effects/EffectRegistry.h"

#include <array>

#include "effects/AnimationRec.h"
#include "effects/EffectCatalogue.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"

namespace kestrune {

namespace {
constexpr std::array<std::string_view, 3> kPrefixes = {"[ FADE ] - ", "[ SLIDE ] - ", "[ MANUAL ] - "};

// Null both when the item's Kind differs and when the variant holds another alternative or is
// empty, so HasProc is true only when Kind and the stored procedure agree.
template <typename P>
P ProcOfKind(const TteProcItem& Item, TteProcKind Kind) {
  if (Item.Kind != Kind) return nullptr;
  const P* proc = std::get_if<P>(&Item.Proc);
  return proc ? *proc : nullptr;
}

// The first set pointer wins, in Fade, Slide, Manual order; an entry with none gives the empty
// variant.
TteProc CatalogueProc(const TteCatalogueEntry& Entry) {
  if (Entry.Fade) return Entry.Fade;
  if (Entry.Slide) return Entry.Slide;
  if (Entry.Manual) return Entry.Manual;
  return {};
}
}  // namespace

// The enum's byte indexes the table directly, so pkSlide (1) gives "[ SLIDE ] - ".
std::string_view KindPrefix(TteProcKind Kind) {
  const auto index = static_cast<std::size_t>(Kind);
  return index < kPrefixes.size() ? kPrefixes[index] : std::string_view{};
}

// The prefix may sit anywhere in the name, but the cut falls two characters after the name's first
// dash: "[ slide ] - Push" has its dash at 10 and yields "Push".
std::string StripKindPrefix(std::string_view Name) {
  const std::string lower = LowerCase(Name);
  for (std::string_view prefix : kPrefixes) {
    if (lower.find(LowerCase(prefix)) == std::string::npos) continue;
    const std::size_t dash = Name.find('-');
    return std::string(dash + 2 >= Name.size() ? std::string_view{} : Name.substr(dash + 2));
  }
  return std::string(Name);
}

TteFadeProc TteProcItem::FadeProc() const { return ProcOfKind<TteFadeProc>(*this, TteProcKind::pkFade); }
TteSlideProc TteProcItem::SlideProc() const { return ProcOfKind<TteSlideProc>(*this, TteProcKind::pkSlide); }
TteManualProc TteProcItem::ManualProc() const { return ProcOfKind<TteManualProc>(*this, TteProcKind::pkManual); }
bool TteProcItem::HasProc() const { return FadeProc() || SlideProc() || ManualProc(); }

// Items live behind unique_ptr, so a returned pointer survives later registrations and stays valid
// until Clear.
const TteProcItem* TteProcList::Items(int Index) const {
  return Index >= 0 && Index < Count() ? items_[static_cast<std::size_t>(Index)].get() : nullptr;
}

// Two passes let an exact display name win over a bare-name match of an earlier item.
const TteProcItem* TteProcList::FindProc(std::string_view Name) const {
  for (const auto& item : items_) {
    if (SameText(item->Name, Name)) return item.get();
  }
  for (const auto& item : items_) {
    if (SameText(StripKindPrefix(item->Name), Name)) return item.get();
  }
  return nullptr;
}

void TteProcList::Register(const std::string& Name, TteProcKind Kind, TteProc Proc) {
  for (const auto& item : items_) {
    // The same procedure means the same variant alternative holding the same pointer; the whole
    // check runs before any change.
    if (SameText(StripKindPrefix(item->Name), Name) || item->Proc == Proc) {
      throw EProcItemError("Effect procedute " + Name + " already exists in list");
    }
  }
  auto item = std::make_unique<TteProcItem>();
  item->Kind = Kind;
  item->Proc = Proc;
  const std::string_view prefix = KindPrefix(Kind);
  // A kind outside the three gets an empty display name.
  item->Name = prefix.empty() ? std::string() : std::string(prefix) + Name;
  items_.push_back(std::move(item));
}

namespace {
// The registry with the built-in catalogue, and the names offered to users,
// built once right after the built-in registrations.
struct TteEffectsUnit {
  TteProcList Registry;
  TStringList Names;

  TteEffectsUnit() {
    for (const TteCatalogueEntry& entry : BuiltInEffects()) {
      Registry.Register(std::string(entry.Name), entry.Kind, CatalogueProc(entry));
    }
    Names.Add(kRandomEffectName);
    Names.Add(kBitmapEffectName);
    for (int i = 0; i < Registry.Count(); ++i) Names.Add(Registry.Items(i)->Name);
  }
};

TteEffectsUnit& EffectsUnit() {
  static TteEffectsUnit unit;
  return unit;
}
}  // namespace

TteProcList& ProcList() { return EffectsUnit().Registry; }

void RegisterProc(const std::string& Name, TteProcKind Kind, TteProc Proc) { ProcList().Register(Name, Kind, Proc); }

const TStringList& EffectNames() { return EffectsUnit().Names; }

}  // namespace kestrune
