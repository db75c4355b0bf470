// Utility Radians to Degrees (52) and Degrees to Radians (53) as the main
// window receives them.
#include <gtest/gtest.h>

#include "tests/window/processing_fixture.h"

namespace {

class AngleCommandTest : public ProcessingCommandTest {
 protected:
  void polarInRadians() {
    command(kPolarData);
    command(46);
  }
};

TEST_F(AngleCommandTest, RadiansToDegreesConvertsTheAnglesAndSwitchesTheUnit) {
  polarInRadians();
  Fill(prog.graph, {P(0, 1, 5), P(3.1415927f, 2, 6), P(1.5707964f, 3, 7)});
  openBoxRecorders();
  clearNotices();
  const int paints = rec.paints;
  command(52);
  ExpectPoints(prog.graph, {P(0, 1, 5), P(180, 2, 6), P(90, 3, 7)}, "in degrees");
  EXPECT_EQ(prog.degree, kDegree);
  EXPECT_EQ(prog.ini.getdeg(), 44);
  os().sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, 44));
  EXPECT_FALSE(rec.isMenuItemEnabled(hwnd, 52));
  EXPECT_TRUE(rec.isMenuItemEnabled(hwnd, 53));
  EXPECT_NEAR(prog.axisrect.right, 180.0f, 1e-3) << "the axes fit the converted angles";
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{149});
  EXPECT_EQ(zoomCommands, (std::vector<WPARAM>{148, 148}));
  // The numbers stored have changed.
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(AngleCommandTest, DegreesToRadiansAndBackGiveTheAnglesAgain) {
  command(kPolarData);
  Fill(prog.graph, {P(-90, 1), P(45, 2), P(270, 3)});
  command(53);
  EXPECT_EQ(prog.degree, 1.0f);
  EXPECT_EQ(prog.ini.getdeg(), 46);
  ExpectPoints(prog.graph, {P(-1.5707964f, 1), P(0.7853982f, 2), P(4.712389f, 3)}, "in radians");
  command(52);
  ExpectPoints(prog.graph, {P(-90, 1), P(45, 2), P(270, 3)}, "in degrees again");
}

TEST_F(AngleCommandTest, AnEmptyGraphOnlySwitchesTheUnit) {
  polarInRadians();
  command(52);
  EXPECT_EQ(prog.degree, kDegree);
  EXPECT_EQ(prog.bNeedSave, 0);
}

}  // namespace
