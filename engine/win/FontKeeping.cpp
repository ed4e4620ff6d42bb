/*
 * Keeps one copy per font object in a single map keyed by the font's address, alive for the whole
 * program; every call goes through that map. A font destroyed without ForgetFont leaves its copy
 * there, to be found by any later font given the same address.
 */
#include "engine/win/FontKeeping.h"

#include <memory>
#include <unordered_map>

namespace kestrune {
namespace {

// Kept copies by font object; freed when the program ends.
std::unordered_map<const TFont*, std::unique_ptr<TFont>>& SavedFonts() {
  static std::unordered_map<const TFont*, std::unique_ptr<TFont>> saved;
  return saved;
}

}  // namespace

void SaveFont(const TFont& Font) {
  auto copy = std::make_unique<TFont>();
  copy->Assign(Font);
  SavedFonts()[&Font] = std::move(copy);
}

void RestoreFont(TFont& Font) {
  auto& saved = SavedFonts();
  if (auto it = saved.find(&Font); it != saved.end()) Font.Assign(*it->second);
}

void ForgetFont(const TFont& Font) { SavedFonts().erase(&Font); }

bool IsFontSaved(const TFont& Font) { return SavedFonts().contains(&Font); }

}  // namespace kestrune
