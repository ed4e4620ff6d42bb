// The subjects other than the window frame: which object or child draws
// each part, in which state, and the rectangles the skin prescribes.
#include <algorithm>
#include <initializer_list>

#include "bitmap/TteColor.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinTheme.h"

namespace kestrune {
namespace {

// Width and height CheckBoxSize reports when the check object has no "Checked" child.
constexpr std::int32_t kCheckSize = 13;
// Default arrow size for FillArrow: 7 across and 4 deep, so the rows are 1, 3, 5 and 7 pixels
// wide.
constexpr std::int32_t kTriangleWidth = 7;
constexpr std::int32_t kTriangleHeight = 4;

// The first child of Object found under one of Names, in order.
TSeSkinObject* ChildOf(TSeSkinObject* Object, std::initializer_list<std::string_view> Names) {
  // A null object gives null, so callers can chain lookups on an owner that may be missing without
  // checking it.
  if (Object == nullptr) return nullptr;
  for (std::string_view name : Names) {
    if (TSeSkinObject* found = Object->FindChild(name)) return found;
  }
  return nullptr;
}

// Answers false only for a null object, which lets the Draw methods return this directly; the
// state set here stays on the object after drawing.
bool DrawInState(TSeSkinObject* Object, TSeCanvas& Canvas, const TRect& R, TSeState State) {
  if (Object == nullptr) return false;
  Object->SetState(State);
  TSeSkinThemeCore::DrawObjectIn(*Object, Canvas, R);
  return true;
}

// Same as DrawInState, but the object keeps its size and is centred in R.
bool DrawCenteredInState(TSeSkinObject* Object, TSeCanvas& Canvas, const TRect& R, TSeState State) {
  if (Object == nullptr) return false;
  Object->SetState(State);
  TSeSkinThemeCore::DrawObjectCentered(*Object, Canvas, R);
  return true;
}

// The sums are taken in 64 bits and saturated, so large margins cannot wrap; a negative inset
// moves that side outward.
TRect InsetBy(const TRect& R, std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
  return {SaturateToInt32(R.Left + Left), SaturateToInt32(R.Top + Top), SaturateToInt32(R.Right - Right),
          SaturateToInt32(R.Bottom - Bottom)};
}

TRect InsetByMargins(const TRect& R, const TSeSkinObject& Object) {
  return InsetBy(R, Object.MarginLeft(), Object.MarginTop(), Object.MarginRight(), Object.MarginBottom());
}

// A button's record state as an object state.
TSeState ButtonState(std::uint8_t State) {
  // Record codes 2 and 8 press, 3 disables, 4 and 6 focus, and 1, 5 and 7 are hot; 0 and anything
  // above 8 draw normal.
  switch (State) {
    case 2:
    case 8: return kSeStatePressed;
    case 3: return kSeStateDisabled;
    case 4:
    case 6: return kSeStateFocused;
    case 1:
    case 5:
    case 7: return kSeStateHot;
    default: return kSeStateNormal;
  }
}

// Hot 1, pressed 2, disabled 3 (scroll bar parts, group panel buttons, ...).
TSeState HotPressedDisabled(std::uint8_t State, std::uint8_t Hot, std::uint8_t Pressed, std::uint8_t Disabled) {
  // Disabled is tested first, then pressed, then hot, so when two of the given codes are equal the
  // earlier test wins. Callers choose the codes: scroll bar parts pass hot 2 and pressed 1, and
  // edit buttons pass disabled 4.
  if (State == Disabled) return kSeStateDisabled;
  if (State == Pressed) return kSeStatePressed;
  if (State == Hot) return kSeStateHot;
  return kSeStateNormal;
}

// A solid triangle of Width x Height centred in R, its point up or down
// (or, turned, left or right).
enum class TArrow { Up, Down, Left, Right };

// Centring example: in a 20x10 rect an up arrow of 7x4 starts 6 pixels from the left and 3 from
// the top. Each row spans from Width/2 minus step to Width/2 plus step plus one, so for up, row 0
// covers column 3 only and row 3 covers columns 0 to 6.
void FillArrow(TSeCanvas& Canvas, const TRect& R, TArrow Arrow, TColor Color, std::int32_t Width = kTriangleWidth,
               std::int32_t Height = kTriangleHeight) {
  const bool vertical = Arrow == TArrow::Up || Arrow == TArrow::Down;
  const std::int32_t across = vertical ? Width : Height;
  const std::int32_t along = vertical ? Height : Width;
  const std::int64_t left = R.Left + (R.Width64() - across) / 2;
  const std::int64_t top = R.Top + (R.Height64() - along) / 2;
  for (std::int32_t row = 0; row < Height; ++row) {
    // Row 0 is the triangle's point.
    const std::int32_t step = (Arrow == TArrow::Up || Arrow == TArrow::Left) ? row : Height - 1 - row;
    const std::int32_t half = step;
    const std::int64_t from = Width / 2 - half;
    const std::int64_t to = Width / 2 + half + 1;
    if (vertical) {
      Canvas.FillRect({SaturateToInt32(left + from), SaturateToInt32(top + row), SaturateToInt32(left + to),
                       SaturateToInt32(top + row + 1)},
                      Color);
    } else {
      // Turned arrows lay the same rows out as columns: each column covers from to to vertically.
      Canvas.FillRect({SaturateToInt32(left + row), SaturateToInt32(top + from), SaturateToInt32(left + row + 1),
                       SaturateToInt32(top + to)},
                      Color);
    }
  }
}

// How a picture is turned for a tab on another side than the top.
enum class TTurn { None, CounterClockwise, Clockwise, UpsideDown };

// Source turned into a new bitmap (a quarter turn swaps width and height).
std::unique_ptr<TteBitmap> Turned(const TteBitmap& Source, TTurn Turn) {
  // A quarter turn swaps the result's sides, so a 3x2 source gives a 2x3 result.
  const std::int32_t w = Source.Width();
  const std::int32_t h = Source.Height();
  const bool quarter = Turn == TTurn::CounterClockwise || Turn == TTurn::Clockwise;
  auto result = std::make_unique<TteBitmap>();
  result->SetSize(quarter ? h : w, quarter ? w : h);
  result->SetAlphaBlend(Source.AlphaBlend());
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      const TteColor pixel = Source.Pixels(x, y);
      switch (Turn) {
        // Counter-clockwise maps (x, y) to (y, w-1-x), so in a 3x2 source the top-left pixel lands
        // at the bottom-left (0, 2). Clockwise maps it to (h-1-y, x), the top-right (1, 0); upside
        // down mirrors the rows only.
        case TTurn::CounterClockwise: result->SetPixels(y, w - 1 - x, pixel); break;
        case TTurn::Clockwise: result->SetPixels(h - 1 - y, x, pixel); break;
        case TTurn::UpsideDown: result->SetPixels(x, h - 1 - y, pixel); break;
        case TTurn::None: result->SetPixels(x, y, pixel); break;
      }
    }
  }
  return result;
}

