#include "framework/win/Notebook.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TPage)
KESTRUNE_IMPLEMENT_CLASS(TNotebook)

// ---- TPage

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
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
  if (notebook_) notebook_->RemovePage(*this);
  SetParent(value);
  if (value) value->InsertPage(*this);
}

void TPage::SetParentComponent(TComponent* parent) {
  if (auto* notebook = dynamic_cast<TNotebook*>(parent)) {
    SetNotebook(notebook);
  } else {
    inherited::SetParentComponent(parent);
  }
}

// ---- TNotebook

TNotebook::TNotebook(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetBounds(0, 0, 150, 150);
}

TNotebook::~TNotebook() {
  for (TPage* page : pages_) page->notebook_ = nullptr;
  pages_.clear();
}

void TNotebook::DescribeProperties(TPropertyList& list) {
  list.Int("PageIndex", &TNotebook::PageIndex, &TNotebook::SetPageIndex).Default(-1);
  list.Event("OnPageChanged", &TNotebook::OnPageChanged);
}

std::vector<std::string> TNotebook::Pages() const {
  std::vector<std::string> captions;
  for (TPage* page : pages_) captions.push_back(page->Caption());
  return captions;
}

void TNotebook::SetPages(const std::vector<std::string>& captions) {
  while (PageCount() > static_cast<int>(captions.size())) delete pages_.back();
  while (PageCount() < static_cast<int>(captions.size())) (new TPage(this))->SetNotebook(this);
  for (std::size_t i = 0; i < captions.size(); ++i) pages_[i]->SetCaption(captions[i]);
}

TPage* TNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(index)];
}

void TNotebook::SetPageIndex(int value) {
  if (ComponentState().Contains(TComponentState::csLoading)) {
    pageIndex_ = value;  // the pages are read after the notebook's properties
    return;
  }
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
  if (pageIndex_ < 0 && !ComponentState().Contains(TComponentState::csLoading)) {
    pageIndex_ = 0;
    ShowActivePage();
  }
}

void TNotebook::RemovePage(TPage& page) {
  auto it = std::find(pages_.begin(), pages_.end(), &page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  page.notebook_ = nullptr;
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  // The page after the removed active page (or the last one) takes its place.
  if (index < pageIndex_) --pageIndex_;
  pageIndex_ = std::min(pageIndex_, PageCount() - 1);
  ShowActivePage();
}

void TNotebook::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TPage* page : pages_) {
    if (page->Owner() == root || page->Owner() == this) proc(page);
  }
}

void TNotebook::Loaded() {
  inherited::Loaded();
  if (!Page(pageIndex_)) pageIndex_ = pages_.empty() ? -1 : 0;
  ShowActivePage();
}

}  // namespace kestrune
