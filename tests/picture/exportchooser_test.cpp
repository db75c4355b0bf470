// The sizes the export chooser takes from its two fields, without a dialog.
#include "picture/exportchooser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every case starts from 10 by 20, so the size afterwards tells whether the fields were taken. One
// field that is not a whole number from 1 to 8192 leaves both sides as they were, even if the
// other is good. Taken and valid are separate answers: 5000 by 100 at scale 2 is stored but
// refused, as 5000 * 2 = 10000 is over 8192, while 2048 * 4 = 8192 just fits.
TEST(TakeExportSizeTest, TakesWholePixelsTheScaleCanMake) {
  struct Case {
    const char* name;
    PictureKind kind;
    int scale;
    const char* width;
    const char* height;
    bool valid;
    int cx, cy;  // the size afterwards; the former one is 10 by 20
  };
  const std::vector<Case> cases = {
      {"a plain size", PictureKind::Png, 1, "640", "480", true, 640, 480},
      {"the largest side", PictureKind::Png, 1, "8192", "1", true, 8192, 1},
      {"one pixel too wide", PictureKind::Png, 1, "8193", "480", false, 10, 20},
      {"zero high", PictureKind::Png, 1, "640", "0", false, 10, 20},
      {"negative", PictureKind::Svg, 1, "-5", "480", false, 10, 20},
      {"text after the digits", PictureKind::Png, 1, "640px", "480", false, 10, 20},
      {"an empty field", PictureKind::Pdf, 1, "640", "", false, 10, 20},
      {"a bitmap too large at its scale is taken but refused", PictureKind::Png, 2, "5000", "100", false, 5000, 100},
      {"a bitmap at its scale within the largest side", PictureKind::Png, 4, "2048", "2048", true, 2048, 2048},
      {"a drawing has no scale", PictureKind::Svg, 4, "5000", "5000", true, 5000, 5000},
  };
  for (const Case& c : cases) {
    ExportChoice choice{c.kind, 10, 20, c.scale};
    EXPECT_EQ(TakeExportSize(choice, c.width, c.height), c.valid) << c.name;
    EXPECT_EQ(choice.cx, c.cx) << c.name;
    EXPECT_EQ(choice.cy, c.cy) << c.name;
    // Kind and scale go in to judge the size and must come out unchanged.
    EXPECT_EQ(choice.scale, c.scale) << c.name;
    EXPECT_EQ(choice.kind, c.kind) << c.name;
  }
}

}  // namespace