// Object drawn at Size into a cleared bitmap with alpha, which is returned.
std::unique_ptr<TteBitmap> DrawnAlone(TSeSkinObject& Object, std::int32_t Width, std::int32_t Height) {
  // The bitmap is cleared and marked for alpha, so wherever the object draws nothing stays
  // transparent when the picture is blended onto the real canvas.
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(Width, Height);
  picture->Fill(0);
  picture->SetAlphaBlend(true);
  TSeCanvas canvas(*picture, kNoRect);
  TSeSkinThemeCore::DrawObjectIn(Object, canvas, {0, 0, Width, Height});
  return picture;
}

TRect WholeOf(const TteBitmap& Bitmap) { return {0, 0, Bitmap.Width(), Bitmap.Height()}; }

// An empty intersection comes back as a default rectangle, so callers need only test IsEmpty.
TRect Overlap(const TRect& A, const TRect& B) {
  const TRect r{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                std::min(A.Bottom, B.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

// The rectangle of a bitmap link, when the object draws one.
std::optional<TRect> LinkRectOf(const TSeSkinObject& Object) {
  // Only the two bitmap object types are recognised; any other object yields none, and the caller
  // keeps its own height.
  if (auto* bitmap = dynamic_cast<const TSeBitmapObject*>(&Object)) return bitmap->CurrentBitmap().Rect();
  if (auto* skin = dynamic_cast<const TSeBitmapSkinObject*>(&Object)) return skin->CurrentBitmap().Rect();
  return std::nullopt;
}

}  // namespace

// --- Hint.

TRect TSeSkinThemeCore::HintClientRect(const TRect& Bounds) { return InsetBy(Bounds, 4, 3, 4, 3); }

// A named object wins over the table's hint; when neither exists the answer is false.
bool TSeSkinThemeCore::DrawHint(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ObjectFor(ObjectName, TSeTableObject::stHint), Canvas, R, kSeStateNormal);
}

// --- Panel.

bool TSeSkinThemeCore::HasPanelObject(TteSubclass Kind, const std::string& ObjectName) const {
  // A named object counts for any Kind; only Kind 0 falls back to the table's container.
  if (Named(ObjectName) != nullptr) return true;
  return Kind == 0 && Table(TSeTableObject::stContainer) != nullptr;
}

TSeSkinObject* TSeSkinThemeCore::PanelChild(const std::string& ObjectName) const {
  // The panel look is the "Panel" child of the named object or of the container, not the object
  // itself.
  return ChildOf(ObjectFor(ObjectName, TSeTableObject::stContainer), {"Panel"});
}

bool TSeSkinThemeCore::DrawPanel(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(PanelChild(ObjectName), Canvas, R, kSeStateNormal);
}

TRect TSeSkinThemeCore::PanelClientRect(const TRect& Bounds, const std::string& ObjectName) {
  TSeSkinObject* panel = PanelChild(ObjectName);
  if (panel == nullptr) return Bounds;
  // The child is given Bounds before its margins are read, and it keeps those bounds afterwards.
  panel->SetBounds(Bounds);
  return InsetByMargins(Bounds, *panel);
}

// --- Buttons.

TSeSkinObject* TSeSkinThemeCore::ButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) const {
  // Spin left and spin right share the scroll bar object, whose LeftButton and RightButton
  // children DrawButton picks; every other kind has no object unless one is named.
  if (TSeSkinObject* named = Named(ObjectName)) return named;
  switch (Kind) {
    case TteButtonSubclass::kbscPushButton: return Table(TSeTableObject::stButton);
    case TteButtonSubclass::kbscSpinUp:
    case TteButtonSubclass::kbscSpinDown: return Table(TSeTableObject::stSpinButton);
    case TteButtonSubclass::kbscSpinLeft:
    case TteButtonSubclass::kbscSpinRight: return Table(TSeTableObject::stScrollBar);
    default: return nullptr;
  }
}

bool TSeSkinThemeCore::HasButtonObject(TteButtonSubclass Kind, const std::string& ObjectName) const {
  // Named objects count for any kind; without one, only the push button and the up and down spin
  // kinds can answer true.
  if (Named(ObjectName) != nullptr) return true;
  if (Kind == TteButtonSubclass::kbscPushButton) return Table(TSeTableObject::stButton) != nullptr;
  if (Kind == TteButtonSubclass::kbscSpinUp || Kind == TteButtonSubclass::kbscSpinDown) {
    return Table(TSeTableObject::stSpinButton) != nullptr;
  }
  return false;
}

bool TSeSkinThemeCore::IsButtonTransparent(TteButtonSubclass Kind, const std::string& ObjectName) const {
  // Transparent means the Face child is masked; a button without a Face child is not transparent.
  TSeSkinObject* face = ChildOf(ButtonObject(Kind, ObjectName), {"Face"});
  return face != nullptr && face->Masked();
}

bool TSeSkinThemeCore::DrawButton(TteButtonSubclass Kind, TSeCanvas& Canvas, const TteStateRect& Rect,
                                  const std::string& ObjectName, TColor ArrowColor) {
  TSeSkinObject* object = ButtonObject(Kind, ObjectName);
  if (object == nullptr) return false;
  // Part narrows from the object to the side button, then to its Face when there is one. A missing
  // side button leaves part null, and the draw answers false.
  TSeSkinObject* part = object;
  if (Kind == TteButtonSubclass::kbscSpinLeft) part = ChildOf(object, {"LeftButton"});
  if (Kind == TteButtonSubclass::kbscSpinRight) part = ChildOf(object, {"RightButton"});
  if (TSeSkinObject* face = ChildOf(part, {"Face"})) part = face;
  if (part == nullptr) return false;
  // The part's bounds are saved and put back around the draw, so the shared skin object keeps the
  // bounds it had before this call.
  const TRect previous = part->BoundsRect();
  const TSeState state = ButtonState(Rect.State);
  DrawInState(part, Canvas, Rect.Rect, state);
  part->SetBounds(previous);
  const int kind = static_cast<int>(Kind);
  // Kind values 4 to 7 take the arrows up, down, left and right in that order. Pressed moves the
  // arrow one pixel right and down, since InsetBy with 1, 1, -1, -1 shifts all four sides by +1.
  if (kind >= 4 && kind <= 7) {
    static constexpr TArrow kArrows[] = {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right};
    const std::int32_t shift = state == kSeStatePressed ? 1 : 0;
    FillArrow(Canvas, InsetBy(Rect.Rect, shift, shift, -shift, -shift), kArrows[kind - 4], ArrowColor);
  }
  return true;
}

