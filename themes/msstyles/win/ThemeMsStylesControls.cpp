// The visual-styles theme's controls: each subject picks a section and an
// image index from its kind, part and state; a few are plain fills.
#include <windows.h>

#include <array>
#include <initializer_list>

#include "bitmap/TteBitmap.h"
#include "bitmap/RectUtils.h"
#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasGlyphs.h"
#include "bitmap/win/CanvasShapes.h"
#include "engine/win/ThemePlainLooks.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

// The 1-based image index of a state code; 0 (nothing drawn) for codes the
// list does not name.
template <std::size_t N>
std::int32_t IndexOf(const std::array<std::int32_t, N>& Table, std::uint32_t State) {
  // No table holds a 0, so 0 only ever means an out-of-range state. For example,
  // IndexOf(kButtonIndex, 5) gives 2, and IndexOf(kButtonIndex, 12) gives 0 because that table has
  // 12 entries.
  return State < N ? Table[State] : 0;
}

// A section name by part code; empty for parts the list does not name.
std::string_view NameOf(std::initializer_list<std::pair<std::uint32_t, std::string_view>> Names, std::uint32_t Part) {
  // A linear scan where the first match wins; several codes may map to the same name.
  for (const auto& [code, name] : Names) {
    if (code == Part) return name;
  }
  // Callers test the result with empty() and draw nothing for an unnamed part.
  return {};
}

// Button states 0 to 11 map onto images 1 to 5. State 5 reuses image 2 and state 6 reuses image 5.
constexpr std::array<std::int32_t, 12> kButtonIndex{1, 2, 3, 4, 5, 2, 5, 2, 3, 4, 3, 3};
// Three runs of five states: 0-4 give 5,6,7,8,5, then 5-9 give 1-4,1, then 10-14 give 9-12,9. The
// fifth state of each run repeats that run's first image.
constexpr std::array<std::int32_t, 15> kCheckBoxIndex{5, 6, 7, 8, 5, 1, 2, 3, 4, 1, 9, 10, 11, 12, 9};
// States 1 and 2 swap (state 1 gives image 3, state 2 gives image 2). Arrow and tab-scroll buttons
// add multiples of 4 to this base, so each direction owns a run of four images.
constexpr std::array<std::int32_t, 4> kScrollBaseIndex{1, 3, 2, 4};
constexpr std::array<std::int32_t, 5> kThumbIndex{1, 2, 3, 4, 5};
// Seven header-item states over three images; for example, state 1 gives image 3 and state 3 gives
// image 2.
constexpr std::array<std::int32_t, 7> kHeaderIndex{1, 3, 1, 2, 2, 3, 1};
// MDI button states 1 and 2 share image 2.
constexpr std::array<std::int32_t, 4> kMdiIndex{1, 2, 2, 3};
// Eight tool-button states over six images; state 5 repeats image 5 and state 7 repeats image 3.
constexpr std::array<std::int32_t, 8> kToolButtonIndex{1, 2, 3, 4, 5, 5, 6, 3};
constexpr std::array<std::int32_t, 3> kGroupPanelIndex{1, 2, 3};
// Tab states 2 and 5 give image 4, and states 3 and 4 give image 3.
constexpr std::array<std::int32_t, 6> kTabIndex{1, 2, 4, 3, 3, 4};
constexpr std::array<std::int32_t, 4> kTabScrollIndex{1, 2, 3, 4};

// DrawTrackBarThumb and GetTrackBarThumbSize both take their section from here, so the size
// reported is that of the thumb that is drawn. Parts outside 0-5 give an empty name.
std::string_view TrackBarThumbSection(std::uint32_t Part) {
  return NameOf({{0, "TrackBar.ThumbVert"},
                 {1, "TrackBar.ThumbRight"},
                 {2, "TrackBar.ThumbLeft"},
                 {3, "TrackBar.Thumb"},
                 {4, "TrackBar.ThumbBottom"},
                 {5, "TrackBar.ThumbTop"}},
                Part);
}

// Any other edit kind draws the "edit" section instead of "combobox".
bool IsComboKind(TteEditSubclass Kind) {
  return Kind == TteEditSubclass::kescComboBox || Kind == TteEditSubclass::kescComboBoxLeft ||
         Kind == TteEditSubclass::kescComboBoxRight;
}

}  // namespace

// --- Panels, splitters, boxes and scroll boxes: plain fills and edges.

