/*
 * Keeps a notebook's ordered page pointers, its active index and a caption list in step. A TPage
 * joins or leaves through SetNotebook, which reparents it and calls InsertPage or RemovePage, and
 * those two keep pageIndex_ on an existing page and show only that page. TNotebookPages is the
 * TStrings face of the pages: it turns line edits into page creation, renaming, moving and
 * freeing. While the notebook is loading, the list edits a copy of the captions instead, and
 * Loaded applies that copy once the child pages have been read, then settles the index and shows
 * one page.
 */
#include "framework/win/Notebook.h"

#include <algorithm>
#include <any>
#include <deque>
#include <optional>
#include <utility>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TPage)
KESTRUNE_IMPLEMENT_CLASS(TNotebook)

// ---- TPage

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
  // Pages accept child controls, start hidden and fill the notebook; ShowActivePage makes only the
  // active one visible.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetVisible(false);
  SetAlign(TAlign::alClient);
}

TPage::~TPage() { BeginDestruction(); }

void TPage::BeforeDestruction() {
  SetNotebook(nullptr);
  inherited::BeforeDestruction();
}

void TPage::SetNotebook(TNotebook* value) {
  if (value == notebook_) return;
  // The page leaves the old notebook first so that notebook's active index is corrected, then it
  // is reparented, then it joins the end of the new notebook's list.
  if (notebook_) notebook_->RemovePage(*this);
  SetParent(value);
  if (value) value->InsertPage(*this);
}

void TPage::SetParentComponent(TComponent* parent) {
  // Any other parent component takes the base path, which reparents without listing the page.
  if (auto* notebook = dynamic_cast<TNotebook*>(parent)) {
    SetNotebook(notebook);
  } else {
    inherited::SetParentComponent(parent);
  }
}

// ---- the page list

class TNotebookPages final : public TStrings {
public:
  explicit TNotebookPages(TNotebook& notebook) : notebook_(notebook) {}

  // Once Waiting() has made the pending copy, count and lines come from it rather than from the
  // pages.
  int Count() const override { return pending_ ? static_cast<int>(pending_->size()) : notebook_.PageCount(); }
  const std::string& Strings(int index) const override {
    CheckIndex(index, Count());
    if (pending_) return (*pending_)[static_cast<std::size_t>(index)];
    // A caption is made on request: each line keeps its own copy, which
    // stays where it is while other lines are asked for.
    const auto line = static_cast<std::size_t>(index);
    // A deque grows at its end without moving earlier strings, so references already returned stay
    // valid; asking for the same line again overwrites its string.
    if (shown_.size() <= line) shown_.resize(line + 1);
    shown_[line] = notebook_.Page(index)->Caption();
    return shown_[line];
  }
  void SetStrings(int index, const std::string& s) override {
    CheckIndex(index, Count());
    // On the first edit during loading, Waiting() copies the current captions into pending_, and
    // that edit and later ones change only the copy.
    if (Waiting()) {
      (*pending_)[static_cast<std::size_t>(index)] = s;
    } else {
      notebook_.Page(index)->SetCaption(s);
    }
  }
  // Pages carry no objects of their own.
  const std::any& Objects(int index) const override {
    CheckIndex(index, Count());
    static const std::any none;
    return none;
  }
  void SetObjects(int index, std::any) override { CheckIndex(index, Count()); }
  void Insert(int index, const std::string& s) override {
    // Index may equal Count(), which appends.
    CheckIndex(index, Count() + 1);
    if (Waiting()) {
      pending_->insert(pending_->begin() + index, s);
      return;
    }
    // The new page first joins at the end, then MovePage puts it at index; for example, inserting
    // at 0 with three pages moves it from 3 to 0, and an active index 1 becomes 2 so the same page
    // stays active.
    TPage* page = notebook_.CreatePage();
    page->SetCaption(s);
    page->SetNotebook(&notebook_);
    notebook_.MovePage(*page, index);
  }
  void Delete(int index) override {
    CheckIndex(index, Count());
    if (Waiting()) {
      pending_->erase(pending_->begin() + index);
    } else {
      delete notebook_.Page(index);
    }
  }
  void Clear() override {
    if (Waiting()) {
      pending_->clear();
    } else {
      // Outside loading, clearing frees every page through SetPages with an empty list.
      notebook_.SetPages({});
    }
  }
  TPersistent* GetOwner() const override { return &notebook_; }

  // The captions read while loading, handed over once; none otherwise.
  std::optional<std::vector<std::string>> TakePending() { return std::exchange(pending_, std::nullopt); }

private:
  // While the notebook is read, edits collect here: its pages come later.
  bool Waiting() {
    // The copy holds whatever pages exist when the first edit arrives; TakePending later empties
    // pending_ again.
    if (!pending_ && notebook_.ComponentState().Contains(TComponentState::csLoading)) {
      pending_ = notebook_.PageCaptions();
    }
    return pending_.has_value();
  }