std::optional<TSeTextAlign> TSeSkinThemeCore::ButtonTextAlign(const std::string& ObjectName) const {
  // Only a named object that is a text object gives an alignment; table objects are never
  // consulted.
  auto* text = dynamic_cast<TSeTextObject*>(Named(ObjectName));
  if (text == nullptr) return std::nullopt;
  return text->TextAlign();
}

// --- Check boxes and radio buttons.

TSeSkinObject* TSeSkinThemeCore::CheckObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) const {
  // Radio buttons use the radio button entry, and every other kind uses the check box entry.
  return ObjectFor(ObjectName, Kind == TteCheckBoxSubclass::kcscRadioButton ? TSeTableObject::stRadioButton
                                                                             : TSeTableObject::stCheckBox);
}

bool TSeSkinThemeCore::HasCheckBoxObject(TteCheckBoxSubclass Kind, const std::string& ObjectName) const {
  return CheckObject(Kind, ObjectName) != nullptr;
}

TPoint TSeSkinThemeCore::CheckBoxSize(TteCheckBoxSubclass Kind, const std::string& ObjectName) const {
  // The size comes from the "Checked" child, so a skin whose check object lacks it reports 13x13.
  TSeSkinObject* checked = ChildOf(CheckObject(Kind, ObjectName), {"Checked"});
  if (checked == nullptr) return {kCheckSize, kCheckSize};
  return {checked->Width(), checked->Height()};
}

bool TSeSkinThemeCore::DrawCheckBox(TteCheckBoxSubclass Kind, TSeCanvas& Canvas, const TteStateRect& Rect,
                                    const std::string& ObjectName) {
  static constexpr TSeState kLooks[] = {kSeStateNormal, kSeStateHot, kSeStatePressed, kSeStateDisabled};
  const std::uint8_t s = Rect.State;
  std::string_view child;
  std::uint8_t look = 0;
  // States 0-3 pick Checked, 5-8 Unchecked and 10-13 Mixed (check boxes only); within each run the
  // offset gives normal, hot, pressed or disabled, so 7 draws Unchecked pressed. States 4, 9 and
  // above 13, and mixed radio buttons, draw nothing.
  if (s <= 3) {
    child = "Checked";
    look = s;
  } else if (s >= 5 && s <= 8) {
    child = "Unchecked";
    look = static_cast<std::uint8_t>(s - 5);
  } else if (s >= 10 && s <= 13 && Kind == TteCheckBoxSubclass::kcscCheckBox) {
    child = "Mixed";
    look = static_cast<std::uint8_t>(s - 10);
  } else {
    return false;
  }
  return DrawCenteredInState(ChildOf(CheckObject(Kind, ObjectName), {child}), Canvas, Rect.Rect, kLooks[look]);
}

// --- Splitter.

bool TSeSkinThemeCore::HasSplitterObject(TteSubclass Kind) const {
  // Only Kind 0 and only the table entry count here, though DrawSplitter also accepts a named
  // object.
  return Kind == 0 && Table(TSeTableObject::stSplitter) != nullptr;
}

bool TSeSkinThemeCore::DrawSplitter(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ObjectFor(ObjectName, TSeTableObject::stSplitter), Canvas, R, kSeStateNormal);
}

// --- Scroll bar.

bool TSeSkinThemeCore::HasScrollBarObject(TteSubclass Kind, const std::string& ObjectName) const {
  // Named objects count for every kind; the table scroll bar counts only for Kind 0.
  if (Named(ObjectName) != nullptr) return true;
  return Kind == 0 && Table(TSeTableObject::stScrollBar) != nullptr;
}

bool TSeSkinThemeCore::IsScrollBarTransparent(TteSubclass Kind, const std::string& ObjectName) const {
  // Kind must be 0 even when a named object is found, and the mask tested is the bar object's own,
  // not a child's.
  TSeSkinObject* bar = ObjectFor(ObjectName, TSeTableObject::stScrollBar);
  return Kind == 0 && bar != nullptr && bar->Masked();
}

