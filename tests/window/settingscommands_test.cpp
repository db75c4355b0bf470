// The settings text: finding values, parsing a file merged with the
// defaults, writing the settings back, and the file's own life: where it is
// looked for, made when missing, read and safely replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/memblock.h"
#include "core/outcome.h"
#include "settings/configpath.h"
#include "settings/inifile.h"
#include "support/large_data.h"
#include "window/settings_window_fixture.h"
#include "window/settingscommands.h"
#include "window/wndproc.h"

namespace fs = std::filesystem;

namespace {

// The tests use two places: the bare name "quorda.ini", which lies in the scratch root, and
// iniPath(), which lies in the configuration folder.
class IniFileTest : public SettingsTest {
 protected:
  ScratchFolder scratch;
  fs::path iniPath() const { return scratch.configFile("quorda.ini"); }
};

}  // namespace

TEST_F(IniFileTest, StartingWithoutAFileMakesItInTheConfigurationFolderOnly) {
  loadSettings(prog);
  EXPECT_EQ(prog.bIniReady, 1);
  EXPECT_EQ(FileText(iniPath()), kDefaultINIText);
  EXPECT_FALSE(fs::exists(scratch.root / "quorda.ini"));
  EXPECT_EQ(prog.ini.getmode(), IDM_INSERTMODE);
  EXPECT_EQ(prog.ini.getCbackcolor(), "BLACK");
}

TEST_F(IniFileTest, StartingReadsTheFileOfTheCurrentDirectory) {
  WriteText("quorda.ini", "PointSize=7\r\nSoundDriver=My Card");  // no line break at the end
  loadSettings(prog);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(prog.ini.getpoint(), IDM_POINTSIZE7);
  EXPECT_EQ(prog.ini.getsound(), "My Card") << "the last line must not run into the defaults";
  EXPECT_EQ(prog.ini.getmode(), IDM_INSERTMODE);
  EXPECT_FALSE(fs::exists(iniPath()));
}

TEST_F(IniFileTest, AnUnreadableFileLeavesTheDefaults) {
  fs::create_directories("quorda.ini");
  loadSettings(prog);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot open file 'quorda.ini'"});
  EXPECT_EQ(prog.ini.getpoint(), IDM_POINTSIZE3);
  EXPECT_EQ(prog.ini.getsound(), "Sound Driver for PC-Speaker");
  EXPECT_EQ(prog.bIniReady, 1);
}

TEST_F(IniFileTest, SaveSettingsWritesTheDefaultTextWithTheCurrentValues) {
  WriteText("quorda.ini", "; my own comment\r\nMode=edit\r\nExtra=1\r\n");
  loadSettings(prog);
  prog.ini.setline(IDM_LINEWIDTH2);
  saveSettingsCommand(prog);
  std::vector<std::string> expected = SavedDefaultLines();
  expected[5] = "LineSize=2";
  expected[8] = "Mode=edit";
  EXPECT_EQ(CrLfLines(FileText("quorda.ini")), expected);
  EXPECT_EQ(prog.sBuff.size(), 0);
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(scratch.root)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"quorda.ini"}) << "no temporary file, no configuration folder";
}

TEST_F(IniFileTest, SaveSettingsReplacesTheFileALinkPointsTo) {
  fs::create_directories(iniPath().parent_path());
  WriteText(iniPath(), "Mode=line\r\n");
  // The target comes first and the link second. Renaming a new file onto the link would replace
  // the link itself, so the test checks both that the link remains and that the file behind it
  // holds the settings.
  fs::create_symlink(iniPath(), "quorda.ini");
  loadSettings(prog);
  saveSettingsCommand(prog);
  EXPECT_TRUE(fs::is_symlink("quorda.ini"));
  EXPECT_EQ(CrLfLines(FileText(iniPath()))[8], "Mode=line");
}

TEST_F(IniFileTest, AFailedSaveIsReportedAndLeavesNoTemporaryFile) {
  fs::create_directories(iniPath());  // the name is taken by a folder
  fs::create_directories(iniPath() / "inside");
  EXPECT_EQ(Shown(0, WriteINIFile(iniPath().string(), prog.sBuff)), 0);
  // Refused before anything is made beside it.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot create file '" + iniPath().string() + "'"});
  EXPECT_TRUE(fs::exists(iniPath() / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(iniPath().parent_path()), fs::directory_iterator()), 1);
}

// Off, the file stays the 37 lines of the default text; on, "LargeData=TRUE"
// follows them, and a start reads it back.
TEST_F(IniFileTest, LargeDataIsCheckedAndSavedAsOneMoreLineOnlyWhileOn) {
  const LargeDataScope restored;
  SetLargeData(false);
  loadSettings(prog);
  saveSettingsCommand(prog);
  const std::vector<std::string> off = SavedDefaultLines();
  ASSERT_EQ(off.size(), 37u);
  EXPECT_EQ(CrLfLines(FileText(iniPath())), off);

  largeDataCommand(prog);
  EXPECT_TRUE(rec.isMenuItemChecked(prog.hwnd, IDM_LARGEDATA));
  EXPECT_TRUE(LargeDataOn());
  saveSettingsCommand(prog);
  std::vector<std::string> on = off;
  on.push_back("LargeData=TRUE");
  EXPECT_EQ(CrLfLines(FileText(iniPath())), on);
  Program next;
  loadSettings(next);
  EXPECT_EQ(next.ini.getlarge(), 1);

  largeDataCommand(prog);
  EXPECT_FALSE(rec.isMenuItemChecked(prog.hwnd, IDM_LARGEDATA));
  EXPECT_FALSE(LargeDataOn());
  saveSettingsCommand(prog);
  EXPECT_EQ(CrLfLines(FileText(iniPath())), off);
}

// Read as the other switches are: either word in any case, and a file
// without the key, or with another word, leaves it off.
TEST_F(IniFileTest, LargeDataIsReadAsTheOtherSwitches) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"LargeData=TRUE\r\n", 1}, {"largedata=true\r\n", 1}, {"  LargeData=True", 1}, {"LargeData=FALSE\r\n", 0},
      {"LargeData=yes\r\n", 0},  {"; LargeData=TRUE\r\n", 0}, {"Mode=edit\r\n", 0},
  };
  for (const auto& [text, on] : cases) {
    WriteText("quorda.ini", text);
    Program fresh;
    loadSettings(fresh);
    EXPECT_EQ(fresh.ini.getlarge(), on) << text;
  }
}
