// The skin-file theme's class-level and life-cycle operations, and the
// bridge from canvases to skin canvases.
#include "themes/skin/win/SkinFileTheme.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "bitmap/win/BitmapWinBinding.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Handles.h"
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

// Where a device context writes straight into a bitmap's pixels: the
// bitmap, what takes logical coordinates to the bitmap's, and the rectangles
// (the bitmap's coordinates) its clip leaves open.
struct TDirectTarget {
  static constexpr std::size_t kMaxRects = 8;
  TteBitmap* Bitmap = nullptr;
  TPoint Offset;
  std::array<TRect, kMaxRects> Open{};
  std::size_t OpenCount = 0;
};

// The clip region of DC as at most kMaxRects rectangles (device
// coordinates); the whole of Bounds when DC has none. False for a region of
// more pieces, which the blit path handles.
bool OpenRects(HDC DC, const TRect& Bounds, TDirectTarget& Target) {
  // One region serves every paint: a new one per call costs more than asking.
  static TRegionHandle clip(::CreateRectRgn(0, 0, 0, 0));
  const int has = clip ? ::GetClipRgn(DC, clip.get()) : -1;
  if (has < 0) return false;
  if (has == 0) {
    Target.Open[0] = Bounds;
    Target.OpenCount = 1;
    return true;
  }
  struct {
    RGNDATAHEADER Header;
    RECT Rects[TDirectTarget::kMaxRects];
  } data{};
  const DWORD needed = ::GetRegionData(clip.get(), 0, nullptr);
  if (needed == 0 || needed > sizeof(data)) return false;
  if (::GetRegionData(clip.get(), sizeof(data), reinterpret_cast<RGNDATA*>(&data)) == 0) return false;
  if (data.Header.nCount > TDirectTarget::kMaxRects) return false;
  for (DWORD i = 0; i < data.Header.nCount; ++i) {
    const RECT& r = data.Rects[i];
    const TRect open = Intersection({r.left, r.top, r.right, r.bottom}, Bounds);
    if (!open.IsEmpty()) Target.Open[Target.OpenCount++] = open;
  }
  return true;
}

// DC selects a live bitmap and maps logical to device coordinates by a plain
// move (no scaling, no world transform); none otherwise (the blit path then
// reads and writes through GDI).
std::optional<TDirectTarget> DirectTargetOf(HDC DC) {
  TteBitmap* bitmap = FindBitmapByDC(DC);
  if (bitmap == nullptr || bitmap->Bits() == nullptr) return std::nullopt;
  if (::GetMapMode(DC) != MM_TEXT || ::GetGraphicsMode(DC) != GM_COMPATIBLE) return std::nullopt;
  POINT viewport{}, window{};
  if (!::GetViewportOrgEx(DC, &viewport) || !::GetWindowOrgEx(DC, &window)) return std::nullopt;
  TDirectTarget target;
  target.Bitmap = bitmap;
  target.Offset = {viewport.x - window.x, viewport.y - window.y};
  if (!OpenRects(DC, {0, 0, bitmap->Width(), bitmap->Height()}, target)) return std::nullopt;
  return target;
}

// Painted straight into the target's pixels over Area (logical coordinates),
// piece by open piece. What lay there is made opaque first, as the blit path
// makes what it reads back: keyed and translucent parts then show it, opaque
// parts replace it.
bool PaintDirect(const TDirectTarget& Target, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint) {
  const auto x = [&](std::int32_t X) { return SaturateToInt32(std::int64_t{X} + Target.Offset.X); };
  const auto y = [&](std::int32_t Y) { return SaturateToInt32(std::int64_t{Y} + Target.Offset.Y); };
  const TRect moved{x(Area.Left), y(Area.Top), x(Area.Right), y(Area.Bottom)};
  // GDI may still hold drawing meant for these pixels.
  ::GdiFlush();
  for (std::size_t i = 0; i < Target.OpenCount; ++i) {
    const TRect part = Intersection(moved, Target.Open[i]);
    if (part.IsEmpty()) continue;
    Target.Bitmap->SetAlpha(255, part);
    TSeCanvas canvas(*Target.Bitmap, part, Target.Offset.X, Target.Offset.Y);
    if (!Paint(canvas)) return false;
  }
  return true;
}

}  // namespace

bool TTeSkinFile::PaintSkin(TCanvas& Canvas, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint,
                            TSkinUnderlay Underlay) {
  HDC dc = Canvas.Handle();
  if (dc == nullptr || Area.IsEmpty()) return false;
  if (const auto direct = DirectTargetOf(dc)) return PaintDirect(*direct, Area, Paint);
  return PaintThroughScratch(dc, Area, Paint, Underlay);
}

bool TTeSkinFile::PaintThroughScratch(HDC dc, const TRect& Area, const std::function<bool(TSeCanvas&)>& Paint,
                                      TSkinUnderlay Underlay) {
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
