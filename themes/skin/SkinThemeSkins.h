#pragma once
// The two skins of the skin-file theme and their life cycle: the skin as
// loaded (never shifted) and the working copy every operation uses (shifted
// by hue and brightness), with the table prepared from it. Portable: the
// Win32 theme class owns one and answers its class-level operations here.
//
// Loads read into a fresh skin and replace the loaded one only when a skin
// with at least one object was read; otherwise everything stays as it was
// (skins, table) and the answer is false. Nothing raises.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "framework/core/Stream.h"
#include "themes/skin/SkinSource.h"
#include "themes/skin/SkinTheme.h"

namespace kestrune {

class TSeSkinThemeSkins : public TSeThemeSkin {
public:
  TSeSkinThemeSkins();
  ~TSeSkinThemeSkins() override;

  TSeSkinSource& Loaded() { return *loaded_; }
  const TSeSkinSource& Loaded() const { return *loaded_; }
  TSeSkinSource& Working() { return *working_; }
  const TSeSkinSource& Working() const { return *working_; }
  TSeSkinThemeCore& Core() { return core_; }
  const TSeSkinThemeCore& Core() const { return core_; }
  bool HasObjects() const { return loaded_->ObjectCount() > 0; }

  // What object texts are measured and written with (not owned; null: the
  // portable default). Applied at the next Update.
  void SetTextPainter(const TSeTextPainter* Painter) { painter_ = Painter; }

  // The default filter becomes the compressed one; true when a skin with
  // objects was read (the table is then empty until Update).
  bool LoadFromStream(TStream& Stream);
  // True when a file was read and gave an object.
  bool LoadFromFile(const std::string& FileName);
  // Colors and Fonts are copied into the loaded skin first when given (the
  // theme gives them only while unshifted). False when nothing was written.
  bool SaveToStream(TStream& Stream, const TteThemeColors* Colors, const TteThemeFonts* Fonts);
  bool SaveToFile(const std::string& FileName, const TteThemeColors* Colors, const TteThemeFonts* Fonts);
  // From another theme's skins: the loaded skin copied (the table is then
  // empty until Update). From itself: nothing.
  void Assign(const TSeSkinThemeSkins& Source);

  // The working copy made anew from the loaded skin, shifted, and the table
  // prepared from it. Nothing without a loaded skin.
  void Update(std::int32_t DeltaHue, std::int32_t DeltaBrightness);

  // --- TSeThemeSkin: the working copy.
  TSeSkinObject* FindObject(std::string_view Name) override { return working_->FindObject(Name); }
  std::int32_t ObjectCount() const override { return working_->ObjectCount(); }
  TSeSkinObject* Objects(std::int32_t Index) const override { return working_->Objects(Index); }

private:
  // Loaded takes Fresh when it holds objects; false otherwise.
  bool Adopt(std::unique_ptr<TSeSkinSource> Fresh);
  std::unique_ptr<TSeSkinSource> FreshSource() const;
  void CopySets(const TteThemeColors* Colors, const TteThemeFonts* Fonts);

  std::unique_ptr<TSeSkinSource> loaded_;
  std::unique_ptr<TSeSkinSource> working_;
  TSeSkinThemeCore core_;
  const TSeTextPainter* painter_ = nullptr;
};

}  // namespace kestrune
