// Menu bars between forms: a main menu moving to another form, an MDI
// frame's window list, and menus merged into a bar by GroupIndex (an MDI
// child's while it is active, an AutoMerge menu's while its form shows).
// The platform's menus are read back as the user sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Messages.h"
#include "framework/core/ShortCuts.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Menus.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// The texts of a platform menu's items ("" for a separator).
std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> texts;
  const int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t buffer[128] = {};
    const int length = ::GetMenuStringW(menu, static_cast<UINT>(i), buffer, 128, MF_BYPOSITION);
    texts.emplace_back(buffer, buffer + (length > 0 ? length : 0));  // ASCII texts only
  }
  return texts;
}

std::vector<std::string> BarTexts(const TCustomForm& form) { return MenuTexts(::GetMenu(form.HandleIfAllocated())); }

// Whether one of the texts contains part.
bool Lists(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

struct TClickLog {
  std::vector<std::string> clicks;
  void Click(TObject* sender) { clicks.push_back(static_cast<TComponent*>(sender)->Name()); }
};

TMenuItem* AddItem(TMenuItem& parent, TComponent& owner, const std::string& caption, int group = 0,
                   TClickLog* log = nullptr) {
  auto* item = new TMenuItem(&owner);
  item->SetCaption(caption);
  item->SetGroupIndex(group);
  if (log) item->OnClick = TNotifyEvent::Bind<&TClickLog::Click>(log);
  parent.Add(item);
  return item;
}

TForm* NewMDIChild(TForm& frame, const std::string& caption, int left) {
  auto* child = new TForm(&frame);
  child->SetFormStyle(TFormStyle::fsMDIChild);
  child->SetCaption(caption);
  child->SetBounds(left, 10, 160, 120);
  child->Show();
  return child;
}

// ---- one form's bar

TEST(MenuBetweenFormsTest, AMenuSetOnASecondFormLeavesTheFirst) {
  TForm first(nullptr), second(nullptr);
  first.SetBounds(20, 20, 300, 200);
  second.SetBounds(340, 20, 300, 200);
  auto* bar = new TMainMenu(&first);
  AddItem(*bar->Items(), first, "&File");
  first.SetMenu(bar);
  first.Show();
  second.Show();
  ASSERT_NE(::GetMenu(first.Handle()), nullptr);
  const int firstClientWithBar = first.ClientHeight();

  second.SetMenu(bar);
  EXPECT_EQ(first.Menu(), nullptr);
  EXPECT_EQ(::GetMenu(first.Handle()), nullptr);
  EXPECT_GT(first.ClientHeight(), firstClientWithBar);  // the bar's room is given back
  EXPECT_EQ(second.Menu(), bar);
  EXPECT_EQ(bar->Form(), &second);
  EXPECT_EQ(bar->WindowHandle(), second.Handle());
  EXPECT_EQ(BarTexts(second), std::vector<std::string>{"&File"});
  // Changes of the tree now reach the second form's bar only.
  AddItem(*bar->Items(), first, "&Edit");
  EXPECT_EQ(BarTexts(second), (std::vector<std::string>{"&File", "&Edit"}));
  EXPECT_EQ(::GetMenu(first.Handle()), nullptr);

  // And back: the second form gives it up.
  first.SetMenu(bar);
  EXPECT_EQ(second.Menu(), nullptr);
  EXPECT_EQ(::GetMenu(second.Handle()), nullptr);
  EXPECT_EQ(BarTexts(first), (std::vector<std::string>{"&File", "&Edit"}));
}

TEST(MenuBetweenFormsTest, FreeingTheFormOrTheMenuAfterAMoveLeavesNothingBehind) {
  auto* first = new TForm(nullptr);
  auto* second = new TForm(nullptr);
  TComponent owner(nullptr);
  auto* bar = new TMainMenu(&owner);
  AddItem(*bar->Items(), owner, "&File");
  first->SetMenu(bar);  // before any window exists
  second->SetMenu(bar);
  EXPECT_EQ(first->Menu(), nullptr);
  first->Show();
  second->Show();
  EXPECT_EQ(::GetMenu(first->Handle()), nullptr);
  ASSERT_NE(::GetMenu(second->Handle()), nullptr);

  delete first;  // had the menu once: nothing of it remains
  EXPECT_EQ(bar->Form(), second);
  delete second;  // the menu forgets its form and window
  EXPECT_EQ(bar->Form(), nullptr);
  EXPECT_EQ(bar->WindowHandle(), nullptr);

  TForm third(nullptr);
  third.SetMenu(bar);
  third.Show();
  ASSERT_NE(::GetMenu(third.Handle()), nullptr);
  delete bar;  // the form forgets it and its window shows no bar
  EXPECT_EQ(third.Menu(), nullptr);
  EXPECT_EQ(::GetMenu(third.Handle()), nullptr);
}

TEST(MenuMergeLoopTest, AMenuIsNeverMergedIntoItselfOrItsOwnBar) {
  TComponent owner(nullptr);
  TMainMenu a(&owner), b(&owner), c(&owner);
  AddItem(*a.Items(), owner, "A", 0);
  AddItem(*b.Items(), owner, "B", 1);
  AddItem(*c.Items(), owner, "C", 2);
  b.Merge(&c);
  a.Merge(&b);
  EXPECT_THROW(a.Merge(&a), EMenuError);
  EXPECT_THROW(b.Merge(&a), EMenuError);
  EXPECT_THROW(c.Merge(&a), EMenuError);
  // Nothing changed by the refusals; a change still reaches the bars above.
  EXPECT_EQ(a.MergedMenu(), &b);
  EXPECT_EQ(b.MergedMenu(), &c);
  EXPECT_EQ(a.MergedInto(), nullptr);
  AddItem(*c.Items(), owner, "C2", 2);
  // Moving c into a takes it out of b.
  a.Merge(&c);
  EXPECT_EQ(b.MergedMenu(), nullptr);
  EXPECT_EQ(b.MergedInto(), nullptr);
  EXPECT_EQ(c.MergedInto(), &a);
}

// ---- MDI frame

class MDIMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame.SetFormStyle(TFormStyle::fsMDIForm);
    frame.SetBounds(30, 30, 520, 400);
    bar = new TMainMenu(&frame);
    file = AddItem(*bar->Items(), frame, "&File", 0, &log);
    edit = AddItem(*bar->Items(), frame, "&Edit", 1, &log);
    window = AddItem(*bar->Items(), frame, "&Window", 5, &log);
    AddItem(*window, frame, "&Cascade", 0, &log);
    file->SetName("FileItem");
    AddItem(*bar->Items(), frame, "&Help", 9, &log);
    frame.SetMenu(bar);
    frame.SetWindowMenu(window);
    frame.Show();
  }

  // The sub-menu the bar shows for the Window item.
  HMENU WindowList() {
    HMENU shown = ::GetMenu(frame.Handle());
    const std::vector<std::string> texts = MenuTexts(shown);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] == "&Window") return ::GetSubMenu(shown, static_cast<int>(i));
    }
    return nullptr;
  }

  // The position of the window list's entry naming caption, or -1.
  int EntryOf(const std::string& caption) {
    const std::vector<std::string> texts = MenuTexts(WindowList());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].find(caption) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  bool EntryChecked(const std::string& caption) {
    return (::GetMenuState(WindowList(), static_cast<UINT>(EntryOf(caption)), MF_BYPOSITION) & MF_CHECKED) != 0;
  }

  TClickLog log;  // outlives the frame
  TForm frame{nullptr};
  TMainMenu* bar = nullptr;
  TMenuItem *file = nullptr, *edit = nullptr, *window = nullptr;
};

