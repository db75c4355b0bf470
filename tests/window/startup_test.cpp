// Start-up replays the settings file as commands: each setting lands where
// its command puts it, and the toggles are sent exactly once.
#include <fstream>
#include <gtest/gtest.h>

#include "core/memblock.h"
#include "core/outcome.h"
#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "settings/inifile.h"
#include "support/large_data.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

class StartupTest : public ::testing::Test {
 protected:
  // The test program runs in a folder of its own that holds the default settings.
  void TearDown() override { Shown(0, MakeDefINIFile("quorda.ini")); }

  void settings(const std::string& text) { std::ofstream("quorda.ini", std::ios::binary) << text; }

  RecordingPlatform rec;
  Program prog;
};

TEST_F(StartupTest, TheSettingsFileIsReplayedAsCommands) {
  settings("[Quorda]\nMode=edit\nPointSize=7\nLineSize=4\nPlotType=polar\nDataType=polar\nDegrees=false\n"
           "ZoomBox=true\nPositionBox=true\nAutosort=true\nFunctionGenerator=true\n");
  const HWND hwnd = CreateMainWindow(prog, "");
  EXPECT_EQ(prog.graph.mode(), kEditMode);
  EXPECT_EQ(prog.tools.wPointSize, 4);
  EXPECT_EQ(prog.tools.wLineSize, 179);
  EXPECT_EQ(prog.wPlot, 55);
  EXPECT_EQ(prog.wData, 57);
  EXPECT_EQ(prog.degree, 1.0f);
  // Each box and Autosort toggles: sent exactly once, they are on.
  EXPECT_EQ(prog.bZoomBox, 1);
  EXPECT_EQ(prog.bPosBox, 1);
  EXPECT_EQ(prog.bAutoSort, 1);
  EXPECT_EQ(prog.bFunctBox, 1);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_ZOOMBOX));
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(prog.bNeedSave, 0);
  EXPECT_EQ(prog.bIniReady, 1);
}

// The switch is set as the file has it, whatever a run before left.
TEST_F(StartupTest, LargeDataStartsAsTheSettingsFileHasIt) {
  const LargeDataScope restored;
  settings("[Quorda]\nLargeData=TRUE\n");
  const HWND on = CreateMainWindow(prog, "");
  EXPECT_TRUE(LargeDataOn());
  EXPECT_EQ(prog.ini.getlarge(), 1);
  EXPECT_TRUE(rec.isMenuItemChecked(on, IDM_LARGEDATA));
  settings("[Quorda]\n");
  Program next;
  const HWND off = CreateMainWindow(next, "");
  EXPECT_FALSE(LargeDataOn());
  EXPECT_FALSE(rec.isMenuItemChecked(off, IDM_LARGEDATA));
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(StartupTest, ColoursFromTheSettingsBecomeTheBackgroundAndPens) {
  settings("[Quorda]\nBackgroundColor=blue\nLineColor=255 128 0 orange\n");
  const HWND hwnd = CreateMainWindow(prog, "");
  EXPECT_EQ(rec.windows.at(hwnd).background, RGB(0, 0, 255));
  ASSERT_TRUE(prog.tools.hPen);
  EXPECT_EQ(prog.tools.hPen->color, RGB(255, 128, 0));
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(StartupTest, ABrokenColourIsReportedAndTheProgramGoesOn) {
  settings("[Quorda]\nLineColor=255 128 orange\n");
  const HWND hwnd = CreateMainWindow(prog, "");
  // The colour's own complaint, then the start-up's.
  ASSERT_EQ(rec.boxes.size(), 2u);
  EXPECT_EQ(rec.boxes[0].text.rfind("Incorrect RGB color specified:", 0), 0u);
  EXPECT_EQ(rec.boxes[1].text, "Error modifying colors using info in INI file");
  EXPECT_EQ(rec.boxes[1].owner, 0);
  EXPECT_EQ(rec.boxes[1].style & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_TRUE(rec.isWindow(hwnd));
  EXPECT_EQ(rec.getWindowText(hwnd), "Quorda - (untitled)");
}

}  // namespace
