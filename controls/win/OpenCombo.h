#pragma once
// The one combo box of the process whose list is open, and how to close it.
// A skinned frame closes it when its non-client area is pressed (the press
// never reaches the list's window, so the list would stay open). A combo
// box clears the record naming it when it closes or goes, so the record
// never outlives it.
#include <functional>

namespace kestrune {

class TObject;

void RecordOpenCombo(TObject* combo, std::function<void()> close);
// Only when the record names combo.
void ClearOpenCombo(const TObject* combo);
// The combo box recorded, or null.
TObject* OpenCombo();
// Runs the recorded close routine once; the record is cleared first, so a
// routine that frees the combo box or opens another list is safe.
void CloseOpenCombo();

}  // namespace kestrune
