// The spin edit on a real form: its texts under each value type with "."
// and "," as the separator, the characters typing accepts, stepping by keys
// and by its buttons, OnChanging refusing, Enter clamping, a value kept
// aside while loading, and what a description keeps (including the
// malformed "ButtonData" that must fail to read).
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "controls/win/TeSpinEdit.h"
#include "controls/win/TeSpinPartButton.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "tests/spinwin/InputForm.h"
#include "tests/support/win/ApplicationErrors.h"

namespace kestrune {
namespace {

// The spin edit reports refused keys through CountBeep and asks GivenSeparator for its decimal
// separator. Each case picks '.' or ',' by setting separator.
int beeps = 0;
void CountBeep() { ++beeps; }
char16_t separator = u'.';
char16_t GivenSeparator() { return separator; }

struct TChangingLog {
  int asked = 0;
  bool allow = true;
  // Counts every question and answers with allow, so a test can switch refusal on and off between
  // steps.
  void Changing(TObject*, bool& allowed) {
    ++asked;
    allowed = allow;
  }
};

class SpinEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The previous hooks are kept and put back in TearDown, so later tests in the process see the
    // hooks that were installed before.
    previousBeep = SetEditBeep(&CountBeep);
    previousSeparator = SetSpinSeparatorSource(&GivenSeparator);
    separator = u'.';
    beeps = 0;
    host.SetBounds(0, 0, 320, 120);
    spin = new TTeSpinEdit(&host);
    spin->SetParent(&host);
    spin->SetNativeBorder(false);
    spin->SetBounds(10, 10, 120, 21);
    testing::ShowForInput(host);
  }

  void TearDown() override {
    SetEditBeep(previousBeep);
    SetSpinSeparatorSource(previousSeparator);
    testing::EndInput();
  }

  // All keys go to the focused window first, with one flush at the end.
  void Type(const std::vector<WORD>& keys) {
    for (WORD key : keys) testing::TypeKey(key);
    testing::Flush(host.Handle());
  }

  testing::TApplicationErrors errors;
  TEditBeep previousBeep = nullptr;
  TSpinSeparatorSource previousSeparator = nullptr;
  TForm host{nullptr};
  TTeSpinEdit* spin = nullptr;
};

