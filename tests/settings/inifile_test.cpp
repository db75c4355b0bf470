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
#include "settings_fixture.h"
#include "tests/files/nonregular_files.h"
#include "tests/files/unreadable_files.h"

namespace fs = std::filesystem;

namespace {

// Puts the file's text in front of the defaults. The first uncommented occurrence of a key counts,
// so the file wins and the defaults fill the gaps. The text must end with a line break, or its
// last line would run into the first default line.
Inis Parsed(const std::string& fileText) {
  Strings text = BufferOf(fileText + kDefaultINIText);
  Inis ini;
  SetDefaults(ini, text);
  return ini;
}

// loc is where the value starts, counted from 1: in MODE=edit the value begins at 6. It is 0 when
// the key is not found. A key without = gives its own position and an empty value, and a later
// line with the same key is not consulted.
struct ValueCase {
  std::string text;
  const char* key;
  std::string value;
  std::int32_t loc;
};

TEST(GetINIvalueTest, FindsTheFirstUncommentedValue) {
  // The longest case shows the limit on a value: 600 characters come back as 506. The last one
  // passes its length of 12 explicitly, because a plain literal would end at the embedded zero and
  // lose the bytes that the search has to stop before.
  const std::vector<ValueCase> cases = {
      {"A=1\r\nMODE=edit\r\n", "MODE", "edit", 11},
      {"MODE=edit", "MODE", "edit", 6},
      {"MODE=a=b\n", "MODE", "a=b", 6},
      {"MODE=\r\n", "MODE", "", 6},
      {"X=1\r\n", "MODE", "", 0},
      {"MODE edit\r\nMODE=line\r\n", "MODE", "", 1},
      {"; MODE=edit\r\nMODE=line\r\n", "MODE", "line", 19},
      {"  ;MODE=edit\nMODE=line\n", "MODE", "line", 19},
      {"; MODE=edit\r\n", "MODE", "", 0},
      {"; MODE=edit\n; MODE=line\nMODE=insert\n", "MODE", "insert", 30},
      {"A=; B\nMODE=line\n", "MODE", "line", 12},
      {"LINESIZE=2\r\nLINECOLOR=RED\r\n", "LINECOLOR", "RED", 23},
      {"MODE=" + std::string(600, 'x'), "MODE", std::string(506, 'x'), 6},
      // Keys stand at the start of a line, blanks before them allowed.
      {"  MODE=edit\r\n", "MODE", "edit", 8},
      {"\tMODE=edit\r\n", "MODE", "edit", 7},
      {"=PLOTTYPE", "PLOTTYPE", "", 0},
      {"SOUNDDRIVER=DEGREES AUDIO CARD\r\nDEGREES=TRUE\r\n", "DEGREES", "TRUE", 41},
      {"SOUNDDRIVER=MODE=EDIT\r\nMODE=line\r\n", "MODE", "line", 29},
      {"XMODE=edit\nMODE=line\n", "MODE", "line", 17},
      {std::string("MODE=ed\0it\r\n", 12), "MODE", "ed", 6},
  };
  for (const ValueCase& t : cases) {
    Strings text = BufferOf(t.text);
    // Starts at a value that no case expects, so a call that leaves loc unset fails the
    // comparison.
    std::int32_t loc = -1;
    EXPECT_EQ(GetINIvalue(text, t.key, &loc), t.value) << t.text.substr(0, 30);
    EXPECT_EQ(loc, t.loc) << t.text.substr(0, 30);
  }
}

TEST(GetINIvalueTest, ACommentedKeyIsSkippedAndTheTextStaysAsItIs) {
  Strings text = BufferOf("; MODE=edit\r\nMODE=line\r\n");
  std::int32_t loc = 0;
  EXPECT_EQ(GetINIvalue(text, "MODE", &loc), "line");
  EXPECT_EQ(Contents(text), "; MODE=edit\r\nMODE=line\r\n");
}

// Many commented occurrences of a key are passed over in one walk; the
// time it takes is measured in bench/settings_bench.cpp.
TEST(GetINIvalueTest, ManyCommentedOccurrencesBeforeTheKey) {
  std::string lines;
  for (int i = 0; i < 10000; ++i) lines += ";MODE=edit\r\n";
  Strings text = BufferOf(lines + "MODE=line\r\n");
  std::int32_t loc = 0;
  EXPECT_EQ(GetINIvalue(text, "MODE", &loc), "line");
  // Each commented line is 12 characters long, line break included, and the value starts at the
  // sixth character of the line after them: 120006.
  EXPECT_EQ(loc, 10000 * 12 + 6);
}

// A predicate in place of an expected value, since each case looks at different settings; what is
// the only clue in a failure message.
struct ParseCase {
  const char* what;
  std::string file;
  std::function<bool(const Inis&)> holds;
};

TEST(SetDefaultsTest, FileValuesComeFirstAndMissingKeysTakeTheDefaults) {
  // Most settings are held as codes. As these cases show, mode is 24 by default, 25 for edit and
  // 26 for line; point sizes 5 and 7 are 174 and 175; polar is 55 for the plot and 57 for the
  // data; degrees are 44 when true and 46 when false. Getters with a C in the name give the text
  // instead. That tells a value kept from the constructor, "true", from one read out of the
  // default text, "TRUE".
  const std::vector<ParseCase> cases = {
      {"only Mode=line", "Mode=line\r\n",
       [](const Inis& i) {
         // Only Mode comes from the file; all the rest must be what the default text gives.
         return i.getmode() == 26 && i.getpoint() == 173 && i.getline() == 176 && i.getplot() == 54 &&
                i.getdata() == 56 && i.getdeg() == 44 && !i.getzoombox() && i.getsound() == "Sound Driver for PC-Speaker" &&
                i.getCbackcolor() == "BLACK";
       }},
      {"empty file", "", [](const Inis& i) { return i.getmode() == 24 && i.getCdeg() == "TRUE"; }},
      {"point size 4 is ignored", "PointSize=4\r\n", [](const Inis& i) { return i.getpoint() == 173; }},
      {"point size 173", "PointSize=173\r\n", [](const Inis& i) { return i.getpoint() == 173; }},
      {"point size 7", "PointSize=7\r\n", [](const Inis& i) { return i.getpoint() == 175 && i.getCpoint() == "7"; }},
      {"line size 3", "LineSize=3\r\n", [](const Inis& i) { return i.getline() == 178; }},
      {"Degrees False in mixed case", "Degrees=False\r\n", [](const Inis& i) { return i.getdeg() == 46; }},
      {"Degrees neither word keeps the constructor's", "Degrees=maybe\r\n",
       [](const Inis& i) { return i.getdeg() == 44 && i.getCdeg() == "true"; }},
      {"Mode with both words", "Mode=edit line\r\n", [](const Inis& i) { return i.getmode() == 26; }},
      {"keys in any case", "mode=Edit\r\npointsize=5\r\nplottype=Polar\r\ndatatype=POLAR\r\n",
       [](const Inis& i) { return i.getmode() == 25 && i.getpoint() == 174 && i.getplot() == 55 && i.getdata() == 57; }},
      {"a switch set to yes is ignored", "ZoomBox=yes\r\n", [](const Inis& i) { return i.getzoombox() == 0; }},
      {"a switch beginning with TRUE", "ZoomBox=TrueEnough\r\nAutosort=tRUE\r\n",
       [](const Inis& i) { return i.getzoombox() == 1 && i.getsort() == 1 && i.getposbox() == 0; }},
      {"SoundDriver key in lower case is not found", "sounddriver=My Card\r\n",
       [](const Inis& i) { return i.getsound() == "Sound Driver for PC-Speaker"; }},
      {"sound driver keeps its case", "SoundDriver=  My Card  \r\n", [](const Inis& i) { return i.getsound() == "My Card"; }},
      {"a commented Mode before an uncommented one", "; Mode=line\r\nMode=edit\r\n",
       [](const Inis& i) { return i.getmode() == 25; }},
      {"a commented Mode alone leaves the default", ";Mode=line\r\n", [](const Inis& i) { return i.getmode() == 24; }},
      {"commented alternatives are all skipped", "; Mode=edit\r\n; Mode=line\r\n",
       [](const Inis& i) { return i.getmode() == 24; }},
      {"a key without = gives no value and hides the default", "Mode line\r\n", [](const Inis& i) { return i.getmode() == 24; }},
      {"colours are upper-cased", "BackgroundColor=255 128 0 orange\r\nEditColor=Blackish\r\n",
       [](const Inis& i) {
         // Three numbers in front of a colour name are kept, and the code 198 is put before them.
         // BLACKISH still gets a code, 191, while TEAL in the next case gets none.
         return i.getCbackcolor() == "255 128 0 ORANGE" && i.getbackcolor() == "198 255 128 0 ORANGE" &&
                i.geteditcolor() == "191" && i.getCeditcolor() == "BLACKISH";
       }},
      {"an unknown colour keeps its text and has no code", "GridColor=teal\r\n",
       [](const Inis& i) { return i.getCgridcolor() == "TEAL" && i.getgridcolor().empty(); }},
  };
  for (const ParseCase& t : cases) EXPECT_TRUE(t.holds(Parsed(t.file))) << t.what;
}

// A round trip: the default text is parsed and written back with nothing changed in between, and
// the saved lines must match the expected list one for one.
TEST(SaveTextTest, TheDefaultsSaveAsTheDefaultTextsThirtySevenLines) {
  Strings text = BufferOf(kDefaultINIText);
  Inis ini;
  SetDefaults(ini, text);
  Strings saved;
  EXPECT_TRUE(ini2buff(ini, saved).messages.empty());
  EXPECT_EQ(CrLfLines(Contents(saved)), SavedDefaultLines());
}

TEST(SaveTextTest, CurrentSettingsReplaceTheValues) {
  // The setters take codes, not the words of the file: 26 is saved as line, 175 as point size 7,
  // 179 as line size 4, 46 as FALSE and 55 as polar.
  Inis ini = Parsed("");
  ini.setmode(26);
  ini.setpoint(175);
  ini.setline(179);
  ini.setdeg(46);
  ini.setplot(55);
  ini.setsort(1);
  ini.setfunctgen(1);
  ini.setsound("My Card");
  ini.setbackcolor("255 128 0 ORANGE");
  Strings saved;
  EXPECT_TRUE(ini2buff(ini, saved).messages.empty());
  std::vector<std::string> expected = SavedDefaultLines();
  // The indices are line numbers in the saved text, counted from 0. Nine lines change, and
  // comparing the whole list also catches a setting written into another one's line. A line added
  // to or taken from the default text shifts these indices.
  expected[2] = "PointSize=7";
  expected[5] = "LineSize=4";
  expected[8] = "Mode=line";
  expected[11] = "SoundDriver=My Card";
  expected[16] = "BackgroundColor=255 128 0 ORANGE";
  expected[25] = "Degrees=FALSE";
  expected[28] = "PlotType=polar";
  expected[34] = "Autosort=TRUE";
  expected[35] = "FunctionGenerator=TRUE";
  EXPECT_EQ(CrLfLines(Contents(saved)), expected);
}

// A device name holding a key word neither hides nor replaces that key.
TEST(SaveTextTest, ADeviceNamedAfterAKeyIsSavedAndReadBack) {
  Inis ini = Parsed("");
  // The SoundDriver line stands at index 11, before Degrees at 25, so a search that matched the
  // key anywhere in a line would stop at the device name first.
  ini.setsound("Degrees Audio Card");
  // 46 is not the default, so finding it again after the round trip shows that it came from the
  // saved text and not from the defaults that Parsed appends.
  ini.setdeg(46);
  Strings saved;
  EXPECT_TRUE(ini2buff(ini, saved).messages.empty());
  std::vector<std::string> expected = SavedDefaultLines();
  expected[11] = "SoundDriver=Degrees Audio Card";
  expected[25] = "Degrees=FALSE";
  EXPECT_EQ(CrLfLines(Contents(saved)), expected);
  const Inis back = Parsed(Contents(saved));
  EXPECT_EQ(back.getsound(), "Degrees Audio Card");
  EXPECT_EQ(back.getdeg(), 46);
}

// The key is given in capitals, but the text keeps its own spelling of it: only what follows the =
// is replaced.
struct UpdateCase {
  std::string text;
  const char* key;
  std::string value;
  std::string expected;
};

TEST(SaveTextTest, UpdateiniReplacesOneValue) {
  // The new value may be shorter or longer than the old one, the old one may be empty, and the
  // line may lack a line break. Where the key is missing or has no = the text stays as it is.
  const std::vector<UpdateCase> cases = {
      {"Mode=insert\r\nX=1\r\n", "MODE", "line", "Mode=line\r\nX=1\r\n"},
      {"a\nmode=insert\nb", "MODE", "edit", "a\nmode=edit\nb"},
      {"Mode=insert", "MODE", "line", "Mode=line"},
      {"Mode=\r\n", "MODE", "edit", "Mode=edit\r\n"},
      {"X=1\r\n", "MODE", "edit", "X=1\r\n"},
      {"Mode insert\r\n", "MODE", "edit", "Mode insert\r\n"},
      {"=PLOTTYPE", "PLOTTYPE", "polar", "=PLOTTYPE"},
      {"SoundDriver=Degrees Audio Card\r\nDegrees=true\r\n", "DEGREES", "FALSE",
       "SoundDriver=Degrees Audio Card\r\nDegrees=FALSE\r\n"},
  };
  for (const UpdateCase& t : cases) {
    Strings text = BufferOf(t.text);
    // Holds for the cases without a match too: a key that cannot be updated is not reported as an
    // error.
    EXPECT_TRUE(updateini(text, t.key, t.value).messages.empty()) << t.text;
    EXPECT_EQ(Contents(text), t.expected) << t.text;
  }
}

// Members are destroyed in reverse order, so both environment variables are done with before the
// scratch folder goes.
class ConfigPathTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  EnvironmentVariable home{"HOME"};
  EnvironmentVariable xdg{"XDG_CONFIG_HOME"};
};