bool TTeThemeMsStyles::HasPanelObject(TteSubclass, const std::string&) { return true; }
// Bounds inset by 2 on each axis for the raised edge that DrawPanel draws.
TRect TTeThemeMsStyles::GetPanelClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
void TTeThemeMsStyles::DrawPanel(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  const TColor face = SysColors().GetColor(clBtnFace);
  FillColor(Canvas, Rect, face);
  // The face colour shifted by +30 and by -30 gives the two edge colours. DrawScrollBox passes the
  // same pair in the opposite order.
  EdgeRect3D(Canvas, Rect, ShiftSysColor(face, 30), ShiftSysColor(face, -30));
}

bool TTeThemeMsStyles::HasSplitterObject(TteSubclass, const std::string&) { return true; }
void TTeThemeMsStyles::DrawSplitter(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillColor(Canvas, Rect, SysColors().GetColor(clBtnFace));
}

bool TTeThemeMsStyles::HasBoxObject(TteSubclass, const std::string&) { return true; }
bool TTeThemeMsStyles::IsBoxTransparent(TteSubclass, const std::string&) { return false; }
TRect TTeThemeMsStyles::GetBoxClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) {
  return Inset(Rect.Rect, 2, 2);
}
void TTeThemeMsStyles::DrawBox(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  FillColor(Canvas, Rect.Rect, SysColors().GetColor(clBtnFace));
  // The border is drawn only when an "edit" section is built; otherwise the box is a plain fill.
  if (const TmsuxThemeObject* edit = Section("edit")) TmsuxCanvasTarget(Canvas).FrameRect(Rect.Rect, edit->BorderColor());
}

bool TTeThemeMsStyles::HasScrollBoxObject(TteSubclass, const std::string&) { return true; }
TRect TTeThemeMsStyles::GetScrollBoxClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
void TTeThemeMsStyles::DrawScrollBox(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  const TColor face = SysColors().GetColor(clBtnFace);
  FillColor(Canvas, Rect, face);
  // The edge colours are reversed from DrawPanel's.
  EdgeRect3D(Canvas, Rect, ShiftSysColor(face, -30), ShiftSysColor(face, 30));
}

// --- Buttons and check boxes.

bool TTeThemeMsStyles::HasButtonObject(TteButtonSubclass Kind, const std::string&) {
  switch (Kind) {
    case TteButtonSubclass::kbscSpinUp:
      return Section("Spin.Up") != nullptr;
    case TteButtonSubclass::kbscSpinDown:
      return Section("Spin.Down") != nullptr;
    case TteButtonSubclass::kbscSpinLeft:
      return Section("Spin.Uphorz") != nullptr;
    case TteButtonSubclass::kbscSpinRight:
      return Section("Spin.Downhorz") != nullptr;
    default:
      // Covers every non-spin kind, matching the default section that DrawButton uses.
      return Section("Button.Pushbutton") != nullptr;
  }
}

bool TTeThemeMsStyles::IsButtonTransparent(TteButtonSubclass, const std::string&) {
  const TmsuxThemeObject* button = Section("Button.Pushbutton");
  // When the section is not built, the button is reported opaque.
  return button != nullptr && button->Transparent();
}

void TTeThemeMsStyles::DrawButton(TteButtonSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                                  const std::string&) {
  const std::int32_t index = IndexOf(kButtonIndex, Rect.State);
  // States past the end of the table draw nothing at all.
  if (index == 0) return;
  std::string_view section = "Button.Pushbutton";
  switch (Kind) {
    case TteButtonSubclass::kbscSpinUp: section = "Spin.Up"; break;
    case TteButtonSubclass::kbscSpinDown: section = "Spin.Down"; break;
    case TteButtonSubclass::kbscSpinLeft: section = "Spin.Downhorz"; break;
    case TteButtonSubclass::kbscSpinRight: section = "Spin.Uphorz"; break;
    default: break;
  }
  DrawSection(section, Canvas, Rect.Rect, index);
}

bool TTeThemeMsStyles::HasCheckBoxObject(TteCheckBoxSubclass, const std::string&) {
  // Both check boxes and radio buttons are judged by "button.checkbox" alone.
  return Section("button.checkbox") != nullptr;
}
bool TTeThemeMsStyles::IsCheckBoxTransparent(TteCheckBoxSubclass, const std::string&) { return true; }
void TTeThemeMsStyles::DrawCheckBox(TteCheckBoxSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                                    const std::string&) {
  // For example, state 5 gives image 1 and state 10 gives image 9.
  const std::int32_t index = IndexOf(kCheckBoxIndex, Rect.State);
  if (index == 0) return;
  // Only the radio-button kind uses "button.radiobutton"; every other kind uses "button.checkbox".
  DrawSection(Kind == TteCheckBoxSubclass::kcscRadioButton ? "button.radiobutton" : "button.checkbox", Canvas,
              Rect.Rect, index);
}

