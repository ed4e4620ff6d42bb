/*
 * Before each test the fixture installs a test theme built without arguments. Open then reads a
 * form from a generated description, finds the component named TeForm1, routes its close requests
 * into a log, and shows the form in front with pending messages handled. Class registration runs
 * once per suite, ahead of any reading. The helpers take points from the window's top-left corner
 * and turn them into screen points for hit tests. TearDown ends any open menu, releases the left
 * button and removes the theme.
 */
#pragma once
// The fixture of the frame tests: a real form read from a description with
// the launcher's frame settings, under a test theme of known margins and
// places, shown and made the foreground window.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune {

using testing::TFrameTestMargins;
using testing::TFrameTestTheme;

// The client size the opened form keeps; the tests compare GetClientRect against these.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 240;

using testing::TCloseLog;

class FormFrameTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterFormSkinClasses();
  }

  void Open(const std::string& skinClass = "TTeForm", const std::string& borderStyle = "kbsDialog",
            const std::string& extra = "") {
    std::string text = testing::FrameFormDescription(skinClass, borderStyle, extra);
    TReadOnlyMemoryStream stream(text.data(), text.size());
    ReadForm(form, stream);
    skin = dynamic_cast<TTeDefaultForm*>(form.FindComponent("TeForm1"));
    ASSERT_NE(skin, nullptr);
    // Every close request from the frame is counted in closes, which the tests then check.
    skin->OnClose = TTeFormActionEvent::Bind<&TCloseLog::OnClose>(&closes);
    form.Show();
    ::SetForegroundWindow(form.Handle());
    testing::Flush(form.Handle());
  }

  void SetUp() override { SetCurrentTheme(std::make_unique<TFrameTestTheme>()); }
  void TearDown() override {
    // A menu or a held button left behind by a failed test would otherwise catch the next test's
    // input.
    if (HWND menu = ::FindWindowA("#32768", nullptr); menu && ::IsWindowVisible(menu)) ::EndMenu();
    testing::MouseButton(true, false);
    RemoveCurrentTheme();
  }

  RECT WindowRect() const {
    RECT r{};
    ::GetWindowRect(form.HandleIfAllocated(), &r);
    return r;
  }
  TPoint ScreenOf(TPoint windowPoint) const {
    RECT r = WindowRect();
    return {r.left + windowPoint.X, r.top + windowPoint.Y};
  }
  LRESULT HitAt(TPoint windowPoint) const {
    TPoint s = ScreenOf(windowPoint);
    return ::SendMessageW(form.HandleIfAllocated(), WM_NCHITTEST, 0, MAKELPARAM(s.X, s.Y));
  }
  // Rebuilds the theme from the fixture's margins and the button set for the component's current
  // style, icons and state, so the rectangle follows later changes of these.
  TRect ThemeButton(TteWindowButton button) const {
    RECT r = WindowRect();
    TteWindowButtons shown = FrameButtonSet(skin->BorderStyle(), skin->BorderIcons(), skin->WindowState());
    return TFrameTestTheme(margins).ButtonRect(r.right - r.left, r.bottom - r.top, shown, button);
  }
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  // Pumps messages until done holds or five seconds pass; returns false on the timeout.
  bool Pump(const std::function<bool()>& done) { return testing::PumpUntil(done, std::chrono::seconds(5)); }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeDefaultForm* skin = nullptr;
  TCloseLog closes;
  TFrameTestMargins margins;
};

}  // namespace kestrune
