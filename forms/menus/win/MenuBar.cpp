/*
 * Implements the themed menu bar: it owns a root TTeItem and a horizontal TTeMenuBarView, which
 * reads the bar's window through barWindow_ and shares one settings record with every level it
 * opens. Outside a loop, mouse moves only change and repaint the hot item. A left click on an
 * item, or EnterMenuMode, goes through RunLoop, which refreshes the settings, lays the view out,
 * sets menu mode and blocks in the view's loop until the menu closes. The extra buttons of a
 * maximized MDI child are added or removed by UpdateMDIButtons, run when CM_TEMENUMDIBUTTONS
 * arrives.
 */
#include "forms/menus/win/MenuBar.h"

#include "engine/win/ThemeLookup.h"
#include "forms/menus/ShortCut.h"
#include "forms/menus/win/ItemPopup.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Colors.h"
#include "framework/core/ComponentReference.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMenuBar)

TTeMenuBar* FormMenuBar(TCustomForm* form) {
  if (!form) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    // Answers the first match in component order, so a form with two bars answers the earlier one.
    if (auto* bar = dynamic_cast<TTeMenuBar*>(form->Components(i))) return bar;
  }
  return nullptr;
}

void PostMDIButtonsUpdate(TCustomForm* frame) {
  TTeMenuBar* bar = FormMenuBar(frame);
  // Posted, not sent, so the bar looks at the MDI state only after the current message is handled;
  // nothing is posted while the bar has no window.
  if (bar && bar->HandleAllocated()) ::PostMessageW(bar->Handle(), CM_TEMENUMDIBUTTONS, 0, 0);
}

const TItemContainerClass& TTeMenuBar::ContainerClass() {
  // Built once: the first callable recognises a menu bar, the second adds an item to a bar's root.
  static const TItemContainerClass container{
      [](const TComponent& component) { return dynamic_cast<const TTeMenuBar*>(&component) != nullptr; },
      [](TComponent& bar, TTeItem& item) { static_cast<TTeMenuBar&>(bar).Items()->Add(&item); }};
  return container;
}

TTeMenuBar::TTeMenuBar(TComponent* owner) : TTeControl(owner), items_(new TTeItem(this)) {
  // The view gets the address of barWindow_, not a handle, so it sees the window whenever the bar
  // makes it anew; settings_ is already made here because it is declared before view_.
  view_ = new TTeMenuBarView(this, items_, settings_, &barWindow_);
  SetColor(clMenu);
  SetAlign(TAlign::alTop);
  // The height starts at the system's menu bar height.
  SetBounds(0, 0, 200, ::GetSystemMetrics(SM_CYMENU));
  RegisterItemContainer(ContainerClass());
}

TTeMenuBar::~TTeMenuBar() { BeginDestruction(); }

void TTeMenuBar::BeforeDestruction() {
  UnregisterItemContainer(ContainerClass());
  // Levels still open (the bar freed by something their loop ran) close.
  settings_->Gone = true;
  SetThemeLink(nullptr);
  inherited::BeforeDestruction();
}

void TTeMenuBar::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  Rebuild();
}

void TTeMenuBar::SetThemeObject(std::string value) {
  settings_->ThemeObject = std::move(value);
  Invalidate();
}

void TTeMenuBar::SetThemeLink(TteCustomThemeLink* value) {
  // ReplaceReference answers false when the link is unchanged, and then nothing is repainted.
  if (!ReplaceReference(*this, settings_->ThemeLink, value)) return;
  Invalidate();
}

void TTeMenuBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Clears the shared settings' link too, so any open level stops reading the freed component.
  if (operation == TOperation::opRemove && component == settings_->ThemeLink) settings_->ThemeLink = nullptr;
}

void TTeMenuBar::PrepareSettings() {
  settings_->OwnerForm = GetParentForm(this);
  settings_->AutoLineReduction = autoLineReduction_ == TTeMenuAutoLineReduction::maAutomatic;
  // Read again each time because the bar's handle can change when its window is made anew.
  barWindow_ = HandleAllocated() ? Handle() : nullptr;
}

void TTeMenuBar::Rebuild() {
  PrepareSettings();
  const TSize content = view_->Layout();
  if (autoSize_ && content.Cy > 0) {
    const TRect inner = GetInnerRect();
    // Margins are the bar's height beyond its inner rectangle: recorded height 24 with inner
    // height 20 gives 4, so content 19 high makes the bar 23 high.
    const int margins = RecordedHeight() - inner.Height();
    if (content.Cy + margins != Height()) SetBounds(Left(), Top(), Width(), content.Cy + margins);
  }
  Invalidate();
}

void TTeMenuBar::PaintClient() {
  barWindow_ = HandleAllocated() ? Handle() : nullptr;
  // Lays out lazily when items exist but nothing was measured yet.
  if (items_->Count() > 0 && view_->ContentSize().Cx == 0) view_->Layout();
  view_->Draw(Canvas());
}

void TTeMenuBar::RunLoop(bool openHot) {
  // Guards against running a second loop from inside the first.
  if (looping_ || !HandleAllocated()) return;
  looping_ = true;
  settings_->MenuMode = true;
  settings_->Popup = true;
  Rebuild();
  // The hot item here is the one MouseDown's HitTest chose.
  TTeItem* clicked = openHot ? view_->HotItem() : nullptr;
  struct TEnd {
    TTeMenuBar& bar;
    // Runs whether the loop returns or throws, so menu mode and the open flag never stay set.
    ~TEnd() {
      bar.looping_ = false;
      bar.settings_->MenuMode = false;
      bar.view_->SetSubmenuOpen(false);
      bar.Invalidate();
    }
  } end{*this};
  // The submenu flag is set before posting so the item draws as open; the posted message is
  // handled inside the loop below, which then opens the children.
  if (clicked) {
    view_->SetSubmenuOpen(true);
    ::PostMessageW(Handle(), CM_TEMENUOPENHOT, 0, 0);
  }
  view_->Loop(clicked);
}