bool TSeSkinThemeCore::DrawScrollBarFrame(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  // The frame comes from the named object or, failing that, from the table's scroll box entry
  // rather than the scroll bar.
  TSeSkinObject* owner = Named(ObjectName);
  if (owner == nullptr) owner = Table(TSeTableObject::stScrollBox);
  return DrawInState(ChildOf(owner, {"Frame"}), Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawScrollBarButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  std::string_view name;
  // Low codes 0, 1, 4 and 5 pick the arrow buttons and 8 and 9 the sliders; any other code draws
  // nothing.
  switch (Part.Low()) {
    case 0: name = "TopButton"; break;
    case 1: name = "BottomButton"; break;
    case 4: name = "LeftButton"; break;
    case 5: name = "RightButton"; break;
    case 8: name = "HorzSlider"; break;
    case 9: name = "VertSlider"; break;
    default: return false;
  }
  TSeSkinObject* part = ChildOf(ObjectFor(ObjectName, TSeTableObject::stScrollBar), {name});
  if (part == nullptr) return false;
  // For these parts the record's 2 means hot and 1 means pressed.
  part->SetState(HotPressedDisabled(Part.High(), 2, 1, 3));
  // The sum is taken in 64 bits, so two large margins cannot overflow.
  const std::int64_t margins = std::int64_t{part->MarginTop()} + part->MarginBottom();
  // Only the vertical slider takes this path, and only with a positive width, which becomes the
  // picture width. Example: margins of 6 and 6 in a rect 8 high draw the slider 12 high and
  // stretch it into 8; a bitmap link 10 high caps it at 10.
  if (Part.Low() == 9 && Part.Rect.Height64() < margins && Part.Rect.Width64() > 0) {
    // Too low for its fixed ends: drawn whole at their height, then squeezed.
    // The height is held to the picture's own, whatever the margins say.
    std::int64_t height = margins;
    if (const auto link = LinkRectOf(*part)) height = std::min<std::int64_t>(height, link->Height64());
    // A zero or negative height leaves nothing to draw.
    if (height <= 0) return false;
    const std::unique_ptr<TteBitmap> picture =
        DrawnAlone(*part, Part.Rect.Width(), SaturateToInt32(height));
    Canvas.Stretch(Part.Rect, *picture, WholeOf(*picture), TDrawMode::Blend);
    return true;
  }
  // In the usual case the part is drawn straight into the rect, in the state set above.
  DrawObjectIn(*part, Canvas, Part.Rect);
  return true;
}

bool TSeSkinThemeCore::DrawScrollBarTrack(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* bar = ObjectFor(ObjectName, TSeTableObject::stScrollBar);
  // Low 0 is the vertical track; any other code is the horizontal one.
  TSeSkinObject* track = ChildOf(bar, {Part.Low() != 0 ? "HorzFrame" : "VertFrame"});
  return DrawInState(track, Canvas, Part.Rect, HotPressedDisabled(Part.High(), 2, 1, 3));
}

// --- Progress bar.

bool TSeSkinThemeCore::HasProgressBarObject(TteSubclass Kind, const std::string& ObjectName) const {
  if (Named(ObjectName) != nullptr) return true;
  return Kind == 0 && Table(TSeTableObject::stProgressBar) != nullptr;
}

bool TSeSkinThemeCore::IsProgressBarTransparent(const std::string& ObjectName) const {
  // The bar is transparent when its Frame child is masked.
  TSeSkinObject* frame = ChildOf(ObjectFor(ObjectName, TSeTableObject::stProgressBar), {"Frame"});
  return frame != nullptr && frame->Masked();
}

bool TSeSkinThemeCore::DrawProgressBarPart(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* bar = ObjectFor(ObjectName, TSeTableObject::stProgressBar);
  TSeSkinObject* part = nullptr;
  // Each part falls back to the plainer name when the oriented child is missing, and the solid
  // fill falls back further to the bar. Codes above 5 leave part null, so the answer is false.
  switch (Part.Low()) {
    case 0: part = ChildOf(bar, {"FrameVert", "Frame"}); break;
    case 1: part = ChildOf(bar, {"FrameHorz", "Frame"}); break;
    case 2: part = ChildOf(bar, {"BarVert", "Bar"}); break;
    case 3: part = ChildOf(bar, {"BarHorz", "Bar"}); break;
    case 4: part = ChildOf(bar, {"SolidVert", "Solid", "BarVert", "Bar"}); break;
    case 5: part = ChildOf(bar, {"SolidHorz", "Solid", "BarHorz", "Bar"}); break;
    default: break;
  }
  return DrawInState(part, Canvas, Part.Rect, kSeStateNormal);
}

// --- Track bar.

bool TSeSkinThemeCore::HasTrackBarObject(TteSubclass Kind, const std::string& ObjectName) const {
  if (Named(ObjectName) != nullptr) return true;
  // Kinds 0 and 1 may fall back to the table's track bar; named objects count for any kind.
  return Kind <= 1 && Table(TSeTableObject::stTrackBar) != nullptr;
}

bool TSeSkinThemeCore::DrawTrackBarTrack(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* bar = ObjectFor(ObjectName, TSeTableObject::stTrackBar);
  TSeSkinObject* track = Part.Low() == 0 ? ChildOf(bar, {"TrackVert", "Track"}) : ChildOf(bar, {"TrackHorz", "Track"});
  // High 1 draws the track disabled; every other value draws it normal.
  return DrawInState(track, Canvas, Part.Rect, Part.High() == 1 ? kSeStateDisabled : kSeStateNormal);
}

TSeSkinObject* TSeSkinThemeCore::TrackBarThumb(std::uint8_t Part, const std::string& ObjectName) const {
  static constexpr std::string_view kThumbs[] = {"ThumbVertBoth", "ThumbVertRight", "ThumbVertLeft",
                                                 "ThumbHorzBoth", "ThumbHorzBottom", "ThumbHorzTop"};
  // Parts 0-2 are vertical and 3-5 horizontal; each tries its exact name, then the orientation's
  // general thumb, then Thumb. Above 5 there is no thumb, and the draw answers false.
  if (Part > 5) return nullptr;
  return ChildOf(ObjectFor(ObjectName, TSeTableObject::stTrackBar),
                 {kThumbs[Part], Part <= 2 ? "ThumbVert" : "ThumbHorz", "Thumb"});
}

bool TSeSkinThemeCore::DrawTrackBarThumb(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  static constexpr TSeState kStates[] = {kSeStateNormal, kSeStateHot, kSeStatePressed, kSeStateFocused,
                                         kSeStateDisabled};
  // High 0-4 map to normal, hot, pressed, focused and disabled; anything above draws normal.
  const TSeState state = Part.High() <= 4 ? kStates[Part.High()] : kSeStateNormal;
  return DrawCenteredInState(TrackBarThumb(Part.Low(), ObjectName), Canvas, Part.Rect, state);
}

// --- Header.

bool TSeSkinThemeCore::HasHeaderObject(TteSubclass Kind) const {
  // Only Kind 0 and only the table entry count.
  return Kind == 0 && Table(TSeTableObject::stHeader) != nullptr;
}

bool TSeSkinThemeCore::DrawHeader(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stHeader), {"Frame"}), Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawHeaderSection(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* header = ObjectFor(ObjectName, TSeTableObject::stHeader);
  // Low 0 and 2 prefer the first and last section pictures; any other code uses the plain Section.
  TSeSkinObject* section = Part.Low() == 0   ? ChildOf(header, {"SectionFirst", "Section"})
                           : Part.Low() == 2 ? ChildOf(header, {"SectionLast", "Section"})
                                             : ChildOf(header, {"Section"});
  // Header section states: normal, pressed, dragged out, dragging, hot,
  // under drag, disabled.
  static constexpr TSeState kStates[] = {kSeStateNormal, kSeStatePressed, kSeStateDisabled, kSeStateHot,
                                         kSeStateHot,    kSeStatePressed, kSeStateDisabled};
  // High above 6 draws normal.
  const TSeState state = Part.High() <= 6 ? kStates[Part.High()] : kSeStateNormal;
  return DrawInState(section, Canvas, Part.Rect, state);
}

// --- Status bar.

bool TSeSkinThemeCore::HasStatusBarObject(TteSubclass Kind) const {
  return Kind == 0 && Table(TSeTableObject::stStatusBar) != nullptr;
}

bool TSeSkinThemeCore::DrawStatusBar(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stStatusBar), {"Frame"}), Canvas, R,
                     kSeStateNormal);
}

bool TSeSkinThemeCore::DrawStatusPanel(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) {
  TSeSkinObject* bar = ObjectFor(ObjectName, TSeTableObject::stStatusBar);
  // State 3 is the gripper and 0-2 are panels; anything above draws nothing.
  if (Rect.State == 3) return DrawInState(ChildOf(bar, {"Gripper"}), Canvas, Rect.Rect, kSeStateNormal);
  if (Rect.State > 3) return false;
  TRect r = Rect.Rect;
  // State 2 draws the panel 7 pixels wider on the right, so Right 100 becomes 107, saturating near
  // the int limit.
  if (Rect.State == 2) r.Right = SaturateToInt32(std::int64_t{r.Right} + 7);
  return DrawInState(ChildOf(bar, {"Panel"}), Canvas, r, kSeStateNormal);
}

