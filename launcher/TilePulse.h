#pragma once
// The click pulse of a tile: it shrinks by 5 pixels on each side and grows
// back, five times, one step per timer tick, then is put back where it was.
#include <vector>

namespace kestrune {

class TControl;

struct TTilePulse {
  TControl* Control = nullptr;  // none once the pulse has ended
  int OrigLeft = 0, OrigTop = 0, OrigWidth = 0, OrigHeight = 0;
  int ShrunkLeft = 0, ShrunkTop = 0, ShrunkWidth = 0, ShrunkHeight = 0;
  bool Shrunk = false;
  int Counter = 10;
};

class TTilePulses {
public:
  // A tile already pulsing restarts its count and keeps its saved bounds and
  // phase; otherwise a new record saves the tile's bounds.
  void StartPulse(TControl& tile);
  // One tick for every record, in order.
  void Step();
  // Ends the records of a tile that is going away.
  void Forget(const TControl& tile);
  const std::vector<TTilePulse>& Records() const { return records_; }

private:
  static void PulseStep(TTilePulse& record);
  std::vector<TTilePulse> records_;
};

}  // namespace kestrune
