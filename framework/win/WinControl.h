#pragma once
// TWinControl: a control with a window of its own, and the parent of other
// controls.
//
// The window is made on demand (Handle, HandleNeeded) from CreateParams and
// finds its control again through a per-thread map (no request to the
// platform per message). A control can wrap a platform window class (a
// common control): CreateParams names it in PlatformClass, the framework
// registers a class of its own with that class's procedure as the default
// one, and every message still runs down the control's chain first. Windows
// are Unicode windows: text and character messages carry UTF-16. Once it
// exists, text, bounds and visibility go through SetWindowText, SetWindowPos
// and ShowWindow, so that code watching the window's messages sees every
// change; the bounds and the client size are read back from the window.
//
// Windowless children are painted here, in z-order (the order they joined),
// each with the origin moved to its corner and the clip set to its bounds; the
// mouse goes to the topmost one under the pointer and stays with it while a
// button is down.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/win/Control.h"
#include "framework/win/WindowClass.h"

namespace kestrune {

// What a control's window is created with; classes adjust it in CreateParams.
struct TCreateParams : TWindowParams {
  // The window class: registered under WinClassName on first use.
  std::string WinClassName;
  // A platform window class to wrap (e.g. "msctls_progress32"): its
  // procedure becomes the window's default procedure.
  std::string PlatformClass;
  UINT ClassStyle = CS_DBLCLKS;
  HCURSOR ClassCursor = nullptr;
  HBRUSH ClassBackground = nullptr;
};

// (sender, virtual key: set 0 to swallow it, shift state)
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
// (sender, character as a UTF-16 unit: set 0 to swallow it)
using TKeyPressEvent = TEvent<TObject*, char16_t&>;

// The shift state of the keyboard now (for key messages).
TShiftState KeyboardShiftState();

class TWinControl : public TControl {
  KESTRUNE_CLASS(TWinControl, TControl)
public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The window, made first if there is none yet.
  HWND Handle();
  HWND HandleIfAllocated() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  // Destroys the window and makes a new one from the current CreateParams
  // (after a change of style that the platform does not take afterwards).
  void RecreateWnd();
  // The control of a window made by this framework, or null.
  static TWinControl* FromHandle(HWND window);

  // The owner window of a control without a parent (a form's owner).
  HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(HWND window) { parentWindow_ = window; }

  // Children, bottom of the z-order first.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  // The topmost visible windowless child at p (client coordinates); disabled
  // ones only with allowDisabled.
  TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;
  // Paints the visible windowless children onto dc (the control's client
  // coordinates), bottom first; with first set, only those above it.
  void PaintControls(HDC dc, TControl* first = nullptr);

  // Paints the whole window into dc with its top-left corner at (x, y) of
  // dc's current origin: the non-client part (frame, caption, edges) as the
  // window prints it, then the client area (background, own drawing,
  // windowless and windowed children, each with its own frame). The control
  // is in csPaintCopy meanwhile.
  void PaintTo(HDC dc, int x, int y);
  // Paints what lies behind child, in this control, into dc, which has the
  // child's coordinates: the background, this control's own drawing and the
  // windowless children below child. Meanwhile child is in csPaintCopy and, if
  // windowless, is told CM_TEPARENTPAINTING 1 before and 0 after. A windowed
  // child with csParentBackground erases its background this way.
  void PaintBackgroundFor(TControl& child, HDC dc);

  // Paints into an off-screen picture first, so that nothing flickers while
  // windowless children move.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool value);

