/*
 * Drives a Button through showing, retitling, moving, hiding and destruction, and compares two
 * things after each step: the extent and text the button keeps, and the window the recording
 * platform holds for it. The two can differ on purpose, since some calls change only one side.
 * Expected sizes follow from the collapsed label text and the fixed font.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"

#include "platform/recording/recording.h"
#include "view/button.h"

namespace {

constexpr HWND kParent = 1;

// The recording platform's display font is 8 pixels wide and 16 high, so a
// label of n characters is (n + 3) * 8 by 28 pixels.
class ButtonTest : public ::testing::Test {
 protected:
  // Looks the window up by the button's present handle, so call it again after draw, which
  // replaces the window.
  const RecordingPlatform::Window* shown(const Button& b) const { return rec.window(b.window()); }
  RecordingPlatform rec;
};

TEST_F(ButtonTest, ShowCreatesAChildPushButtonWithTheCollapsedText) {
  Button b;
  b.config(Points(30, 40, 0, 0));
  b.show(kParent, 155, "1.500000");
  ASSERT_TRUE(b.IsActive());
  const RecordingPlatform::Window* w = shown(b);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->className, "button");
  EXPECT_EQ(w->parent, kParent);
  EXPECT_EQ(w->id, 155);
  EXPECT_EQ(w->text, "1.5");
  EXPECT_EQ(w->x, 30);
  EXPECT_EQ(w->y, 40);
  EXPECT_EQ(w->cx, 6 * 8);
  EXPECT_EQ(w->cy, 28);
  EXPECT_EQ(b.gettext(), "1.5");
  EXPECT_EQ(b.getsize(), Points(48, 28, 0, 0));
}

TEST_F(ButtonTest, WithoutAParentTheTextIsKeptForLater) {
  Button b;
  b.show(0, 153, "12.345000E+3");
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(b.gettext(), "12.345E+3");
  // The collapsed text has 9 characters, which gives (9 + 3) * 8 = 96 pixels even though there is
  // no window to measure.
  EXPECT_EQ(b.getsize(), Points(12 * 8, 28, 0, 0));
  EXPECT_TRUE(rec.windows.empty());
  b.show();
  EXPECT_FALSE(b.IsActive());  // still no parent to make it on
}

TEST_F(ButtonTest, SettextRetitlesAndResizesTheWindow) {
  Button b;
  b.show(kParent, 151, "0");
  b.settext("-0.500000E-3");
  const RecordingPlatform::Window* w = shown(b);
  EXPECT_EQ(w->text, "-0.5E-3");
  EXPECT_EQ(w->cx, 10 * 8);
  EXPECT_EQ(b.getextent().width(), 80);
}

TEST_F(ButtonTest, ChangetextNeitherCollapsesNorResizes) {
  Button b;
  b.show(kParent, 151, "0");
  b.changetext("2.000000");
  EXPECT_EQ(shown(b)->text, "2.000000");
  // The width is still that of the old label "0", (1 + 3) * 8 = 32, although the new text has
  // eight characters.
  EXPECT_EQ(shown(b)->cx, 4 * 8);
  EXPECT_EQ(b.gettext(), "2.000000");
}

TEST_F(ButtonTest, ConfigMovesTheExtentAndMoveTheWindow) {
  Button b;
  b.show(kParent, 157, "1");
  b.config(Points(100, 200, 0, 0));
  // config touches only the stored extent; the window stays at 0 until move carries the position
  // over.
  EXPECT_EQ(shown(b)->x, 0);
  EXPECT_EQ(b.getextent().left, 100);
  EXPECT_EQ(b.getextent().bottom, 200);
  EXPECT_EQ(b.getsize(), Points(32, 28, 0, 0));
  b.move();
  EXPECT_EQ(shown(b)->x, 100);
  EXPECT_EQ(shown(b)->y, 200);
  EXPECT_EQ(shown(b)->cx, 32);
}

TEST_F(ButtonTest, EnlargeResizesAShownButtonOnly) {
  Button hidden;
  hidden.enlarge(Rects(0, 90, 0, 40));
  EXPECT_EQ(hidden.getsize(), Points(0, 0, 0, 0));
  Button b;
  b.show(kParent, 151, "0");
  b.enlarge(b.getbuttonextent("123456"));
  EXPECT_EQ(shown(b)->cx, 9 * 8);
  EXPECT_EQ(b.getsize(), Points(72, 28, 0, 0));
}

TEST_F(ButtonTest, CalcextentMeasuresTheCollapsedText) {
  Button b;
  b.config(Points(5, 6, 0, 0));
  // The size is returned for "1", the collapsed form, while the button's own text stays empty and
  // its corner stays put.
  EXPECT_EQ(b.calcextent("1.000000"), Points(32, 28, 0, 0));
  EXPECT_EQ(b.getextent().left, 5);
  EXPECT_EQ(b.getextent().bottom, 6);
  EXPECT_EQ(b.gettext(), "");
}

// The inner block ends the button's life while the platform still exists, so the last check sees
// whether the destructor removed the window.
TEST_F(ButtonTest, HideDrawAndDestructionOwnTheWindow) {
  HWND first = 0;
  {
    Button b;
    b.show(kParent, 151, "0");
    first = b.window();
    b.draw();
    EXPECT_FALSE(rec.isWindow(first));  // made anew
    EXPECT_TRUE(rec.isWindow(b.window()));
    b.hide();
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(rec.windows.empty());
    b.show();
    EXPECT_TRUE(b.IsActive());
  }
  EXPECT_TRUE(rec.windows.empty());
}

TEST_F(ButtonTest, DeletebuttonForgetsAWindowItsParentTookAlong) {
  Button b;
  b.show(kParent, 151, "0");
  // Destroying the window behind the button's back leaves it with a stale handle; deletebutton
  // must still succeed and clear it.
  rec.destroyWindow(b.window());
  EXPECT_EQ(deletebutton(b), 1);
  EXPECT_FALSE(b.IsActive());
}

}  // namespace
