// The editing mode and Autosort on the document: kept in the settings, and
// the points put in order where the mode or the switch needs them so.
#include <gtest/gtest.h>

#include <vector>

#include "document/modes.h"
#include "tests/process/graphs.h"

namespace {

const std::vector<float> kUnsorted = {3, 1, 2};
const std::vector<float> kSorted = {1, 2, 3};

TEST(AutoSortTest, OnSortsAndOffLeavesTheOrder) {
  Document d;
  Fill(d.graph, Tagged(kUnsorted));
  const Outcome on = SetAutoSort(d, true);
  EXPECT_TRUE(on.ok);
  EXPECT_TRUE(on.messages.empty());
  EXPECT_EQ(d.bAutoSort, 1);
  EXPECT_EQ(d.ini.getsort(), 1);
  EXPECT_EQ(XsOf(d.graph), kSorted);
  Fill(d.graph, Tagged(kUnsorted));
  EXPECT_TRUE(SetAutoSort(d, false).ok);
  EXPECT_EQ(d.bAutoSort, 0);
  EXPECT_EQ(d.ini.getsort(), 0);
  EXPECT_EQ(XsOf(d.graph), kUnsorted);
  EXPECT_EQ(d.bNeedSave, 0);
}

struct ModeCase {
  unsigned mode;
  bool autoSort;
  bool sorts;
};

TEST(EditingModeTest, EditAndLineModeSortUnderAutosort) {
  for (const ModeCase& c : {ModeCase{kInsertMode, true, false}, ModeCase{kEditMode, true, true}, ModeCase{kLineMode, true, true},
                            ModeCase{kEditMode, false, false}}) {
    Document d;
    Fill(d.graph, Tagged(kUnsorted));
    d.bAutoSort = c.autoSort;
    EXPECT_TRUE(SetEditingMode(d, c.mode).ok);
    EXPECT_EQ(d.graph.mode(), c.mode);
    EXPECT_EQ(d.ini.getmode(), static_cast<int>(c.mode));
    EXPECT_EQ(XsOf(d.graph), c.sorts ? kSorted : kUnsorted) << c.mode << " " << c.autoSort;
  }
}

// Already in Edit mode, nothing is done again: not even the sort.
TEST(EditingModeTest, EditModeFirstOnlyWhenNotInIt) {
  Document d;
  Fill(d.graph, Tagged(kUnsorted));
  d.graph.setmode(kEditMode);
  d.bAutoSort = 1;
  EXPECT_TRUE(EditModeFirst(d).ok);
  EXPECT_EQ(XsOf(d.graph), kUnsorted);
  d.graph.setmode(kInsertMode);
  EXPECT_TRUE(EditModeFirst(d).ok);
  EXPECT_EQ(d.graph.mode(), kEditMode);
  EXPECT_EQ(XsOf(d.graph), kSorted);
}

}  // namespace
