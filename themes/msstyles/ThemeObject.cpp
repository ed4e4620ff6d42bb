/*
 * Builds one visual-style section from an ini section and keeps it as typed fields, raw properties
 * and five bitmap links. Each key goes through SetProp. SetProp parses the value into its field,
 * or binds an image key: it asks the provider for the bitmap, then links it from the shared list.
 * After that SetProp records the raw pair. Once every key is read, ApplyImageFixUps keys
 * transparent images and sets the transparency flags, so it depends on the whole section.
 * Rebinding, in BindImage or Loaded, goes through ReplaceLink, which keeps lastImage_ pointing at
 * the link that now holds that slot. ChangeHue and ChangeBrightness shift only the fill, border
 * and text colours.
 */
#include "themes/msstyles/ThemeObject.h"

#include <algorithm>
#include <functional>

#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TmsuxThemeObject)

namespace {

// The position of each name is its TmsuxImageKey value, since SetTypedField casts the index
// straight to the key; this order and the enum must stay in step.
constexpr std::array<std::string_view, 5> kImageKeyNames{"imagefile", "imagefile1", "imagefile2", "imagefile3",
                                                         "glyphimagefile"};

bool IsBackgroundImage(TmsuxImageKey Key) { return Key != TmsuxImageKey::ikGlyphImageFile; }

// A platform colour turned by a pixel operation; the no-colour value stays
// what it is, since it names no colour to turn.
TColor TurnColor(TColor Color, const std::function<TteColor(TteColor)>& Turn) {
  // clNone passes through unchanged, so a section without a fill still has none after a hue or
  // brightness shift.
  if (Color == clNone) return Color;
  return TeColorToColor(Turn(ColorToTeColor(Color, 255)));
}

}  // namespace

TmsuxThemeObject::TmsuxThemeObject(const TMemIniFile& Ini, std::string_view Section, TteBitmapList& Bitmaps,
                                   TmsuxImageProvider* Provider)
    : TComponent(nullptr), bitmaps_(&Bitmaps), provider_(Provider) {
  // Every slot holds an empty link before any key is read, so ImageLink can always dereference its
  // slot.
  for (auto& link : links_) link = std::make_unique<TteBitmapLink>();
  LoadFromIni(Ini, Section);
}

TmsuxThemeObject::~TmsuxThemeObject() { BeginDestruction(); }

// The enum's values 0 to 4 index the five slots of links_ directly.
TteBitmapLink& TmsuxThemeObject::ImageLink(TmsuxImageKey Key) const { return *links_[static_cast<std::size_t>(Key)]; }

void TmsuxThemeObject::LoadFromIni(const TMemIniFile& Ini, std::string_view Section) {
  section_ = std::string(Section);
  Ini.ForEachValue(Section, [this](std::string_view key, std::string_view value) {
    SetProp(TrimView(key), TrimView(value));
  });
  // The fix-ups run after every key is read, so transparentcolor and glyphtransparent take effect
  // wherever they appear in the section.
  ApplyImageFixUps();
}

void TmsuxThemeObject::SetProp(std::string_view Key, std::string_view Value) {
  std::string name = LowerCase(Key);
  // Fields are set before the property is recorded, and unknown keys, for which SetTypedField
  // returns false, are still kept as raw properties.
  SetTypedField(name, Value);
  // Kept names are lower case already, so a plain comparison matches them.
  for (TmsuxObjectProp& prop : props_) {
    if (prop.Name == name) {
      // A repeated key replaces the stored value but keeps the position of its first occurrence.
      prop.Value = std::string(Value);
      return;
    }
  }
  // Beyond the limit a key still sets its fields and images above; it is
  // only not kept as a raw property.
  if (props_.size() < kMaxProps) props_.push_back({std::move(name), std::string(Value)});
}

bool TmsuxThemeObject::SetTypedField(std::string_view Key, std::string_view Value) {
  for (std::size_t i = 0; i < kImageKeyNames.size(); ++i) {
    if (Key == kImageKeyNames[i]) {
      BindImage(static_cast<TmsuxImageKey>(i), Value);
      return true;
    }
  }
  // For imagecount and bordersize, ParseMsInteger can throw; fields set by earlier keys keep their
  // values.
  if (Key == "bgtype") bgType_ = ParseMsBgType(Value);
  else if (Key == "imagecount") imageCount_ = ParseMsInteger(Value);
  else if (Key == "imagelayout") imageLayout_ = ParseMsImageLayout(Value);
  else if (Key == "imageselecttype") imageSelectType_ = ParseMsImageSelectType(Value);
  else if (Key == "sizingtype") sizingType_ = ParseMsSizingType(Value);
  else if (Key == "sizingmargins") sizingMargins_ = ParseMsMargins(Value);
  else if (Key == "contentmargins") contentMargins_ = ParseMsMargins(Value);
  else if (Key == "captionmargins") captionMargins_ = ParseMsMargins(Value);
  else if (Key == "fillcolor") fillColor_ = ParseMsColor(Value);
  else if (Key == "fillcolorhint") fillColorHint_ = ParseMsColor(Value);
  else if (Key == "bordercolor") borderColor_ = ParseMsColor(Value);
  else if (Key == "bordersize") borderSize_ = ParseMsInteger(Value);
  else if (Key == "textcolor") textColor_ = ParseMsColor(Value);
  else if (Key == "transparentcolor") transparentColor_ = ParseMsColor(Value);
  else if (Key == "transparent") transparent_ = ParseMsBool(Value);
  else if (Key == "glyphtransparent") glyphTransparent_ = ParseMsBool(Value);
  else if (Key == "glyphtype") glyphType_ = ParseMsGlyphType(Value);
  else if (Key == "contentalignment") contentAlignment_ = ParseMsContentAlignment(Value);
  else if (Key == "textshadowtype") textShadowType_ = ParseMsTextShadowType(Value);
  else if (Key == "textshadowcolor") textShadowColor_ = ParseMsColor(Value);
  else if (Key == "textshadowoffset") textShadowOffset_ = ParseMsPoint(Value);
  else return false;
  return true;
}