// The choice is made for each file name on its own. quorda.ini lies in the current directory and
// is taken from there, while quorda.rgb, which does not, still resolves to the configuration
// folder.
TEST_F(ConfigPathTest, TheCurrentDirectoryWinsWhenItHoldsTheFile) {
  WriteText("quorda.ini", "Mode=line\r\n");
  EXPECT_EQ(SettingsFilePath("quorda.ini"), "quorda.ini");
  EXPECT_EQ(SettingsFilePath("quorda.rgb"), scratch.configFile("quorda.rgb").string());
}

TEST_F(ConfigPathTest, TheConfigurationFolderFollowsTheEnvironment) {
  const fs::path root = scratch.root;
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    std::string folder;
  };
  // An absolute XDG_CONFIG_HOME comes first. Unset, empty or relative it is passed over in favour
  // of .config under HOME, in keeping with the XDG rule that relative paths are to be ignored.
  // With neither variable there is no folder.
  const std::vector<Case> cases = {
      {"/etc/xdg-here", "/home/u", "/etc/xdg-here/quorda"},
      {nullptr, "/home/u", "/home/u/.config/quorda"},
      {"", "/home/u", "/home/u/.config/quorda"},
      {"relative/dir", "/home/u", "/home/u/.config/quorda"},
      {nullptr, nullptr, ""},
  };
  for (const Case& t : cases) {
    // Each round sets or unsets both variables, so no case inherits a value from the one before.
    t.xdg ? xdg.set(t.xdg) : xdg.unset();
    t.home ? home.set(t.home) : home.unset();
    EXPECT_EQ(ConfigFolder().string(), t.folder) << (t.xdg ? t.xdg : "-") << " " << (t.home ? t.home : "-");
    // Without a folder the path is the bare file name, which means the current directory.
    EXPECT_EQ(SettingsFilePath("quorda.ini"), t.folder.empty() ? "quorda.ini" : t.folder + "/quorda.ini");
  }
}

