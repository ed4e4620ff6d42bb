#pragma once
// TmsuxThemeObject: one section of a visual-style text as typed fields, its
// keys as raw properties, and its image keys bound to bitmaps of the theme's
// image list. Drawing an object lives with the Win32 side of the theme; this
// is the portable data it draws from.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapList.h"
#include "framework/core/Component.h"
#include "framework/core/IniFile.h"
#include "themes/msstyles/MsStylesValues.h"

namespace kestrune {

// One kept key: the lower-cased name and the trimmed raw value.
struct TmsuxObjectProp {
  std::string Name;
  std::string Value;
};

// What an object asks of its theme when it binds an image key: the theme
// makes sure its list holds a bitmap of that (upper-case) name, reading it
// from the theme's module when it lacks one.
class TmsuxImageProvider {
public:
  virtual ~TmsuxImageProvider() = default;
  virtual void ProvideImage(std::string_view Name) = 0;
};

// The seven image links of an object, by key.
enum class TmsuxImageKey { ikImageFile, ikImageFile1, ikImageFile2, ikImageFile3, ikGlyphImageFile };

class TmsuxThemeObject : public TComponent {
  KESTRUNE_CLASS(TmsuxThemeObject, TComponent)
public:
  static constexpr std::size_t kMaxProps = 51;

  // Bitmaps and Provider must outlive the object. Runs LoadFromIni; a value
  // that is no number where one is needed throws EConvertError.
  TmsuxThemeObject(const TMemIniFile& Ini, std::string_view Section, TteBitmapList& Bitmaps,
                   TmsuxImageProvider* Provider);
  ~TmsuxThemeObject() override;

  // Reads the section's keys in text order through SetProp, then applies the
  // image fix-ups. An absent section gives an object without properties.
  virtual void LoadFromIni(const TMemIniFile& Ini, std::string_view Section);
  // Sets the typed fields the key names, binds image keys, then records the
  // pair (replacing the value of a property of the same name; at most
  // kMaxProps properties are kept, later ones only set fields and images).
  void SetProp(std::string_view Key, std::string_view Value);
  // The property of that name ignoring case, or null.
  const TmsuxObjectProp* FindProp(std::string_view Name) const;
  const std::vector<TmsuxObjectProp>& Props() const { return props_; }
  std::int32_t PropCount() const { return static_cast<std::int32_t>(props_.size()); }
  bool IsLoaded() const { return !props_.empty(); }
  // Re-binds every link whose bitmap name the list holds.
  void Loaded() override;

  // Turn FillColor, BorderColor and TextColor by the theme colour rules.
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

  const std::string& Section() const { return section_; }
  TteBitmapList& Bitmaps() const { return *bitmaps_; }
  // The link of an image key (never null; not valid while unbound).
  TteBitmapLink& ImageLink(TmsuxImageKey Key) const;
  TteBitmapLink& ImageFile() const { return ImageLink(TmsuxImageKey::ikImageFile); }
  TteBitmapLink& ImageFile1() const { return ImageLink(TmsuxImageKey::ikImageFile1); }
  TteBitmapLink& ImageFile2() const { return ImageLink(TmsuxImageKey::ikImageFile2); }
  TteBitmapLink& ImageFile3() const { return ImageLink(TmsuxImageKey::ikImageFile3); }
  TteBitmapLink& GlyphImageFile() const { return ImageLink(TmsuxImageKey::ikGlyphImageFile); }
  // The link the last drawing used; null after a fill or before any drawing.
  TteBitmapLink* LastImage() const { return lastImage_; }
  void SetLastImage(TteBitmapLink* Value) { lastImage_ = Value; }
  // Set when an image bound to a background key is keyed or alpha-blended.
  bool ImageTransparent() const { return imageTransparent_; }

  TmsuxBgType BgType() const { return bgType_; }
  std::int32_t ImageCount() const { return imageCount_; }
  TmsuxImageLayout ImageLayout() const { return imageLayout_; }
  TmsuxImageSelectType ImageSelectType() const { return imageSelectType_; }
  TmsuxSizingType SizingType() const { return sizingType_; }
  const TmsuxMargins& SizingMargins() const { return sizingMargins_; }
  const TmsuxMargins& ContentMargins() const { return contentMargins_; }
  const TmsuxMargins& CaptionMargins() const { return captionMargins_; }
  TColor FillColor() const { return fillColor_; }
  TColor FillColorHint() const { return fillColorHint_; }
  TColor BorderColor() const { return borderColor_; }
  std::int32_t BorderSize() const { return borderSize_; }
  TColor TextColor() const { return textColor_; }
  TColor TransparentColor() const { return transparentColor_; }
  bool Transparent() const { return transparent_; }
  bool GlyphTransparent() const { return glyphTransparent_; }
  TmsuxGlyphType GlyphType() const { return glyphType_; }
  TmsuxContentAlignment ContentAlignment() const { return contentAlignment_; }
  TmsuxTextShadowType TextShadowType() const { return textShadowType_; }
  TColor TextShadowColor() const { return textShadowColor_; }
  TPoint TextShadowOffset() const { return textShadowOffset_; }

private:
  bool SetTypedField(std::string_view Key, std::string_view Value);
  void BindImage(TmsuxImageKey Key, std::string_view Value);
  void ReplaceLink(std::unique_ptr<TteBitmapLink>& Link, std::unique_ptr<TteBitmapLink> Fresh);
  // FillColor, BorderColor and TextColor through a pixel operation.
  void TurnColors(const std::function<TteColor(TteColor)>& Turn);
  void ApplyImageFixUps();
  bool KeyImage(TteBitmapLink& Link);
  void MarkImageTransparent();

  TteBitmapList* bitmaps_;
  TmsuxImageProvider* provider_;
  std::string section_;
  std::vector<TmsuxObjectProp> props_;
  std::array<std::unique_ptr<TteBitmapLink>, 5> links_;
  TteBitmapLink* lastImage_ = nullptr;
  bool imageTransparent_ = false;

  TmsuxBgType bgType_ = TmsuxBgType::btUnset;
  std::int32_t imageCount_ = 1;
  TmsuxImageLayout imageLayout_ = TmsuxImageLayout::ilHorizontal;
  TmsuxImageSelectType imageSelectType_ = TmsuxImageSelectType::isNone;
  TmsuxSizingType sizingType_ = TmsuxSizingType::stStretch;
  TmsuxMargins sizingMargins_;
  TmsuxMargins contentMargins_;
  TmsuxMargins captionMargins_;
  TColor fillColor_ = clNone;
  TColor fillColorHint_ = 0;
  TColor borderColor_ = 0;
  std::int32_t borderSize_ = 0;
  TColor textColor_ = 0;
  TColor transparentColor_ = 0x00FF00FF;
  bool transparent_ = false;
  bool glyphTransparent_ = false;
  TmsuxGlyphType glyphType_ = TmsuxGlyphType::gtNone;
  TmsuxContentAlignment contentAlignment_ = TmsuxContentAlignment::caLeft;
  TmsuxTextShadowType textShadowType_ = TmsuxTextShadowType::tsNone;
  TColor textShadowColor_ = 0x00282828;
  TPoint textShadowOffset_;
};

}  // namespace kestrune
