// The table of well-known objects: what Prepare makes of a skin and how an
// operation finds its object.
#include <utility>

#include "framework/core/StrUtils.h"
#include "themes/skin/SkinTheme.h"

namespace kestrune {
namespace {

constexpr std::array<std::string_view, kSeTableObjectCount> kTableNames{
    "Button",    "Checkbox",   "RadioButton", "GroupBox",   "ScrollBar",  "ProgressBar", "Edit",     "ComboBox",
    "TrackBar",  "MenuBar",    "PopupMenu",   "Header",     "StatusBar",  "Tabs",        "Container", "ScrollBox",
    "Splitter",  "SpinButton", "ControlBar",  "Grid",       "ListBox",    "Hint",        "SpeedButton", "Panel"};

// The caption buttons hidden in a window object, so that it draws its frame
// without them: the first of each action.
constexpr std::array<TSeAction, 9> kFrameButtonActions{
    TSeAction::sbaSysMenu, TSeAction::sbaClose,    TSeAction::sbaHelp,     TSeAction::sbaMinimize, TSeAction::sbaMaximize,
    TSeAction::sbaRestore, TSeAction::sbaRollUp, TSeAction::sbaRollDown, TSeAction::sbaTray};

// The first skClient among the descendants of Window, never Window itself:
// the window object is in the table and must not be freed as its own client.
TSeSkinObject* ClientDescendant(TSeSkinObject& Window) {
  for (std::int32_t i = 0; i < Window.ChildCount(); ++i) {
    if (TSeSkinObject* found = Window.Children(i)->FindKind(TSeKind::skClient)) return found;
  }
  return nullptr;
}

}  // namespace

std::string_view TableObjectName(TSeTableObject Entry) { return kTableNames[static_cast<std::size_t>(Entry)]; }

TSeSkinThemeCore::TSeSkinThemeCore() = default;
TSeSkinThemeCore::~TSeSkinThemeCore() = default;

void TSeSkinThemeCore::Clear() {
  form_ = {};
  toolWindow_ = {};
  table_.fill(nullptr);
  skin_ = nullptr;
  measured_.reset();
}

void TSeSkinThemeCore::Prepare(TSeThemeSkin* Skin) {
  Clear();
  if (Skin == nullptr || Skin->ObjectCount() <= 0) return;
  skin_ = Skin;
  // Bounds read from a file are taken without a layout: lay every object out
  // once, so that what is drawn or measured at the same bounds is placed.
  for (std::int32_t i = 0; i < skin_->ObjectCount(); ++i) skin_->Objects(i)->RealignAll();
  PrepareWindow(form_, "Form");
  PrepareWindow(toolWindow_, "ToolWindow");
  for (int i = 0; i < kSeTableObjectCount; ++i) table_[static_cast<std::size_t>(i)] = skin_->FindObject(kTableNames[i]);
}

void TSeSkinThemeCore::PrepareWindow(TSeWindowEntry& Entry, std::string_view Name) {
  Entry.Object = skin_->FindObject(Name);
  if (Entry.Object == nullptr) return;
  TSeSkinObject* client = ClientDescendant(*Entry.Object);
  if (client == nullptr) return;
  TSeSkinObject* parent = client->Parent();
  Entry.Client = client->Clone();
  const TSeAlign align = client->Align();
  parent->TakeChild(*client).reset();
  auto placeholder = std::make_unique<TSeSkinObject>(nullptr);
  placeholder->SetColor(clNone);
  placeholder->SetAlign(align);
  placeholder->SetKind(TSeKind::skClient);
  Entry.ClientPlaceholder = &parent->AddChild(std::move(placeholder));
  Entry.Object->RealignAll();
  Entry.CopyA = Entry.Object->Clone();
  Entry.CopyB = Entry.Object->Clone();
  for (TSeAction action : kFrameButtonActions) {
    if (TSeSkinObject* button = Entry.Object->FindAction(action)) button->SetVisible(false);
  }
  Entry.Object->RealignAll();
}

TSeSkinObject* TSeSkinThemeCore::Named(const std::string& ObjectName) const {
  if (skin_ == nullptr || SameText(ObjectName, "default")) return nullptr;
  return skin_->FindObject(ObjectName);
}

TSeSkinObject* TSeSkinThemeCore::ObjectFor(const std::string& ObjectName, TSeTableObject Entry) const {
  if (TSeSkinObject* named = Named(ObjectName)) return named;
  return Table(Entry);
}

void TSeSkinThemeCore::DrawObjectIn(TSeSkinObject& Object, TSeCanvas& Canvas, const TRect& R) {
  Object.SetBounds(R);
  if (Object.IsPaintable(Canvas)) Object.Paint(Canvas);
}

void TSeSkinThemeCore::DrawObjectCentered(TSeSkinObject& Object, TSeCanvas& Canvas, const TRect& R) {
  const std::int64_t left = R.Left + (R.Width64() - Object.Width()) / 2;
  const std::int64_t top = R.Top + (R.Height64() - Object.Height()) / 2;
  const TRect centred{SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + Object.Width()),
                      SaturateToInt32(top + Object.Height())};
  DrawObjectIn(Object, Canvas, centred);
}

}  // namespace kestrune
