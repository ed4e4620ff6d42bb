/*
 * Builds a small skin in memory, saves it through a compressing filter into a memory stream and
 * loads that stream into a skin-file theme, so tests get the skin through the same save and load
 * path a skin file takes. Add and AddChild each make one named, bounded object, either at the top
 * level or under a parent. MakeExtraSkinCurrent starts the engine, registers the theme class and
 * installs the built theme. CurrentSkinObject then looks objects up in whichever theme is current.
 */
#include "tests/extrawin/ExtraSkin.h"

#include <string>

#include "engine/ThemeManager.h"
#include "engine/win/ThemeEngineWin.h"
#include "framework/core/Stream.h"
#include "themes/skin/SkinSource.h"

namespace kestrune::testing {
namespace {

TSeSkinObject& Add(TSeSkinSource& skin, const std::string& name, const TRect& bounds, TColor color) {
  auto object = std::make_unique<TSeSkinObject>(nullptr);
  object->SetName(name);
  object->SetBounds(bounds);
  object->SetColor(color);
  // The unique pointer is moved into the skin, and the returned reference lets the caller go on
  // setting properties on the stored object.
  return skin.AddObject(std::move(object));
}

TSeSkinObject& AddChild(TSeSkinObject& parent, const std::string& name, const TRect& bounds) {
  auto object = std::make_unique<TSeSkinObject>(nullptr);
  object->SetName(name);
  object->SetBounds(bounds);
  object->SetColor(clNone);
  return parent.AddChild(std::move(object));
}

}  // namespace

std::unique_ptr<TTeSkinFile> ExtraSkinTheme(TBarMargins margins) {
  TSeSkinSource skin;
  skin.SetSkinName("Extra");
  Add(skin, "Divider", {0, 0, 100, 20}, kDividerColor);
  // A child as wide as no picture may be: the picture keeps its own size.
  TSeSkinObject& picture = Add(skin, "Picture", {0, 0, 30, 10}, kPictureColor);
  picture.SetDrawIfOwner(true);
  AddChild(picture, "Bounds", {1, 2, 100000, 40});
  Add(skin, "Huge", {0, 0, 100000, 20}, kHugeColor);
  Add(skin, "", {0, 0, 10, 10}, kNamelessColor);
  TSeSkinObject& bar = Add(skin, "ControlBar", {0, 0, 50, 30}, kControlBarColor);
  bar.SetDrawIfOwner(true);
  TSeSkinObject& frame = AddChild(bar, "Frame", {0, 0, 50, 30});
  frame.SetMarginLeft(margins.Left);
  frame.SetMarginTop(margins.Top);
  frame.SetMarginRight(margins.Right);
  frame.SetMarginBottom(margins.Bottom);
  AddChild(bar, "Grabber", {0, 0, 7, 30});
  TMemoryStream stream;
  skin.SaveToStream(stream, TSeSkinFilterMaxCompression::Instance());
  // Rewinds after saving; without it LoadFromStream would start reading at the end of what was
  // just written.
  stream.SetPosition(0);
  auto theme = CreateTheme<TTeSkinFile>();
  theme->LoadFromStream(stream);
  return theme;
}

TTeSkinFile& MakeExtraSkinCurrent(TBarMargins margins) {
  StartThemeEngine();
  RegisterSkinFileTheme();
  auto theme = ExtraSkinTheme(margins);
  // The reference is taken before the move, since theme is empty once it has been handed to the
  // theme manager.
  TTeSkinFile& made = *theme;
  ThemeManager().SetCurrentTheme(std::move(theme));
  return made;
}

TSeSkinObject* CurrentSkinObject(const std::string& name) {
  // Yields nullptr when no theme is current or the current theme is not a skin-file theme.
  auto* theme = dynamic_cast<TTeSkinFile*>(ThemeManager().CurrentTheme());
  return theme ? theme->Skins().FindObject(name) : nullptr;
}

}  // namespace kestrune::testing