TEST_F(SpinEditTest, TextsOfEachValueTypeWithBothSeparators) {
  const double inf = std::numeric_limits<double>::infinity();
  struct TCase {
    char16_t sep;
    TTeSpinValueType type;
    int decimal;
    double min, max, value;
    std::u16string text;
    double read;
  };
  // NaN is refused like an unlimited infinity and leaves "0". 1e30 as an integer saturates at the
  // largest 64-bit integer. A float with Decimal 0 drops the fraction, so -2.25 gives "-2" and
  // reads back as -2.
  const TCase cases[] = {
      {u'.', TTeSpinValueType::vtFloat, 2, 0, 0, 1.5, u"1.50", 1.5},
      {u',', TTeSpinValueType::vtFloat, 2, 0, 0, 1.5, u"1,50", 1.5},
      {u',', TTeSpinValueType::vtFloat, 0, 0, 0, -2.25, u"-2", -2},
      {u'.', TTeSpinValueType::vtHex, 2, 0, 0, 255, u"FF", 255},
      {u'.', TTeSpinValueType::vtHex, 2, 0, 0, -26, u"-1A", -26},
      {u'.', TTeSpinValueType::vtInteger, 2, 0, 0, 2.5, u"2", 2},
      {u'.', TTeSpinValueType::vtInteger, 2, 0, 100, 250, u"100", 100},
      // An infinity clamps to the limits; without limits it is refused and
      // the text stays as it was.
      {u'.', TTeSpinValueType::vtInteger, 2, -5, 5, inf, u"5", 5},
      {u'.', TTeSpinValueType::vtInteger, 2, 0, 0, inf, u"0", 0},
      {u'.', TTeSpinValueType::vtInteger, 2, 0, 0, std::nan(""), u"0", 0},
      {u'.', TTeSpinValueType::vtInteger, 2, 0, 0, 1e30, u"9223372036854775807", 9223372036854775807.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<char>(c.sep) << " " << c.value);
    separator = c.sep;
    // The type, limits and value are reset to integer, 0..0 and 0 first, so no earlier case's
    // setting clamps or formats this one.
    spin->SetValueType(TTeSpinValueType::vtInteger);
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    spin->SetValue(0);
    // The type and Decimal are applied before the limits, and the value last, so the value is
    // clamped and written under this case's settings.
    spin->SetValueType(c.type);
    spin->SetDecimal(c.decimal);
    spin->SetMinValue(c.min);
    spin->SetMaxValue(c.max);
    spin->SetValue(c.value);
    EXPECT_EQ(spin->Text(), c.text);
    // Value reads back what the text holds, so an integer set from 2.5 reads 2.
    EXPECT_EQ(spin->Value(), c.read);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SpinEditTest, TypingAndStepping) {
  struct TCase {
    const char* name;
    char16_t sep;
    TTeSpinValueType type;
    double min, max;
    bool editorEnabled;
    std::u16string start;
    std::vector<WORD> keys;
    std::u16string text;
    int beeps;
  };
  const auto vtI = TTeSpinValueType::vtInteger;
  const auto vtF = TTeSpinValueType::vtFloat;
  const auto vtH = TTeSpinValueType::vtHex;
  // Keys are sent as virtual keys without Shift, so typed 'A' shows as 'a' and 'G' beeps. With no
  // limits, Page Down takes 4 to -6. The separator keys are turned into the current separator, and
  // a second one is refused.
  const TCase cases[] = {
      {"hex takes A to F, not g", u'.', vtH, 0, 0, true, u"", {'A', 'G', '1'}, u"a1", 1},
      {"minus refused with MinValue 0", u'.', vtI, 0, 0, true, u"", {VK_OEM_MINUS, '7'}, u"7", 1},
      {"minus taken below 0", u'.', vtI, -10, 10, true, u"", {VK_OEM_MINUS, '7'}, u"-7", 0},
      {"a point becomes the comma", u',', vtF, 0, 0, true, u"", {'1', VK_OEM_PERIOD, '5'}, u"1,5", 0},
      {"a comma becomes the point", u'.', vtF, 0, 0, true, u"", {'1', VK_OEM_COMMA, '5'}, u"1.5", 0},
      {"one separator only", u'.', vtF, 0, 0, true, u"", {'1', VK_OEM_PERIOD, '2', VK_OEM_PERIOD}, u"1.2", 1},
      {"integers take no separator", u',', vtI, 0, 0, true, u"", {'1', VK_OEM_COMMA}, u"1", 1},
      {"Up steps", u'.', vtI, 0, 0, true, u"4", {VK_UP, VK_UP}, u"6", 0},
      {"Page Down steps by 10", u'.', vtI, 0, 0, true, u"4", {VK_NEXT}, u"-6", 0},
      {"Enter clamps", u'.', vtI, 0, 100, true, u"", {'2', '5', '0', VK_RETURN}, u"100", 0},
      {"editor disabled refuses typing", u'.', vtI, 0, 0, false, u"12", {'3', VK_BACK, VK_DELETE}, u"12", 2},
      {"editor disabled still steps", u'.', vtI, 0, 0, false, u"12", {VK_DOWN}, u"11", 0},
  };
  spin->SetFocus();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    separator = c.sep;
    spin->SetEditorEnabled(true);
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    spin->SetValueType(c.type);
    spin->SetMinValue(c.min);
    spin->SetMaxValue(c.max);
    spin->SetText(c.start);
    // The caret is put at the end of the start text, so typed keys append and arrow steps start
    // from its value.
    spin->SetSelection(static_cast<int>(c.start.size()), static_cast<int>(c.start.size()));
    // Editing stays on while the start text goes in and only then takes the case's setting.
    spin->SetEditorEnabled(c.editorEnabled);
    beeps = 0;
    Type(c.keys);
    EXPECT_EQ(spin->Text(), c.text);
    EXPECT_EQ(beeps, c.beeps);
  }
  spin->SetEditorEnabled(true);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SpinEditTest, ButtonsStepAndOnChangingMayRefuse) {
  TChangingLog log;
  spin->OnChanging = TTeSpinChangingEvent::Bind<&TChangingLog::Changing>(&log);
  // Setting the value by code asks OnChanging too, and the inner spin button's position follows
  // it.
  spin->SetValue(5);
  EXPECT_EQ(log.asked, 1);
  TTeSpinButton* buttons = spin->SpinButton();
  EXPECT_EQ(buttons->Position(), 5);
  buttons->UpButton()->Click();
  EXPECT_EQ(spin->Value(), 6);
  EXPECT_EQ(buttons->Position(), 6);
  log.allow = false;
  // The refused down step leaves both the value and the text at 6.
  buttons->DownButton()->Click();
  EXPECT_EQ(spin->Value(), 6);
  EXPECT_EQ(spin->Text(), u"6");
  // The spin button's own moves (its slider) set the value, and go back
  // when OnChanging refuses.
  log.allow = true;
  buttons->SetPosition(42);
  EXPECT_EQ(spin->Value(), 42);
  log.allow = false;
  // A refused slider move is reverted, so the spin button goes back to 42.
  buttons->SetPosition(50);
  EXPECT_EQ(spin->Value(), 42);
  EXPECT_EQ(buttons->Position(), 42);
  // The 32-bit spin position saturates where the value does not fit.
  log.allow = true;
  spin->SetValue(1e12);
  EXPECT_EQ(spin->Value(), 1e12);
  EXPECT_EQ(buttons->Position(), std::numeric_limits<std::int32_t>::max());
  // Switching the type writes the current value again the new way.
  spin->SetValue(255);
  // The current value is written again in hex, then as a float with two decimals.
  spin->SetValueType(TTeSpinValueType::vtHex);
  EXPECT_EQ(spin->Text(), u"FF");
  spin->SetValueType(TTeSpinValueType::vtFloat);
  EXPECT_EQ(spin->Text(), u"255.00");
  spin->SetIncrement(0.25);
  // A fractional increment cannot stand for integers, so switching to integers resets 0.25 to 1.
  spin->SetValueType(TTeSpinValueType::vtInteger);
  EXPECT_EQ(spin->Increment(), 1);
  EXPECT_EQ(spin->Text(), u"255");
  spin->SetValue(1e12);
  spin->SetReadOnly(true);
  beeps = 0;
  // Read-only refuses the step with a beep and keeps the value.
  buttons->UpButton()->Click();
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(spin->Value(), 1e12);
  EXPECT_TRUE(errors.messages.empty());
}

