/*
 * Builds the "Coloured" test skin: two window frames and many control subjects, with each object
 * coloured from a hash of its path so tests can predict its colours through LooksOf. Top adds a
 * top-level colour button to the skin and colours it. Child adds an object under a parent and
 * colours it using the path Top\Name, where Top is the top-level name even for grandchildren such
 * as caption buttons and the title. Colour gives colour buttons all five state colours and other
 * classes only the normal one. AddWindow lays out edges, caption, caption buttons and client;
 * AddSubject adds one object with plainly named children.
 */
#include "tests/skin/SkinThemeFixture.h"

#include <string>

#include "bitmap/TteColor.h"
#include "tests/skin/SkinFixtures.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune::skintest {
namespace {

// FNV-1a over the path, with each byte ORed with 0x20 so letters match regardless of case, then
// the state is mixed in. The top byte is folded into the low 24 bits. A result equal to the key's
// colour has its lowest bit flipped, so no look is ever keyed, and alpha is forced opaque.
std::uint32_t PixelOf(std::string_view Path, int State) {
  std::uint32_t hash = 2166136261u;
  for (char c : Path) hash = (hash ^ static_cast<unsigned char>(c | 0x20)) * 16777619u;
  hash = (hash ^ static_cast<std::uint32_t>(State)) * 16777619u;
  std::uint32_t rgb = (hash ^ (hash >> 24)) & 0xFFFFFF;
  if (rgb == (kTransparentKey & 0xFFFFFF)) rgb ^= 1;
  return 0xFF000000u | rgb;
}

// An object of the skin with its looks' colours.
template <typename T = TSeColorButtonObject>
T& Colour(T& Object, std::string_view Path) {
  const TLooks looks = LooksOf(Path);
  Object.SetColor(AsColor(looks.Normal));
  // Only colour buttons carry the hot, pressed, focused and disabled colours; other types keep
  // just the normal one.
  if constexpr (std::is_same_v<T, TSeColorButtonObject>) {
    Object.SetHotColor(AsColor(looks.Hot));
    Object.SetPressedColor(AsColor(looks.Pressed));
    Object.SetFocusedColor(AsColor(looks.Focused));
    Object.SetDisabledColor(AsColor(looks.Disabled));
  }
  return Object;
}

template <typename T = TSeColorButtonObject>
T& Child(TSeSkinObject& Parent, const std::string& Top, const std::string& Name, const TRect& Bounds = {0, 0, 13, 13},
         TSeAlign Align = TSeAlign::saNone) {
  // The path uses the top-level name, not the direct parent's, so the title under Form's caption
  // is coloured as "Form\Title".
  return Colour(AddObject<T>(Parent, Name, Bounds, Align), Top + "\\" + Name);
}

TSeSkinObject& Top(TSeSkinSource& Skin, const std::string& Name, const TRect& Bounds = {0, 0, 50, 30}) {
  auto object = MakeObject<TSeColorButtonObject>(Name, Bounds);
  Colour(*object, Name);
  return Skin.AddObject(std::move(object));
}

TSeSystemButton& CaptionButton(TSeSkinObject& Caption, const std::string& Top, const std::string& Name,
                               TSeAction Action, TSeAlign Align) {
  auto& button = AddObject<TSeSystemButton>(Caption, Name, {0, 0, 16, 16}, Align);
  button.SetAction(Action);
  Colour(button, Top + "\\" + Name);
  return button;
}

void AddWindow(TSeSkinSource& Skin, const std::string& Name, std::int32_t CaptionHeight, bool AllButtons) {
  TSeSkinObject& form = Top(Skin, Name, {0, 0, 200, 150});
  form.SetDrawIfOwner(true);
  // Edges and caption use the Most alignments with zero on the stretched side. CaptionHeight sets
  // the caption's height: 20 for Form and 12 for ToolWindow.
  auto& top = Child<TSeSkinObject>(form, Name, "Top", {0, 0, 0, 4}, TSeAlign::saMostTop);
  top.SetKind(TSeKind::skTop);
  auto& caption = Child<TSeSkinObject>(form, Name, "Caption", {0, 0, 0, CaptionHeight}, TSeAlign::saMostTop);
  caption.SetKind(TSeKind::skCaption);
  caption.SetDrawIfOwner(true);
  // With AllButtons the system menu sits left and Max, Restore and Min join Close on the right;
  // without it, Close is the only caption button.
  if (AllButtons) CaptionButton(caption, Name, "SysMenu", TSeAction::sbaSysMenu, TSeAlign::saLeft);
  CaptionButton(caption, Name, "Close", TSeAction::sbaClose, TSeAlign::saRight);
  if (AllButtons) {
    CaptionButton(caption, Name, "Max", TSeAction::sbaMaximize, TSeAlign::saRight);
    CaptionButton(caption, Name, "Restore", TSeAction::sbaRestore, TSeAlign::saRight);
    CaptionButton(caption, Name, "Min", TSeAction::sbaMinimize, TSeAlign::saRight);
  }
  Child<TSeTextObject>(caption, Name, "Title", {}, TSeAlign::saClient).SetKind(TSeKind::skTitle);
  Child<TSeSkinObject>(form, Name, "Bottom", {0, 0, 0, 4}, TSeAlign::saMostBottom).SetKind(TSeKind::skBottom);
  Child<TSeSkinObject>(form, Name, "Left", {0, 0, 4, 0}, TSeAlign::saMostLeft).SetKind(TSeKind::skLeft);
  Child<TSeSkinObject>(form, Name, "Right", {0, 0, 4, 0}, TSeAlign::saMostRight).SetKind(TSeKind::skRight);
  Child<TSeSkinObject>(form, Name, "Client", {}, TSeAlign::saClient).SetKind(TSeKind::skClient);
}

// A top-level object with children of those names.
void AddSubject(TSeSkinSource& Skin, const std::string& Name, std::initializer_list<const char*> Children) {
  TSeSkinObject& object = Top(Skin, Name);
  for (const char* child : Children) Child(object, Name, child);
}

}  // namespace

