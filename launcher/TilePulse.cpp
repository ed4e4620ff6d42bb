/*
 * Makes clicked tiles pulse by toggling them between their original bounds and a smaller inset.
 * StartPulse saves the bounds on a tile's first click; a later click on a tracked tile only
 * restarts its counter. Each timer Step flips every live record, and once its counter is spent
 * restores the tile and clears its control. Forget clears a control without touching its bounds.
 */
#include "launcher/TilePulse.h"

#include "framework/win/Control.h"

namespace kestrune {

namespace {
// One property at a time, as a user of the control would set them: each goes
// through SetBounds, so the covered areas are repainted step by step.
void SetTileBounds(TControl& tile, int left, int top, int width, int height) {
  tile.SetLeft(left);
  tile.SetTop(top);
  tile.SetWidth(width);
  tile.SetHeight(height);
}
}  // namespace

void TTilePulses::StartPulse(TControl& tile) {
  for (TTilePulse& record : records_) {
    if (record.Control == &tile) {
      // Keeping the saved bounds means a restart mid-pulse still returns the tile to its true
      // size.
      record.Counter = 10;
      return;
    }
  }
  TTilePulse record;
  record.Control = &tile;
  record.OrigLeft = tile.Left();
  record.OrigTop = tile.Top();
  record.OrigWidth = tile.Width();
  record.OrigHeight = tile.Height();
  // A 5-pixel inset on each side: a 64x64 tile at (10,10) shrinks to 54x54 at (15,15).
  record.ShrunkLeft = record.OrigLeft + 5;
  record.ShrunkTop = record.OrigTop + 5;
  record.ShrunkWidth = record.OrigWidth - 10;
  record.ShrunkHeight = record.OrigHeight - 10;
  records_.push_back(record);
}

void TTilePulses::PulseStep(TTilePulse& record) {
  if (!record.Control) return;
  TControl& tile = *record.Control;
  if (record.Counter > 0) {
    if (record.Shrunk)
      SetTileBounds(tile, record.OrigLeft, record.OrigTop, record.OrigWidth, record.OrigHeight);
    else
      SetTileBounds(tile, record.ShrunkLeft, record.ShrunkTop, record.ShrunkWidth, record.ShrunkHeight);
    --record.Counter;
    record.Shrunk = !record.Shrunk;
    return;
  }
  SetTileBounds(tile, record.OrigLeft, record.OrigTop, record.OrigWidth, record.OrigHeight);
  record.Control = nullptr;
}

void TTilePulses::Step() {
  for (TTilePulse& record : records_) PulseStep(record);
}

void TTilePulses::Forget(const TControl& tile) {
  for (TTilePulse& record : records_)
    if (record.Control == &tile) record.Control = nullptr;
}

}  // namespace kestrune
