// Bytes -> a skinned form's window states: any sequence of actions, system
// commands, application notices, stored states (raw message values) and
// answers of the form (events cancelling, vetoes, icons failing, any bounds).
// The notification icon exists exactly while the state is kwsTray, the form
// is hidden only then, and nothing overflows (the sanitizers watch).
#include <cstddef>
#include <cstdint>

#include "forms/FormStateMachine.h"
#include "forms/WindowGeometry.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

class TFuzzForm : public TFormStateHost {
public:
  explicit TFuzzForm(fuzz::TByteReader& in) : in_(in) {}
  bool icon = false;
  bool hidden = false;
  TRect bounds{100, 100, 860, 604};
  TRect workArea{0, 0, 1280, 1000};

  bool AllowAction(TFormAction) override { return (in_.Byte() & 7) != 0; }
  bool TrayVetoed() override { return (in_.Byte() & 15) == 0; }
  bool Execute(const TFormCommand& command) override {
    switch (command.Kind) {
      case TFormCommandKind::kfcAddTrayIcon:
        Require(!icon);
        if ((in_.Byte() & 7) == 0) return false;
        icon = true;
        break;
      case TFormCommandKind::kfcRemoveTrayIcon: icon = false; break;
      case TFormCommandKind::kfcHideApp:
      case TFormCommandKind::kfcHideForm: hidden = true; break;
      case TFormCommandKind::kfcShowApp:
      case TFormCommandKind::kfcShowForm: hidden = false; break;
      case TFormCommandKind::kfcSetBoundsLimited:
        bounds = LimitBounds(command.Rect, MinTrackSize(33, {}), MaxTrackSize(workArea, {}));
        break;
      case TFormCommandKind::kfcPostStoredState: Require(StoredStateValue(command.State) != 0); break;
      default: break;
    }
    return true;
  }
  TRect FormBounds() override { return bounds; }
  TRect WorkArea() override { return workArea; }
  TRect RollupRect() override { return kestrune::RollupRect(bounds, 33); }
  TRect MinimizedRect() override { return kestrune::MinimizedRect(workArea, 160, 33); }

private:
  fuzz::TByteReader& in_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TByteReader in(data, size);
  TFuzzForm form(in);
  TFormStateMachine machine(form);
  for (int steps = 0; in.More() && steps < 4096; ++steps) {
    const std::uint8_t op = in.Byte();
    switch (op % 18) {
      case 0: machine.DoMaximize(); break;
      case 1: machine.DoMinimize(); break;
      case 2: machine.DoRollup(); break;
      case 3: machine.DoMinimizeToTray(); break;
      case 4: machine.DoRestore(); break;
      case 5: machine.SysMinimize(); break;
      case 6: machine.SysRestore(); break;
      case 7: machine.ApplicationMinimized(); break;
      case 8: machine.ApplicationRestored(); break;
      case 9: machine.SetWindowState(static_cast<TTeWindowState>(in.Byte() % 5)); break;
      case 10: machine.SetStateWhileLoading(static_cast<TTeWindowState>(in.Byte() % 5)); break;
      case 11: machine.Loaded(); break;
      case 12: machine.ApplyStoredState(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(in.Int()))); break;
      case 13: form.bounds = in.Rect(); break;
      case 14: form.workArea = in.Rect(); break;
      case 15: {
        const std::uint8_t bits = in.Byte();
        // The application minimized with the form in the notification area
        // stays hidden however the flag turns later: keep it fixed there.
        const bool minimizeApplication = machine.State() == TTeWindowState::kwsTray
                                             ? machine.Flags().MinimizeApplication
                                             : (bits & 4) != 0;
        machine.Flags() = {(bits & 1) != 0, (bits & 2) != 0, minimizeApplication, (bits & 8) != 0, (bits & 16) != 0};
        break;
      }
      default: break;
    }
    const bool inTray = machine.State() == TTeWindowState::kwsTray;
    Require(form.icon == inTray);
    Require(form.hidden == inTray);
  }
  return 0;
}