// --- Scroll bars.

bool TTeThemeMsStyles::HasScrollBarObject(TteSubclass, const std::string&) {
  return Section("ScrollBar.ArrowBtn") != nullptr;
}
bool TTeThemeMsStyles::IsScrollBarTransparent(TteSubclass, const std::string&) { return false; }
void TTeThemeMsStyles::DrawScrollBarFrame(TteSubclass, TCanvas&, const TRect&, const std::string&) {}

void TTeThemeMsStyles::DrawScrollBarButton(TteSubclass Kind, TCanvas& Canvas, const TtePartRect& Part,
                                           const std::string&) {
  // Only kind 0 draws; every other kind returns at once.
  if (Kind != 0) return;
  // High() carries the state and Low() the part. For example, part 1 in state 1 gives base 3 and
  // draws ArrowBtn image 3 + 4 = 7. State 4 is out of range and draws nothing.
  const std::int32_t base = IndexOf(kScrollBaseIndex, Part.High());
  if (base == 0) return;
  switch (Part.Low()) {
    // Parts 0, 1, 4 and 5 each select a run of four ArrowBtn images. Parts 8 and 9 are the
    // horizontal and vertical thumbs.
    case 0: DrawSection("ScrollBar.ArrowBtn", Canvas, Part.Rect, base); break;
    case 1: DrawSection("ScrollBar.ArrowBtn", Canvas, Part.Rect, base + 4); break;
    case 4: DrawSection("ScrollBar.ArrowBtn", Canvas, Part.Rect, base + 8); break;
    case 5: DrawSection("ScrollBar.ArrowBtn", Canvas, Part.Rect, base + 12); break;
    case 8: DrawScrollThumb(Canvas, Part.Rect, true, base); break;
    case 9: DrawScrollThumb(Canvas, Part.Rect, false, base); break;
    default: break;
  }
}

// A thumb shorter than its image is drawn whole into a temporary of the
// image's length and squeezed into the rectangle, so its ends stay intact.
void TTeThemeMsStyles::DrawScrollThumb(TCanvas& Canvas, const TRect& Rect, bool Horizontal, std::int32_t Index) {
  TmsuxThemeObject* thumb = Section(Horizontal ? "ScrollBar.ThumbBtnHorz" : "ScrollBar.ThumbBtnVert");
  // An unbuilt thumb section draws neither the thumb nor the gripper.
  if (thumb == nullptr) return;
  TmsuxBitmapTarget probe(*scratch_);
  // The 1x1 probe draw only makes LastImage report the image chosen for Index, whose rectangle
  // gives the thumb's natural size. With no image both sizes are 0, so the thumb is never treated
  // as squeezed.
  DrawThemeObject(*thumb, probe, {0, 0, 1, 1}, Index);
  const TteBitmapLink* frame = thumb->LastImage();
  const std::int32_t frameWidth = frame ? frame->Rect().Width() : 0;
  const std::int32_t frameHeight = frame ? frame->Rect().Height() : 0;
  // For example, a horizontal thumb whose image is 40 wide in a 25x17 rectangle is squeezed. It is
  // drawn whole into a 40x17 temporary, which is then drawn into the 25-wide Rect.
  const bool squeezed = Horizontal ? Rect.Width() < frameWidth : Rect.Height() < frameHeight;
  if (squeezed) {
    TteBitmap temporary;
    const std::int32_t width = Horizontal ? frameWidth : Rect.Width();
    const std::int32_t height = Horizontal ? Rect.Height() : frameHeight;
    // A temporary with a zero or negative side draws nothing.
    if (width > 0 && height > 0) {
      temporary.SetSize(width, height);
      temporary.Fill(Horizontal ? 0 : 0x99999900u);
      TmsuxBitmapTarget target(temporary);
      DrawThemeObject(*thumb, target, {0, 0, width, height}, Index);
      temporary.SetAlphaBlend(true);
      Draw(temporary, Canvas, Rect, {0, 0, width, height});
    }
  } else {
    DrawSection(Horizontal ? "ScrollBar.ThumbBtnHorz" : "ScrollBar.ThumbBtnVert", Canvas, Rect, Index);
  }
  TmsuxThemeObject* gripper = Section(Horizontal ? "ScrollBar.GripperHorz" : "ScrollBar.GripperVert");
  // The gripper needs a built section with a valid image file; otherwise only the thumb is shown.
  if (gripper == nullptr || !gripper->ImageFile().IsValid()) return;
  // The same probe trick reads the gripper image's size for this Index.
  DrawThemeObject(*gripper, probe, {0, 0, 1, 1}, Index);
  const TteBitmapLink* grip = gripper->LastImage();
  // The gripper is drawn only when it is strictly smaller than the thumb both ways. For example,
  // an 8x8 grip in a 30x7 thumb is skipped.
  if (grip && grip->Rect().Width() < Rect.Width() && grip->Rect().Height() < Rect.Height()) {
    DrawSection(Horizontal ? "ScrollBar.GripperHorz" : "ScrollBar.GripperVert", Canvas, Rect, Index);
  }
}

