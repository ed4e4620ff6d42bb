#pragma once
// TCustomForm / TForm: a top-level window built from a description or in code.
//
// A form's frame follows BorderStyle and BorderIcons; its size is stored as
// the client size, from which the window size is computed when the window is
// made; Position places it the first time it is shown. The application
// window owns every form without a parent. Closing the main form ends the
// application's message loop.
#include <windows.h>

#include <memory>

#include "framework/win/Graphics.h"
#include "framework/win/WinControl.h"

namespace kestrune {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
const TEnumInfo& EnumTypeInfo(TFormBorderStyle);

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
const TEnumInfo& EnumTypeInfo(TBorderIcon);
using TBorderIcons = TSet<TBorderIcon>;

enum class TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
const TEnumInfo& EnumTypeInfo(TPosition);

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

// The window styles a border style and its icons give.
struct TFormWindowStyle {
  DWORD Style = 0;
  DWORD ExStyle = 0;
};
TFormWindowStyle FormWindowStyle(TFormBorderStyle border, TBorderIcons icons);

class TCustomForm : public TWinControl {
  KESTRUNE_CLASS(TCustomForm, TWinControl)
public:
  // An empty form (the form of code, with nothing read from a description).
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  static void DescribeProperties(TPropertyList& list);

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }

  void SetClientWidth(int value) override;
  void SetClientHeight(int value) override;
  int StoredClientWidth() const { return ClientWidth(); }
  int StoredClientHeight() const { return ClientHeight(); }

  TIcon& Icon() { return *icon_; }
  const TIcon& Icon() const { return *icon_; }
  void SetIcon(const TIcon& value);

  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int value) { textHeight_ = value; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }

  void SetVisible(bool value) override;
  bool Showing() const override;
  void SetBounds(int left, int top, int width, int height) override;
  // Shows the form and brings it to the front.
  void Show();
  // Asks OnCloseQuery, then OnClose; the main form's close ends the
  // application's loop.
  void Close();
  // Frees the form from the application's message loop once the messages
  // now waiting have been handled, never inside the form's own window
  // procedure (safe from the form's own handlers and hooks).
  void Release();

  bool HasParent() const override { return Parent() != nullptr; }

  // Runs OnCreate; called once the form's description has been read.
  virtual void DoCreate();

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void Dispatch(TMessage& message) override;

protected:
  // Runs OnDestroy while the form is whole; then its window and components go.
  void BeforeDestruction() override;

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  virtual bool CloseQuery();
  // Puts the form where Position says; done once, before it is first shown.
  void ApplyPosition();

private:
  void ApplyIcon();
  void IconChanged(TObject*);
  void ApplyClientSize();

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TPosition position_ = TPosition::poDesigned;
  std::unique_ptr<TIcon> icon_;
  int pixelsPerInch_ = 96;
  int textHeight_ = 13;
  bool oldCreateOrder_ = false;
  // A client size set before the window exists: the window is sized to it.
  bool clientWidthPending_ = false;
  bool clientHeightPending_ = false;
  int pendingClientWidth_ = 0;
  int pendingClientHeight_ = 0;
  bool positioned_ = false;
};

class TForm : public TCustomForm {
  KESTRUNE_CLASS(TForm, TCustomForm)
public:
  using TCustomForm::TCustomForm;
};

}  // namespace kestrune
