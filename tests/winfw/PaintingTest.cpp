// Painting plumbing: PaintTo into any device context, a parent's background
// painted for a see-through child (with the paint-copy state and the
// parent-painting notices), showing changes and which controls take children.
#include <gtest/gtest.h>

#include <vector>

#include "WindowTesting.h"
#include "framework/win/Form.h"
#include "framework/win/GraphicControl.h"
#include "framework/win/Handles.h"
#include "framework/win/Image.h"
#include "framework/win/Panel.h"
#include "framework/win/ScrollBox.h"

namespace kestrune {
namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;

// A memory picture to paint into.
class TMemoryPicture {
public:
  TMemoryPicture(int width, int height)
      : screen_(TWindowDC::Client(nullptr)),
        dc_(::CreateCompatibleDC(screen_.get())),
        bitmap_(::CreateCompatibleBitmap(screen_.get(), width, height)),
        selected_(dc_.get(), bitmap_.get()) {
    RECT all{0, 0, width, height};
    ::FillRect(dc_.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  HDC DC() const { return dc_.get(); }

private:
  TWindowDC screen_;
  TMemoryDC dc_;
  TBitmapHandle bitmap_;
  TSelectedObject selected_;
};

TEST(PaintingTest, PaintToDrawsTheClientAreaWithEveryChildAtAnOffset) {
  TForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBounds(20, 20, 100, 80);
  form.SetColor(kBlue);
  testing::SolidImage(form, Rect(10, 10, 30, 30), kRed);
  auto* panel = new TPanel(&form);
  panel->SetBevelOuter(TPanelBevel::bvNone);
  panel->SetBounds(50, 40, 30, 20);
  panel->SetColor(kGreen);
  panel->SetParent(&form);
  form.HandleNeeded();  // painted without ever being shown

  TMemoryPicture picture(120, 100);
  form.PaintTo(picture.DC(), 5, 6);
  EXPECT_FALSE(form.ControlState().Contains(TControlStateFlag::csPaintCopy));
  const auto pixels = testing::TPixels::FromDC(picture.DC(), 0, 0, 120, 100);
  EXPECT_EQ(pixels.At(4, 6), 0xFFFFFFu);  // left of the copy: untouched
  EXPECT_EQ(pixels.At(5, 6), testing::ScreenRgb(kBlue));
  EXPECT_EQ(pixels.At(5 + 20, 6 + 20), testing::ScreenRgb(kRed));
  EXPECT_EQ(pixels.At(5 + 60, 6 + 50), testing::ScreenRgb(kGreen));
  EXPECT_EQ(pixels.At(5 + 99, 6 + 79), testing::ScreenRgb(kBlue));
  EXPECT_EQ(pixels.At(5 + 100, 6 + 79), 0xFFFFFFu);  // clipped to the client area
}

// The pixels of a copy at (dx, dy) that differ from the screen's pixels in a
// rectangle of the window (window coordinates).
int CountDifferences(const testing::TPixels& copy, int dx, int dy, const testing::TPixels& screen, RECT area) {
  int differences = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!testing::NearColor(copy.At(dx + x, dy + y), screen.At(x, y))) ++differences;
    }
  }
  return differences;
}

TEST(PaintingTest, PaintToDrawsTheSunkenEdgeOfABorderedChildAroundItsClientArea) {
  TForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBounds(20, 20, 140, 100);
  form.SetColor(kBlue);
  auto* box = new TScrollBox(&form);  // a single border: the sunken client edge
  box->SetBounds(30, 20, 70, 50);
  box->SetColor(kGreen);
  box->SetParent(&form);
  testing::SolidImage(*box, Rect(0, 0, 10, 10), kRed);  // at the box's client origin
  form.Show();
  testing::Flush(form.Handle());
  testing::Flush(box->Handle());
  RECT boxClient{};
  ::GetClientRect(box->Handle(), &boxClient);
  ASSERT_LT(boxClient.right, 70);  // the edge takes room

  TMemoryPicture picture(160, 120);
  form.PaintTo(picture.DC(), 5, 6);
  const auto copy = testing::TPixels::FromDC(picture.DC(), 0, 0, 160, 120);
  const auto screen = testing::TPixels::Client(form.Handle());
  const int edge = (70 - boxClient.right) / 2;
  // The edge's outer corner is neither the form nor the box.
  const std::uint32_t corner = copy.At(5 + 30, 6 + 20);
  EXPECT_FALSE(testing::NearColor(corner, testing::ScreenRgb(kBlue)));
  EXPECT_FALSE(testing::NearColor(corner, testing::ScreenRgb(kGreen)));
  EXPECT_EQ(copy.At(5 + 29, 6 + 20), testing::ScreenRgb(kBlue));
  // The box's own picture sits inside the edge, not at the window's corner.
  EXPECT_EQ(copy.At(5 + 30 + edge, 6 + 20 + edge), testing::ScreenRgb(kRed));
  EXPECT_EQ(copy.At(5 + 30 + edge + 10, 6 + 20 + edge + 10), testing::ScreenRgb(kGreen));
  // Edge and contents match what the screen shows, pixel for pixel.
  EXPECT_EQ(CountDifferences(copy, 5, 6, screen, RECT{30, 20, 100, 70}), 0);
}

