/*
 * Implements TStrings, a list of lines each paired with a std::any object. Its general algorithms
 * (moving, name=value access, text and stream input and output, persistence) use only the virtual
 * accessors and Insert, Delete and Clear. TStringList stores items in a vector and can keep them
 * sorted under a duplicate policy. It calls OnChanging before and OnChange after each change
 * unless an update is open. BeginUpdate and EndUpdate nest through a counter, and only the
 * outermost pair reaches SetUpdateState. Methods that make several changes hold a TStringsUpdate
 * while they work. CompareStrings applies the case rule to searching, sorting and name lookup
 * alike.
 */
#include "framework/core/StringList.h"

#include <algorithm>
#include <numeric>

#include "framework/core/ClassInfo.h"
#include "framework/core/Filer.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {
std::string_view NamePart(std::string_view line) {
  // A line without "=" has an empty name, and so does "=x". IndexOfName tells these two apart by
  // checking for "=" itself.
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view{} : line.substr(0, eq);
}
}  // namespace

// ---------------------------------------------------------------------------
// TStrings

void TStrings::CheckIndex(int index, int count) const {
  // Callers that insert pass Count() + 1, so the position just past the end is accepted.
  if (index < 0 || index >= count) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TStrings::AddObject(const std::string& s, std::any object) {
  // TStringList overrides AddObject, so a sorted list may place the line elsewhere than Count().
  const int index = Count();
  InsertObject(index, s, std::move(object));
  return index;
}

void TStrings::InsertObject(int index, const std::string& s, std::any object) {
  // The insert and the object assignment share one update, so listeners see a single change.
  TStringsUpdate update(*this);
  Insert(index, s);
  SetObjects(index, std::move(object));
}

void TStrings::AddStrings(const TStrings& other) {
  TStringsUpdate update(*this);
  for (int i = 0; i < other.Count(); ++i) AddObject(other.Strings(i), other.Objects(i));
}

KESTRUNE_IMPLEMENT_CLASS(TStrings)
KESTRUNE_IMPLEMENT_CLASS(TStringList)

void TStrings::Assign(const TPersistent& source) {
  // Sources that are not string lists go to the base class.
  const auto* other = dynamic_cast<const TStrings*>(&source);
  if (!other) {
    inherited::Assign(source);
    return;
  }
  // Without this check, Clear would empty the list before copying from it, leaving nothing.
  if (other == this) return;
  TStringsUpdate update(*this);
  Clear();
  AddStrings(*other);
}

void TStrings::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Strings",
      [this](TReaderValue& value) {
        // Read every line first: a malformed list leaves the old lines.
        std::vector<std::string> lines;
        // ReplaceLines restores the old lines if the list refuses a new one.
        for (int i = 0; i < value.ListCount(); ++i) lines.push_back(value.ListItem(i).ReadString());
        ReplaceLines(std::move(lines));
      },
      [this](TWriterValue& value) {
        value.BeginList();
        for (int i = 0; i < Count(); ++i) value.AddListItem().WriteString(Strings(i));
      },
      Count() > 0);
}

bool TStrings::Equals(const TStrings& other) const {
  // Compares only the text, byte for byte, whatever the case setting; objects are ignored.
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != other.Strings(i)) return false;
  return true;
}

void TStrings::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  TStringsUpdate update(*this);
  // The first line and object are copied before they are overwritten. The object is held by value
  // because Objects returns a reference into the list.
  const std::string s1 = Strings(index1);
  const std::any o1 = Objects(index1);
  SetStrings(index1, Strings(index2));
  SetObjects(index1, Objects(index2));
  SetStrings(index2, s1);
  SetObjects(index2, o1);
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, Count());
  CheckIndex(newIndex, Count());
  TStringsUpdate update(*this);
  // Insert the copy first: if the list refuses it, the line is still there.
  const int insertAt = newIndex > curIndex ? newIndex + 1 : newIndex;
  const int removeAt = newIndex > curIndex ? curIndex : curIndex + 1;
  InsertObject(insertAt, Strings(curIndex), Objects(curIndex));
  Delete(removeAt);
}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? CompareStr(a, b) : CompareText(a, b);
}

// A linear scan that returns the first match under the list's case rule.
int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  // Every line, the last included, is followed by CR LF. An empty list gives "", and "a" gives
  // "a\r\n". SetText reads this back to the same lines, since a final line end adds no empty line.
  for (int i = 0; i < Count(); ++i) text.append(Strings(i)).append("\r\n");
  return text;
}

