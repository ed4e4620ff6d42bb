/*
 * Draws a skin's objects onto a contact sheet and saves it. TSheet places each drawing with a
 * TFlow, which fills rows left to right within a fixed width. RenderSkinSheet runs the same
 * drawing sequence twice, each time on a fresh copy of the source. The first pass has no target
 * and only learns the height; the second draws onto a bitmap of that height. DrawSheet's order and
 * sizes are all the two passes share, so any change to them moves both passes alike.
 */
#include "SkinRender.h"

#include <algorithm>

#include "PictureFiles.h"
#include "bitmap/TteBitmap.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune::themetool {
namespace {

constexpr std::int32_t kSheetWidth = 900;
constexpr std::int32_t kGap = 10;
constexpr TteColor kGround = 0xFFEEEAE4;
constexpr TSeState kStates[] = {kSeStateNormal, kSeStateHot, kSeStatePressed, kSeStateFocused, kSeStateDisabled};
constexpr TSeButtonPress kPresses[] = {0, 1, 2};

// Where the next picture goes: left to right, then a new row.
class TFlow {
public:
  TRect Place(std::int32_t Width, std::int32_t Height) {
    // Wraps when the picture would reach the right gap, e.g. x 800 with width 100 gives 900 > 890.
    // The first picture in a row never wraps.
    if (x_ + Width > kSheetWidth - kGap && x_ > kGap) NewRow();
    const TRect r{x_, y_, x_ + Width, y_ + Height};
    x_ += Width + kGap;
    rowHeight_ = std::max(rowHeight_, Height);
    return r;
  }
  void NewRow() {
    y_ += rowHeight_ + kGap;
    x_ = kGap;
    rowHeight_ = 0;
  }
  // Includes the current row's height and a closing gap.
  std::int32_t Bottom() const { return y_ + rowHeight_ + kGap; }

private:
  std::int32_t x_ = kGap;
  std::int32_t y_ = kGap;
  std::int32_t rowHeight_ = 0;
};

// Everything is drawn twice: once to measure the sheet, once onto it.
class TSheet {
public:
  TSheet(TteBitmap* Target) : target_(Target) {}

  void Draw(TSeSkinObject& Object, std::int32_t Width, std::int32_t Height) {
    const TRect r = flow_.Place(Width, Height);
    // Bounds and layout are applied in the measuring pass too; only the draw itself is skipped
    // without a target.
    Object.SetBounds(r);
    Object.RealignAll();
    if (target_ != nullptr) Object.Draw(*target_, r);
  }
  TFlow& Flow() { return flow_; }

private:
  TteBitmap* target_;
  TFlow flow_;
};

std::int32_t Clamp(std::int32_t V, std::int32_t Low, std::int32_t High) { return std::clamp(V, Low, High); }

void DrawFrame(TSheet& Sheet, TSeSkinObject& Frame, const std::u16string& Caption) {
  using W = TteWindowButton;
  const TteWindowButtons buttons{W::kwbSysMenu, W::kwbClose, W::kwbMinimize, W::kwbMaximize};
  // Each frame is drawn twice, active then inactive, with the full caption-button set.
  for (bool active : {true, false}) {
    Frame.SetState(kSeStateNormal);
    Frame.SetButtons(buttons);
    Frame.SetActive(active);
    if (TSeSkinObject* title = Frame.FindKind(TSeKind::skTitle)) title->SetText(Caption);
    // Sizes are held to a range: an 800×600 frame is drawn at 420×260.
    Sheet.Draw(Frame, Clamp(Frame.Width(), 160, 420), Clamp(Frame.Height(), 100, 260));
  }
}

void DrawCaptionButtons(TSheet& Sheet, TSeSkinObject& Frame) {
  std::vector<TSeSkinObject*> buttons;
  // std::function lets the lambda call itself to visit every descendant; any object with a button
  // action other than the system menu is kept.
  std::function<void(TSeSkinObject&)> collect = [&](TSeSkinObject& o) {
    if (o.ButtonAction().has_value() && *o.ButtonAction() != TSeAction::sbaSysMenu) buttons.push_back(&o);
    for (std::int32_t i = 0; i < o.ChildCount(); ++i) collect(*o.Children(i));
  };
  collect(Frame);
  for (TSeSkinObject* button : buttons) {
    button->SetVisible(true);
    button->SetActive(true);
    for (TSeButtonPress press : kPresses) {
      // A button of neither class is drawn three times in the same look.
      if (auto* system = dynamic_cast<TSeSystemButton*>(button)) system->SetPress(press);
      if (auto* bitmapSkin = dynamic_cast<TSeSysButtonSkinObject*>(button)) bitmapSkin->SetPress(press);
      // Each button gets at least 8×8 so a zero-sized one still takes room.
      Sheet.Draw(*button, std::max(button->Width(), 8), std::max(button->Height(), 8));
    }
  }
}

void DrawInStates(TSheet& Sheet, TSeSkinObject& Object) {
  const std::int32_t w = Clamp(Object.Width(), 24, 120);
  const std::int32_t h = Clamp(Object.Height(), 16, 60);
  for (TSeState state : kStates) {
    Object.SetState(state);
    Sheet.Draw(Object, w, h);
  }
}

void DrawSheet(TSheet& Sheet, const TSeSkinSource& Source) {
  for (std::string_view frame : {"Form", "ToolWindow"}) {
    if (TSeSkinObject* object = Source.FindObject(frame)) DrawFrame(Sheet, *object, u"Kestrune");
  }
  // Starts row 2 for the caption buttons, even when no frame was drawn.
  Sheet.Flow().NewRow();
  if (TSeSkinObject* form = Source.FindObject("Form")) DrawCaptionButtons(Sheet, *form);
  for (std::int32_t i = 0; i < Source.ObjectCount(); ++i) {
    TSeSkinObject& object = *Source.Objects(i);
    // The frames are skipped by case-insensitive name, since row 1 already drew them.
    if (SameText(object.Name(), "Form") || SameText(object.Name(), "ToolWindow")) continue;
    Sheet.Flow().NewRow();
    // An object without children is drawn itself; otherwise only its children are drawn, each in
    // every state.
    if (object.ChildCount() == 0) {
      DrawInStates(Sheet, object);
      continue;
    }
    for (std::int32_t c = 0; c < object.ChildCount(); ++c) DrawInStates(Sheet, *object.Children(c));
  }
}

}  // namespace

std::string RenderSkinSheet(const TSeSkinSource& Source, const std::string& Out) {
  // The objects are laid out and drawn in place, and children anchored to a
  // corner keep where the last layout put them: each pass draws a fresh
  // copy, which also keeps the caller's skin as it was.
  const auto pass = [&Source](TSheet& Sheet) {
    // Assign fills a new source, so layout left by one pass never affects the other.
    TSeSkinSource copy;
    copy.Assign(Source);
    DrawSheet(Sheet, copy);
  };
  TSheet measure(nullptr);
  pass(measure);
  TteBitmap sheet;
  // The painting pass places exactly what the measuring pass did, so this height covers every
  // picture.
  sheet.SetSize(kSheetWidth, measure.Flow().Bottom());
  sheet.Fill(kGround);
  TSheet paint(&sheet);
  pass(paint);
  return preview::SavePicture(Out, sheet);
}

}  // namespace kestrune::themetool