class IniFileTest : public SettingsFileTest {
 protected:
  ScratchFolder scratch;
  fs::path iniPath() const { return scratch.configFile("quorda.ini"); }
};

TEST_F(IniFileTest, AMissingFileIsReportedAndMadeFromTheDefaults) {
  Strings text;
  // Shown hands the outcome's messages to the recorder, where BoxTexts finds them, and gives 1 for
  // success or 0 for failure.
  EXPECT_EQ(Shown(0, ReadINIFile(iniPath().string(), text)), 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot locate '" + iniPath().string() + "'.  Creating new copy."});
  // The mask cuts out the icon bits, so other style bits do not matter to the comparison.
  EXPECT_EQ(rec.boxes[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_EQ(rec.boxes[0].caption, "Quorda");
  // The new file and the buffer must both hold the default text: the read goes on after making the
  // copy and does not stop at reporting the loss.
  EXPECT_EQ(FileText(iniPath()), kDefaultINIText);
  EXPECT_EQ(Contents(text), kDefaultINIText);
}

TEST_F(IniFileTest, AnEmptyFileIsRewrittenAndGivesAnEmptyText) {
  fs::create_directories(iniPath().parent_path());
  WriteText(iniPath(), "");
  // Filled beforehand to show that reading an empty file clears the buffer instead of leaving the
  // old text in it.
  Strings text = BufferOf("old");
  EXPECT_EQ(Shown(0, ReadINIFile(iniPath().string(), text)), 1);
  // The defaults go to the disk only. The caller gets an empty text and still a success, without a
  // message.
  EXPECT_EQ(text.size(), 0);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(FileText(iniPath()), kDefaultINIText);
}

TEST_F(IniFileTest, FailuresAreReportedAndGiveZero) {
  fs::create_directories("quorda.ini");  // a folder where the file should be
  Strings text;
  EXPECT_EQ(Shown(0, ReadINIFile("quorda.ini", text)), 0);
  // A regular file, so no path below it can exist or be made. The read reports the missing file
  // first and then the failed copy, which accounts for two of the three messages expected below.
  WriteText("plain", "x");
  EXPECT_EQ(Shown(0, ReadINIFile("plain/quorda.ini", text)), 0);  // cannot be made below a file
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot open file 'quorda.ini'",
                                                  "Cannot locate 'plain/quorda.ini'.  Creating new copy.",
                                                  "Cannot create file 'plain/quorda.ini'"}));
}