void TStrings::AddLines(std::vector<std::string> lines) {
  for (const std::string& line : lines) Add(line);
}

void TStrings::ReplaceLines(std::vector<std::string> lines) {
  TStringsUpdate update(*this);
  // A list that refuses a line (a sorted list without duplicates) gets its
  // old lines back, so bad input never leaves it half filled.
  std::vector<std::pair<std::string, std::any>> old;
  old.reserve(static_cast<std::size_t>(Count()));
  // The old lines and their objects are snapshotted before Clear, so they can be put back.
  for (int i = 0; i < Count(); ++i) old.emplace_back(Strings(i), Objects(i));
  try {
    Clear();
    AddLines(std::move(lines));
  } catch (const EStringListError&) {
    Clear();
    for (auto& [line, object] : old) AddObject(line, std::move(object));
    throw;
  }
}

void TStrings::SetText(std::string_view text) {
  std::vector<std::string> lines;
  // Lines split at CR LF, LF or CR, so files from any platform load alike.
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  ReplaceLines(std::move(lines));
}

std::string TStrings::Names(int index) const { return std::string(NamePart(Strings(index))); }

std::string TStrings::ValueFromIndex(int index) const {
  const std::string& line = Strings(index);
  const std::size_t eq = line.find('=');
  // The value runs from the first "=", so "a=b=c" gives "b=c".
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = Strings(i);
    // The "=" test keeps a line such as "abc" from matching the empty name.
    if (line.find('=') != std::string::npos && CompareStrings(NamePart(line), name) == 0) return i;
  }
  return -1;
}

std::string TStrings::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
  const int index = IndexOfName(name);
  // An empty value removes the pair, so "name=" is never stored by this method.
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  // A case-insensitive match is replaced by the caller's spelling of the name.
  std::string line = std::string(name) + "=" + std::string(value);
  if (index < 0) {
    Add(line);
  } else {
    SetStrings(index, line);
  }
}

void TStrings::LoadFromStream(TStream& stream) {
  std::string text;
  char chunk[16 * 1024];
  while (const std::size_t n = stream.Read(chunk, sizeof chunk)) text.append(chunk, n);
  SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const {
  const std::string text = Text();
  stream.WriteBuffer(text.data(), text.size());
}

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  TFileStream file(fileName, TFileMode::fmCreate);
  SaveToStream(file);
}

void TStrings::BeginUpdate() {
  // Only the first BeginUpdate reports.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching begin is ignored, so the counter cannot wrap.
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) SetUpdateState(false);
}

// ---------------------------------------------------------------------------
// TStringList

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)].String;
}

void TStringList::SetStrings(int index, const std::string& s) {
  CheckIndex(index, Count());
  // In a sorted list, the line is deleted and added again, so it lands at its sorted place with
  // its object kept.
  if (sorted_) {
    // Refuse before anything changes, so the old line is not lost.
    if (duplicates_ == TDuplicates::dupError && HasEqualBesides(s, index))
      throw EStringListError("String list does not allow duplicates");
    // The delete and the re-add count as one change for listeners.
    TStringsUpdate update(*this);
    // The object is moved out first, because Delete destroys the item.
    std::any object = std::move(items_[static_cast<std::size_t>(index)].Object);
    Delete(index);
    AddObject(s, std::move(object));
    return;
  }
  Changing();
  items_[static_cast<std::size_t>(index)].String = s;
  Changed();
}

const std::any& TStringList::Objects(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)].Object;
}

void TStringList::SetObjects(int index, std::any object) {
  CheckIndex(index, Count());
  Changing();
  items_[static_cast<std::size_t>(index)].Object = std::move(object);
  Changed();
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, {}); }

void TStringList::InsertObject(int index, const std::string& s, std::any object) {
  // A sorted list chooses positions itself, so positional inserts go through Add instead.
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  CheckIndex(index, Count() + 1);
  InsertItem(index, s, std::move(object));
}

// Performs no sort or duplicate check; each caller must already have chosen a position that keeps
// the list's order.
void TStringList::InsertItem(int index, const std::string& s, std::any object) {
  Changing();
  items_.insert(items_.begin() + index, TStringItem{s, std::move(object)});
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list sends no notifications.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

int TStringList::AddObject(const std::string& s, std::any object) {
  int index = Count();
  // Find returns the lower-bound position even on a miss. Under dupAccept, a duplicate goes before
  // the lines equal to it.
  if (sorted_ && Find(s, index)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError) throw EStringListError("String list does not allow duplicates");
  }
  InsertItem(index, s, std::move(object));
  return index;
}

