#include <gtest/gtest.h>

#include <type_traits>

#include "settings/colorrefs.h"
#include "tests/support/recorded_boxes.h"

namespace {

// A colour is made from its value, so there is none to read before it is
// set, and reading one can never be an error.
static_assert(!std::is_default_constructible_v<ColorRefs>);

class ColorRefsTest : public RecordingFixture {};

TEST_F(ColorRefsTest, GivesItsValueWithoutTheTopByte) {
  const ColorRefs colour(0xAB123456ul);
  EXPECT_EQ(static_cast<unsigned long>(colour), 0x123456ul);
  ColorRefs assigned = RGBRed;
  assigned = 0x01FF00FFul;
  EXPECT_EQ(static_cast<unsigned long>(assigned), static_cast<unsigned long>(RGBMagenta));
  EXPECT_TRUE(rec.boxes.empty());
}

}  // namespace