// Made from the defaults, the file is told of and read; a copy that cannot
// be made fails the read after both messages; a run that only looks at the
// settings is told nothing.
TEST_F(IniFileTest, AMissingFileGivesItsMessagesInOrder) {
  Strings text;
  const std::string made = iniPath().string();
  // The outcome is examined directly and not shown, which is why rec.boxes has to be empty at the
  // end: reading only collects messages, and showing them is left to the caller.
  EXPECT_EQ(ReadINIFile(made, text).messages,
            (std::vector<Message>{{"Cannot locate '" + made + "'.  Creating new copy.", "Quorda", MB_ICONEXCLAMATION, false, false}}));
  WriteText("plain", "x");
  const Outcome blocked = ReadINIFile("plain/quorda.ini", text);
  EXPECT_FALSE(blocked.ok);
  // Must stop the test on a wrong count, since the next line indexes the second message.
  ASSERT_EQ(blocked.messages.size(), 2u);
  EXPECT_EQ(blocked.messages[1].text, "Cannot create file 'plain/quorda.ini'");
  // With read-only access a missing file is still a failure, but a silent one.
  const Outcome looked = ReadINIFile("elsewhere.ini", text, IniFileAccess::ReadOnly);
  EXPECT_FALSE(looked.ok);
  EXPECT_TRUE(looked.messages.empty());
  EXPECT_TRUE(rec.boxes.empty());
}

