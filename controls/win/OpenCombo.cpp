/*
 * Holds one process-wide record of a combo box and its close routine; each recording replaces the
 * last, and clearing empties it only when the combo matches.
 */
#include "controls/win/OpenCombo.h"

#include <utility>

namespace kestrune {

namespace {

struct TOpenComboRecord {
  TObject* Combo = nullptr;
  std::function<void()> Close;
};

TOpenComboRecord& Record() {
  static TOpenComboRecord record;
  return record;
}

}  // namespace

void RecordOpenCombo(TObject* combo, std::function<void()> close) { Record() = {combo, std::move(close)}; }

void ClearOpenCombo(const TObject* combo) {
  if (Record().Combo == combo) Record() = {};
}

TObject* OpenCombo() { return Record().Combo; }

void CloseOpenCombo() {
  // The record is emptied before Close runs, so Close may record anew.
  TOpenComboRecord taken = std::exchange(Record(), {});
  if (taken.Close) taken.Close();
}

}  // namespace kestrune