void TmsuxThemeObject::BindImage(TmsuxImageKey Key, std::string_view Value) {
  const std::string name = ImageFileToBitmapName(Value);
  // The provider runs first so that the lookup below can find a bitmap it has just added to the
  // list.
  if (provider_) provider_->ProvideImage(name);
  // The other links are bound to the list already (providing an image only
  // appends to it), so a fresh link for this key is all a re-bind changes.
  TteBitmap* bitmap = bitmaps_->GetBitmapByName(name);
  std::unique_ptr<TteBitmapLink> fresh;
  if (bitmap) {
    // A found bitmap is linked over its full size; SelectFrame later narrows the rect to one strip
    // frame.
    fresh = TteBitmapList::LinkTo(*bitmap, TRect{0, 0, bitmap->Width(), bitmap->Height()});
  } else {
    fresh = std::make_unique<TteBitmapLink>();
    // An unfound image still keeps its name, so Loaded can bind it once the list holds a bitmap of
    // that name.
    fresh->SetName(name);
  }
  ReplaceLink(links_[static_cast<std::size_t>(Key)], std::move(fresh));
  if (!IsBackgroundImage(Key)) return;
  // Any background image key switches the type to btImageFile. A bgtype key earlier in the text is
  // overridden, while one later in the text overrides this.
  bgType_ = TmsuxBgType::btImageFile;
  if (bitmap && (bitmap->AlphaBlend() || bitmap->Transparent())) MarkImageTransparent();
}

void TmsuxThemeObject::ReplaceLink(std::unique_ptr<TteBitmapLink>& Link, std::unique_ptr<TteBitmapLink> Fresh) {
  // Without this, lastImage_ would point at the old link, which the assignment below destroys.
  if (lastImage_ == Link.get()) lastImage_ = Fresh.get();
  Link = std::move(Fresh);
}

const TmsuxObjectProp* TmsuxThemeObject::FindProp(std::string_view Name) const {
  // Matching ignores case, so FindProp finds a property whatever case the caller uses.
  const auto found = std::find_if(props_.begin(), props_.end(), [&](const TmsuxObjectProp& p) { return SameText(p.Name, Name); });
  return found == props_.end() ? nullptr : &*found;
}

void TmsuxThemeObject::Loaded() {
  inherited::Loaded();
  for (auto& link : links_) {
    // Links without a name are skipped. When the list has no link for a name, the old link stays
    // in place.
    if (link->Name().empty()) continue;
    std::unique_ptr<TteBitmapLink> fresh = bitmaps_->GetBitmapLink(link->Name(), link->Rect());
    if (fresh) ReplaceLink(link, std::move(fresh));
  }
}

void TmsuxThemeObject::MarkImageTransparent() {
  imageTransparent_ = true;
  transparent_ = true;
}

bool TmsuxThemeObject::KeyImage(TteBitmapLink& Link) {
  TteBitmap* bitmap = Link.Bitmap();
  if (!bitmap || bitmap->Empty()) return false;
  // The key colour is converted at alpha 255. A bitmap that is already transparent is left as it
  // is, and the result reports its state after the attempt.
  if (!bitmap->Transparent()) bitmap->CheckingTransparent(ColorToTeColor(transparentColor_, 255));
  return bitmap->Transparent();
}

void TmsuxThemeObject::ApplyImageFixUps() {
  TteBitmap* main = ImageFile().Bitmap();
  if (main && !main->Empty()) {
    if (KeyImage(ImageFile())) MarkImageTransparent();
    // Alpha blending marks only imageTransparent_, while keying the main image also sets
    // transparent_.
    if (main->AlphaBlend()) imageTransparent_ = true;
  }
  const std::array<TmsuxImageKey, 3> numbered{TmsuxImageKey::ikImageFile1, TmsuxImageKey::ikImageFile2,
                                              TmsuxImageKey::ikImageFile3};
  // With glyphtransparent, the glyph and numbered images are keyed but the object's own flags are
  // not touched. Otherwise keying a numbered image marks the whole object transparent, and the
  // glyph image is not keyed at all.
  if (glyphTransparent_) {
    KeyImage(GlyphImageFile());
    for (TmsuxImageKey key : numbered) KeyImage(ImageLink(key));
    return;
  }
  for (TmsuxImageKey key : numbered)
    if (KeyImage(ImageLink(key))) MarkImageTransparent();
}

void TmsuxThemeObject::ChangeHue(int Delta) {
  TurnColors([Delta](TteColor pixel) { return ChangeHueOf(pixel, Delta); });
}

void TmsuxThemeObject::ChangeBrightness(int Delta) {
  TurnColors([Delta](TteColor pixel) { return ChangeBrightnessOf(pixel, Delta); });
}

void TmsuxThemeObject::TurnColors(const std::function<TteColor(TteColor)>& Turn) {
  // FillColorHint, TextShadowColor and TransparentColor are left as they are.
  for (TColor* color : {&fillColor_, &borderColor_, &textColor_}) *color = TurnColor(*color, Turn);
}

}  // namespace kestrune
