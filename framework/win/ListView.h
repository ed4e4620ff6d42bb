#pragma once
// The platform's list view wrapped as a control: columns and items kept in
// the object (so they survive a new window) and mirrored into the window,
// the four view styles, and its header (the column captions in report view).
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Alignment.h"
#include "framework/core/Collection.h"
#include "framework/core/ListItemData.h"
#include "framework/core/Persistent.h"
#include "framework/core/Stream.h"
#include "framework/win/ImageList.h"
#include "framework/win/PlatformControl.h"

namespace kestrune {

class TCustomListView;
class TListItems;

enum class TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
const TEnumInfo& EnumTypeInfo(TViewStyle);

class TListColumn : public TCollectionItem {
  KESTRUNE_CLASS(TListColumn, TCollectionItem)
public:
  explicit TListColumn(TCollection* collection);

  static void DescribeProperties(TPropertyList& list);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  // Pixels; read back from the window, where the user may have dragged it.
  int Width() const;
  void SetWidth(int value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

  std::string DisplayName() const override;

private:
  friend class TCustomListView;
  TCustomListView* ListView() const;

  std::string caption_;
  int width_ = 50;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TListColumns : public TCollection {
  KESTRUNE_CLASS(TListColumns, TCollection)
public:
  explicit TListColumns(TPersistent* owner = nullptr);

  TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
  TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }

protected:
  void Update(TCollectionItem* item) override;
};

class TListItem {
public:
  TListItem(TListItems& owner) : owner_(&owner) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  // The texts of the second and later columns.
  const std::vector<std::string>& SubItems() const { return subItems_; }
  void SetSubItems(std::vector<std::string> value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);
  void* Data() const { return data_; }
  void SetData(void* value) { data_ = value; }
  int Index() const;
  bool Selected() const;
  void SetSelected(bool value);

private:
  friend class TListItems;
  void Changed();

  TListItems* owner_;
  std::string caption_;
  std::vector<std::string> subItems_;
  int imageIndex_ = -1;
  void* data_ = nullptr;
};

// Stored in descriptions as one binary value, "Items.Data" (ListItemData.h).
class TListItems : public TPersistent {
  KESTRUNE_CLASS(TListItems, TPersistent)
public:
  explicit TListItems(TCustomListView& owner) : owner_(owner) {}
  TListItems(const TListItems&) = delete;
  TListItems& operator=(const TListItems&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr outside 0 .. Count() - 1.
  TListItem* Item(int index) const;
  TListItem* Add();
  TListItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int IndexOf(const TListItem* item) const;
  void BeginUpdate();
  void EndUpdate();

  TPersistent* GetOwner() const override;
  void DefineProperties(TFiler& filer) override;

private:
  friend class TListItem;
  friend class TCustomListView;
  std::vector<TListItemData> StoredItems() const;
  // Replaces every item; a malformed block (EReadError) changes nothing.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;
  TCustomListView& owner_;
  std::vector<std::unique_ptr<TListItem>> items_;
};

class TCustomListView : public TPlatformControl {
  KESTRUNE_CLASS(TCustomListView, TPlatformControl)
public:
  explicit TCustomListView(TComponent* owner);
  ~TCustomListView() override;

  static void DescribeProperties(TPropertyList& list);

  TListColumns& Columns() { return columns_; }
  const TListColumns& Columns() const { return columns_; }
  TListItems& Items() { return items_; }
  const TListItems& Items() const { return items_; }
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle value);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool value);
  TCustomImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TCustomImageList* value);
  TCustomImageList* LargeImages() const { return largeImages_; }
  void SetLargeImages(TCustomImageList* value);

  // The first selected item, or nullptr; setting selects only that one.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int SelCount() const;
  // The platform's header window of the report view, or null.
  HWND HeaderHandle();

  // (list view, item): the selection of item changed.
  TEvent<TObject*, TListItem*, bool> OnSelectItem;

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;

private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumn;
  friend class TListColumns;
  void ColumnsToWindow();
  void KeepHeaderWidth(const TMessage& message);
  void ItemToWindow(int index, bool insert);
  void ItemsToWindow();
  void ImagesToWindow();
  void ImagesChanged(TObject*);
  void SetImages(TCustomImageList*& field, TChangeLink& link, TCustomImageList* value);
  bool Updating() const { return updateCount_ > 0; }
  // Exactly these items selected, now or when the window comes.
  void SelectItems(const std::vector<int>& indexes);

  TListColumns columns_;
  TListItems items_;
  TViewStyle viewStyle_ = TViewStyle::vsIcon;
  bool rowSelect_ = false;
  bool readOnly_ = false;
  bool multiSelect_ = false;
  bool showColumnHeaders_ = true;
  TCustomImageList* smallImages_ = nullptr;
  TCustomImageList* largeImages_ = nullptr;
  TChangeLink smallLink_;
  TChangeLink largeLink_;
  std::vector<int> savedSelection_;  // item indexes, while there is no window
  int updateCount_ = 0;
};

class TListView : public TCustomListView {
  KESTRUNE_CLASS(TListView, TCustomListView)
public:
  explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

}  // namespace kestrune
