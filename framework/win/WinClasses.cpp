/*
 * Registers the window framework's classes with the core's class registry in five batches,
 * graphics first, then controls and forms, menus and edits, tab and list-view classes, and
 * scrolling and notebook classes.
 */
#include "framework/win/WinClasses.h"

#include "framework/core/ClassInfo.h"
#include "framework/win/Bevel.h"
#include "framework/win/Button.h"
#include "framework/win/Canvas.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Graphics.h"
#include "framework/win/HintWindow.h"
#include "framework/win/Image.h"
#include "framework/win/JpegImage.h"
#include "framework/win/ListView.h"
#include "framework/win/ImageList.h"
#include "framework/win/Menus.h"
#include "framework/win/Panel.h"
#include "framework/win/PlatformControl.h"
#include "framework/win/Notebook.h"
#include "framework/win/ScrollBox.h"
#include "framework/win/TabControls.h"
#include "framework/win/Timer.h"

namespace kestrune {

void RegisterWinClasses() {
  // Pictures in descriptions name their graphic class ("TBitmap"), so the
  // graphic classes come first.
  RegisterClasses<TFont, TPen, TBrush, TPicture, TBitmap, TIcon, TJPEGImage>();
  RegisterClasses<TControl, TWinControl, TGraphicControl, TCustomControl, TCustomForm, TForm, TImage, TPanel,
                  TBevel, TTimer, TButton, THintWindow>();
  RegisterClasses<TCustomImageList, TImageList, TWinMenu, TPopupMenu, TMainMenu, TPlatformControl, TCustomEdit, TEdit, TCustomMemo,
                  TMemo>();
  // TCustomTabControl is abstract, since TabCaptions is pure virtual, yet it is registered
  // together with its descendants TTabControl and TPageControl.
  RegisterClasses<TCustomTabControl, TTabControl, TTabSheet, TPageControl, TListColumn, TListColumns, TCustomListView,
                  TListView>();
  RegisterClasses<TControlScrollBar, TScrollingWinControl, TScrollBox, TFrame, TPage, TNotebook>();
}

}  // namespace kestrune