void TTeThemeMsStyles::DrawScrollBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // Part 0 is the vertical track and part 1 the horizontal one, both with image 1; every other
  // part draws nothing.
  const std::string_view section = NameOf({{0, "ScrollBar.UpperTrackVert"}, {1, "ScrollBar.UpperTrackHorz"}}, Part.Low());
  if (!section.empty()) DrawSection(section, Canvas, Part.Rect, 1);
}

// --- Progress and track bars.

bool TTeThemeMsStyles::HasProgressBarObject(TteSubclass, const std::string&) { return Section("Progress") != nullptr; }
bool TTeThemeMsStyles::IsProgressBarTransparent(TteSubclass, const std::string&) { return false; }
void TTeThemeMsStyles::DrawProgressBarPart(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // Parts 0 and 1 are the bar and parts 2 to 5 the chunks. Parts 4 and 5 draw the same sections as
  // 2 and 3.
  const std::string_view section = NameOf({{0, "Progress.BarVert"},
                                           {1, "Progress.Bar"},
                                           {2, "Progress.ChunkVert"},
                                           {3, "Progress.Chunk"},
                                           {4, "Progress.ChunkVert"},
                                           {5, "Progress.Chunk"}},
                                          Part.Low());
  if (!section.empty()) DrawSection(section, Canvas, Part.Rect, 1);
}

bool TTeThemeMsStyles::HasTrackBarObject(TteSubclass, const std::string&) { return IsDefined("TrackBar"); }
bool TTeThemeMsStyles::IsTrackBarTransparent(TteSubclass, const std::string&) { return true; }
// Draws nothing, which leaves whatever is underneath, consistent with IsTrackBarTransparent
// returning true.
void TTeThemeMsStyles::DrawTrackBar(TteSubclass, TCanvas&, const TRect&, const std::string&) {}
void TTeThemeMsStyles::DrawTrackBarTrack(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::string_view section = NameOf({{0, "TrackBar.TrackVert"}, {1, "TrackBar.Track"}}, Part.Low());
  if (!section.empty()) DrawSection(section, Canvas, Part.Rect, 1);
}
void TTeThemeMsStyles::DrawTrackBarThumb(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::string_view section = TrackBarThumbSection(Part.Low());
  // The thumb section comes from the part and the image from the state. States 5 and above give 0
  // and draw nothing.
  const std::int32_t index = IndexOf(kThumbIndex, Part.High());
  if (!section.empty() && index != 0) DrawSection(section, Canvas, Part.Rect, index);
}
TPoint TTeThemeMsStyles::GetTrackBarThumbSize(TteSubclass, const TtePartRect& Part, const std::string&) {
  TmsuxThemeObject* thumb = Section(TrackBarThumbSection(Part.Low()));
  // Thumbs that are not true-size stretch to their rectangle, so they report no size of their own.
  if (thumb == nullptr || thumb->SizingType() != TmsuxSizingType::stTrueSize) return {0, 0};
  TmsuxBitmapTarget probe(*scratch_);
  // The 10x10 probe with image 1 only serves to make LastImage report the frame.
  DrawThemeObject(*thumb, probe, {0, 0, 10, 10}, 1);
  const TteBitmapLink* frame = thumb->LastImage();
  return frame ? TPoint{frame->Rect().Width(), frame->Rect().Height()} : TPoint{0, 0};
}

// --- Headers and status bars.

