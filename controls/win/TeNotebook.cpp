/*
 * Registers background painters for the notebook and its pages, so a child asking what lies behind
 * it gets the see-through background while a theme is in force, or a flat fill in the notebook's
 * colour otherwise. Pages are created as TTePage. Both the notebook and its pages pass messages
 * first to their theme binding and its see-through erasing before the base.
 */
#include "controls/win/TeNotebook.h"

#include "controls/win/ParentBackground.h"
#include "controls/win/TePage.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeNotebook)

namespace {

void FillColor(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

// What a control on the notebook or one of its pages finds behind it.
void PaintNotebookBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  // The parent is cast again because the painter only knows the request; a parent that is not a
  // TTeNotebook gets nothing painted.
  auto* notebook = dynamic_cast<TTeNotebook*>(request.Parent);
  if (notebook && notebook->SeeThrough()) {
    PaintSeeThroughBackground(canvas, request);
  } else if (notebook) {
    FillColor(canvas, request.Rect, notebook->Color());
  }
}

void PaintPageBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  auto* page = dynamic_cast<TTePage*>(request.Parent);
  if (!page) return;
  if (page->SeeThrough()) {
    PaintSeeThroughBackground(canvas, request);
  } else {
    // A page with no notebook falls back to its own colour.
    FillColor(canvas, request.Rect, page->Notebook() ? page->Notebook()->Color() : page->Color());
  }
}

void RegisterNotebookPainters() {
  // The static's initializer runs once, so building many notebooks registers the painters a single
  // time.
  static const bool registered = [] {
    RegisterBackgroundPainter(&TTeNotebook::StaticClassInfo(), &PaintNotebookBackground);
    RegisterBackgroundPainter(&TTePage::StaticClassInfo(), &PaintPageBackground);
    return true;
  }();
  (void)registered;
}

}  // namespace

TTeNotebook::TTeNotebook(TComponent* owner) : TNotebook(owner), theme_(*this) {
  RegisterNotebookPainters();
  theme_.Subscribe();
}

TTeNotebook::~TTeNotebook() { theme_.Unsubscribe(); }

void TTeNotebook::DescribeProperties(TPropertyList& list) {
  list.String("ThemeObject", &TTeNotebook::ThemeObject, &TTeNotebook::SetThemeObject).Default(kDefaultThemeObject);
  list.Reference("ThemeLink", &TTeNotebook::ThemeLink, &TTeNotebook::SetThemeLink);
}

TPage* TTeNotebook::CreatePage() { return new TTePage(this); }

void TTeNotebook::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  theme_.Notification(component, operation);
}

void TTeNotebook::Dispatch(TMessage& message) {
  // Erasing is offered to the binding only when it did not take the message; either one taking it
  // keeps the base from painting over the see-through background.
  if (theme_.Dispatch(message) || theme_.EraseSeeThrough(message)) return;
  inherited::Dispatch(message);
}

}  // namespace kestrune