void TTeMenuBar::EnterMenuMode() { RunLoop(false); }

bool TTeMenuBar::IsShortCut(const TMessage& message) {
  if (message.Msg != WM_KEYDOWN && message.Msg != WM_SYSKEYDOWN) return false;
  TShiftState shift = KeyboardShiftState();
  // WM_SYSKEYDOWN means Alt was held, so Alt joins the shift state.
  if (message.Msg == WM_SYSKEYDOWN) shift.Include(TShiftStateFlag::ssAlt);
  return RunShortCut(*items_, static_cast<std::uint16_t>(message.WParam), shift, [this](TTeItem& item) {
    // An exception from an item's click is passed to the application's handler instead of leaving
    // the key handling.
    try {
      ClickItem(item);
    } catch (...) {
      Application().HandleException(this);
    }
  });
}

// ---- extra buttons of a maximized MDI child

TCustomForm* TTeMenuBar::MDIFrame() const {
  TCustomForm* form = GetParentForm(const_cast<TTeMenuBar*>(this));
  // The bar's own form comes first; the main form is tried only when that is not an MDI frame.
  if (form && form->FormStyle() == TFormStyle::fsMDIForm) return form;
  form = Application().MainForm();
  return form && form->FormStyle() == TFormStyle::fsMDIForm ? form : nullptr;
}

HICON TTeMenuBar::ActiveChildIcon() const {
  TCustomForm* frame = MDIFrame();
  TCustomForm* child = frame ? frame->ActiveMDIChild() : nullptr;
  return child && child->HandleAllocated() ? WindowIconSource(child->Handle()) : nullptr;
}

namespace {

// Every kind but a normal item counts as an extra MDI button.
bool IsMDIButton(const TTeItem& item) { return item.Kind() != TTeItemKind::kikNormal; }

TCustomForm* MaximizedChild(TCustomForm* frame) {
  TCustomForm* child = frame ? frame->ActiveMDIChild() : nullptr;
  return child && child->HandleAllocated() && ::IsZoomed(child->Handle()) ? child : nullptr;
}

}  // namespace

void TTeMenuBar::UpdateMDIButtons() {
  const bool show = MaximizedChild(MDIFrame()) != nullptr;
  bool shown = false;
  for (int i = 0; i < items_->Count(); ++i) shown = shown || IsMDIButton(*items_->Items(i));
  // Nothing changes when the buttons already match or while the bar's loop runs.
  if (show == shown || looping_) return;
  // Walks from the end, so indexes still to visit stay valid as items are deleted.
  for (int i = items_->Count() - 1; i >= 0; --i) {
    if (IsMDIButton(*items_->Items(i))) delete items_->Items(i);
  }
  if (show) {
    // The four buttons are added in this order after the normal items.
    for (TTeItemKind kind : {TTeItemKind::kikWindowIcon, TTeItemKind::kikMinimize, TTeItemKind::kikRestore,
                             TTeItemKind::kikClose}) {
      auto* item = new TTeItem(nullptr);
      item->SetKind(kind);
      // All four share one handler, which acts by the clicked item's kind.
      item->OnClick = TNotifyEvent::Bind<&TTeMenuBar::MDIButtonClick>(this);
      items_->Add(item);
    }
  }
  Rebuild();
}

void TTeMenuBar::MDIButtonClick(TObject* sender) {
  auto* item = dynamic_cast<TTeItem*>(sender);
  TCustomForm* frame = MDIFrame();
  TCustomForm* child = frame ? frame->ActiveMDIChild() : nullptr;
  if (!item || !child || !child->HandleAllocated()) return;
  HWND window = child->Handle();
  switch (item->Kind()) {
    case TTeItemKind::kikClose: child->Close(); break;
    case TTeItemKind::kikRestore:
      ::SendMessageW(frame->ClientHandle(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(window), 0);
      break;
    case TTeItemKind::kikMinimize: ::SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    default: break;
  }
}

void TTeMenuBar::Dispatch(TMessage& message) {
  if (message.Msg == CM_TEMENUMDIBUTTONS) {
    UpdateMDIButtons();
    message.Result = 0;
    return;
  }
  inherited::Dispatch(message);
}

void TTeMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::mbLeft || looping_) return;
  POINT p{x, y};
  ::ClientToScreen(Handle(), &p);
  // HitTest makes the item under the point hot; a click on no item returns without a loop.
  view_->HitTest({p.x, p.y});
  if (!view_->ItemAt({x, y})) return;
  RunLoop(true);
}

void TTeMenuBar::MouseMove(TShiftState shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  if (looping_) return;
  TTeItem* old = view_->HotItem();
  TTeItem* now = view_->ItemAt({x, y});
  if (now == old) return;
  view_->SetHotItem(now);
  if (old) view_->RepaintItem(*old);
  if (now) view_->RepaintItem(*now);
  // Asks for a leave notice so MouseLeave can clear the hot item.
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
  ::TrackMouseEvent(&track);
}

void TTeMenuBar::MouseLeave() {
  inherited::MouseLeave();
  if (looping_) return;
  if (TTeItem* old = view_->HotItem()) {
    view_->SetHotItem(nullptr);
    view_->RepaintItem(*old);
  }
}

}  // namespace kestrune