TRect TSeSkinThemeCore::StatusPanelTextRect(const TRect& TextRect, const std::string& ObjectName) const {
  TSeSkinObject* panel = ChildOf(ObjectFor(ObjectName, TSeTableObject::stStatusBar), {"Panel"});
  if (panel == nullptr) return TextRect;
  // The bottom text margin is not applied; a bar without a Panel child leaves TextRect unchanged.
  return InsetBy(TextRect, panel->TextMarginLeft(), panel->TextMarginTop(), panel->TextMarginRight(), 0);
}

bool TSeSkinThemeCore::DrawStatusGripper(TSeCanvas& Canvas, const TRect& R) {
  // Always the table's status bar; no named object is looked up.
  return DrawInState(ChildOf(Table(TSeTableObject::stStatusBar), {"Gripper"}), Canvas, R, kSeStateNormal);
}

// --- Edit, combo box and memo.

bool TSeSkinThemeCore::HasEditObject(TteEditSubclass Kind) const {
  // Both combo box kinds share the combo box entry; other kinds answer false.
  if (Kind == TteEditSubclass::kescEdit) return Table(TSeTableObject::stEdit) != nullptr;
  if (Kind == TteEditSubclass::kescComboBoxLeft || Kind == TteEditSubclass::kescComboBoxRight) {
    return Table(TSeTableObject::stComboBox) != nullptr;
  }
  return false;
}

// A fixed 4-pixel inset on each side, independent of the skin.
TRect TSeSkinThemeCore::EditClientRect(const TRect& Bounds) { return InsetBy(Bounds, 4, 4, 4, 4); }

bool TSeSkinThemeCore::DrawEdit(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName,
                                TColor Selection) {
  // The selection is a plain fill in Selection and answers true even when the skin has no edit
  // object.
  if (Rect.State == kesSelection) {
    Canvas.FillRect(Rect.Rect, Selection);
    return true;
  }
  // Disabled and hot map directly; every other record state draws the frame normal.
  const TSeState state = Rect.State == kesDisabled ? kSeStateDisabled
                         : Rect.State == kesHot    ? kSeStateHot
                                                   : kSeStateNormal;
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stEdit), {"Frame"}), Canvas, Rect.Rect, state);
}

bool TSeSkinThemeCore::DrawEditButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  // Low 0 takes the combo box's button and 2-9 the edit's; code 1 and codes above 9 leave the
  // owner null and draw nothing. States are 1 hot, 2 pressed and 4 disabled.
  TSeSkinObject* owner = nullptr;
  if (Part.Low() == 0) owner = ObjectFor(ObjectName, TSeTableObject::stComboBox);
  if (Part.Low() >= 2 && Part.Low() <= 9) owner = ObjectFor(ObjectName, TSeTableObject::stEdit);
  return DrawInState(ChildOf(owner, {"Button"}), Canvas, Part.Rect, HotPressedDisabled(Part.High(), 1, 2, 4));
}

bool TSeSkinThemeCore::HasMemoObject(TteSubclass Kind) const {
  // Memos answer by the edit entry, and DrawMemo draws its Frame child, disabled for record state
  // 3.
  return Kind == 0 && Table(TSeTableObject::stEdit) != nullptr;
}

bool TSeSkinThemeCore::DrawMemo(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stEdit), {"Frame"}), Canvas, Rect.Rect,
                     Rect.State == 3 ? kSeStateDisabled : kSeStateNormal);
}

// --- Group box.

bool TSeSkinThemeCore::HasGroupBoxObject(TteSubclass Kind) const {
  return Kind == 0 && Table(TSeTableObject::stGroupBox) != nullptr;
}

bool TSeSkinThemeCore::IsGroupBoxTransparent(const std::string& ObjectName) const {
  TSeSkinObject* frame = ChildOf(ObjectFor(ObjectName, TSeTableObject::stGroupBox), {"Frame"});
  return frame != nullptr && frame->Masked();
}

bool TSeSkinThemeCore::DrawGroupBox(TSeCanvas& Canvas, const TteGroupBoxInfo& Info, const std::string& ObjectName) {
  TSeSkinObject* box = ObjectFor(ObjectName, TSeTableObject::stGroupBox);
  TSeSkinObject* frame = ChildOf(box, {"Frame"});
  // A box without a Frame child draws the box object itself.
  if (frame == nullptr) frame = box;
  if (frame == nullptr) return false;
  // The frame must not cross the caption: the pixels under it are put back.
  TteBitmap& target = Canvas.Bitmap();
  // The caption comes in canvas coordinates and is moved by the canvas offset into the bitmap's
  // own, then clipped to the bitmap, so the copies stay inside it.
  const TRect caption{SaturateToInt32(Info.CaptionRect.Left + Canvas.OffsetX()),
                      SaturateToInt32(Info.CaptionRect.Top + Canvas.OffsetY()),
                      SaturateToInt32(Info.CaptionRect.Right + Canvas.OffsetX()),
                      SaturateToInt32(Info.CaptionRect.Bottom + Canvas.OffsetY())};
  const TRect saved = Overlap(caption, WholeOf(target));
  TteBitmap under;
  if (!saved.IsEmpty()) {
    under.SetSize(saved.Width(), saved.Height());
    for (std::int32_t y = 0; y < saved.Height(); ++y) {
      // Rows are copied one scan line at a time into under, which has the clipped size.
      std::copy_n(target.PixelPtr(saved.Left, saved.Top + y), saved.Width(), under.ScanLine(y));
    }
  }
  // State 1 draws the frame disabled; the answer is ignored because frame is known to be non-null
  // here.
  DrawInState(frame, Canvas, Info.Rect, Info.State == 1 ? kSeStateDisabled : kSeStateNormal);
  // Writing the saved rows back over the frame leaves the caption area as it was before the draw.
  for (std::int32_t y = 0; y < under.Height(); ++y) {
    std::copy_n(under.ScanLine(y), saved.Width(), target.PixelPtr(saved.Left, saved.Top + y));
  }
  return true;
}

// --- Menus.

TSeSkinObject* TSeSkinThemeCore::MenuObject(TteMenuSubclass Kind) const {
  // Popup menus use the popup entry, and every other kind uses the menu bar.
  return Table(Kind == TteMenuSubclass::kmscPopupMenu ? TSeTableObject::stPopupMenu : TSeTableObject::stMenuBar);
}