  TNotebook& notebook_;
  std::optional<std::vector<std::string>> pending_;
  mutable std::deque<std::string> shown_;
};

// ---- TNotebook

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner), pageList_(std::make_unique<TNotebookPages>(*this)) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetBounds(0, 0, 150, 150);
}

TNotebook::~TNotebook() {
  // Pages still listed are told they have no notebook, so a page freed later finds notebook_ null
  // in SetNotebook and does not call back into this destroyed notebook.
  for (TPage* page : pages_) page->notebook_ = nullptr;
  pages_.clear();
}

void TNotebook::DescribeProperties(TPropertyList& list) {
  // The cast picks the const overload of the overloaded Pages getter.
  list.Object("Pages", static_cast<const TStrings& (TNotebook::*)() const>(&TNotebook::Pages));
  list.Int("PageIndex", &TNotebook::PageIndex, &TNotebook::SetPageIndex).Default(-1);
  list.Event("OnPageChanged", &TNotebook::OnPageChanged);
}

std::vector<std::string> TNotebook::PageCaptions() const {
  std::vector<std::string> captions;
  for (TPage* page : pages_) captions.push_back(page->Caption());
  return captions;
}

TPage* TNotebook::CreatePage() { return new TPage(this); }

void TNotebook::SetPages(const std::vector<std::string>& captions) {
  while (PageCount() > static_cast<int>(captions.size())) delete pages_.back();
  while (PageCount() < static_cast<int>(captions.size())) CreatePage()->SetNotebook(this);
  for (std::size_t i = 0; i < captions.size(); ++i) pages_[i]->SetCaption(captions[i]);
}

TPage* TNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)];
}

void TNotebook::SetPageIndex(int value) {
  // While loading, no check is made and no event fires; Loaded later turns an index with no page
  // into 0 or -1.
  if (ComponentState().Contains(TComponentState::csLoading)) {
    pageIndex_ = value;  // the pages are read after the notebook's properties
    return;
  }
  // Setting the current index again, or an index with no page, does nothing and fires no event;
  // OnPageChanged fires only after the new page is shown.
  if (value == pageIndex_ || !Page(value)) return;
  pageIndex_ = value;
  ShowActivePage();
  OnPageChanged(this);
}

std::string TNotebook::ActivePage() const {
  TPage* page = Page(pageIndex_);
  return page ? page->Caption() : std::string();
}

void TNotebook::SetActivePage(const std::string& caption) {
  auto it = std::find_if(pages_.begin(), pages_.end(), [&](TPage* page) { return SameText(page->Caption(), caption); });
  if (it != pages_.end()) SetPageIndex(static_cast<int>(it - pages_.begin()));
}

void TNotebook::ShowActivePage() {
  TPage* active = Page(pageIndex_);
  if (active) active->SetVisible(true);
  for (TPage* page : pages_) {
    if (page != active) page->SetVisible(false);
  }
}

void TNotebook::InsertPage(TPage& page) {
  pages_.push_back(&page);
  page.notebook_ = this;
  // Outside loading, the first page added becomes active; while loading, the index read from the
  // description is kept for Loaded.
  if (pageIndex_ < 0 && !ComponentState().Contains(TComponentState::csLoading)) {
    pageIndex_ = 0;
    ShowActivePage();
  }
}

void TNotebook::MovePage(TPage& page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  // The active page is remembered by pointer so its new index can be found after the move; an
  // index past the end is clamped so the page is appended.
  TPage* active = Page(pageIndex_);
  pages_.erase(it);
  index = std::clamp(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, &page);
  if (active) pageIndex_ = static_cast<int>(std::find(pages_.begin(), pages_.end(), active) - pages_.begin());
}

void TNotebook::RemovePage(TPage& page) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  page.notebook_ = nullptr;
  // While the notebook itself is being destroyed, no new active page is chosen.
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  // The page after the removed active page (or the last one) takes its place.
  if (index < pageIndex_) --pageIndex_;
  pageIndex_ = std::min(pageIndex_, PageCount() - 1);
  ShowActivePage();
}

void TNotebook::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TPage* page : pages_) {
    // Pages owned by any other component are left out.
    if (page->Owner() == root || page->Owner() == this) proc(page);
  }
}

void TNotebook::Loaded() {
  inherited::Loaded();
  // Captions edited during loading now resize and rename the pages just read, before the index is
  // checked against them.
  if (auto captions = static_cast<TNotebookPages&>(*pageList_).TakePending()) SetPages(*captions);
  if (!Page(pageIndex_)) pageIndex_ = pages_.empty() ? -1 : 0;
  ShowActivePage();
}

}  // namespace kestrune