bool TTeThemeMsStyles::HasHeaderObject(TteSubclass, const std::string&) { return IsDefined("header"); }
void TTeThemeMsStyles::DrawHeader(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("header", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawHeaderSection(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // States 0 to 6 map to header-item images 1 to 3; later states draw nothing.
  const std::int32_t index = IndexOf(kHeaderIndex, Part.High());
  if (index != 0) DrawSection("header.headeritem", Canvas, Part.Rect, index);
}

bool TTeThemeMsStyles::HasStatusBarObject(TteSubclass, const std::string&) { return IsDefined("status"); }
TRect TTeThemeMsStyles::GetStatusBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) {
  return Inset(Bounds, 2, 2);
}
void TTeThemeMsStyles::DrawStatusBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("status", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawStatusPanel(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // Here the "state" code chooses the pane kind: codes 0 and 1 share "status.pane", code 2 is the
  // gripper pane and code 3 the gripper.
  const std::string_view section =
      NameOf({{0, "status.pane"}, {1, "status.pane"}, {2, "status.gripperpane"}, {3, "status.gripper"}}, Rect.State);
  if (!section.empty()) DrawSection(section, Canvas, Rect.Rect, 1);
}

// --- Edits, memos and group boxes.

bool TTeThemeMsStyles::HasEditObject(TteEditSubclass, const std::string&) { return IsDefined("edit"); }
TRect TTeThemeMsStyles::GetEditClientRect(TteEditSubclass, const TRect& Bounds, const std::string&) {
  // A wider inset than panels use: 4 on each axis.
  return Inset(Bounds, 4, 4);
}

void TTeThemeMsStyles::DrawEdit(TteEditSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  const bool combo = IsComboKind(Kind);
  const std::string_view section = combo ? "combobox" : "edit";
  // A style that gives the state no colour of its own (no such section, or
  // one without a fill) keeps the section's fill: a fill of no colour would
  // leave whatever was under the box showing through it.
  const auto drawWithFillOf = [&](std::string_view name) {
    const TmsuxThemeObject* object = Section(name);
    if (object == nullptr || object->FillColor() == clNone) DrawSection(section, Canvas, Rect.Rect, 1);
    else DrawSection(section, Canvas, Rect.Rect, 1, object->FillColor());
  };
  switch (Rect.State) {
    // The normal states draw the section with its own fill.
    case 0: case 1: case 2: case 3:
      DrawSection(section, Canvas, Rect.Rect, 1);
      break;
    case 4:
      drawWithFillOf(combo ? "combobox(disabled)" : "edit.edittext(disabled)");
      break;
    case 5:
      // A combo box in state 5 draws nothing.
      if (!combo) drawWithFillOf("edit.edittext(readonly)");
      break;
    case 6:
      // Only plain edits take the highlight fill in state 6; combo boxes draw nothing in that
      // state.
      if (!combo) FillColor(Canvas, Rect.Rect, SysColors().GetColor(clHighlight));
      break;
    default:
      break;
  }
}

void TTeThemeMsStyles::DrawEditButton(TteEditSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  // Low 1 gives image 2, Low 2 gives image 3 and Low 4 gives image 4. Any other part, 0 and 3
  // included, gives image 1.
  std::int32_t index = 1;
  switch (Part.Low()) {
    case 1: index = 2; break;
    case 2: index = 3; break;
    case 4: index = 4; break;
    default: break;
  }
  DrawSection("Combobox.DropDownButton", Canvas, Part.Rect, index);
}

bool TTeThemeMsStyles::HasMemoObject(TteSubclass, const std::string&) { return IsDefined("edit"); }
bool TTeThemeMsStyles::IsMemoTransparent(TteSubclass, const std::string&) { return false; }
TRect TTeThemeMsStyles::GetMemoClientRect(TteSubclass, const TteStateRect& Rect, const std::string&) {
  return Inset(Rect.Rect, 2, 2);
}
void TTeThemeMsStyles::DrawMemo(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  // Gives clNone when the state section is not built.
  const auto fillOf = [this](std::string_view name) {
    const TmsuxThemeObject* object = Section(name);
    return object ? object->FillColor() : clNone;
  };
  // Memo states are numbered differently from edit states: 3 is disabled, 4 is read-only and 5 is
  // the highlight.
  switch (Rect.State) {
    case 0: case 1: case 2: DrawSection("edit", Canvas, Rect.Rect, 1); break;
    case 3: DrawSection("edit", Canvas, Rect.Rect, 1, fillOf("edit.edittext(disabled)")); break;
    case 4: DrawSection("edit", Canvas, Rect.Rect, 1, fillOf("edit.edittext(readonly)")); break;
    case 5: FillColor(Canvas, Rect.Rect, SysColors().GetColor(clHighlight)); break;
    default: break;
  }
}

bool TTeThemeMsStyles::HasGroupBoxObject(TteSubclass, const std::string&) { return IsDefined("button.groupbox"); }
bool TTeThemeMsStyles::IsGroupBoxTransparent(TteSubclass, const std::string&) {
  // When the section is not built, the group box is reported opaque.
  const TmsuxThemeObject* box = Section("button.groupbox");
  return box != nullptr && box->Transparent();
}

// The pixels under the caption are kept aside while the frame is drawn and
// put back, so the frame does not run behind the caption text.
void TTeThemeMsStyles::DrawGroupBox(TteSubclass, TCanvas& Canvas, const TteGroupBoxInfo& Info, const std::string&) {
  const TRect& caption = Info.CaptionRect;
  // With an empty caption nothing is saved or restored, and the frame is drawn whole.
  const bool keepCaption = !caption.IsEmpty();
  TteBitmap saved;
  HDC dc = Canvas.Handle();
  if (keepCaption) {
    // The saved bitmap has exactly the caption's size, so the two BitBlt calls copy the same block
    // out and back.
    saved.SetSize(caption.Width(), caption.Height());
    ::BitBlt(static_cast<HDC>(saved.DC()), 0, 0, caption.Width(), caption.Height(), dc, caption.Left, caption.Top,
             SRCCOPY);
  }
  // The frame is drawn over the whole Rect, caption area included, before that area is put back.
  DrawSection("button.groupbox", Canvas, Info.Rect, 1);
  if (keepCaption) {
    ::BitBlt(dc, caption.Left, caption.Top, caption.Width(), caption.Height(), static_cast<HDC>(saved.DC()), 0, 0,
             SRCCOPY);
  }
}

// --- Menus, control bars and tool bars.

bool TTeThemeMsStyles::HasMenuObject(TteMenuSubclass, const std::string&) { return true; }
bool TTeThemeMsStyles::IsMenuTransparent(TteMenuSubclass, const std::string&) { return false; }
TRect TTeThemeMsStyles::GetMenuClientRect(TteMenuSubclass Kind, const TRect& Bounds, const std::string&) {
  // Only popup menus lose 2 on each axis, matching DrawMenu, which frames only popups.
  return Kind == TteMenuSubclass::kmscPopupMenu ? Inset(Bounds, 2, 2) : Bounds;
}
void TTeThemeMsStyles::DrawMenu(TteMenuSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  FillColor(Canvas, Rect, menuColor_);
  if (Kind == TteMenuSubclass::kmscPopupMenu) TmsuxCanvasTarget(Canvas).FrameRect(Rect, menuHilightColor_);
}

void TTeThemeMsStyles::DrawMenuItem(TteMenuSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TRect& r = Part.Rect;
  const std::uint8_t state = Part.High();
  // A menu item counts as lit in states 1 and 2.
  const bool lit = state == 1 || state == 2;
  switch (Part.Low()) {
    case 0:
      FillColor(Canvas, r, lit ? menuHilightColor_ : menuColor_);
      break;
    case 1: {
      FillColor(Canvas, r, menuColor_);
      // For example, with r.Top 10 and a height of 9, middle is 14, and the separator is the
      // one-pixel row {Left + 5, 14, Right - 5, 15}.
      const std::int32_t middle = r.Top + r.Height() / 2;
      FillColor(Canvas, {r.Left + 5, middle, r.Right - 5, middle + 1}, menuHilightColor_);
      break;
    }
    case 3:
    case 4: {
      FillColor(Canvas, r, menuColor_);
      if (lit) RoundRectFrame(Canvas, r, 3, menuHilightColor_);
      // Parts 3 and 4 are the up and down scroll arrows, drawn as a 14x14 glyph centred in the
      // item.
      const TRect glyph = CenterRect({0, 0, 14, 14}, r);
      DrawFrameGlyph(Canvas, glyph, DFC_SCROLL, 0x808080, Part.Low() == 3 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN);
      break;
    }
    case 7:
    case 8:
    case 9: {
      // Parts 7 to 9 always find a name, so only an out-of-range state (4 or above) skips the
      // draw.
      const std::int32_t index = IndexOf(kMdiIndex, state);
      const std::string_view section =
          NameOf({{7, "Window.MDIMinButton"}, {8, "Window.MDIRestoreButton"}, {9, "Window.MDICloseButton"}}, Part.Low());
      if (index != 0) DrawSection(section, Canvas, r, index);
      break;
    }
    default:
      break;
  }
}

// Marks are drawn as the base theme draws them, except item bitmaps: a lit
// item's bitmap is lifted one pixel up and left over a grey shadow of itself.
void TTeThemeMsStyles::DrawMenuItemGlyph(TteMenuSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TtePartRect&,
                                         const std::string&) {
  const bool lit = Glyph.State == 1 || Glyph.State == 2;
  // Plain bitmaps, and item bitmaps when the item is not lit, are drawn centred and unchanged.
  if (Glyph.Mark == kgmBitmapPlain || (Glyph.Mark == kgmBitmap && !lit)) {
    DrawGlyphBitmapCentred(Canvas, Glyph);
    return;
  }
  // Every mark other than an item bitmap is drawn by the shared menu-glyph routine.
  if (Glyph.Mark != kgmBitmap) {
    DrawMenuGlyphMark(Canvas, Glyph);
    return;
  }
  // A missing or empty bitmap draws nothing.
  if (Glyph.Bitmap == nullptr || Glyph.Bitmap->Empty()) return;
  TteBitmap lifted;
  lifted.Assign(*Glyph.Bitmap);
  // Alpha blending is switched off on lifted, not on Glyph.Bitmap.
  lifted.SetAlphaBlend(false);
  const TRect box = CenterRect({0, 0, lifted.Width(), lifted.Height()}, Glyph.Rect);
  // For example, with a centred box at (10, 6), the bitmap goes to (9, 5) and its shadow to (11,
  // 7), one pixel down and right of centre.
  const TPoint at{box.Left - 1, box.Top - 1};
  DrawSilhouette(Canvas, at.X + 2, at.Y + 2, 0x808080, lifted);
  Draw(lifted, Canvas, at.X, at.Y);
}

bool TTeThemeMsStyles::HasControlBarObject(TteSubclass, const std::string&) { return true; }
TRect TTeThemeMsStyles::GetControlBarClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Bounds; }
void TTeThemeMsStyles::DrawControlBar(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // "rebar" image 1 covers the whole control bar.
  DrawSection("rebar", Canvas, Rect, 1);
}

bool TTeThemeMsStyles::HasToolBarObject(TteSubclass, const std::string&) { return IsDefined("rebar"); }
void TTeThemeMsStyles::DrawToolBar(TteSubclass Kind, TCanvas& Canvas, const TRect& Rect, const std::string& ObjectName) {
  // Kind 2 looks like a popup menu, with the menu fill and frame.
  if (Kind == 2) {
    DrawMenu(TteMenuSubclass::kmscPopupMenu, Canvas, Rect, ObjectName);
    return;
  }
  const TColor face = SysColors().GetColor(clBtnFace);
  // Other kinds get only the raised edge, with no fill.
  EdgeRect3D(Canvas, Rect, ShiftSysColor(face, 30), ShiftSysColor(face, -30));
}

void TTeThemeMsStyles::DrawToolButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::uint8_t part = Part.Low();
  // Parts 13 and 14 are the horizontal and vertical grippers, always drawn with image 1.
  if (part == 13 || part == 14) {
    DrawSection(part == 13 ? "rebar.gripper" : "rebar.grippervert", Canvas, Part.Rect, 1);
    return;
  }
  // Parts 0, 6, 7 and 8 share "toolbar.button". Part 2, and any part not listed, draws nothing.
  const std::string_view section = NameOf({{0, "toolbar.button"},
                                           {6, "toolbar.button"},
                                           {7, "toolbar.button"},
                                           {8, "toolbar.button"},
                                           {1, "toolbar.separator"},
                                           {3, "toolbar.splitbutton"},
                                           {4, "toolbar.splitbuttondropdown"},
                                           {5, "toolbar.dropdownbutton"}},
                                          part);
  const std::int32_t index = IndexOf(kToolButtonIndex, Part.High());
  if (!section.empty() && index != 0) DrawSection(section, Canvas, Part.Rect, index);
}

