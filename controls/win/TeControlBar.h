#pragma once
// TTeControlBar: a bar whose child controls are bands in rows. A band is
// its control plus a grabber on the left; dragging the grabber (AutoDrag)
// moves the band within its row, to another row, to a new row above or
// below, or (AutoDock) onto another control bar of the same form, which
// then carries it. A drag that ends anywhere else leaves the band where the
// last move inside a bar put it: bands never float. Rows are RowSize high
// or as high as their tallest band (whole rows with RowSnap); AutoSize
// makes the bar as high as its rows.
#include <cstdint>
#include <map>
#include <string>

#include "controls/ControlBarLayout.h"
#include "controls/win/TeControl.h"
#include "framework/core/Event.h"
#include "framework/core/Set.h"

namespace kestrune {

class TteCustomThemeLink;

enum class TTeBandPaintOption { bpoGrabber, bpoFrame };
const TEnumInfo& EnumTypeInfo(TTeBandPaintOption);
using TTeBandPaintOptions = TSet<TTeBandPaintOption>;

// (Sender, Control, var Drag)
using TTeBandDragEvent = TEvent<TObject*, TControl*, bool&>;
// (Sender, Control, var Insets, var PreferredSize, var RowCount): the
// band's room around its control, the control's width, and how many rows
// high the band is (0: as high as the control).
using TTeBandInfoEvent = TEvent<TObject*, TControl*, TRect&, std::int32_t&, std::int32_t&>;
// (Sender, Control, var BandRect): where the band goes, changeable.
using TTeBandMoveEvent = TEvent<TObject*, TControl*, TRect&>;
// (Sender, Control, Canvas, var BandRect, var Options)
using TTeBandPaintEvent = TEvent<TObject*, TControl*, TCanvas&, TRect&, TTeBandPaintOptions&>;

class TTeControlBar : public TTeControl {
  KESTRUNE_CLASS(TTeControlBar, TTeControl)
public:
  static constexpr std::int32_t kGrabberWidth = 11;

  explicit TTeControlBar(TComponent* owner);
  ~TTeControlBar() override;

  static void DescribeProperties(TPropertyList& list);

  std::int32_t RowSize() const { return rowSize_; }
  void SetRowSize(std::int32_t value);
  bool RowSnap() const { return rowSnap_; }
  void SetRowSnap(bool value);
  bool AutoDrag() const { return autoDrag_; }
  void SetAutoDrag(bool value) { autoDrag_ = value; }
  bool AutoDock() const { return autoDock_; }
  void SetAutoDock(bool value) { autoDock_ = value; }
  bool DockSite() const { return dockSite_; }
  void SetDockSite(bool value) { dockSite_ = value; }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  TTeBandDragEvent OnBandDrag;
  TTeBandInfoEvent OnBandInfo;
  TTeBandMoveEvent OnBandMove;
  TTeBandPaintEvent OnBandPaint;
  TNotifyEvent OnPaint;

  // The band of a child control as last laid out (empty when it has none),
  // and its row from the top (-1 when none).
  TRect BandRect(const TControl* control) const;
  int BandRow(const TControl* control) const;
  int RowCount() const { return layout_.RowCount(); }
  // The control whose band is being dragged, else nullptr.
  TControl* DraggedControl() const { return dragged_; }
  // Whether this bar takes a band dragged onto it.
  bool AcceptsDock() const { return autoDock_ && dockSite_; }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void AlignControls(TControl* control, TRect& rect) override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void PaintClient() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  struct TBand {
    std::int64_t Row = 0;
    std::int32_t Left = 0;
    TRect Insets;
    TRect Placed;  // the band as last laid out
    TRect ControlPlaced;
  };

  void SyncBands(TControl* moved);
  TTeBandRequest RequestFor(TControl& control, TBand& band);
  // Takes another bar's control as a band, dropped with the pointer at
  // pointer holding the band at grab.
  void TakeBand(TControl& control, TPoint pointer, TPoint grab);
  void MoveDraggedTo(TPoint p);
  // The accepting control bar of this form under a screen point, not this.
  TTeControlBar* DockTargetAt(TPoint screen) const;
  void StopDragging();
  static void ApplyThemeBoundsOf(TTeControlBar& bar);
  void PaintBand(TControl& control, const TBand& band);

  std::int32_t rowSize_ = 26;
  bool rowSnap_ = false;
  bool autoDrag_ = true;
  bool autoDock_ = true;
  bool dockSite_ = true;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;

  std::map<TControl*, TBand> bands_;
  TTeBarLayout layout_;
  TControl* dragged_ = nullptr;
  TPoint grabOffset_;
};

}  // namespace kestrune
