#include "controls/win/PlatformPartPixels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

// A few parts per control kind are in use at a time; each copy holds the
// pixels twice, so large parts are drawn rather than kept.
constexpr std::size_t kKeptDrawings = 24;
constexpr std::int64_t kLargestKeptPixels = std::int64_t{1} << 20;

struct TPartDrawing {
  std::wstring Key;
  TRect Device;
  std::vector<BYTE> Clip;
  std::vector<TteColor> Before;
  std::vector<TteColor> After;
};

struct TPartPixels {
  std::wstring Style;
  std::deque<TPartDrawing> Drawings;  // most recently used first
};

TPartPixels& Kept() {
  static TPartPixels kept;
  return kept;
}

// The style in force, by file, colour and size: what a part looks like.
std::wstring CurrentStyle() {
  using TGetName = HRESULT WINAPI(LPWSTR, int, LPWSTR, int, LPWSTR, int);
  auto* name = PlatformBinding().StylesEntry<TGetName>(TStylesEntry::GetCurrentThemeName);
  if (!name) return {};
  wchar_t file[MAX_PATH]{}, color[MAX_PATH]{}, size[MAX_PATH]{};
  if (FAILED(name(file, MAX_PATH, color, MAX_PATH, size, MAX_PATH))) return {};
  return std::wstring(file) + L'|' + color + L'|' + size;
}

// rect in the bitmap's pixels (the viewport may be moved), cut to the bitmap.
bool DeviceArea(HDC dc, const TteBitmap& bitmap, const TRect& rect, TRect& device) {
  POINT corners[2]{{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
  if (!::LPtoDP(dc, corners, 2)) return false;
  device = {std::max<LONG>(corners[0].x, 0), std::max<LONG>(corners[0].y, 0),
            std::min<LONG>(corners[1].x, bitmap.Width()), std::min<LONG>(corners[1].y, bitmap.Height())};
  if (device.IsEmpty()) return false;
  return std::int64_t{device.Width()} * device.Height() <= kLargestKeptPixels;
}

// The clip region's data; empty for none.
bool ClipOf(HDC dc, std::vector<BYTE>& data) {
  data.clear();
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  if (!region) return false;
  const int has = ::GetClipRgn(dc, region);
  bool ok = has >= 0;
  if (has == 1) {
    const DWORD size = ::GetRegionData(region, 0, nullptr);
    data.resize(size);
    ok = size > 0 && ::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data())) == size;
  }
  ::DeleteObject(region);
  return ok;
}

// The parts of device a drawing can change: the clip region's rectangles
// within it, or device itself without a clip region.
std::vector<TRect> ChangeableAreas(const TRect& device, const std::vector<BYTE>& clip) {
  if (clip.empty()) return {device};
  std::vector<TRect> areas;
  const auto* data = reinterpret_cast<const RGNDATA*>(clip.data());
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    const TRect r{std::max<LONG>(rects[i].left, device.Left), std::max<LONG>(rects[i].top, device.Top),
                  std::min<LONG>(rects[i].right, device.Right), std::min<LONG>(rects[i].bottom, device.Bottom)};
    if (!r.IsEmpty()) areas.push_back(r);
  }
  return areas;
}

// Calls visit(row start in the bitmap, offset in a copy, width) for every
// row of every area, the copy holding the areas' pixels one after another.
template <typename Visit>
bool ForEachRow(TteBitmap& bitmap, const std::vector<TRect>& areas, Visit visit) {
  std::size_t offset = 0;
  for (const TRect& area : areas) {
    const auto width = static_cast<std::size_t>(area.Width());
    for (std::int32_t y = area.Top; y < area.Bottom; ++y, offset += width) {
      if (!visit(bitmap.PixelPtr(area.Left, y), offset, width)) return false;
    }
  }
  return true;
}

std::vector<TteColor> Read(TteBitmap& bitmap, const std::vector<TRect>& areas) {
  std::vector<TteColor> pixels;
  ForEachRow(bitmap, areas, [&](const TteColor* row, std::size_t, std::size_t width) {
    pixels.insert(pixels.end(), row, row + width);
    return true;
  });
  return pixels;
}

bool Same(TteBitmap& bitmap, const std::vector<TRect>& areas, const std::vector<TteColor>& pixels) {
  return ForEachRow(bitmap, areas, [&](const TteColor* row, std::size_t offset, std::size_t width) {
    return offset + width <= pixels.size() && std::memcmp(row, pixels.data() + offset, width * sizeof(TteColor)) == 0;
  });
}

void Write(TteBitmap& bitmap, const std::vector<TRect>& areas, const std::vector<TteColor>& pixels) {
  ForEachRow(bitmap, areas, [&](TteColor* row, std::size_t offset, std::size_t width) {
    std::memcpy(row, pixels.data() + offset, width * sizeof(TteColor));
    return true;
  });
}

}  // namespace

void ForgetPartPixels() { Kept().Drawings.clear(); }

bool DrawPartRemembered(HDC dc, const wchar_t* className, int part, int state, const TRect& rect,
                        const std::function<bool()>& draw) {
  return DrawRemembered(dc, std::wstring(className) + L'|' + std::to_wstring(part) + L'|' + std::to_wstring(state), rect,
                        draw);
}

bool DrawRemembered(HDC dc, const std::wstring& key, const TRect& rect, const std::function<bool()>& draw) {
  TteBitmap* bitmap = FindBitmapByDC(dc);
  TRect device;
  std::vector<BYTE> clip;
  if (!bitmap || !bitmap->Bits() || !DeviceArea(dc, *bitmap, rect, device) || !ClipOf(dc, clip)) return draw();
  TPartPixels& kept = Kept();
  const std::wstring style = CurrentStyle();
  if (style != kept.Style) {
    kept.Drawings.clear();
    kept.Style = style;
  }
  const std::vector<TRect> areas = ChangeableAreas(device, clip);
  ::GdiFlush();
  for (auto it = kept.Drawings.begin(); it != kept.Drawings.end(); ++it) {
    if (it->Device != device || it->Key != key || it->Clip != clip || !Same(*bitmap, areas, it->Before)) continue;
    Write(*bitmap, areas, it->After);
    if (it != kept.Drawings.begin()) {
      TPartDrawing used = std::move(*it);
      kept.Drawings.erase(it);
      kept.Drawings.push_front(std::move(used));
    }
    return true;
  }

  std::vector<TteColor> before = Read(*bitmap, areas);
  if (!draw()) return false;
  ::GdiFlush();
  kept.Drawings.push_front({key, device, std::move(clip), std::move(before), Read(*bitmap, areas)});
  if (kept.Drawings.size() > kKeptDrawings) kept.Drawings.pop_back();
  return true;
}

}  // namespace kestrune