// --- Group panels and tabs.

bool TTeThemeMsStyles::HasGroupPanelObject(TteSubclass, const std::string&) { return IsDefined("explorerbar"); }
bool TTeThemeMsStyles::IsGroupPanelTransparent(TteSubclass, const std::string&) {
  // The head section decides transparency for the whole group panel.
  const TmsuxThemeObject* head = Section("explorerbar.NormalGroupHead");
  return head != nullptr && head->Transparent();
}
TRect TTeThemeMsStyles::GetGroupPanelClientRect(TteSubclass, const TtePartRect& Part, const std::string&) {
  // The client area is the whole part rectangle.
  return Part.Rect;
}
void TTeThemeMsStyles::DrawGroupPanel(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  DrawSection("explorerbar.SpecialGroupBackground", Canvas, Part.Rect, 1);
}
void TTeThemeMsStyles::DrawGroupPanelCaption(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const TtePartRect&,
                                             const std::string&) {
  DrawSection("explorerbar.NormalGroupHead", Canvas, Inset(Rect.Rect, -1, -1), 1);
}
void TTeThemeMsStyles::DrawGroupPanelButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::string_view section = NameOf({{1, "explorerbar.NormalGroupCollapse"},
                                           {2, "explorerbar.NormalGroupExpand"},
                                           {3, "explorerbar.headerclose"}},
                                          Part.Low());
  // States 0 to 2 give images 1 to 3; any other state draws nothing.
  const std::int32_t index = IndexOf(kGroupPanelIndex, Part.High());
  if (!section.empty() && index != 0) DrawSection(section, Canvas, Part.Rect, index);
}