  // Performs a notice on this control, then on every control inside it,
  // windowed or not, parents before their children (a focus change, a
  // platform broadcast: see Messages.h).
  void NotifyTree(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

  static void DescribeProperties(TPropertyList& list);

  // ---- focus and keyboard (FocusNavigation.cpp, KeyInput.cpp)
  // Visible and enabled, and so is every parent up to its form.
  bool CanFocus() const;
  // The window has the keyboard focus.
  bool Focused() const;
  // Gives the control the focus through its form (which remembers it as its
  // ActiveControl).
  virtual void SetFocus();
  // Tab stops at this control.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }
  // Place among the parent's windowed children in Tab order (-1 without parent).
  int TabOrder() const;
  void SetTabOrder(int value);
  // The windowed descendants in Tab order, each container before its children.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next control after current (before it, backwards) that can take the
  // focus: a tab stop (checkTabStop), a direct child (checkParent); wraps
  // around; null when there is none.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  // Focuses FindNextControl(current, goForward, checkTabStop, !checkTabStop).
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  // control is this one or lies inside it.
  bool ContainsControl(const TControl* control) const;
  // Hands message to each child in turn until one answers (Result non-zero).
  void Broadcast(TMessage& message);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // ---- layout (AlignControls.cpp)
  // Aligns and anchors the children again.
  void Realign();
  // Puts off aligning until the matching EnableAlign.
  void DisableAlign();
  void EnableAlign();
  // Aligns the children with control first among equals (RequestAlign).
  void AlignControl(TControl* control);

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  void SetVisible(bool value) override;
  bool Showing() const override;
  void SetEnabled(bool value) override;
  void Invalidate() override;
  void Update() override;

  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Loaded() override;
  // The controls inside that root owns, bottom first, after what the
  // component itself stores.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

protected:
  friend class TControl;

  // Places the aligned children inside rect, which shrinks past them, and
  // moves the anchored ones; override to lay out another way.
  virtual void AlignControls(TControl* control, TRect& rect);
  // The part of the client area children are aligned in.
  virtual void AdjustClientRect(TRect& rect) { (void)rect; }
  // Where an alCustom child goes (alignRect is what is still free).
  virtual void CustomAlignPosition(TControl* control, int& newLeft, int& newTop, int& newWidth, int& newHeight,
                                   TRect& alignRect);
  // Whether alCustom control1 goes before control2.
  virtual bool CustomAlignInsertBefore(TControl* control1, TControl* control2);
  // The size holding the visible children (AutoSize).
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void BoundsChanged(bool resized) override;
  // Keeps a window's new size within Constraints, whoever moves it.
  virtual void WMWindowPosChanging(TMessage& message);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void KeyPress(char16_t& key);

  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& params);
  virtual void DestroyWnd();
  void DestroyHandle();
  // Destroys the window while the control is whole.
  void BeforeDestruction() override;
  // The platform's handling of a message.
  virtual void DefWndProc(TMessage& message);
  void WndProc(TMessage& message) override;
  // Paints what the control itself shows; windowless children come after.
  virtual void PaintWindow(HDC dc);
  // Paints the client area into dc, whose background is erased already:
  // PaintWindow, then the windowless children. WM_PAINT comes here, for the
  // window's own DC, a buffer, or a DC given in WParam.
  virtual void PaintHandler(HDC dc);
  std::u16string GetText() const override;
  void SetText(const std::u16string& value) override;
  // Reads the bounds back from the window.
  void UpdateBounds();

  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  // Sends a notice to every child.
  void NotifyControls(UINT msg);

private:
  // Painting a copy of the whole window.
  struct TNonClientLayout {
    TPoint ClientOffset;  // the client area's top-left inside the window
    TPoint WindowSize;
  };
  TNonClientLayout NonClientLayout() const;
  void PaintNonClientTo(HDC dc, const TNonClientLayout& layout);

  // Focus, keys and reflected messages; true when handled.
  bool DispatchInput(TMessage& message);
  void WMSetFocus(TMessage& message);
  void WMKey(TMessage& message);
  void CNKeyDown(TMessage& message);
  void CNChar(TMessage& message);
  bool DoKeyDown(WORD& key, TShiftState shift);
  bool DoKeyUp(WORD& key, TShiftState shift);
  bool DoKeyPress(char16_t& key);
  void FixupTabList();
  // Layout
  void AlignAnchoredControls();

  static LRESULT CALLBACK StdWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static void RegisterWindowClass(const TCreateParams& params);
  // DefWindowProcW, or the procedure of the platform class a class wraps.
  static WNDPROC DefaultProcedureOf(const std::string& className);
  void AttachHandle(HWND window);
  void DetachHandle();
  void CreateChildHandles();
  void WMPaint(TMessage& message);
  void PaintBuffered(HDC dc, const RECT& area);
  void WMEraseBkgnd(TMessage& message);
  void FillBackground(HDC dc);
  // Paints those of children that are windowless, visible and still
  // children, in the list's order.
  void PaintControlList(HDC dc, const std::vector<TControl*>& children);
  void WMSetCursor(TMessage& message);
  void WMPrint(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  bool RouteMouseToChild(TMessage& message);
  // The windowless child that had the mouse loses it: CM_CAPTURELOST.
  void LoseChildCapture();
  // A press keeps the mouse (MouseCapture.h) until its last button is up.
  void StartPressCapture();
  void EndPressCapture();
  // A platform child's notification goes to the child's object (CN_...).
  bool ReflectToChild(TMessage& message);
  // A context-menu request over a windowless child goes to it first.
  bool RouteContextMenuToChild(TMessage& message);
  void TrackMouseLeave();
  void SetMouseControl(TControl* control);

  HWND handle_ = nullptr;
  HWND parentWindow_ = nullptr;
  WNDPROC defWndProc_ = &::DefWindowProcW;  // the window class's own procedure
  std::vector<TControl*> controls_;
  TControl* mouseControl_ = nullptr;    // the windowless child under the pointer
  TControl* captureControl_ = nullptr;  // the windowless child that has the mouse
  bool trackingLeave_ = false;
  bool pressCapture_ = false;  // this control's press holds a capture
  bool doubleBuffered_ = false;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int loadedTabOrder_ = -1;
  int alignLevel_ = 0;
  bool alignmentNeeded_ = false;
  bool autoSizing_ = false;
};

}  // namespace kestrune
