#pragma once
// TNotebook: a stack of pages (TPage) without tabs; only the active page
// shows, filling the notebook. The program (or a tab set beside it) picks
// the page by index or by caption.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/win/CustomControl.h"

namespace kestrune {

class TNotebook;
class TNotebookPages;

class TPage : public TCustomControl {
  KESTRUNE_CLASS(TPage, TCustomControl)
public:
  explicit TPage(TComponent* owner);
  ~TPage() override;

  TNotebook* Notebook() const { return notebook_; }
  void SetNotebook(TNotebook* value);
  void SetParentComponent(TComponent* parent) override;

protected:
  // Leaves the notebook while whole, so another page takes its place.
  void BeforeDestruction() override;

private:
  friend class TNotebook;
  TNotebook* notebook_ = nullptr;
};

class TNotebook : public TCustomControl {
  KESTRUNE_CLASS(TNotebook, TCustomControl)
public:
  explicit TNotebook(TComponent* owner);
  ~TNotebook() override;

  static void DescribeProperties(TPropertyList& list);

  // The pages' captions, in order, as a list that edits the pages: a line
  // added or inserted makes a page (owned by the notebook), a line deleted
  // frees its page, a changed line renames it. Stored in descriptions as
  // "Pages.Strings", beside the pages stored as children; while a
  // description is read, the list waits until the pages inside have been
  // read and is then applied as SetPages applies it.
  TStrings& Pages() { return *pageList_; }
  const TStrings& Pages() const { return *pageList_; }
  // Makes one page per caption: pages beyond the list go, missing ones are
  // created (owned by the notebook), the others take the captions.
  void SetPages(const std::vector<std::string>& captions);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // nullptr outside 0 .. PageCount() - 1.
  TPage* Page(int index) const;
  // -1 without pages.
  int PageIndex() const { return pageIndex_; }
  // Out-of-range values are ignored.
  void SetPageIndex(int value);
  // The active page's caption ("" without pages); setting selects the first
  // page with that caption (compared without case), or nothing.
  std::string ActivePage() const;
  void SetActivePage(const std::string& caption);

  TNotifyEvent OnPageChanged;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  // Shows the page index read from a description, now that its pages exist.
  void Loaded() override;

protected:
  // A new page owned by the notebook, not yet in it.
  virtual TPage* CreatePage();

private:
  friend class TPage;
  friend class TNotebookPages;
  void InsertPage(TPage& page);
  std::vector<std::string> PageCaptions() const;
  // Moves page to index, the active page staying active.
  void MovePage(TPage& page, int index);
  void RemovePage(TPage& page);
  void ShowActivePage();

  std::vector<TPage*> pages_;
  int pageIndex_ = -1;
  std::unique_ptr<TStrings> pageList_;
};

}  // namespace kestrune
