#pragma once
// TStrings: the abstract list of text lines with an object per line, the
// shape every lines-holding control and property shares; TStringList: the
// plain list in memory, optionally sorted.
//
// Comparison ignores ASCII case unless CaseSensitive is set. Each line may
// carry one object of any copyable type (std::any): a non-owning pointer
// such as TteBitmap*, or a shared_ptr when the list should keep it alive;
// ObjectAs<T>(i) reads it back typed.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Persistent.h"
#include "framework/core/Stream.h"

namespace kestrune {

// Index out of range, an insert into a sorted list, a refused duplicate.
class EStringListError : public Exception {
public:
  using Exception::Exception;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
  KESTRUNE_CLASS(TStrings, TPersistent)
public:
  TStrings() = default;

  // The storage a descendant provides.
  virtual int Count() const = 0;
  virtual const std::string& Strings(int index) const = 0;
  virtual void SetStrings(int index, const std::string& s) = 0;
  virtual const std::any& Objects(int index) const = 0;
  virtual void SetObjects(int index, std::any object) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // The object of a line as T, or T{} when it holds none or another type.
  template <typename T>
  T ObjectAs(int index) const {
    const T* value = std::any_cast<T>(&Objects(index));
    return value ? *value : T{};
  }

  // Appends (a sorted list puts it in order) and gives the line's index.
  int Add(const std::string& s) { return AddObject(s, {}); }
  virtual int AddObject(const std::string& s, std::any object);
  virtual void InsertObject(int index, const std::string& s, std::any object);
  void AddStrings(const TStrings& other);
  // From another TStrings: this list becomes a copy of its lines and objects.
  void Assign(const TPersistent& source) override;
  // Stored in descriptions as "Strings", a list of the lines.
  void DefineProperties(TFiler& filer) override;
  bool Equals(const TStrings& other) const;
  virtual void Exchange(int index1, int index2);
  // Fails (and changes nothing) where Insert would fail.
  virtual void Move(int curIndex, int newIndex);

  virtual int IndexOf(std::string_view s) const;

  bool CaseSensitive() const { return caseSensitive_; }
  virtual void SetCaseSensitive(bool value) { caseSensitive_ = value; }
  // Negative, zero or positive, by the list's case rule.
  int CompareStrings(std::string_view a, std::string_view b) const;

  // Every line followed by CR LF.
  std::string Text() const;
  // Lines end at CR LF, LF or CR; a final line end adds no empty line. When
  // the list refuses a line (EStringListError) it keeps its old lines.
  void SetText(std::string_view text);

  // name=value lines: the name is the text before the first "=", the value
  // the text after it; a line without "=" has neither.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view name) const;
  std::string Values(std::string_view name) const;
  // Sets the value of the first line with that name, or appends a line; an
  // empty value removes the line.
  void SetValues(std::string_view name, std::string_view value);

  // Reads the rest of the stream as text; the previous lines are replaced.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  // Nested; the list reports one change when the outermost update ends.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

protected:
  // Called with true when the first BeginUpdate starts, false when the
  // last EndUpdate ends.
  virtual void SetUpdateState(bool updating) { (void)updating; }
  void CheckIndex(int index, int count) const;
  // Clears the list and adds lines; if the list refuses a line, its old
  // lines come back and the error goes on.
  void ReplaceLines(std::vector<std::string> lines);
  // Adds the lines as Add would, one after the other.
  virtual void AddLines(std::vector<std::string> lines);

private:
  int updateCount_ = 0;
  bool caseSensitive_ = false;
};

// Holds a list in update for a scope, so it reports its change once and
// also when the work in between throws.
class TStringsUpdate {
public:
  explicit TStringsUpdate(TStrings& list) : list_(list) { list_.BeginUpdate(); }
  ~TStringsUpdate() { list_.EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
  TStrings& list_;
};

class TStringList : public TStrings {
  KESTRUNE_CLASS(TStringList, TStrings)
public:
  TStringList() = default;

  int Count() const override { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const override;
  // In a sorted list the changed line moves to its sorted place, with its
  // object (and may then be refused as a duplicate, like Add).
  void SetStrings(int index, const std::string& s) override;
  const std::any& Objects(int index) const override;
  void SetObjects(int index, std::any object) override;
  // Not allowed on a sorted list: use Add.
  void Insert(int index, const std::string& s) override;
  void InsertObject(int index, const std::string& s, std::any object) override;
  void Delete(int index) override;
  void Clear() override;
  // A duplicate refused by dupIgnore leaves the existing line and its
  // object alone and gives its index.
  int AddObject(const std::string& s, std::any object) override;
  // Not allowed on a sorted list (it would break the order Find relies on).
  void Exchange(int index1, int index2) override;
  int IndexOf(std::string_view s) const override;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  void SetCaseSensitive(bool value) override;
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }

  // In a sorted list: true when s is there; index is its first place, or the
  // place it would be inserted at.
  bool Find(std::string_view s, int& index) const;
  virtual void Sort();
  // Orders an unsorted list by compare(list, i, j) < 0 (a strict weak
  // order); a sorted list keeps its order.
  virtual void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

protected:
  // Every insertion ends here, so a descendant keeping per-line state
  // overrides this, Delete and Clear.
  virtual void InsertItem(int index, const std::string& s, std::any object);
  // Into an empty sorted list, one sort instead of a search and a move of the
  // later lines for every line.
  void AddLines(std::vector<std::string> lines) override;
  void SetUpdateState(bool updating) override;
  virtual void Changing();
  virtual void Changed();

private:
  struct TStringItem {
    std::string String;
    std::any Object;
  };
  bool HasEqualBesides(std::string_view s, int index) const;

  std::vector<TStringItem> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace kestrune
