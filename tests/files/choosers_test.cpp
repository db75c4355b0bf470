// The rules of the file choosers that need no dialog: the DataType the save
// chooser's buttons give.
#include "files/choosers.h"

#include <gtest/gtest.h>

#include "tests/support/save_kinds.h"

namespace {

TEST(SaveKindTest, GivesTheKindSeparatorAndColumnsOfTheButtons) {
  for (const SaveKindCase& c : SaveKindCases()) {
    const DataType kind = SaveKind(c.start, c.kindButton, c.columnButton);
    EXPECT_EQ(kind.dtype, c.kind) << c.name;
    EXPECT_STREQ(kind.getformat(), c.format) << c.name;
    EXPECT_FLOAT_EQ(kind.getinit(), c.start.getinit()) << c.name;
    EXPECT_FLOAT_EQ(kind.getdelta(), c.start.getdelta()) << c.name;
  }
}

}  // namespace