TEST(PaintingTest, PaintToDrawsAFormsFrameAndCaptionAboveItsClientArea) {
  TForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsSingle);
  form.SetCaption("Copied");
  form.SetBounds(40, 40, 160, 120);
  form.SetColor(kBlue);
  testing::SolidImage(form, Rect(0, 0, 10, 10), kRed);  // at the client origin
  form.Show();
  testing::Flush(form.Handle());
  RECT window{};
  ::GetWindowRect(form.Handle(), &window);
  POINT clientOrigin{0, 0};
  ::ClientToScreen(form.Handle(), &clientOrigin);
  const int left = clientOrigin.x - window.left;
  const int top = clientOrigin.y - window.top;
  ASSERT_GT(top, left);  // a caption bar above the client area
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;

  TMemoryPicture picture(width + 10, height + 10);
  form.PaintTo(picture.DC(), 3, 4);
  const auto copy = testing::TPixels::FromDC(picture.DC(), 0, 0, width + 10, height + 10);
  const auto screen = testing::TPixels::Screen(window.left, window.top, width, height);
  EXPECT_EQ(copy.At(3 + left, 4 + top), testing::ScreenRgb(kRed));
  EXPECT_EQ(copy.At(3 + left + 10, 4 + top + 10), testing::ScreenRgb(kBlue));
  EXPECT_EQ(copy.At(2, 4), 0xFFFFFFu);
  EXPECT_EQ(copy.At(3 + width, 4 + height - 1), 0xFFFFFFu);
  // The caption bar (text, icon, buttons) and the borders as the screen shows them.
  EXPECT_EQ(CountDifferences(copy, 3, 4, screen, RECT{0, 0, width, top}), 0);
  EXPECT_EQ(CountDifferences(copy, 3, 4, screen, RECT{0, height - left, width, height}), 0);
  EXPECT_EQ(CountDifferences(copy, 3, 4, screen, RECT{0, top, left, height}), 0);
}

// A form that notes the state of its children while it paints its own part.
class TWatchingForm : public TForm {
public:
  using TForm::TForm;
  TControl* watched = nullptr;
  std::vector<bool> childInPaintCopy;

protected:
  void PaintWindow(HDC dc) override {
    if (watched) childInPaintCopy.push_back(watched->ControlState().Contains(TControlStateFlag::csPaintCopy));
    TForm::PaintWindow(dc);
  }
};

// A windowed child with nothing of its own to show: its parent shows through.
class TSeeThrough : public TWinControl {
public:
  explicit TSeeThrough(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyleFlag::csParentBackground);
    SetColor(kRed);
  }
};

TEST(PaintingTest, AWindowedChildWithParentBackgroundShowsItsParentBehindIt) {
  TWatchingForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBounds(20, 20, 120, 90);
  form.SetColor(kBlue);
  testing::SolidImage(form, Rect(20, 20, 40, 40), kGreen);  // below the child
  auto* child = new TSeeThrough(&form);
  child->SetBounds(10, 10, 60, 60);
  child->SetParent(&form);
  form.watched = child;
  form.Show();
  testing::Flush(form.Handle());
  testing::Flush(child->Handle());

  const auto pixels = testing::TPixels::Client(child->Handle());
  EXPECT_EQ(pixels.At(2, 2), testing::ScreenRgb(kBlue));
  EXPECT_EQ(pixels.At(15, 15), testing::ScreenRgb(kGreen));  // the sibling under it, at (25, 25) of the form
  EXPECT_NE(std::find(form.childInPaintCopy.begin(), form.childInPaintCopy.end(), true), form.childInPaintCopy.end());
  EXPECT_FALSE(child->ControlState().Contains(TControlStateFlag::csPaintCopy));
}

// Records the parent-painting notices and showing changes.
class TNoticeRecorder : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;
  std::vector<std::uintptr_t> parentPainting;
  std::vector<std::uintptr_t> showing;
  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_TEPARENTPAINTING) parentPainting.push_back(message.WParam);
    if (message.Msg == CM_SHOWINGCHANGED) showing.push_back(message.WParam);
    TGraphicControl::Dispatch(message);
  }
};

TEST(PaintingTest, AWindowlessChildIsToldWhileItsParentsBackgroundIsPaintedForIt) {
  TForm form(nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetBounds(20, 20, 100, 80);
  form.SetColor(kBlue);
  auto* child = new TNoticeRecorder(&form);
  child->SetBounds(30, 20, 10, 10);
  child->SetParent(&form);
  form.HandleNeeded();
  TMemoryPicture picture(10, 10);
  form.PaintBackgroundFor(*child, picture.DC());
  EXPECT_EQ(child->parentPainting, (std::vector<std::uintptr_t>{1, 0}));
  EXPECT_EQ(testing::TPixels::FromDC(picture.DC(), 0, 0, 10, 10).At(5, 5), testing::ScreenRgb(kBlue));
}

TEST(PaintingTest, ShowingChangesReachWindowlessControls) {
  TForm form(nullptr);
  form.SetBounds(20, 20, 100, 80);
  auto* child = new TNoticeRecorder(&form);
  child->SetParent(&form);
  form.Show();
  child->Hide();
  form.Hide();
  EXPECT_EQ(child->showing, (std::vector<std::uintptr_t>{1, 0, 0}));
}

TEST(PaintingTest, OnlyControlsThatAcceptControlsBecomeParents) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->SetParent(&form);
  auto* plain = new TSeeThrough(&form);
  plain->SetControlStyle(plain->ControlStyle() - TControlStyleFlag::csAcceptsControls);
  auto* other = new TImage(&form);
  EXPECT_THROW(other->SetParent(plain), Exception);
  EXPECT_EQ(other->Parent(), nullptr);
  EXPECT_EQ(plain->ControlCount(), 0);
  EXPECT_NO_THROW(other->SetParent(&form));
}

}  // namespace
}  // namespace kestrune
