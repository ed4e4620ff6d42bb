// The visual-styles theme's data side: loading, saving, the build and the
// colour and font updates; and the canvas target sections are drawn through.
#include "themes/msstyles/win/ThemeMsStyles.h"

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/StrUtils.h"

namespace kestrune {
namespace {

constexpr std::string_view kThemeFileExt = ".theme";

// The comparison ignores case, so a name ending in ".THEME" also counts.
bool IsThemeFileName(const std::string& FileName) { return SameText(ExtractFileExt(FileName), kThemeFileExt); }

void ApplyFontSpec(TteFont& Font, const TmsuxFontSpec& Spec) {
  Font.SetName(Spec.Name);
  Font.SetSize(Spec.Size);
  TFontStyles style;
  // The style set starts empty and replaces the font's styles whole, so a style absent from the
  // spec is cleared.
  if (Spec.Bold) style.Include(TFontStyle::fsBold);
  if (Spec.Italic) style.Include(TFontStyle::fsItalic);
  if (Spec.Underline) style.Include(TFontStyle::fsUnderline);
  if (Spec.StrikeOut) style.Include(TFontStyle::fsStrikeOut);
  Font.SetStyle(style);
}

TColor ShiftThemeColor(TColor Color, int Hue, int Brightness) {
  // Hue is changed first and brightness is applied to that result.
  return ChangeColorBrightness(ChangeColorHue(Color, Hue), Brightness);
}

}  // namespace

KESTRUNE_IMPLEMENT_CLASS(TTeThemeMsStyles)

TTeThemeMsStyles::TTeThemeMsStyles() : data_(std::make_unique<TMsStylesData>()), scratch_(std::make_unique<TteBitmap>()) {
  // Its images are drawn onto device contexts, also when no paint buffer
  // has bound the bitmaps to the platform yet.
  NeedBitmapWinBinding();
  scratch_->SetSize(1, 1);
}

TTeThemeMsStyles::~TTeThemeMsStyles() = default;

TmsuxThemeObject* TTeThemeMsStyles::Section(std::string_view Name) const {
  return objects_ ? objects_->Find(Name) : nullptr;
}

bool TTeThemeMsStyles::IsDefined(std::string_view Name) const { return objects_ && objects_->IsDefined(Name); }

bool TTeThemeMsStyles::IsEmptyTheme() const { return !objects_ || IsEmptyMsStylesTheme(*data_, *objects_); }

std::string TTeThemeMsStyles::GetFormatName() { return "Microsoft msstyles"; }

TteThemeConfig TTeThemeMsStyles::GetConfig() {
  TteThemeConfig config;
  config.Builtin = false;
  config.CanSave = true;
  config.CanLoadFile = true;
  config.Filter = GetFormatName() + " (*.msstyles)|*.msstyles|" + "Theme files (*.theme)|*.theme";
  config.DefaultExt = "msstyles";
  return config;
}

bool TTeThemeMsStyles::CanLoadFromStream(TStream& Stream) { return TMsStylesData::CanLoadFromStream(Stream); }

// The text is read into a separate data object, so a failed read leaves the current data and
// objects as they were.
bool TTeThemeMsStyles::LoadFromStream(TStream& Stream) {
  auto fresh = std::make_unique<TMsStylesData>();
  if (!fresh->LoadFromStream(Stream)) return false;
  BuildFrom(std::move(fresh));
  return true;
}

bool TTeThemeMsStyles::SaveToStream(TStream& Stream) {
  data_->WriteData(Stream);
  return true;
}

bool TTeThemeMsStyles::LoadFromFile(const std::string& FileName) {
  auto fresh = std::make_unique<TMsStylesData>();
  // Only a ".theme" name is read as a theme file; every other name is imported as a module.
  const bool read = IsThemeFileName(FileName) ? fresh->LoadThemeFile(FileName) : fresh->ImportModule(FileName);
  if (!read) return false;
  BuildFrom(std::move(fresh));
  SetFileName(FileName);
  return true;
}

bool TTeThemeMsStyles::SaveToFile(const std::string& FileName) {
  // Only ".theme" names can be saved; any other name returns false and writes nothing.
  if (!IsThemeFileName(FileName)) return false;
  data_->SaveThemeFile(FileName);
  return true;
}

void TTeThemeMsStyles::Assign(const TPersistent& Source) {
  inherited::Assign(Source);
  const auto* source = dynamic_cast<const TTeThemeMsStyles*>(&Source);
  // Sources of another theme class, or ones never built, pass on only what the base Assign copies.
  if (source == nullptr || source->objects_ == nullptr) return;
  auto fresh = std::make_unique<TMsStylesData>();
  fresh->Assign(*source->data_);
  // With the pristine cleared, BuildFrom stores the copied data as this theme's own pristine
  // snapshot.
  fresh->ClearPristine();
  BuildFrom(std::move(fresh));
}

void TTeThemeMsStyles::UpdateAll() {
  if (objects_ == nullptr) {
    inherited::UpdateAll();
    return;
  }
  // Shifted data is rebuilt from the pristine bytes, so each hue and brightness shift starts from
  // the unshifted images. A delta applied twice therefore does not add up.
  if (!shifted_ || !data_->HasPristine()) {
    // The data is as it was read: build over it again.
    BuildFrom(nullptr);
    return;
  }
  auto fresh = std::make_unique<TMsStylesData>();
  TMemoryStream pristine(data_->Pristine().Bytes());
  fresh->LoadFromStream(pristine);
  BuildFrom(std::move(fresh));
}

void TTeThemeMsStyles::BuildFrom(std::unique_ptr<TMsStylesData> Fresh) {
  // A null Fresh means the current data is rebuilt in place.
  TMsStylesData& data = Fresh ? *Fresh : *data_;
  auto objects = std::make_unique<TmsuxObjectSet>(data);
  // The snapshot is taken before any shift, so it always holds the colours as read.
  if (!data.HasPristine()) data.WritePristine();
  const int hue = DeltaHue(), brightness = DeltaBrightness();
  const bool shift = hue != 0 || brightness != 0;
  if (shift) {
    for (std::int32_t i = 0; i < data.Bitmaps().Count(); ++i) {
      // Bitmaps are shifted in place; the new objects link to these same bitmaps, so they draw the
      // shifted images.
      TteBitmap* bitmap = data.Bitmaps().Bitmaps(i);
      bitmap->ChangeHue(hue);
      bitmap->ChangeBrightness(brightness);
    }
    objects->ChangeHue(hue);
    objects->ChangeBrightness(brightness);
  }
  data.ReleaseModule();
  // The objects go first: they point into the images of the data they replace.
  objects_ = std::move(objects);
  if (Fresh) data_ = std::move(Fresh);
  // Records whether the data now differs from its pristine snapshot, which UpdateAll checks before
  // rebuilding.
  shifted_ = shift;
  metrics_ = objects_->Metrics();
  if (!data_->ThemeName().empty()) SetName(data_->ThemeName());
  inherited::UpdateAll();
}

void TTeThemeMsStyles::UpdateColors() {
  inherited::UpdateColors();
  if (IsEmptyTheme()) return;
  TteThemeColors& colors = Colors();
  // These lookups dereference the Section result directly. They therefore need "Button.Pushbutton"
  // and "listview" to exist whenever IsEmptyTheme is false.
  colors.SetColors(TteThemeColors::ButtonNormal, Section("Button.Pushbutton")->FillColorHint());
  const TColor list = Section("listview")->FillColor();
  for (int index : {TteThemeColors::List, TteThemeColors::Tree, TteThemeColors::Grid, TteThemeColors::BarDock}) {
    colors.SetColors(index, list);
  }
}

void TTeThemeMsStyles::UpdateSysColors() {
  inherited::UpdateSysColors();
  if (IsEmptyTheme()) return;
  const TMemIniFile& ini = data_->Ini();
  TteThemeSysColors& sys = SysColors();
  const std::pair<TColor, std::string_view> entries[] = {{clWindow, "Window"},
                                                         {clBtnFace, "BtnFace"},
                                                         {clHighlight, "Highlight"},
                                                         {clBtnShadow, "BtnShadow"},
                                                         {clHighlightText, "HighlightText"}};
  // Each colour is read from the theme's system-metric values; all of them are shifted together
  // below.
  for (const auto& [color, key] : entries) sys.SetColor(color, ReadSysMetricColor(ini, key));
  const int hue = DeltaHue(), brightness = DeltaBrightness();
  // The tab pane colour, unlike the menu colours, is not shifted.
  tabPaneColor_ = ParseMsColor(ini.ReadString("Tab.Pane", "FillColorHint", "100 100 100"));
  // The menu colours live outside the system colour set, so each one is shifted here by itself.
  menuColor_ = ShiftThemeColor(ReadSysMetricColor(ini, "Menu"), hue, brightness);
  menuBarColor_ = ShiftThemeColor(ReadSysMetricColor(ini, "MenuBar"), hue, brightness);
  menuHilightColor_ = ShiftThemeColor(ReadSysMetricColor(ini, "MenuHilight"), hue, brightness);
  sys.ChangeHue(hue);
  sys.ChangeBrightness(brightness);
}

void TTeThemeMsStyles::UpdateFonts() {
  inherited::UpdateFonts();
  if (IsEmptyTheme()) return;
  const TMemIniFile& ini = data_->Ini();
  TteThemeFonts& fonts = Fonts();
  // The caption fonts take only this spec's name and size; their style stays as the base class
  // left it.
  const TmsuxFontSpec caption = ReadSysMetricFont(ini, "CaptionFont", "Tahoma,10");
  const std::pair<int, std::string_view> captions[] = {{TteThemeFonts::CaptionTextNormal, "CaptionText"},
                                                       {TteThemeFonts::CaptionTextInactive, "InactiveCaptionText"}};
  for (const auto& [index, key] : captions) {
    TteFont& font = fonts.Fonts(index);
    font.SetName(caption.Name);
    font.SetSize(caption.Size);
    font.SetColor(ReadSysMetricColor(ini, key, "255 255 255"));
  }
  // "Tahoma, 8" parses the same as "Tahoma,8" because tokens are trimmed.
  ApplyFontSpec(menuFont_, ReadSysMetricFont(ini, "MenuFont", "Tahoma, 8"));
  ApplyFontSpec(statusFont_, ReadSysMetricFont(ini, "StatusFont", "Tahoma, 8"));
  ApplyFontSpec(messageFont_, ReadSysMetricFont(ini, "MsgBoxFont", "Tahoma, 8"));
  const TColor highlight = ReadSysMetricColor(ini, "HighlightText");
  for (int index : {TteThemeFonts::MenuItemTextSelected, TteThemeFonts::MenuItemTextHot,
                    TteThemeFonts::PopupMenuItemTextSelected, TteThemeFonts::PopupMenuItemTextHot}) {
    fonts.Fonts(index).SetColor(highlight);
  }
  // This has to come after the message font is set, since every button font copies its name, size
  // and style.
  const TColor buttonText = Section("Button.Pushbutton")->TextColor();
  for (int index : {TteThemeFonts::ButtonTextNormal, TteThemeFonts::ButtonTextHot, TteThemeFonts::ButtonTextPressed,
                    TteThemeFonts::ButtonTextFocused, TteThemeFonts::ButtonTextDisabled}) {
    TteFont& font = fonts.Fonts(index);
    font.SetName(messageFont_.Name());
    font.SetSize(messageFont_.Size());
    font.SetStyle(messageFont_.Style());
    font.SetColor(buttonText);
  }
  // After the loop, the disabled button colour is replaced by the text colour of the disabled
  // section.
  fonts.Fonts(TteThemeFonts::ButtonTextDisabled).SetColor(Section("Button.Pushbutton(Disabled)")->TextColor());
}

void TTeThemeMsStyles::DrawSection(std::string_view Name, TCanvas& Canvas, const TRect& Rect,
                                   std::int32_t ImageIndex) {
  // A name with no section draws nothing. Each call wraps the canvas in a new target.
  TmsuxThemeObject* object = Section(Name);
  if (object == nullptr) return;
  TmsuxCanvasTarget target(Canvas);
  DrawThemeObject(*object, target, Rect, ImageIndex);
}

void TTeThemeMsStyles::DrawSection(std::string_view Name, TCanvas& Canvas, const TRect& Rect, std::int32_t ImageIndex,
                                   TColor Fill) {
  TmsuxThemeObject* object = Section(Name);
  if (object == nullptr) return;
  TmsuxCanvasTarget target(Canvas);
  DrawThemeObject(*object, target, Rect, ImageIndex, Fill);
}

void TTeThemeMsStyles::FillColor(TCanvas& Canvas, const TRect& Rect, TColor Color) {
  TmsuxCanvasTarget(Canvas).FillRect(Rect, Color);
}

void TmsuxCanvasTarget::FillRect(const TRect& Rect, TColor Color) {
  if (Color == clNone || Rect.IsEmpty()) return;
  // The brush style and colour are set before each fill because the canvas fills with its brush.
  canvas_.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas_.Brush().SetColor(Color);
  canvas_.FillRect(Rect);
}

void TmsuxCanvasTarget::FrameRect(const TRect& Rect, TColor Color) {
  if (Color == clNone || Rect.IsEmpty()) return;
  canvas_.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas_.Brush().SetColor(Color);
  canvas_.FrameRect(Rect);
}

void TmsuxCanvasTarget::Stretch(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) {
  Draw(Source, canvas_, DstRect, SrcRect);
}

void TmsuxCanvasTarget::Tile(const TteBitmap& Source, const TRect& DstRect, const TRect& SrcRect) {
  // The qualified name calls the free Tile function instead of recursing into this member.
  kestrune::Tile(Source, canvas_, DstRect, SrcRect);
}

void TmsuxCanvasTarget::DrawAt(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) {
  Draw(Source, canvas_, X, Y, SrcRect);
}

void RegisterMsStylesTheme() {
  // The static flag makes repeated calls register the class only once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterThemeClass(ThemeClassOf<TTeThemeMsStyles>());
}

}  // namespace kestrune