bool TSeSkinThemeCore::HasMenuObject(TteMenuSubclass Kind) const { return MenuObject(Kind) != nullptr; }

TRect TSeSkinThemeCore::MenuClientRect(TteMenuSubclass Kind, const TRect& Bounds) const {
  TSeSkinObject* frame = ChildOf(MenuObject(Kind), {"Frame"});
  // Without a Frame child, Bounds comes back unchanged.
  return frame != nullptr ? InsetByMargins(Bounds, *frame) : Bounds;
}

bool TSeSkinThemeCore::DrawMenu(TteMenuSubclass Kind, TSeCanvas& Canvas, const TRect& R) {
  return DrawInState(ChildOf(MenuObject(Kind), {"Frame"}), Canvas, R, kSeStateNormal);
}

// High 1 is hot, 2 focused and 3 disabled; others are normal.
TSeState TSeSkinThemeCore::MenuItemState(std::uint8_t High) {
  switch (High) {
    case 1: return kSeStateHot;
    case 2: return kSeStateFocused;
    case 3: return kSeStateDisabled;
    default: return kSeStateNormal;
  }
}

bool TSeSkinThemeCore::DrawMenuItem(TteMenuSubclass Kind, TSeCanvas& Canvas, const TtePartRect& Part,
                                    const std::string& ObjectName, const std::array<TColor, 4>& ArrowColors) {
  TSeSkinObject* menu = MenuObject(Kind);
  const bool popup = Kind == TteMenuSubclass::kmscPopupMenu;
  const TSeState state = MenuItemState(Part.High());
  switch (Part.Low()) {
    case 0: {
      // An item prefers a child named after ObjectName, then the menu's general Item child.
      TSeSkinObject* item = ChildOf(menu, {std::string_view(ObjectName), "Item"});
      return DrawInState(item, Canvas, Part.Rect, state);
    }
    case 1: {
      // Popup menus look for ObjectName, then Separator, then item; menu bars look only for
      // separator, then item.
      TSeSkinObject* separator =
          popup ? ChildOf(menu, {std::string_view(ObjectName), "Separator", "item"}) : ChildOf(menu, {"separator", "item"});
      if (separator == nullptr) return false;
      // The separator's text is swapped to "-" for the draw and restored afterwards, so the shared
      // object keeps its own text.
      const std::u16string text = separator->Text();
      separator->SetText(u"-");
      DrawInState(separator, Canvas, Part.Rect, kSeStateNormal);
      separator->SetText(text);
      return true;
    }
    case 3:
    case 4: {
      // Low 3 is the up scroll button and 4 the down one; the button picture may be missing, but
      // the arrow is drawn anyway and the answer is true.
      TSeSkinObject* button = popup ? ChildOf(menu, {Part.Low() == 3 ? "upbutton" : "downbutton", "item"})
                                    : ChildOf(menu, {"item"});
      DrawInState(button, Canvas, Part.Rect, state);
      // High values above 3 use the last colour, so High 5 takes ArrowColors[3].
      const std::size_t colour = std::min<std::size_t>(Part.High(), 3);
      FillArrow(Canvas, Part.Rect, Part.Low() == 3 ? TArrow::Up : TArrow::Down, ArrowColors[colour]);
      return true;
    }
    case 7:
    case 8:
    case 9: {
      // Low 7, 8 and 9 draw the menu's Min, Restore and Close pictures, centred.
      static constexpr std::string_view kNames[] = {"Min", "Restore", "Close"};
      return DrawCenteredInState(ChildOf(menu, {kNames[Part.Low() - 7]}), Canvas, Part.Rect, state);
    }
    default: return false;
  }
}

// --- Control bar, tool bar, scroll box.

bool TSeSkinThemeCore::HasControlBarObject(const std::string& ObjectName) const {
  // A named object or the table entry counts; no Kind is checked.
  return ObjectFor(ObjectName, TSeTableObject::stControlBar) != nullptr;
}

bool TSeSkinThemeCore::DrawControlBar(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stControlBar), {"Back"}), Canvas, R,
                     kSeStateNormal);
}

// Kinds 0 and 1 fall back to the control bar entry; named objects count for any kind.
bool TSeSkinThemeCore::HasToolBarObject(TteSubclass Kind, const std::string& ObjectName) const {
  if (Named(ObjectName) != nullptr) return true;
  return Kind <= 1 && Table(TSeTableObject::stControlBar) != nullptr;
}

bool TSeSkinThemeCore::DrawToolBar(TteSubclass Kind, TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  // Kind 2 draws the popup menu's frame instead of a tool bar.
  if (Kind == 2) return DrawMenu(TteMenuSubclass::kmscPopupMenu, Canvas, R);
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stControlBar), {"Frame"}), Canvas, R,
                     kSeStateNormal);
}

bool TSeSkinThemeCore::DrawToolButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* speed = ObjectFor(ObjectName, TSeTableObject::stSpeedButton);
  // Grabbers always come from the table's control bar, even when a named object is given.
  TSeSkinObject* bar = Table(TSeTableObject::stControlBar);
  const std::uint8_t high = Part.High();
  // High 1 is hot, 2, 5 and 6 pressed, 3 disabled, and others normal.
  const TSeState state = high == 1                             ? kSeStateHot
                         : (high == 2 || high == 5 || high == 6) ? kSeStatePressed
                         : high == 3                            ? kSeStateDisabled
                                                                : kSeStateNormal;
  switch (Part.Low()) {
    case 0:
    case 3:
    case 5: return DrawInState(ChildOf(speed, {"FlatFace", "Face"}), Canvas, Part.Rect, state);
    case 4: return DrawInState(ChildOf(speed, {"FlatChevron", "Chevron", "FlatFace", "Face"}), Canvas, Part.Rect, state);
    // Separators are drawn 2 pixels shorter at the top and at the bottom, and always normal.
    case 1: return DrawInState(ChildOf(speed, {"Separator"}), Canvas, InsetBy(Part.Rect, 0, 2, 0, 2), kSeStateNormal);
    case 13: return DrawInState(ChildOf(bar, {"Grabber"}), Canvas, Part.Rect, state);
    case 14: return DrawInState(ChildOf(bar, {"GrabberVert", "Grabber"}), Canvas, Part.Rect, state);
    default: return false;
  }
}

bool TSeSkinThemeCore::HasScrollBoxObject(TteSubclass Kind, const std::string& ObjectName) const {
  // Kind 0 only, answered by the named object or the table's scroll box.
  return Kind == 0 && ObjectFor(ObjectName, TSeTableObject::stScrollBox) != nullptr;
}