// States 0, 5, 6, 7 and 8 fill TLooks in its declaration order, each through the same hash of the
// path.
TLooks LooksOf(std::string_view Path) {
  return {PixelOf(Path, 0), PixelOf(Path, 5), PixelOf(Path, 6), PixelOf(Path, 7), PixelOf(Path, 8)};
}

std::unique_ptr<TSeSkinSource> ColouredSkin() {
  auto skin = std::make_unique<TSeSkinSource>();
  skin->SetSkinName("Coloured");
  AddWindow(*skin, "Form", 20, true);
  AddWindow(*skin, "ToolWindow", 12, false);
  AddSubject(*skin, "Button", {"Face"});
  AddSubject(*skin, "Checkbox", {"Checked", "Unchecked", "Mixed"});
  AddSubject(*skin, "RadioButton", {"Checked", "Unchecked"});
  AddSubject(*skin, "GroupBox", {"Frame"});
  AddSubject(*skin, "ScrollBar", {"TopButton", "BottomButton", "LeftButton", "RightButton", "HorzSlider", "VertSlider",
                                  "HorzFrame", "VertFrame"});
  AddSubject(*skin, "ProgressBar", {"Frame", "Bar", "SolidHorz"});
  AddSubject(*skin, "Edit", {"Frame", "Button"});
  AddSubject(*skin, "ComboBox", {"Button"});
  AddSubject(*skin, "TrackBar", {"TrackHorz", "Track", "Thumb"});
  AddSubject(*skin, "MenuBar", {"Frame", "Item"});
  AddSubject(*skin, "PopupMenu", {"Frame", "Item", "Separator", "Special", "upbutton"});
  AddSubject(*skin, "Header", {"Frame", "Section", "SectionFirst"});
  AddSubject(*skin, "StatusBar", {"Frame", "Panel", "Gripper"});
  AddSubject(*skin, "Tabs", {"Frame", "TabTop", "Tab", "LeftButton", "RightButton"});
  AddSubject(*skin, "Container", {"Panel"});
  AddSubject(*skin, "ScrollBox", {"Frame"});
  AddSubject(*skin, "Splitter", {});
  AddSubject(*skin, "SpinButton", {"Face"});
  AddSubject(*skin, "ControlBar", {"Back", "Frame", "Grabber"});
  AddSubject(*skin, "Grid", {"Frame", "Cell", "Fixed"});
  AddSubject(*skin, "ListBox", {"Frame", "Item", "Checked"});
  AddSubject(*skin, "Hint", {});
  AddSubject(*skin, "SpeedButton", {"Face", "FlatFace", "Separator"});
  AddSubject(*skin, "Panel", {"Frame", "Caption", "ButtonRollup"});
  AddSubject(*skin, "CustomColors", {"Accent"});
  TSeSkinObject& picture = Top(*skin, "Picture");
  // The Bounds child gets its own rectangle (1, 2, 30, 40) instead of the default 13 by 13.
  Child(picture, "Picture", "Bounds", {1, 2, 30, 40});
  return skin;
}

}  // namespace kestrune::skintest