TEST_F(MDIMenuTest, TheWindowMenuListsTheChildrenAndSurvivesARebuild) {
  TForm* alpha = NewMDIChild(frame, "Alpha", 10);
  TForm* beta = NewMDIChild(frame, "Beta", 200);
  ASSERT_EQ(frame.MDIChildCount(), 2);
  EXPECT_EQ(frame.ActiveMDIChild(), beta);
  ASSERT_NE(WindowList(), nullptr);
  std::vector<std::string> texts = MenuTexts(WindowList());
  EXPECT_EQ(texts.front(), "&Cascade");
  EXPECT_TRUE(Lists(texts, "Alpha"));
  EXPECT_TRUE(Lists(texts, "Beta"));
  EXPECT_TRUE(EntryChecked("Beta"));
  EXPECT_FALSE(EntryChecked("Alpha"));

  // The bar is built anew (its handle replaced): the list moves with it.
  HMENU before = ::GetMenu(frame.Handle());
  AddItem(*file, frame, "&Open");
  EXPECT_NE(::GetMenu(frame.Handle()), before);
  texts = MenuTexts(WindowList());
  EXPECT_TRUE(Lists(texts, "Alpha"));
  EXPECT_TRUE(Lists(texts, "Beta"));

  // Choosing an entry brings that child to the front.
  const UINT alphaCommand = ::GetMenuItemID(WindowList(), EntryOf("Alpha"));
  ::SendMessageA(frame.Handle(), WM_COMMAND, alphaCommand, 0);
  EXPECT_EQ(frame.ActiveMDIChild(), alpha);
  EXPECT_TRUE(EntryChecked("Alpha"));

  // A child that goes leaves the list.
  delete alpha;
  EXPECT_FALSE(Lists(MenuTexts(WindowList()), "Alpha"));
  EXPECT_TRUE(Lists(MenuTexts(WindowList()), "Beta"));
  EXPECT_TRUE(log.clicks.empty());
}

