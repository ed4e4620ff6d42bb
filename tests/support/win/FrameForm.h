#pragma once
// A small form with the frame component, set up as the launcher sets its
// frame, and a log of the close requests the frame hands to its handler.
#include <string>

namespace kestrune {
class TObject;
}

namespace kestrune::testing {

// Counts the close requests and refuses them unless told to let them pass.
struct TCloseLog {
  int asked = 0;
  bool allow = false;
  void OnClose(TObject*, bool& callDefault) {
    ++asked;
    callDefault = allow;
  }
};

// The description of a 320 x 240 client form "fSkinned" whose frame
// component TeForm1 is of SkinClass with BorderStyle; Extra is more of the
// component's properties, Siblings more components of the form.
inline std::string FrameFormDescription(const std::string& SkinClass, const std::string& BorderStyle,
                                        const std::string& Extra = "", const std::string& Siblings = "") {
  return "object fSkinned: TForm\n"
         "  Left = 120\n"
         "  Top = 90\n"
         "  Caption = 'Frame test'\n"
         "  ClientHeight = 240\n"
         "  ClientWidth = 320\n" +
         Siblings +
         "  object TeForm1: " + SkinClass +
         "\n"
         "    BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray]\n"
         "    BorderStyle = " +
         BorderStyle +
         "\n"
         "    Dragging.Sizeable = False\n"
         "    Gravitation.OwnedForm = False\n"
         "    SystemMenuLinkMerge = False\n"
         "    SystemMenuLinkMergeAtFirst = False\n"
         "    Performance = ksfpNoBuffer\n" +
         Extra +
         "  end\n"
         "end\n";
}

}  // namespace kestrune::testing
