#pragma once
// TTeComboBox: the themed edit with a drop-down button and a list that
// opens in a window of its own (TTeComboWindow, a library form, not the
// platform's combo box). In kcsDropDown the text is edited freely and can
// be completed from the list after a pause in typing; in kcsDropDownList
// the box shows the chosen item and changes only by choosing.
//
// Handlers may free the combo box (or its form): every operation that
// raises an event checks that the combo box is still there before going on.
#include <memory>
#include <string>
#include <vector>

#include "controls/ComboRules.h"
#include "controls/win/TeEdit.h"
#include "controls/win/TeListBox.h"
#include "framework/core/Event.h"
#include "framework/win/Canvas.h"
#include "framework/win/Form.h"

namespace kestrune {

class TTeComboWindow;
class TTimer;

enum class TTeComboStyle { kcsDropDown, kcsDropDownList };
enum class TTeComboButtonAlign { cbaLeft, cbaRight };
const TEnumInfo& EnumTypeInfo(TTeComboStyle);
const TEnumInfo& EnumTypeInfo(TTeComboButtonAlign);

// (Sender, ItemIndex, Text, var Allow).
using TTeComboBoxAllowChangeEvent = TEvent<TObject*, int, const std::u16string&, bool&>;

class TTeComboBox : public TTeEdit {
  KESTRUNE_CLASS(TTeComboBox, TTeEdit)
public:
  static constexpr int kAutoCompleteDelay = 100;

  explicit TTeComboBox(TComponent* owner);
  ~TTeComboBox() override;

  static void DescribeProperties(TPropertyList& list);

  TTeComboStyle ComboStyle() const { return comboStyle_; }
  void SetComboStyle(TTeComboStyle value);
  TTeComboButtonAlign ButtonAlign() const { return buttonAlign_; }
  void SetButtonAlign(TTeComboButtonAlign value);
  int ItemIndex() const { return itemIndex_; }
  virtual void SetItemIndex(int value);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value) { dropDownCount_ = value; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool value) { autoComplete_ = value; }
  TTeListItems& Items();
  const TTeListItems& Items() const;
  bool Sorted() const;
  void SetSorted(bool value);
  TTeListBoxStyle ListStyle() const;
  void SetListStyle(TTeListBoxStyle value);
  bool ShowCheckBoxes() const;
  void SetShowCheckBoxes(bool value);

  // With kcsDropDownList and a chosen item, that item's text.
  std::u16string Text() const { return ComboText(); }
  std::u16string ComboText() const;

  // A font of the combo's own: changing it chooses the first item named
  // like it (a font-list combo follows a font set elsewhere).
  TFont& SelectedFont() { return selectedFont_; }

  TTeComboWindow* ComboWindow() const { return window_; }
  TTeListBox* ListBox() const { return list_; }
  bool DroppedDown() const;
  TTimer* AutoCompleteTimer() const { return completeTimer_; }
  bool ButtonHot() const { return buttonHot_; }
  bool ButtonPressed() const { return buttonPressed_; }
  // The drop-down button and the text beside it, in client coordinates.
  TRect ButtonRect() const;
  TRect TextRect() const override;

  virtual void ShowList();
  virtual void CloseUp();
  virtual void ListClick();
  virtual void DropDown();
  virtual int GetButtonWidth() const;

  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnListBoxClick;
  TNotifyEvent OnMatch;
  TNotifyEvent OnNotInList;
  TTeComboBoxAllowChangeEvent OnAllowChange;

  void Loaded() override;
  void Dispatch(TMessage& message) override;

protected:
  virtual TTeListBox* CreateListBox();
  TteEditSubclass EditKind() const override { return TteEditSubclass::kescComboBox; }
  // 4 disabled, 1 hot, 2 focused, else 0: a list-only combo is not drawn
  // read-only.
  std::uint8_t DrawState() const override;
  void PaintClient() override;
  void Changed(bool textChanged) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void DoContextPopup(TPoint mousePos, bool& handled) override;

private:
  friend class TTeComboWindow;
  bool Alive(const std::weak_ptr<bool>& token) const { return !token.expired(); }
  std::weak_ptr<bool> Token() const { return alive_; }
  bool Loading() const;
  bool ListOnly() const { return comboStyle_ == TTeComboStyle::kcsDropDownList; }
  std::u16string ItemText(int index) const;
  std::vector<std::u16string> ItemTexts() const;
  // OnAllowChange for index (true when no handler refuses).
  bool AllowChange(int index);
  // The text set by the combo box itself: no completion follows it.
  void SetOwnText(const std::u16string& text);
  // ItemIndex := index once allowed: the text or the change event follows.
  void ApplyIndex(int index);
  // The list's current item chosen (Enter, Space, a click), then closed.
  void ChooseCurrent(bool listBoxClick);
  void StepIndex(int index);
  void ItemsChanged(TObject*);
  void ListReleased(TObject*, TMouseButton button, TShiftState shift, int x, int y);
  void CompleteTick(TObject*);
  void SelectedFontChanged(TObject*);
  void SetButtonHot(bool value);
  void PaintButton(TCanvas& canvas, const TRect& rect);
  void PaintChoice(TCanvas& canvas);
  void NonClientMouse(TMessage& message);
  // Hides the list's window without any event (the combo box is going).
  void HideWindow();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TTeComboStyle comboStyle_ = TTeComboStyle::kcsDropDown;
  TTeComboButtonAlign buttonAlign_ = TTeComboButtonAlign::cbaRight;
  int itemIndex_ = -1;
  int dropDownCount_ = 8;
  int itemHeight_ = 15;
  bool autoComplete_ = false;
  bool savedReadOnly_ = false;
  bool buttonHot_ = false;
  bool buttonPressed_ = false;
  bool ownText_ = false;
  // The press that took the activation from the open list was on the combo
  // box: it closed the list and must not open it again.
  bool pressClosedList_ = false;
  TTeComboWindow* window_ = nullptr;
  TTeListBox* list_ = nullptr;
  TTimer* completeTimer_ = nullptr;
  TTeComboAutoComplete complete_;
  TFont selectedFont_;
};

// The drop-down window: a borderless pop-up tool window on top of the
// others, never erased and never closed by a close request; it closes its
// list when it loses activation and on its keys.
class TTeComboWindow : public TCustomForm {
  KESTRUNE_CLASS(TTeComboWindow, TCustomForm)
public:
  TTeComboWindow(TComponent* owner, TTeComboBox* combo);

  TTeComboBox* Combo() const { return combo_; }
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void KeyDown(WORD& key, TShiftState shift) override;

private:
  friend class TTeComboBox;
  TTeComboBox* combo_;
};

// Makes TTeComboBox known to descriptions by its class name.
void RegisterComboBoxClasses();

}  // namespace kestrune
