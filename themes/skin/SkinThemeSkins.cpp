// Loading, saving and preparing the skin-file theme's two skins.
#include "themes/skin/SkinThemeSkins.h"

#include <exception>

namespace kestrune {

// Both sources exist from construction on, so Loaded() and Working() can dereference without a
// check; an empty source simply has no objects.
TSeSkinThemeSkins::TSeSkinThemeSkins()
    : loaded_(std::make_unique<TSeSkinSource>()), working_(std::make_unique<TSeSkinSource>()) {}

TSeSkinThemeSkins::~TSeSkinThemeSkins() {
  // The table points into the working copy.
  core_.Clear();
}

std::unique_ptr<TSeSkinSource> TSeSkinThemeSkins::FreshSource() const {
  // A load starts from the sets the skin has now, as a cleared skin keeps them.
  auto fresh = std::make_unique<TSeSkinSource>();
  // Only the colour, system colour and font sets are carried over into the fresh skin; its objects
  // come from the read alone.
  fresh->Colors().Assign(loaded_->Colors());
  fresh->SysColors().Assign(loaded_->SysColors());
  fresh->Fonts().Assign(loaded_->Fonts());
  return fresh;
}

bool TSeSkinThemeSkins::Adopt(std::unique_ptr<TSeSkinSource> Fresh) {
  // A read that yields no object leaves the loaded skin, the working copy and the table untouched,
  // and Fresh is destroyed on return.
  if (Fresh->ObjectCount() <= 0) return false;
  loaded_ = std::move(Fresh);
  return true;
}

bool TSeSkinThemeSkins::LoadFromStream(TStream& Stream) {
  // The filter is set before the try, so it stays the compressed one even when the read then
  // fails.
  SetDefaultSkinFilter(&TSeSkinFilterCompressed::Instance());
  try {
    std::unique_ptr<TSeSkinSource> fresh = FreshSource();
    fresh->LoadFromStream(Stream);
    return Adopt(std::move(fresh));
  } catch (const std::exception&) {
    return false;
  }
}

bool TSeSkinThemeSkins::LoadFromFile(const std::string& FileName) {
  try {
    std::unique_ptr<TSeSkinSource> fresh = FreshSource();
    if (!fresh->LoadFromFile(FileName)) return false;
    return Adopt(std::move(fresh));
  } catch (const std::exception&) {
    return false;
  }
}

void TSeSkinThemeSkins::CopySets(const TteThemeColors* Colors, const TteThemeFonts* Fonts) {
  if (Colors != nullptr) loaded_->Colors().Assign(*Colors);
  if (Fonts != nullptr) loaded_->Fonts().Assign(*Fonts);
}

bool TSeSkinThemeSkins::SaveToStream(TStream& Stream, const TteThemeColors* Colors, const TteThemeFonts* Fonts) {
  SetDefaultSkinFilter(&TSeSkinFilterMaxCompression::Instance());
  try {
    CopySets(Colors, Fonts);
    loaded_->SaveToStream(Stream);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TSeSkinThemeSkins::SaveToFile(const std::string& FileName, const TteThemeColors* Colors,
                                   const TteThemeFonts* Fonts) {
  try {
    CopySets(Colors, Fonts);
    return loaded_->SaveToFile(FileName);
  } catch (const std::exception&) {
    return false;
  }
}

void TSeSkinThemeSkins::Assign(const TSeSkinThemeSkins& Source) {
  if (&Source == this) return;
  // The table is emptied so that Update must rebuild it after the loaded skin changes; the working
  // copy itself is not touched here.
  core_.Clear();
  loaded_->Assign(*Source.loaded_);
}

void TSeSkinThemeSkins::Update(std::int32_t DeltaHue, std::int32_t DeltaBrightness) {
  // Clearing the table first matters because Assign below rebuilds the working copy the table's
  // pointers went into.
  core_.Clear();
  SetDefaultSkinFilter(&TSeSkinFilterUncompressed::Instance());
  working_->Assign(*loaded_);
  if (working_->ObjectCount() <= 0) return;
  // Text painters are set before the hue and brightness shifts, and Prepare is given this, so its
  // lookups reach the shifted working copy rather than the loaded skin.
  for (std::int32_t i = 0; i < working_->ObjectCount(); ++i) working_->Objects(i)->SetTextPainter(painter_);
  if (DeltaHue != 0) working_->ChangeHue(DeltaHue);
  if (DeltaBrightness != 0) working_->ChangeBrightness(DeltaBrightness);
  core_.Prepare(this);
}

}  // namespace kestrune
