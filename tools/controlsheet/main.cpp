// controlsheet: a form with a scroll bar, a list box, a status bar, a tab
// control and a splitter, saved as a PNG picture for each look: classic (no
// visual style, no library theme), the launcher's RevUdavi theme, and the
// platform's light visual style where the prefix has it.
//
//   controlsheet <folder>                  every look, each in a child process
//   controlsheet <folder> --look <name>    one look (classic, revudavi, light)
//
// Visual styles are chosen when a process starts, so each look is drawn by
// a fresh run of this program with the theme manager's settings for it.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "controls/win/TeListBox.h"
#include "controls/win/TeScrollBar.h"
#include "controls/win/TeSplitter.h"
#include "controls/win/TeStatusBar.h"
#include "controls/win/TeStatusPanel.h"
#include "controls/win/TeTabControl.h"
#include "engine/ThemeManager.h"
#include "framework/win/Form.h"
#include "resources/themes/RevUdavi/MakeCurrent.h"
#include "tests/support/PngFile.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/VisualStyleSettings.h"

using namespace kestrune;

namespace {

constexpr char kLightStyle[] = "C:\\windows\\resources\\themes\\light\\light.msstyles";

void Pump(int milliseconds) {
  const DWORD until = ::GetTickCount() + static_cast<DWORD>(milliseconds);
  MSG msg;
  while (static_cast<int>(until - ::GetTickCount()) > 0) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(10);
  }
}

// The sheet's form: a list box left of a splitter, tabs beside them, a
// horizontal scroll bar above a status bar with three panels.
std::unique_ptr<TForm> BuildForm(const std::string& look) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetCaption("Kestrune controls");
  // Read back from the screen: kept in front of and away from other windows
  // (tests and benchmarks share the display).
  form->SetFormStyle(TFormStyle::fsStayOnTop);
  form->SetBounds(::GetSystemMetrics(SM_CXSCREEN) - 480, ::GetSystemMetrics(SM_CYSCREEN) - 380, 460, 320);
  form->SetClientWidth(460);
  form->SetClientHeight(320);

  auto* status = new TTeStatusBar(form.get());
  status->SetParent(form.get());
  status->SetAlign(TAlign::alBottom);
  const std::u16string lookName(look.begin(), look.end());
  const std::u16string texts[] = {u"Ready", u"24 items", lookName};
  const int widths[] = {120, 100, 80};
  for (int i = 0; i < 3; ++i) {
    TTeStatusPanel* panel = status->Panels().Add();
    panel->SetText(texts[i]);
    panel->SetWidth(widths[i]);
  }

  auto* bar = new TTeScrollBar(form.get());
  bar->SetParent(form.get());
  bar->SetAlign(TAlign::alBottom);
  bar->SetMax(100);
  bar->SetPageSize(20);
  bar->SetPosition(30);
  bar->AdjustThickness();

  auto* list = new TTeListBox(form.get());
  list->SetParent(form.get());
  list->SetAlign(TAlign::alLeft);
  list->SetWidth(150);
  for (int i = 1; i <= 24; ++i) list->Items().Add("List item " + std::to_string(i));
  list->SetCurrent(2);

  auto* splitter = new TTeSplitter(form.get());
  splitter->SetParent(form.get());
  splitter->SetAlign(TAlign::alLeft);
  splitter->SetLeft(200);

  auto* tabs = new TTeTabControl(form.get());
  tabs->SetParent(form.get());
  tabs->SetAlign(TAlign::alClient);
  for (const char* caption : {"General", "Display", "Sound", "Advanced"}) tabs->Tabs().Add(caption);
  // Status bar and scroll bar stacked at the bottom, the status bar lowest.
  status->SetTop(1000);
  tabs->SetTabIndex(1);
  return form;
}

int DrawLook(const std::string& folder, const std::string& look) {
  std::unique_ptr<TForm> form = BuildForm(look);
  // The theme comes after the controls: its clients repaint when it arrives.
  // (Status panels added while a theme is current are not yet safe.)
  if (look == "revudavi" && !revudavi::MakeCurrentFromSource(KESTRUNE_SOURCE_DIR)) {
    std::fprintf(stderr, "controlsheet: the RevUdavi theme could not be built\n");
    return 1;
  }
  form->Show();
  Pump(600);
  ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump(300);
  const testing::TPixels pixels = testing::TPixels::Client(form->Handle());
  testing::TRgbPicture picture;
  picture.Width = pixels.Width();
  picture.Height = pixels.Height();
  picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * picture.Height);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) picture.Pixels.push_back(pixels.At(x, y));
  }
  const std::string file = folder + "\\controls-" + look + ".png";
  if (picture.Width <= 0 || picture.Height <= 0 || !testing::WritePng(file, picture)) {
    std::fprintf(stderr, "controlsheet: %s could not be written\n", file.c_str());
    return 1;
  }
  std::printf("%s\n", file.c_str());
  return 0;
}

// Runs this program for one look; true when it wrote its picture.
bool RunChild(const std::string& folder, const std::string& look) {
  char path[MAX_PATH];
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string command = std::string("\"") + path + "\" \"" + folder + "\" --look " + look;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  DWORD code = 1;
  if (::WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return code == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[2]) == "--look") return DrawLook(argv[1], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: controlsheet <folder> [--look classic|revudavi|light]\n");
    return 2;
  }
  const std::string folder = argv[1];
  ::CreateDirectoryA(folder.c_str(), nullptr);
  int written = 0;
  int failed = 0;
  {
    testing::TThemeManagerSettings settings;
    settings.Set("ThemeActive", "0");
    for (const char* look : {"classic", "revudavi"}) (RunChild(folder, look) ? written : failed) += 1;
  }
  if (::GetFileAttributesA(kLightStyle) != INVALID_FILE_ATTRIBUTES) {
    testing::TThemeManagerSettings settings;
    settings.SetLightStyleActive();
    (RunChild(folder, "light") ? written : failed) += 1;
  } else {
    std::printf("no light visual style in this prefix: left out\n");
  }
  std::printf("%d pictures written, %d failed\n", written, failed);
  return failed == 0 && written > 0 ? 0 : 1;
}
