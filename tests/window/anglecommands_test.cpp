// Mode Degrees (44) and Radians (46), Utility Radians to Degrees (52) and
// Degrees to Radians (53) as the main window receives them.
#include <gtest/gtest.h>

#include "tests/window/processing_fixture.h"

namespace {

// Sends the four unit commands to the main window and checks what each leaves in the program. The
// unit lives in two places that must agree: prog.degree, kDegree in degrees and 1 in radians, and
// the command id kept by prog.ini. Effects outside the program are read from the recorders: the
// paint count, compared with its value before the command, and the notices collected in
// posCommands and zoomCommands once openBoxRecorders has run.
class AngleCommandTest : public ProcessingCommandTest {
 protected:
  // Sends commands instead of assigning prog.degree, so that the factor and the stored setting
  // already agree when a conversion starts.
  void polarInRadians() {
    command(kPolarData);
    command(IDM_RADIANS);
  }
};

struct UnitCase {
  WPARAM command;
  LPARAM lParam;  // 0 from the menu, else from a conversion
  unsigned mode;
  bool current;
  float degree;
  WPARAM posNotice;
  bool repainted;
};

// The unit is stored and set; the position box hears whether there is a
// current point to show; only the menu's choice repaints and tells the zoom
// window.
TEST_F(AngleCommandTest, DegreesAndRadiansSetTheUnitAndTellTheBoxes) {
  // The last two rows have a current point but expect BOX_NOCURRENT: outside Edit mode the
  // position box is told there is none to show.
  const std::vector<UnitCase> cases = {
      {IDM_DEGREES, 0, kEditMode, true, kDegree, BOX_NEWCURRENT, true},
      {IDM_RADIANS, 0, kEditMode, false, 1.0f, BOX_NOCURRENT, true},
      {IDM_RADIANS, 1, kEditMode, true, 1.0f, BOX_NEWCURRENT, false},
      {IDM_DEGREES, 1, kInsertMode, true, kDegree, BOX_NOCURRENT, false},
      {IDM_RADIANS, 0, kLineMode, true, 1.0f, BOX_NOCURRENT, true},
  };
  Fill(prog.graph, {P(1, 2), P(3, 4)});
  openBoxRecorders();
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "command " << c.command << " lParam " << c.lParam << " mode " << c.mode);
    // Each row starts from the opposite unit in both places, so a command that did nothing would
    // fail.
    prog.degree = c.degree == 1.0f ? kDegree : 1.0f;
    prog.ini.setdeg(c.command == IDM_DEGREES ? IDM_RADIANS : IDM_DEGREES);
    prog.graph.setmode(c.mode);
    prog.graph.unselectall();
    if (c.current) prog.graph.selectpoint(1);
    // Cleared after the mode and selection are set up, so that only the command's own notices are
    // compared.
    clearNotices();
    const int paints = rec.paints;
    os().sendMessage(hwnd, WM_COMMAND, c.command, c.lParam);
    EXPECT_EQ(prog.degree, c.degree);
    EXPECT_EQ(prog.ini.getdeg(), static_cast<int>(c.command));
    EXPECT_EQ(posCommands, std::vector<WPARAM>{c.posNotice});
    EXPECT_EQ(rec.paints > paints, c.repainted);
    EXPECT_EQ(zoomCommands, c.repainted ? std::vector<WPARAM>{BOX_NEWCURRENT} : std::vector<WPARAM>{});
  }
}

TEST_F(AngleCommandTest, RadiansToDegreesConvertsTheAnglesAndSwitchesTheUnit) {
  polarInRadians();
  Fill(prog.graph, {P(0, 1, 5), P(3.1415927f, 2, 6), P(1.5707964f, 3, 7)});
  openBoxRecorders();
  clearNotices();
  const int paints = rec.paints;
  command(IDM_RAD2DEG);
  ExpectPoints(prog.graph, {P(0, 1, 5), P(180, 2, 6), P(90, 3, 7)}, "in degrees");
  EXPECT_EQ(prog.degree, kDegree);
  EXPECT_EQ(prog.ini.getdeg(), IDM_DEGREES);
  // WM_INITMENU brings the check marks and enabled items up to date, so it has to come before the
  // menu checks.
  os().sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_DEGREES));
  EXPECT_FALSE(rec.isMenuItemEnabled(hwnd, IDM_RAD2DEG));
  EXPECT_TRUE(rec.isMenuItemEnabled(hwnd, IDM_DEG2RAD));
  EXPECT_NEAR(prog.axisrect.right, 180.0f, 1e-3) << "the axes fit the converted angles";
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NOCURRENT});
  EXPECT_EQ(zoomCommands, (std::vector<WPARAM>{BOX_NEWCURRENT, BOX_NEWCURRENT}));
  // The numbers stored have changed.
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(AngleCommandTest, DegreesToRadiansAndBackGiveTheAnglesAgain) {
  command(kPolarData);
  // Angles are scaled without being wrapped: -90 becomes -pi/2 and 270 becomes 3 pi/2, about
  // 4.712, so the way back restores them.
  Fill(prog.graph, {P(-90, 1), P(45, 2), P(270, 3)});
  command(IDM_DEG2RAD);
  EXPECT_EQ(prog.degree, 1.0f);
  EXPECT_EQ(prog.ini.getdeg(), IDM_RADIANS);
  ExpectPoints(prog.graph, {P(-1.5707964f, 1), P(0.7853982f, 2), P(4.712389f, 3)}, "in radians");
  command(IDM_RAD2DEG);
  ExpectPoints(prog.graph, {P(-90, 1), P(45, 2), P(270, 3)}, "in degrees again");
}

TEST_F(AngleCommandTest, AnEmptyGraphOnlySwitchesTheUnit) {
  polarInRadians();
  command(IDM_RAD2DEG);
  EXPECT_EQ(prog.degree, kDegree);
  // With no points no stored number changes, so switching the unit alone does not ask for a save.
  EXPECT_EQ(prog.bNeedSave, 0);
}

}  // namespace
