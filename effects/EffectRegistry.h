#pragma once
// The process-wide registry of named effect procedures and the list of names
// a user interface offers for TteAnimationRec::Effect.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "effects/EffectTypes.h"
#include "framework/core/Exceptions.h"

namespace kestrune {

class TStringList;

// A name or a procedure registered twice.
class EProcItemError : public Exception {
public:
  using Exception::Exception;
};

// The prefix that names a kind in display names ("[ FADE ] - "); empty for
// a value outside the three kinds.
std::string_view KindPrefix(TteProcKind Kind);
// The name without its kind prefix: when it contains one of the prefixes
// (ignoring case), everything up to the character after its first "-" goes.
std::string StripKindPrefix(std::string_view Name);

using TteProc = std::variant<std::monostate, TteFadeProc, TteSlideProc, TteManualProc>;

struct TteProcItem {
  TteProcKind Kind = TteProcKind::pkFade;
  TteProc Proc;
  // The display name: kind prefix + registered name.
  std::string Name;

  // The procedure when it is set and matches Kind, else null.
  TteFadeProc FadeProc() const;
  TteSlideProc SlideProc() const;
  TteManualProc ManualProc() const;
  bool HasProc() const;
};

class TteProcList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Null outside 0..Count() - 1.
  const TteProcItem* Items(int Index) const;
  // By display name, else by bare name, ignoring case; null when none.
  const TteProcItem* FindProc(std::string_view Name) const;
  // Throws EProcItemError "Effect procedute <Name> already exists in list"
  // when an item has this bare name or this procedure; the list is then
  // unchanged.
  void Register(const std::string& Name, TteProcKind Kind, TteProc Proc);
  void Clear() { items_.clear(); }

private:
  std::vector<std::unique_ptr<TteProcItem>> items_;
};

// The process-wide registry, holding the built-in catalogue from first use.
TteProcList& ProcList();
void RegisterProc(const std::string& Name, TteProcKind Kind, TteProc Proc);
// "[ RANDOM ] - Random selection", "[ BITMAP ] - Bitmap Animation", then the
// display names of the built-in effects in registration order.
const TStringList& EffectNames();

}  // namespace kestrune
