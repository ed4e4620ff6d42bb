// The skin-file theme's class-level and life-cycle operations, and the
// bridge from canvases to skin canvases.
#include "themes/skin/win/SkinFileTheme.h"

#include <algorithm>
#include <exception>

#include "bitmap/win/BitmapWinBinding.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/win/SkinTextGdi.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSkinFile)

TTeSkinFile::TTeSkinFile() {
  // The theme paints through bitmaps with device contexts.
  NeedBitmapWinBinding();
}
TTeSkinFile::~TTeSkinFile() = default;

TteThemeConfig TTeSkinFile::GetConfig() {
  TteThemeConfig config;
  config.Builtin = false;
  config.CanSave = true;
  config.CanLoadFile = true;
  config.Filter = SkinFilterList();
  config.DefaultExt = "mskn";
  return config;
}

bool TTeSkinFile::CanLoadFromStream(TStream& Stream) {
  try {
    return TSeSkinSource::CanLoadFromStream(Stream);
  } catch (const std::exception&) {
    return false;
  }
}

void TTeSkinFile::Assign(const TPersistent& Source) {
  if (&Source == this) return;
  inherited::Assign(Source);
  if (const auto* other = dynamic_cast<const TTeSkinFile*>(&Source)) {
    skins_.Assign(other->skins_);
    UpdateAll();
  }
}

bool TTeSkinFile::LoadFromStream(TStream& Stream) {
  if (!skins_.LoadFromStream(Stream)) return false;
  UpdateAll();
  return true;
}

bool TTeSkinFile::LoadFromFile(const std::string& FileName) {
  if (!skins_.LoadFromFile(FileName)) return false;
  SetFileName(FileName);
  UpdateAll();
  return true;
}

bool TTeSkinFile::SaveToStream(TStream& Stream) {
  return skins_.SaveToStream(Stream, SavesSets() ? &Colors() : nullptr, SavesSets() ? &Fonts() : nullptr);
}

bool TTeSkinFile::SaveToFile(const std::string& FileName) {
  return skins_.SaveToFile(FileName, SavesSets() ? &Colors() : nullptr, SavesSets() ? &Fonts() : nullptr);
}

void TTeSkinFile::Prepare() {
  skins_.SetTextPainter(&GdiTextPainter());
  skins_.Update(DeltaHue(), DeltaBrightness());
}

void TTeSkinFile::UpdateAll() {
  if (skins_.HasObjects()) {
    Prepare();
    SetName(skins_.Loaded().SkinName());
  }
  inherited::UpdateAll();
}

void TTeSkinFile::UpdateColors() {
  if (!skins_.HasObjects()) {
    inherited::UpdateColors();
    return;
  }
  Colors().Assign(skins_.Working().Colors());
  Colors().ChangeHue(DeltaHue());
  Colors().ChangeBrightness(DeltaBrightness());
}

void TTeSkinFile::UpdateSysColors() {
  if (!skins_.HasObjects()) {
    inherited::UpdateSysColors();
    return;
  }
  SysColors().Assign(skins_.Working().SysColors());
}

void TTeSkinFile::UpdateFonts() {
  if (!skins_.HasObjects()) {
    inherited::UpdateFonts();
    return;
  }
  Fonts().Assign(skins_.Working().Fonts());
  Fonts().ChangeHue(DeltaHue());
  Fonts().ChangeBrightness(DeltaBrightness());
}

void TTeSkinFile::AssignFont(TteFont& Target, int FontIndex, const std::string& ObjectName) {
  inherited::AssignFont(Target, FontIndex, ObjectName);
  const bool staticText = FontIndex >= TteThemeFonts::StaticTextNormal && FontIndex <= TteThemeFonts::StaticTextDisabled;
  if (!staticText) return;
  if (TSeSkinObject* object = Core().Named(ObjectName)) object->GetFont().AssignToThemeFont(Target);
}

namespace {

// Every pixel of Area in Bitmap is opaque.
bool OpaqueOver(const TteBitmap& Bitmap, const TRect& Area) {
  const TteColor* row = Bitmap.Bits() + std::size_t(Area.Top) * std::size_t(Bitmap.Width());
  for (std::int32_t y = Area.Top; y < Area.Bottom; ++y, row += Bitmap.Width()) {
    for (std::int32_t x = Area.Left; x < Area.Right; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

}  // namespace

bool TTeSkinFile::PaintSkin(TCanvas& Canvas, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint,
                            TSkinUnderlay Underlay) {
  HDC dc = Canvas.Handle();
  if (dc == nullptr || Area.IsEmpty()) return false;
  // Only what the device context can show is read and written back, however
  // large the rectangle asked for.
  RECT box{};
  if (::GetClipBox(dc, &box) == ERROR) return false;
  const TRect area = Intersection(Area, {box.left, box.top, box.right, box.bottom});
  // Nothing of it shows: there is nothing to draw, and nothing to fall back to.
  if (area.IsEmpty()) return true;
  // One scratch bitmap serves every paint (a new device-independent section
  // per paint costs more than the drawing); it only grows.
  static TteBitmap scratch;
  if (scratch.Width() < area.Width() || scratch.Height() < area.Height()) {
    scratch.SetSize(std::max(scratch.Width(), area.Width()), std::max(scratch.Height(), area.Height()));
  }
  auto scratchDC = static_cast<HDC>(scratch.DC());
  if (scratchDC == nullptr) return false;
  const TRect used{0, 0, area.Width(), area.Height()};
  const auto paintScratch = [&](bool& touched) {
    TSeCanvas canvas(scratch, used, -std::int64_t{area.Left}, -std::int64_t{area.Top});
    const bool drew = Paint(canvas);
    touched = canvas.Touched();
    ::GdiFlush();
    return drew;
  };
  bool touched = false;
  if (Underlay == TSkinUnderlay::Probe) {
    // First painted over nothing: copies, keyed copies and opaque blends
    // leave an opaque pixel whatever was there, anything that lets the
    // underneath through leaves a translucent one. Reading the device
    // context back (the costly part) and painting again over it is left
    // for those.
    scratch.FillRect(used, 0);
    if (!paintScratch(touched)) return false;
    if (!touched) return true;
    if (OpaqueOver(scratch, used)) {
      ::BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), scratchDC, 0, 0, SRCCOPY);
      return true;
    }
  }
  ::BitBlt(scratchDC, 0, 0, area.Width(), area.Height(), dc, area.Left, area.Top, SRCCOPY);
  ::GdiFlush();
  scratch.SetAlpha(255, used);
  if (!paintScratch(touched)) return false;
  ::BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), scratchDC, 0, 0, SRCCOPY);
  return true;
}

bool TTeSkinFile::PaintObject(TCanvas& Canvas, TSeSkinObject& Object, const TRect& Area) {
  return PaintSkin(Canvas, Area, [&](TSeCanvas& canvas) {
    Object.Paint(canvas);
    return true;
  });
}

void RegisterSkinFileTheme() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Skins name their objects' classes.
  RegisterSkinObjectClasses();
  RegisterThemeClass(ThemeClassOf<TTeSkinFile>());
}

}  // namespace kestrune