void TStringList::AddLines(std::vector<std::string> lines) {
  // The bulk path serves only an empty sorted list. Otherwise lines are added one by one through
  // Add.
  if (!sorted_ || !items_.empty()) return TStrings::AddLines(std::move(lines));
  std::vector<std::size_t> order(lines.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int c = CompareStrings(lines[a], lines[b]);
    // Ties go by original position, so equal lines keep the order they were given in.
    return c < 0 || (c == 0 && a < b);
  });
  // Runs of equal lines, in the order they were given. Added one by one, the
  // first of a run would stay alone (dupIgnore), a second would be refused
  // (dupError), or each would go before those equal to it (dupAccept).
  std::vector<std::size_t> kept;
  kept.reserve(order.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && CompareStrings(lines[order[first]], lines[order[end]]) == 0) ++end;
    if (end - first > 1 && duplicates_ == TDuplicates::dupError) {
      throw EStringListError("String list does not allow duplicates");
    }
    if (duplicates_ == TDuplicates::dupAccept) {
      // Under dupAccept, a run is stored in reverse. Case-insensitive "b", "a", "B" sort to the
      // runs a and b, B, and are stored as a, B, b, as Add would store them one at a time.
      kept.insert(kept.end(), order.rbegin() + static_cast<std::ptrdiff_t>(order.size() - end),
                  order.rbegin() + static_cast<std::ptrdiff_t>(order.size() - first));
    } else {
      // Under dupIgnore, only the first line given of each run is kept.
      kept.push_back(order[first]);
    }
    first = end;
  }
  // The lines are kept already in final order, so each one is appended at the end.
  for (std::size_t i : kept) InsertItem(Count(), std::move(lines[i]), {});
}

void TStringList::Exchange(int index1, int index2) {
  // Swapping would break the order of a sorted list.
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  Changing();
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
  Changed();
}

int TStringList::IndexOf(std::string_view s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  // A binary search, meaningful only while items_ is ordered by the current comparison.
  const auto first = std::lower_bound(items_.begin(), items_.end(), s, [this](const TStringItem& item, std::string_view key) {
    return CompareStrings(item.String, key) < 0;
  });
  index = static_cast<int>(first - items_.begin());
  return first != items_.end() && CompareStrings(first->String, s) == 0;
}

bool TStringList::HasEqualBesides(std::string_view s, int index) const {
  int first = 0;
  if (!Find(s, first)) return false;
  if (first != index) return true;
  // Equal lines sit together, so if the first equal line is the one at index, only its neighbour
  // can be another.
  return first + 1 < Count() && CompareStrings(items_[static_cast<std::size_t>(first) + 1].String, s) == 0;
}

void TStringList::SetSorted(bool value) {
  // The items are sorted before the flag is set, so Find never runs on unsorted items. Clearing
  // the flag keeps the current order.
  if (value && !sorted_) Sort();
  sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (value == CaseSensitive()) return;
  TStrings::SetCaseSensitive(value);
  // The order depends on the case rule, so a sorted list is sorted again under the new rule.
  if (sorted_) Sort();
}

void TStringList::Sort() {
  Changing();
  // Equal lines keep their current relative order.
  std::stable_sort(items_.begin(), items_.end(), [this](const TStringItem& a, const TStringItem& b) {
    return CompareStrings(a.String, b.String) < 0;
  });
  Changed();
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  // A sorted list keeps its own order, so a custom order is not applied to it.
  if (sorted_ || items_.size() < 2) return;
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  // Indices are sorted while items_ stays untouched, so compare can read items by their original
  // index.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
  std::vector<TStringItem> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(std::move(items_[static_cast<std::size_t>(i)]));
  Changing();
  items_ = std::move(sorted);
  Changed();
}

void TStringList::SetUpdateState(bool updating) {
  // Only the outermost update reports, once before and once after.
  if (updating) {
    OnChanging(this);
  } else {
    OnChange(this);
  }
}

void TStringList::Changing() {
  // While an update is open, single changes stay silent; SetUpdateState reports the batch instead.
  if (UpdateCount() == 0) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}

}  // namespace kestrune
