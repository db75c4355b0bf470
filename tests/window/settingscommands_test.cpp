// The settings text: finding values, parsing a file merged with the
// defaults, writing the settings back, and the file's own life: where it is
// looked for, made when missing, read and safely replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "settings/configpath.h"
#include "settings/inifile.h"
#include "window/settings_window_fixture.h"
#include "window/settingscommands.h"

namespace fs = std::filesystem;

namespace {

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