TEST_F(MDIMenuTest, AWindowMenuWithoutItemsGetsAListAndTheListCanMove) {
  TMenuItem* windows = AddItem(*bar->Items(), frame, "W&indows", 6);
  frame.SetWindowMenu(windows);
  NewMDIChild(frame, "Gamma", 10);
  HMENU shown = ::GetMenu(frame.Handle());
  const std::vector<std::string> top = MenuTexts(shown);
  ASSERT_EQ(top.size(), 5u);
  ASSERT_EQ(top[4], "W&indows");
  HMENU list = ::GetSubMenu(shown, 4);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Lists(MenuTexts(list), "Gamma"));
  // The old window menu lists nothing now.
  EXPECT_EQ(MenuTexts(WindowList()), std::vector<std::string>{"&Cascade"});
  // Its item freed: the form lets go of it and the client of its list.
  delete windows;
  EXPECT_EQ(frame.WindowMenu(), nullptr);
  EXPECT_EQ(MenuTexts(::GetMenu(frame.Handle())).size(), 4u);
  NewMDIChild(frame, "Delta", 200);
  EXPECT_EQ(frame.MDIChildCount(), 2);
  EXPECT_EQ(MenuTexts(WindowList()), std::vector<std::string>{"&Cascade"});
}

TEST_F(MDIMenuTest, TheActiveChildsMenuMergesByGroupIndexAndLeavesWhenItCloses) {
  TForm* plain = NewMDIChild(frame, "Plain", 200);
  auto* doc = new TForm(&frame);
  doc->SetFormStyle(TFormStyle::fsMDIChild);
  doc->SetCaption("Doc");
  doc->SetBounds(10, 10, 160, 120);
  auto* docBar = new TMainMenu(doc);
  TMenuItem* text = AddItem(*docBar->Items(), *doc, "&Text", 1, &log);
  text->SetName("TextItem");
  TMenuItem* find = AddItem(*text, *doc, "&Find", 0, &log);
  find->SetName("FindItem");
  AddItem(*docBar->Items(), *doc, "&Tools", 3, &log);
  doc->SetMenu(docBar);
  doc->Show();
  ASSERT_EQ(frame.ActiveMDIChild(), doc);
  const std::vector<std::string> own{"&File", "&Edit", "&Window", "&Help"};
  const std::vector<std::string> merged{"&File", "&Text", "&Tools", "&Window", "&Help"};
  EXPECT_EQ(BarTexts(frame), merged);
  EXPECT_EQ(docBar->WindowHandle(), nullptr);  // a child window shows no bar
  // The merged items run from the frame's bar.
  ::SendMessageA(frame.Handle(), WM_COMMAND, find->Command(), 0);
  EXPECT_EQ(log.clicks, std::vector<std::string>{"FindItem"});
  // The window list stays with the frame's Window item.
  EXPECT_TRUE(Lists(MenuTexts(WindowList()), "Doc"));

  // Another child active: the frame's own bar; back again: merged.
  ::SendMessageA(frame.ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(plain->Handle()), 0);
  ASSERT_EQ(frame.ActiveMDIChild(), plain);
  EXPECT_EQ(BarTexts(frame), own);
  ::SendMessageA(frame.ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(doc->Handle()), 0);
  EXPECT_EQ(BarTexts(frame), merged);

  // A change of the child's menu reaches the frame's bar.
  AddItem(*docBar->Items(), *doc, "&Chart", 4);
  EXPECT_EQ(BarTexts(frame),
            (std::vector<std::string>{"&File", "&Text", "&Tools", "&Chart", "&Window", "&Help"}));

  // Closed and freed: the bar is the frame's own again.
  struct TFreeOnClose {
    void Closing(TObject*, TCloseAction& action) { action = TCloseAction::caFree; }
  } freeOnClose;
  doc->OnClose = TCloseEvent::Bind<&TFreeOnClose::Closing>(&freeOnClose);
  doc->Close();
  ASSERT_TRUE(testing::PumpUntil([&] { return frame.MDIChildCount() == 1; }));
  EXPECT_EQ(BarTexts(frame), own);
  EXPECT_EQ(bar->MergedMenu(), nullptr);
}