// Records the spin's value at the moment the default button's OnClick runs.
struct TDefaultLog {
  TTeSpinEdit* spin = nullptr;
  double seen = -1;
  void Clicked(TObject*) { seen = spin->Value(); }
};

TEST_F(SpinEditTest, EnterClampsBeforeTheDefaultButtonSeesIt) {
  auto* ok = new TButton(&host);
  ok->SetParent(&host);
  ok->SetBounds(200, 10, 75, 25);
  ok->SetDefault(true);
  TDefaultLog log{spin};
  ok->OnClick = TNotifyEvent::Bind<&TDefaultLog::Clicked>(&log);
  spin->SetMinValue(0);
  spin->SetMaxValue(100);
  spin->SetFocus();
  // Selecting all makes the typed digits replace the "0" already shown.
  spin->SelectAll();
  Type({'2', '5', '0', VK_RETURN});
  // The spin clamps 250 to 100 on Enter before the form's default button handles it, so the click
  // sees 100 and never 250.
  EXPECT_EQ(log.seen, 100);
  EXPECT_EQ(spin->Text(), u"100");
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SpinEditTest, WhatADescriptionKeeps) {
  // Registers the class so the text description can name TTeSpinEdit when it is read back.
  RegisterSpinEditClasses();
  TTeSpinEdit fresh(nullptr);
  fresh.SetName("Spin");
  EXPECT_EQ(fresh.Text(), u"0");
  fresh.SetValueType(TTeSpinValueType::vtFloat);
  fresh.SetDecimal(3);
  fresh.SetValue(2.5);
  fresh.SetEnabledSlider(true);
  fresh.SetButtonHint("More or less");
  // The settings are written to text and read into a second spin edit of the same name, which must
  // get each one back.
  const std::string text = WriteTextDescription(WriteComponent(fresh));
  TTeSpinEdit copy(nullptr);
  copy.SetName("Spin");
  ReadComponent(ReadTextDescription(text), copy);
  EXPECT_EQ(copy.Value(), 2.5) << text;
  EXPECT_EQ(copy.Decimal(), 3);
  EXPECT_TRUE(copy.EnabledSlider()) << text;
  EXPECT_EQ(copy.ButtonHint(), "More or less");

  struct TBad {
    const char* name;
    std::string body;
  };
  // Each description holds only one bad property: a ButtonData with too few items, with items of
  // the wrong kinds, or with a negative width, or a Value too large for a double.
  const TBad bad[] = {
      {"short ButtonData", "  ButtonData = (False 0 'a')\n"},
      {"ButtonData of wrong kinds", "  ButtonData = (0 False 'a' 'b' False False 19)\n"},
      {"negative ButtonData width", "  ButtonData = (False 0 'a' 'b' False False -4)\n"},
      {"a value beyond any double", "  Value = 1e4000\n"},
  };
  for (const TBad& b : bad) {
    SCOPED_TRACE(b.name);
    TTeSpinEdit target(nullptr);
    target.SetName("Spin");
    const std::string description = "object Spin: TTeSpinEdit\n" + b.body + "end\n";
    // Every case must fail with EReadError rather than be accepted in part.
    EXPECT_THROW(ReadComponent(ReadTextDescription(description), target), EReadError);
    // After the failed read the target still has its defaults, value 0 and no hint.
    EXPECT_EQ(target.Value(), 0);
    EXPECT_EQ(target.ButtonHint(), "");
  }
}

}  // namespace
}  // namespace kestrune