bool TTeThemeMsStyles::HasTabObject(TteSubclass, const std::string&) { return IsDefined("tab"); }
TRect TTeThemeMsStyles::GetTabClientRect(TteSubclass, const TRect& Bounds, const std::string&) { return Inset(Bounds, 1, 1); }
void TTeThemeMsStyles::DrawTabPane(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("tab.pane", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawTab(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::int32_t index = IndexOf(kTabIndex, Part.High());
  // Part 1 is the left-edge tab; every other part uses the plain tab item.
  if (index != 0) DrawSection(Part.Low() == 1 ? "tab.toptabitemleftedge" : "tab.toptabitem", Canvas, Part.Rect, index);
}
void TTeThemeMsStyles::DrawTabScrollButton(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const std::int32_t base = IndexOf(kTabScrollIndex, Part.High());
  if (base == 0) return;
  // Low 2 adds 4, Low 1 adds 8 and Low 4 adds 12; any other part adds 0. For example, part 1 in
  // state 2 gives 3 + 8 = 11.
  std::int32_t offset = 0;
  switch (Part.Low()) {
    case 2: offset = 4; break;
    case 1: offset = 8; break;
    case 4: offset = 12; break;
    default: break;
  }
  DrawSection("ScrollBar.ArrowBtn", Canvas, Part.Rect, base + offset);
}

// --- Lists, trees and grids.

bool TTeThemeMsStyles::HasListObject(TteSubclass, const std::string&) { return IsDefined("edit"); }
void TTeThemeMsStyles::DrawList(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("listview", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawListItem(TteSubclass, TCanvas& Canvas, const TteStateRect& Rect, const std::string&) {
  switch (Rect.State) {
    // States 2 and 3 take the highlight fill and states 0, 1 and 4 the window colour; other states
    // leave the item untouched.
    case 2: case 3: FillColor(Canvas, Rect.Rect, SysColors().GetColor(clHighlight)); break;
    case 0: case 1: case 4: FillColor(Canvas, Rect.Rect, SysColors().GetColor(clWindow)); break;
    default: break;
  }
}
void TTeThemeMsStyles::DrawListItemCheck(TteSubclass, TCanvas& Canvas, const TteGlyphInfo& Glyph, const TteStateRect&,
                                         const std::string&) {
  switch (Glyph.Mark) {
    // Marks 0, 1 and 2 use images 5, 1 and 9, the first image of each five-state run in
    // kCheckBoxIndex. Mark 3 is a bitmap drawn centred.
    case 0: DrawSection("button.checkbox", Canvas, Glyph.Rect, 5); break;
    case 1: DrawSection("button.checkbox", Canvas, Glyph.Rect, 1); break;
    case 2: DrawSection("button.checkbox", Canvas, Glyph.Rect, 9); break;
    case 3: DrawGlyphBitmapCentred(Canvas, Glyph); break;
    default: break;
  }
}

bool TTeThemeMsStyles::HasTreeObject(TteSubclass, const std::string&) { return IsDefined("edit"); }
void TTeThemeMsStyles::DrawTree(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("listview", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawTreeItem(TteSubclass Kind, TCanvas& Canvas, const TteStateRect& Rect,
                                    const std::string& ObjectName) {
  // Tree items are filled exactly like list items.
  DrawListItem(Kind, Canvas, Rect, ObjectName);
}

bool TTeThemeMsStyles::HasGridObject(TteSubclass, const std::string&) { return IsDefined("edit"); }
void TTeThemeMsStyles::DrawGrid(TteSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  DrawSection("listview", Canvas, Rect, 1);
}
void TTeThemeMsStyles::DrawGridCell(TteSubclass, TCanvas& Canvas, const TtePartRect& Part, const std::string&) {
  const TColor face = SysColors().GetColor(clBtnFace);
  // Part state 1 draws a raised cell with the face colour and 3D edge whatever the part. Otherwise
  // the part code chooses the fill.
  if (Part.High() == 1) {
    FillColor(Canvas, Part.Rect, face);
    EdgeRect3D(Canvas, Part.Rect, ShiftSysColor(face, 30), ShiftSysColor(face, -30));
    return;
  }
  switch (Part.Low()) {
    // Parts 0 and 4 take the window colour, part 1 the face colour and parts 2 and 3 the
    // highlight; other parts draw nothing.
    case 0: case 4: FillColor(Canvas, Part.Rect, SysColors().GetColor(clWindow)); break;
    case 1: FillColor(Canvas, Part.Rect, face); break;
    case 2: case 3: FillColor(Canvas, Part.Rect, SysColors().GetColor(clHighlight)); break;
    default: break;
  }
}

}  // namespace kestrune