TEST_F(MDIMenuTest, ShortCutsAreThoseOfTheItemsTheBarShows) {
  AddItem(*file, frame, "&Save", 0, &log)->SetName("SaveItem");
  file->Items(0)->SetShortCut(TextToShortCut("Ctrl+S"));
  TMenuItem* undo = AddItem(*edit, frame, "&Undo", 0, &log);
  undo->SetName("UndoItem");
  undo->SetShortCut(TextToShortCut("Ctrl+Z"));
  TForm* doc = NewMDIChild(frame, "Doc", 10);
  auto* docBar = new TMainMenu(doc);
  TMenuItem* text = AddItem(*docBar->Items(), *doc, "&Text", 1);
  TMenuItem* find = AddItem(*text, *doc, "&Find", 0, &log);
  find->SetName("FindItem");
  find->SetShortCut(TextToShortCut("Ctrl+F"));
  doc->SetMenu(docBar);
  ASSERT_EQ(bar->MergedMenu(), docBar);
  EXPECT_TRUE(bar->IsShortCut(TextToShortCut("Ctrl+F")));  // merged in
  EXPECT_FALSE(bar->IsShortCut(TextToShortCut("Ctrl+Z")));  // its group replaced
  EXPECT_TRUE(bar->IsShortCut(TextToShortCut("Ctrl+S")));  // left in place
  // Parents first, as opening the menu would.
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"FindItem", "FileItem", "SaveItem"}));
  // A key the child's own menu lacks goes on to the frame's bar.
  log.clicks.clear();
  testing::TModifiersHeld ctrl(true, false);
  TMessage key{CN_KEYDOWN, 'S', 1};
  EXPECT_TRUE(doc->IsShortCut(key));
  TMessage other{CN_KEYDOWN, 'Q', 1};
  EXPECT_FALSE(doc->IsShortCut(other));
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"FileItem", "SaveItem"}));
}

TEST_F(MDIMenuTest, FreeingAMergedMenuGivesTheFrameItsOwnBar) {
  TForm* doc = NewMDIChild(frame, "Doc", 10);
  auto* docBar = new TMainMenu(doc);
  AddItem(*docBar->Items(), *doc, "&Text", 1);
  doc->SetMenu(docBar);  // set while the child is active
  EXPECT_EQ(BarTexts(frame), (std::vector<std::string>{"&File", "&Text", "&Window", "&Help"}));
  delete docBar;
  EXPECT_EQ(doc->Menu(), nullptr);
  EXPECT_EQ(bar->MergedMenu(), nullptr);
  EXPECT_EQ(BarTexts(frame), (std::vector<std::string>{"&File", "&Edit", "&Window", "&Help"}));
  // The frame's own menu freed: no bar, the client lets go of the list.
  delete bar;
  EXPECT_EQ(frame.Menu(), nullptr);
  EXPECT_EQ(::GetMenu(frame.Handle()), nullptr);
  NewMDIChild(frame, "Later", 200);
  EXPECT_EQ(frame.MDIChildCount(), 2);
}

