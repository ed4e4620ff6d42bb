#pragma once
// TTeEdit: the themed single-line edit, drawn wholly by the library — frame,
// text, selection, password cells and caret — over a TTeEditModel that
// holds the text, selection and undo. Its window keeps no text of its own:
// WM_GETTEXT is answered from the model (nothing for a password edit), so
// no other process can read a password through the window's text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/EditModel.h"
#include "controls/FontOptions.h"
#include "controls/win/TeControl.h"
#include "engine/ThemeRecords.h"
#include "framework/core/Alignment.h"
#include "framework/core/Set.h"
#include "framework/win/Caret.h"

namespace kestrune {

class TteCustomThemeLink;
class TteTheme;

enum class TTePasswordKind { pkNone, pkChar, pkRect, pkRoundRect, pkCircle, pkTriangle };
const TEnumInfo& EnumTypeInfo(TTePasswordKind);

// The commands of the edit's own context menu, in menu order.
enum class TTeEditMenuItem { emUndo, emCut, emCopy, emPaste, emDelete, emSelectAll };
const TEnumInfo& EnumTypeInfo(TTeEditMenuItem);
using TTeEditMenuItems = TSet<TTeEditMenuItem>;

// The one way an edit complains (a refused keystroke or paste); tests and
// hosts may replace it. Returns the previous one.
using TEditBeep = void (*)();
TEditBeep SetEditBeep(TEditBeep beep);

class TTeEdit : public TTeControl {
  KESTRUNE_CLASS(TTeEdit, TTeControl)
public:
  explicit TTeEdit(TComponent* owner);
  ~TTeEdit() override;

  static void DescribeProperties(TPropertyList& list);

  // Set in code: kept whole, undo cleared.
  std::u16string Text() const { return model_.Text(); }
  void SetText(const std::u16string& value) override;
  int MaxLength() const { return model_.MaxLength(); }
  void SetMaxLength(int value);
  bool ReadOnly() const { return model_.ReadOnly(); }
  void SetReadOnly(bool value);
  TEditCharCase CharCase() const { return model_.CharCase(); }
  void SetCharCase(TEditCharCase value);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TAlignment TextAlignment() const { return textAlignment_; }
  void SetTextAlignment(TAlignment value);
  TTePasswordKind PasswordKind() const { return passwordKind_; }
  void SetPasswordKind(TTePasswordKind value);
  // The character pkChar draws for each character (0: "*").
  int PasswordWideChar() const { return passwordWideChar_; }
  void SetPasswordWideChar(int value);
  TTeEditMenuItems ContextMenuOptions() const { return menuOptions_; }
  void SetContextMenuOptions(TTeEditMenuItems value) { menuOptions_ = value; }
  // Applied to the text's font; a change adjusts the height (AutoSize) and
  // shows at the next repaint.
  const TTeFontOptions& FontOptions() const { return fontOptions_; }
  TTeFontOptions& FontOptions() { return fontOptions_; }
  void SetFontOptions(const TTeFontOptions& value) { fontOptions_.Assign(value); }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  int SelStart() const { return model_.SelStart(); }
  int SelLength() const { return model_.SelLength(); }
  std::u16string SelText() const { return model_.SelText(); }
  void SetSelection(int anchor, int caret);
  void SelectAll();
  const TTeEditModel& Model() const { return model_; }

  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void ClearSelection();
  void Undo();

  // Whether the context menu's command would act now.
  bool MenuItemEnabled(TTeEditMenuItem item) const;
  void ExecuteMenuItem(TTeEditMenuItem item);
  // The first character drawn at the text's left edge.
  int FirstVisible() const { return first_; }
  // The caret's x in client coordinates.
  int CaretX();

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

  // After every change of the text, by editing or in code.
  TNotifyEvent OnChange;

protected:
  std::u16string GetText() const override { return model_.Text(); }
  void PaintBorder() override;
  void PaintClient() override;
  void CreateParams(TCreateParams& params) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;
  // After any change of text or selection: scroll, caret, repaint.
  virtual void Changed(bool textChanged);

  TTeEditModel& EditModel() { return model_; }
  // How the theme draws the whole box: as an edit, in the edit's states
  // (a combo box draws as one, in its own).
  virtual TteEditSubclass EditKind() const { return TteEditSubclass::kescEdit; }
  virtual std::uint8_t DrawState() const;
  // The one complaint of a refused key or paste.
  void Beep() const;
  // Exactly this one of Shift, Ctrl and Alt is held (mouse buttons aside).
  static bool OnlyShift(TShiftState shift, TShiftStateFlag flag);
  TteTheme* EditTheme() const;
  // The text area inside the frame (the theme's edit client rectangle when
  // it draws the edit); controls with a button beside the text take its
  // side away.
  virtual TRect TextRect() const;

private:
  bool Password() const { return passwordKind_ != TTePasswordKind::pkNone; }
  // Width of units [from, to) as drawn (cells for a password).
  int RunWidth(HDC dc, int from, int to);
  // Right edges of units [from, to) relative to from.
  std::vector<int> RunEnds(HDC dc, int from, int to);
  int CellWidth(HDC dc);
  int PositionAt(int x);
  // Runs f on the canvas with the text's font: the paint's own, or a
  // measuring device context outside painting.
  void WithTextCanvas(const std::function<void(TCanvas&)>& f);
  std::uint8_t FontIndex() const;
  int VisibleEnd(HDC dc, int x, int right);
  int MeasureSpan() const;
  void ScrollToCaret();
  void PlaceCaret();
  void SelectFontInto(TCanvas& canvas, int fontIndex);
  void DrawRun(TCanvas& canvas, const TRect& area, int x, int end);
  void DrawCells(TCanvas& canvas, const TRect& area, int x, int end);
  // The mask characters of the cells first_..end in one call; false (and
  // nothing drawn) when the character's ink leaves its cell, where each
  // cell must clip its own.
  bool DrawMaskRow(TCanvas& canvas, const TRect& area, int x, int end, char16_t shown);
  void AdjustHeight();
  void FontOptionsChanged(TObject*);
  void Outcome(TEditOutcome outcome);
  void ShowContextMenu(TPoint screen);

  TTeEditModel model_;
  bool hideSelection_ = true;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  TAlignment textAlignment_ = TAlignment::taLeftJustify;
  TTePasswordKind passwordKind_ = TTePasswordKind::pkNone;
  int passwordWideChar_ = 0;
  TTeEditMenuItems menuOptions_;
  TTeFontOptions fontOptions_;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;

  TCaret caret_;
  int first_ = 0;
  int textOffset_ = 0;
  bool selecting_ = false;
  // The high surrogate of a character arriving in two WM_CHARs.
  char16_t pendingHigh_ = 0;
};

// Makes TTeEdit known to descriptions by its class name.
void RegisterEditClasses();

}  // namespace kestrune
