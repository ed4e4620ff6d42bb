#pragma once
// Platform pictures: the abstract TGraphic and its kinds.
#include "framework/core/Geometry.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TCanvas;

class TGraphic {
public:
  virtual ~TGraphic() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value) { transparent_ = value; }

  // Draws the whole picture stretched into rect.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  // The graphic's own file format (a BMP file, an .ico file, JPEG bytes).
  // Bad bytes throw EReadError and leave the graphic as it was.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;

private:
  bool transparent_ = false;
};

}  // namespace kestrune