bool TSeSkinThemeCore::DrawScrollBox(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stScrollBox), {"Frame"}), Canvas, R,
                     kSeStateNormal);
}

// --- Group panel.

bool TSeSkinThemeCore::HasGroupPanelObject(TteSubclass Kind, const std::string& ObjectName) const {
  // Only Kind 1 counts as a group panel.
  return Kind == 1 && ObjectFor(ObjectName, TSeTableObject::stPanel) != nullptr;
}

bool TSeSkinThemeCore::IsGroupPanelTransparent(const std::string& ObjectName) const {
  // A named object answers by its own mask; otherwise the table panel's Caption child decides.
  if (TSeSkinObject* named = Named(ObjectName)) return named->Masked();
  TSeSkinObject* caption = ChildOf(Table(TSeTableObject::stPanel), {"Caption"});
  return caption != nullptr && caption->Masked();
}

TSeSkinObject* TSeSkinThemeCore::GroupPanelFrame(const TtePartRect& Part, const std::string& ObjectName) const {
  TSeSkinObject* panel = ObjectFor(ObjectName, TSeTableObject::stPanel);
  // Low nonzero means a caption and High nonzero a border; each combination has its own frame
  // name, with Frame as the fallback.
  const bool caption = Part.Low() != 0;
  const bool border = Part.High() != 0;
  if (!border && !caption) return ChildOf(panel, {"FrameNoBorderCaption", "Frame"});
  if (!border) return ChildOf(panel, {"FrameNoBorder", "Frame"});
  if (!caption) return ChildOf(panel, {"FrameNoCaption", "Frame"});
  return ChildOf(panel, {"Frame"});
}

bool TSeSkinThemeCore::DrawGroupPanel(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  return DrawInState(GroupPanelFrame(Part, ObjectName), Canvas, Part.Rect, kSeStateNormal);
}

std::optional<TRect> TSeSkinThemeCore::GroupPanelClientRect(const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* frame = GroupPanelFrame(Part, ObjectName);
  if (frame == nullptr) return std::nullopt;
  // The frame is sized to the part rect so that its width and height below match it.
  frame->SetBounds(Part.Rect);
  // The result is relative to the frame's own origin: a 200x100 frame with margins 4, 20, 4, 4
  // gives {4, 20, 196, 96}.
  return TRect{frame->MarginLeft(), frame->MarginTop(),
               SaturateToInt32(std::int64_t{frame->Width()} - frame->MarginRight()),
               SaturateToInt32(std::int64_t{frame->Height()} - frame->MarginBottom())};
}

bool TSeSkinThemeCore::DrawGroupPanelCaption(TSeCanvas& Canvas, const TRect& R, bool Border,
                                             const std::string& ObjectName) {
  TSeSkinObject* panel = ObjectFor(ObjectName, TSeTableObject::stPanel);
  // Without a border, the CaptionNoBorder picture is preferred.
  TSeSkinObject* caption = Border ? ChildOf(panel, {"Caption"}) : ChildOf(panel, {"CaptionNoBorder", "Caption"});
  return DrawInState(caption, Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawGroupPanelButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  static constexpr std::string_view kNames[] = {"ButtonRollup", "ButtonRollDown", "ButtonHide"};
  // Low 1-3 choose roll up, roll down and hide; other codes draw nothing. States are 1 hot, 2
  // pressed and 3 disabled.
  if (Part.Low() < 1 || Part.Low() > 3) return false;
  TSeSkinObject* button = ChildOf(ObjectFor(ObjectName, TSeTableObject::stPanel), {kNames[Part.Low() - 1]});
  return DrawInState(button, Canvas, Part.Rect, HotPressedDisabled(Part.High(), 1, 2, 3));
}

// --- Tabs.

bool TSeSkinThemeCore::HasTabObject(TteSubclass Kind, const std::string& ObjectName) const {
  if (Named(ObjectName) != nullptr) return true;
  // Kinds 0 and 1 fall back to the table's tabs; named objects count for any kind.
  return Kind <= 1 && Table(TSeTableObject::stTabs) != nullptr;
}

// A fixed 2-pixel inset, independent of the skin.
TRect TSeSkinThemeCore::TabClientRect(const TRect& Bounds) { return InsetBy(Bounds, 2, 2, 2, 2); }

bool TSeSkinThemeCore::DrawTabPane(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stTabs), {"Frame"}), Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawTab(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* tabs = ObjectFor(ObjectName, TSeTableObject::stTabs);
  const std::uint8_t side = Part.Low();
  const std::uint8_t high = Part.High();
  // High 2 is disabled, 3 focused and 1 hot; others are normal.
  const TSeState state = high == 2   ? kSeStateDisabled
                         : high == 3 ? kSeStateFocused
                         : high == 1 ? kSeStateHot
                                     : kSeStateNormal;
  // A side-specific tab child, when present, is drawn straight into the rect without turning;
  // codes above 11 have no name of their own.
  std::string_view own = side <= 2 ? "TabTop" : side <= 5 ? "TabLeft" : side <= 11 ? "TabRight" : "";
  if (TSeSkinObject* tab = own.empty() ? nullptr : ChildOf(tabs, {own})) {
    return DrawInState(tab, Canvas, Part.Rect, state);
  }
  TSeSkinObject* tab = ChildOf(tabs, {"Tab"});
  if (tab == nullptr) return false;
  // Without one, the general Tab is drawn and turned: counter-clockwise for left sides, clockwise
  // for right sides, upside down for bottom sides, and not at all for top sides.
  const TTurn turn = side >= 3 && side <= 5   ? TTurn::CounterClockwise
                     : side >= 6 && side <= 8 ? TTurn::Clockwise
                     : side >= 9 && side <= 11 ? TTurn::UpsideDown
                                              : TTurn::None;
  if (turn == TTurn::None) return DrawInState(tab, Canvas, Part.Rect, state);
  // An empty rect would give an empty picture, so nothing is drawn.
  if (Part.Rect.IsEmpty()) return false;
  // The tab is drawn upright (a quarter turn swaps the sides) and turned.
  const bool quarter = turn != TTurn::UpsideDown;
  // Example: a left tab in a 30x80 rect is drawn 80x30 upright, turned to 30x80 and placed
  // unscaled at the rect's top-left, blended.
  const std::int32_t w = quarter ? Part.Rect.Height() : Part.Rect.Width();
  const std::int32_t h = quarter ? Part.Rect.Width() : Part.Rect.Height();
  tab->SetState(state);
  const std::unique_ptr<TteBitmap> upright = DrawnAlone(*tab, w, h);
  const std::unique_ptr<TteBitmap> turned = Turned(*upright, turn);
  Canvas.Unscaled(Part.Rect.Left, Part.Rect.Top, *turned, WholeOf(*turned), TDrawMode::Blend);
  return true;
}