TEST_F(MDIMenuTest, ArrangementCommandsPlaceAndStepThroughTheChildren) {
  TForm* alpha = NewMDIChild(frame, "Alpha", 10);
  TForm* beta = NewMDIChild(frame, "Beta", 40);
  auto placed = [&](TForm* child) {
    RECT r{};
    ::GetWindowRect(child->Handle(), &r);
    ::MapWindowPoints(HWND_DESKTOP, frame.ClientHandle(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  frame.SetTileMode(TTileMode::tbVertical);
  frame.Tile();  // side by side
  RECT a = placed(alpha), b = placed(beta);
  EXPECT_EQ(a.top, b.top);
  EXPECT_TRUE(a.right <= b.left || b.right <= a.left);
  frame.SetTileMode(TTileMode::tbHorizontal);
  frame.Tile();  // one above the other
  a = placed(alpha);
  b = placed(beta);
  EXPECT_EQ(a.left, b.left);
  EXPECT_TRUE(a.bottom <= b.top || b.bottom <= a.top);
  frame.Cascade();  // stepped down and right
  a = placed(alpha);
  b = placed(beta);
  EXPECT_NE(a.left, b.left);
  EXPECT_NE(a.top, b.top);
  ASSERT_EQ(frame.ActiveMDIChild(), beta);
  frame.Next();
  EXPECT_EQ(frame.ActiveMDIChild(), alpha);
  frame.Previous();
  EXPECT_EQ(frame.ActiveMDIChild(), beta);
  alpha->SetWindowState(TWindowState::wsMinimized);
  frame.ArrangeIcons();
  EXPECT_TRUE(::IsIconic(alpha->Handle()));
  // A form that is no frame ignores them.
  TForm plain(nullptr);
  plain.Show();
  plain.Cascade();
  plain.Tile();
  plain.Next();
  EXPECT_EQ(plain.ActiveMDIChild(), nullptr);
}

TEST_F(MDIMenuTest, CtrlF6FromAChildGoesThroughTheLoopToTheNextChild) {
  TForm* alpha = NewMDIChild(frame, "Alpha", 10);
  TForm* beta = NewMDIChild(frame, "Beta", 200);
  ASSERT_EQ(frame.ActiveMDIChild(), beta);
  {
    testing::TModifiersHeld ctrl(true, false);
    ::PostMessageW(beta->Handle(), WM_KEYDOWN, VK_F6, 1);
    testing::PumpUntil([&] { return frame.ActiveMDIChild() == alpha; });
  }
  EXPECT_EQ(frame.ActiveMDIChild(), alpha);
}

const char* const kFrameDescription = R"(object Frame: TForm
  Left = 40
  Top = 40
  Width = 480
  Height = 360
  Caption = 'Frame'
  FormStyle = fsMDIForm
  Menu = FrameMenu
  TileMode = tbVertical
  WindowMenu = WindowItem
  object FrameMenu: TMainMenu
    AutoMerge = True
    object FileItem: TMenuItem
      Caption = '&File'
    end
    object WindowItem: TMenuItem
      Caption = '&Window'
      GroupIndex = 5
    end
  end
end
)";

TEST(MDIMenuDescriptionTest, WindowMenuTileModeAndAutoMergeAreReadFromADescription) {
  RegisterCoreClasses();
  RegisterWinClasses();
  TForm frame(nullptr);
  TReadOnlyMemoryStream stream(kFrameDescription, std::char_traits<char>::length(kFrameDescription));
  ReadForm(frame, stream);
  auto* menu = dynamic_cast<TMainMenu*>(frame.FindComponent("FrameMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->AutoMerge());
  EXPECT_EQ(frame.TileMode(), TTileMode::tbVertical);
  EXPECT_EQ(frame.WindowMenu(), frame.FindComponent("WindowItem"));
  frame.Show();
  NewMDIChild(frame, "Epsilon", 10);
  HMENU list = ::GetSubMenu(::GetMenu(frame.Handle()), 1);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Lists(MenuTexts(list), "Epsilon"));
}

// ---- AutoMerge

TEST(AutoMergeTest, AFormsMenuMergesIntoTheMainFormsBarWhileItShows) {
  TForm* main = nullptr;
  Application().CreateForm(main);
  main->SetBounds(20, 20, 400, 250);
  auto* mainBar = new TMainMenu(main);
  AddItem(*mainBar->Items(), *main, "&File", 0);
  AddItem(*mainBar->Items(), *main, "&Help", 9);
  main->SetMenu(mainBar);
  main->Show();

  auto* tool = new TForm(nullptr);
  tool->SetBounds(440, 20, 250, 200);
  auto* toolBar = new TMainMenu(tool);
  toolBar->SetAutoMerge(true);
  AddItem(*toolBar->Items(), *tool, "&Draw", 2);
  tool->SetMenu(toolBar);
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Help"}));  // not shown yet
  tool->Show();
  EXPECT_EQ(::GetMenu(tool->Handle()), nullptr);  // no bar of its own
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Draw", "&Help"}));
  tool->Hide();
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Help"}));
  tool->Show();
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Draw", "&Help"}));
  delete tool;
  EXPECT_EQ(mainBar->MergedMenu(), nullptr);
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Help"}));

  // Without AutoMerge a form keeps its own bar.
  TForm other(nullptr);
  auto* otherBar = new TMainMenu(&other);
  AddItem(*otherBar->Items(), other, "&View", 2);
  other.SetMenu(otherBar);
  other.Show();
  EXPECT_EQ(BarTexts(other), std::vector<std::string>{"&View"});
  EXPECT_EQ(BarTexts(*main), (std::vector<std::string>{"&File", "&Help"}));
  delete main;
}

}  // namespace
}  // namespace kestrune