// The tool's run takes the defaults alone: a settings file there is not
// read, and none is made where there is none.
TEST_F(IniFileTest, WithoutAccessNoFileIsReadOrMade) {
  WriteText("there.ini", "[Quorda]\r\nAutosort=true\r\n");
  const std::string missing = iniPath().string();
  // One name exists and the other does not, and both must end the same way: not ok, no message,
  // and the buffer still holding the text put in before the call.
  for (const std::string& name : {std::string("there.ini"), missing}) {
    Strings text = BufferOf("before");
    const Outcome looked = ReadINIFile(name, text, IniFileAccess::None);
    EXPECT_FALSE(looked.ok) << name;
    EXPECT_TRUE(looked.messages.empty()) << name;
    EXPECT_EQ(Contents(text), "before") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(FileText("there.ini"), "[Quorda]\r\nAutosort=true\r\n");
}

// A FIFO where the settings file should be is refused at once, neither read
// (which would wait for a writer) nor replaced, nor written into by a save.
TEST_F(IniFileTest, AFifoInThePlaceOfTheFileIsNeitherReadNorWritten) {
  MakeFifo("quorda.ini");
  Strings text = BufferOf("old");
  EXPECT_EQ(WithoutWaiting("quorda.ini", FifoEnd::Reading, [&] { return Shown(0, ReadINIFile("quorda.ini", text)); }), 0);
  // A read end opened with O_NONBLOCK succeeds at once although nobody is writing. Holding it open
  // during the save means that bytes written into the FIFO would be waiting here to be found.
  const int reader = ::open("quorda.ini", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(WithoutWaiting("quorda.ini", FifoEnd::Writing, [&] { return Shown(0, WriteINIFile("quorda.ini", text)); }), 0);
  char got[8];
  // Without data, read gives 0 when no writer has the FIFO open and -1 when one still does. A
  // positive count would mean that the save had written into it.
  EXPECT_LE(::read(reader, got, sizeof got), 0);
  ::close(reader);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot open file 'quorda.ini'", "Cannot create file 'quorda.ini'"}));
  // A save that replaced the path with a new file would have left a regular file in its place.
  EXPECT_TRUE(fs::is_fifo("quorda.ini"));
}

TEST_F(IniFileTest, AFileTooLargeForTheBufferIsReported) {
  MakeTooLargeFile("quorda.ini");
  Strings text;
  EXPECT_EQ(Shown(0, ReadINIFile("quorda.ini", text)), 0);
  // Two messages for one failure: the general memory limit text first, then the one that names the
  // file.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMemoryLimitText, "Cannot allocate memory for file 'quorda.ini'"}));
}

TEST_F(IniFileTest, AShortReadIsReported) {
  // The case depends on a file of the running system that delivers fewer bytes than expected.
  // Where it does not behave that way there is nothing to test, so the test is skipped and does
  // not fail.
  if (!ReadsShort(kShortFile)) GTEST_SKIP() << kShortFile << " does not read short here";
  Strings text;
  EXPECT_EQ(Shown(0, ReadINIFile(kShortFile, text)), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string("Cannot read file '") + kShortFile + "'"});
}

}  // namespace
