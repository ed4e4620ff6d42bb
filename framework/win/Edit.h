#pragma once
// Edits: the platform's edit control wrapped as a control. TEdit is one
// line, TMemo many. Text, selection, read-only state and the length limit
// live in the platform window once it exists, and are kept in the object
// while it does not (and across RecreateWnd). The platform's change
// notification becomes OnChange.
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/core/Alignment.h"
#include "framework/core/EditCharCase.h"
#include "framework/win/PlatformControl.h"

namespace kestrune {

enum class TBorderStyle { bsNone, bsSingle };
const TEnumInfo& EnumTypeInfo(TBorderStyle);
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
const TEnumInfo& EnumTypeInfo(TScrollStyle);

class TCustomEdit : public TPlatformControl {
  KESTRUNE_CLASS(TCustomEdit, TPlatformControl)
public:
  explicit TCustomEdit(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  // The text as UTF-16 (the window's text once it exists).
  std::u16string WideText() const { return WideCaption(); }
  void SetWideText(const std::u16string& value) { SetWideCaption(value); }

  // Characters, not bytes; clamped by the platform to the text.
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  std::string SelText() const;
  // Replaces the selection (an undoable edit).
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection() { SetSelText({}); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool Modified() const;
  void SetModified(bool value);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // 0: no limit beyond the platform's.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);

  TNotifyEvent OnChange;

  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change();

private:
  struct TSelection {
    int Start = 0;
    int Length = 0;
  };
  TSelection Selection() const;
  void SetSelection(int start, int length);
  void CNCtlColor(TMessage& message);

  bool readOnly_ = false;
  int maxLength_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TEditCharCase charCase_ = TEditCharCase::ecNormal;
  bool hideSelection_ = true;
  TSelection savedSelection_;  // while there is no window
  TBrushHandle colorBrush_;
};

class TEdit : public TCustomEdit {
  KESTRUNE_CLASS(TEdit, TCustomEdit)
public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

class TCustomMemo : public TCustomEdit {
  KESTRUNE_CLASS(TCustomMemo, TCustomEdit)
public:
  explicit TCustomMemo(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value);
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value) { wantTabs_ = value; }

  int LineCount() const;
  // The text of a line without its line end; empty outside the lines.
  std::string Line(int index) const;
  std::u16string WideLine(int index) const;
  // The line of the caret.
  int CaretLine() const;

  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;

private:
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
  KESTRUNE_CLASS(TMemo, TCustomMemo)
public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

}  // namespace kestrune