bool TSeSkinThemeCore::DrawTabScrollButton(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  TSeSkinObject* tabs = ObjectFor(ObjectName, TSeTableObject::stTabs);
  // Low 1 is the left scroll button; any other code is the right one.
  TSeSkinObject* button = ChildOf(tabs, {Part.Low() == 1 ? "LeftButton" : "RightButton"});
  return DrawInState(button, Canvas, Part.Rect, HotPressedDisabled(Part.High(), 1, 2, 3));
}

// Left sides turn the text counter-clockwise and right sides clockwise; top and bottom sides, and
// codes above 11, are not rotated.
TteTextRotation TSeSkinThemeCore::TabTextRotation(std::uint8_t Side) {
  if (Side >= 3 && Side <= 5) return TteTextRotation::ktrCounterClockwise;
  if (Side >= 6 && Side <= 8) return TteTextRotation::ktrClockwise;
  return TteTextRotation::ktrNone;
}

// --- Lists, trees and grids.

bool TSeSkinThemeCore::HasListObject(TteSubclass Kind, const std::string& ObjectName) const {
  // Named objects count for any kind; Kind 0 falls back to the list box entry.
  if (Named(ObjectName) != nullptr) return true;
  return Kind == 0 && Table(TSeTableObject::stListBox) != nullptr;
}

std::optional<TRect> TSeSkinThemeCore::ListClientRect(const TRect& Bounds, const std::string& ObjectName) const {
  TSeSkinObject* frame = ChildOf(ObjectFor(ObjectName, TSeTableObject::stListBox), {"Frame"});
  // Without a Frame child the answer is none, so the caller keeps its own client rectangle.
  if (frame == nullptr) return std::nullopt;
  return InsetByMargins(Bounds, *frame);
}

bool TSeSkinThemeCore::DrawList(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stListBox), {"Frame"}), Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawListItem(TSeCanvas& Canvas, const TteStateRect& Rect, const std::string& ObjectName) {
  // Selected and focused-selected items draw focused, disabled items disabled, and the rest
  // normal.
  const TSeState state = (Rect.State == klsSelected || Rect.State == klsFocusedSelected) ? kSeStateFocused
                         : Rect.State == klsDisabled                                   ? kSeStateDisabled
                                                                                       : kSeStateNormal;
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stListBox), {"Item"}), Canvas, Rect.Rect, state);
}

bool TSeSkinThemeCore::DrawListItemCheck(TSeCanvas& Canvas, const TteGlyphInfo& Glyph, const std::string& ObjectName) {
  // A bitmap mark is drawn centred in its own draw mode; a missing or empty bitmap answers false.
  if (Glyph.Mark == kcmBitmap) {
    if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) return false;
    Canvas.Centered(Glyph.Rect, *Glyph.Bitmap, WholeOf(*Glyph.Bitmap), DrawModeOf(*Glyph.Bitmap));
    return true;
  }
  // Skin marks are looked up in the list box object, then in the table's check box; a missing
  // Mixed picture falls back to Checked in the same order.
  const std::string_view name = Glyph.Mark == kcmUnchecked ? "Unchecked" : Glyph.Mark == kcmMixed ? "Mixed" : "Checked";
  TSeSkinObject* mark = ChildOf(ObjectFor(ObjectName, TSeTableObject::stListBox), {name});
  if (mark == nullptr) mark = ChildOf(Table(TSeTableObject::stCheckBox), {name});
  if (mark == nullptr && Glyph.Mark == kcmMixed) {
    mark = ChildOf(ObjectFor(ObjectName, TSeTableObject::stListBox), {"Checked"});
    if (mark == nullptr) mark = ChildOf(Table(TSeTableObject::stCheckBox), {"Checked"});
  }
  return DrawCenteredInState(mark, Canvas, Glyph.Rect, kSeStateNormal);
}

bool TSeSkinThemeCore::HasTreeObject(TteSubclass Kind) const {
  // Trees answer by the list box entry, Kind 0 only.
  return Kind == 0 && Table(TSeTableObject::stListBox) != nullptr;
}

bool TSeSkinThemeCore::HasGridObject(TteSubclass Kind) const {
  return Kind == 0 && Table(TSeTableObject::stGrid) != nullptr;
}

bool TSeSkinThemeCore::DrawGrid(TSeCanvas& Canvas, const TRect& R, const std::string& ObjectName) {
  return DrawInState(ChildOf(ObjectFor(ObjectName, TSeTableObject::stGrid), {"Frame"}), Canvas, R, kSeStateNormal);
}

bool TSeSkinThemeCore::DrawGridCell(TSeCanvas& Canvas, const TtePartRect& Part, const std::string& ObjectName) {
  const std::uint8_t low = Part.Low();
  // Here the state comes from the low byte and the picture from the high byte: Low 1 is hot, 2 and
  // 3 focused, 4 disabled; High 1 picks Fixed, anything else Cell.
  const TSeState state = low == 1                ? kSeStateHot
                         : (low == 2 || low == 3) ? kSeStateFocused
                         : low == 4              ? kSeStateDisabled
                                                 : kSeStateNormal;
  TSeSkinObject* cell = ChildOf(ObjectFor(ObjectName, TSeTableObject::stGrid), {Part.High() == 1 ? "Fixed" : "Cell"});
  return DrawInState(cell, Canvas, Part.Rect, state);
}

// --- Per object.

std::optional<TRect> TSeSkinThemeCore::ObjectBounds(const std::string& ObjectName) const {
  // Only named objects are consulted; no name or no Bounds child gives none.
  TSeSkinObject* bounds = ChildOf(Named(ObjectName), {"Bounds"});
  if (bounds == nullptr) return std::nullopt;
  return bounds->BoundsRect();
}

std::optional<TColor> TSeSkinThemeCore::CustomColor(const std::string& ObjectName) const {
  if (skin_ == nullptr) return std::nullopt;
  TSeSkinObject* object = nullptr;
  // A name with a backslash is first tried as a path, then as a child of CustomColors, then as a
  // top-level object; without a skin or a match the answer is none.
  if (ObjectName.find('\\') != std::string::npos) object = skin_->FindObject(ObjectName);
  if (object == nullptr) object = ChildOf(skin_->FindObject("CustomColors"), {std::string_view(ObjectName)});
  if (object == nullptr) object = skin_->FindObject(ObjectName);
  if (object == nullptr) return std::nullopt;
  return object->Color();
}

}  // namespace kestrune
