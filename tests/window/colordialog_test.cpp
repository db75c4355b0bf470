// The Edit Colors dialog driven through its controls, on the recording
// platform and once on the real one; and the entries of the colour file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/inifile.h"
#include "tests/support/program_qt.h"
#include "window/colordialog.h"
#include "window/settings_window_fixture.h"
#include "window/settingscommands.h"

namespace {

// Checks first how the text of a colour file is cut into list entries, then the dialog that offers
// them. A dialog test hands over a script that runs while the dialog is open, clicking and reading
// its controls; after colorsCommand returns, the results are read from prog.tools for the drawing
// colours, prog.ini for the stored texts and prog.colors.OK for the accepted choices. Settings
// must be loaded and the tools created before the first opening. The last fixture repeats the main
// path with real Qt controls.
struct EntriesCase {
  std::string text;
  std::vector<std::string> entries;
};

TEST(RGBFileEntriesTest, OneEntryALineUpToTheFirstEmptyLine) {
  // An empty line ends the list even with CR LF endings, and as the first line it leaves no
  // entries. A tab becomes one blank while existing double blanks stay; what follows a lone CR is
  // dropped up to the line's end.
  const std::vector<EntriesCase> cases = {
      {"", {}},
      {"255 0 0 fire\n0 0 255 sea", {"255 0 0 fire", "0 0 255 sea"}},
      {"1 2 3 a\r\n4 5 6 b\r\n", {"1 2 3 a", "4 5 6 b"}},
      {"1 2 3 a\n\n4 5 6 b\n", {"1 2 3 a"}},
      {"1 2 3 a\r\n\r\n4 5 6 b", {"1 2 3 a"}},
      {"\n1 2 3 a", {}},
      {"1\t2\t3\tdeep  blue\n", {"1 2 3 deep  blue"}},
      {"1 2 3 a\rjunk\n4 5 6 b", {"1 2 3 a", "4 5 6 b"}},
  };
  for (const EntriesCase& t : cases) EXPECT_EQ(RGBFileEntries(BufferOf(t.text)), t.entries) << t.text;
}

// The X11 list's comment lines start with "!"; a user's file has none, so
// there such a line is an entry like any other.
TEST(RGBFileEntriesTest, TheSystemListLeavesOutItsCommentLines) {
  // Only a "!" at the start of a line makes a comment, so the one ending "navy blue!" stays. The
  // two tabs become two blanks, and leading blanks are kept.
  const std::string text = "! $Xorg: rgb.txt $\n255 250 250\t\tsnow\n  0   0 128\t\tnavy blue!\n!\n";
  EXPECT_EQ(RGBFileEntries(BufferOf(text), true), (std::vector<std::string>{"255 250 250  snow", "  0   0 128  navy blue!"}));
  EXPECT_EQ(RGBFileEntries(BufferOf(text)).size(), 4u);
}

// The dialog on the recording platform; each test scripts what the user does.
class ColorDialogTest : public SettingsTest {
 protected:
  // The colours are applied last because they need both the loaded settings and the created tools.
  // Boxes from this preparation are dropped, so that tests see only those of the dialog.
  void SetUp() override {
    SettingsTest::SetUp();
    loadSettings(prog);
    prog.tools.create();
    applySettingsColors(prog);
    rec.boxes.clear();
  }

  // Opens the dialog with the colour command and runs the script in it; a
  // dialog that does not open fails the test.
  void open(std::function<void(HWND)> script) {
    // Stays false when no dialog runs the script; without it, expectations inside a script that
    // was never called would pass unnoticed.
    bool opened = false;
    rec.dialogScript = [&](HWND dialog, const std::string& name) {
      opened = name == "ColorBox";
      last = dialog;
      script(dialog);
      // The result is -1 when the script leaves the dialog open, which tells that apart from an OK
      // or a Cancel.
      result = rec.window(dialog)->ended ? rec.window(dialog)->result : -1;
    };
    colorsCommand(prog);
    // The hook refers to locals of this method, so it must not outlive the call.
    rec.dialogScript = nullptr;
    EXPECT_TRUE(opened) << "the ColorBox dialog did not open";
  }

  void click(HWND dialog, int id) { rec.clickDlgItem(dialog, id); }
  // Sets the field's whole text at once; nothing is appended to what was there.
  void type(HWND dialog, const std::string& text) { rec.setDlgItemText(dialog, kRGBField, text); }
  std::string field(HWND dialog) const { return rec.getDlgItemText(dialog, kRGBField); }
  bool fieldEnabled(HWND dialog) const { return rec.isDlgItemEnabled(dialog, kRGBField); }
  bool checked(HWND dialog, int id) const { return rec.isDlgButtonChecked(dialog, id); }
  std::vector<std::string> list(HWND dialog) const { return rec.control(dialog, kRGBField)->entries; }

  ScratchFolder scratch;  // made before the settings are read in SetUp
  HWND last = 0;
  int result = -1;
};

TEST_F(ColorDialogTest, OpensOnTheBackgroundWithItsColourChecked) {
  open([&](HWND d) {
    EXPECT_TRUE(checked(d, kBackgroundButton));
    EXPECT_TRUE(checked(d, kBlackCode));
    // Samples the buttons of both groups, objects and colours: each group may have just one
    // checked.
    for (int id : {kEditPointButton, kInsertPointButton, kRedCode, kRGBCode, kWhiteCode})
      EXPECT_FALSE(checked(d, id)) << id;
    EXPECT_FALSE(fieldEnabled(d));
    // An object with a named colour shows a single blank in the field, not an empty text.
    EXPECT_EQ(field(d), " ");
    // Choosing an object also moves the colour mark to that object's own colour.
    click(d, kGridButton);
    EXPECT_TRUE(checked(d, kGridButton));
    EXPECT_FALSE(checked(d, kBackgroundButton));
    EXPECT_TRUE(checked(d, kWhiteCode)) << "the grid is white";
    EXPECT_FALSE(checked(d, kBlackCode));
    click(d, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ColorDialogTest, ANamedColourIsAppliedOnOK) {
  const int paintsBefore = paintMessages;
  open([&](HWND d) {
    click(d, kSelectionButton);
    click(d, kYellowCode);
    click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // A COLORREF holds red in its lowest byte, then green, then blue, so yellow, full red and green,
  // is 0x00FFFF.
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBSelect), 0x00FFFFu);
  EXPECT_EQ(prog.tools.hSelPen->color, 0x00FFFFu);
  EXPECT_EQ(prog.ini.getCselcolor(), "YELLOW");
  // The accepted choices are kept as button ids by object: slot 3 is the selection here, slot 0
  // the background in the cancel test.
  EXPECT_EQ(prog.colors.OK.selection[3], kYellowCode);
  EXPECT_GT(paintMessages, paintsBefore);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ColorDialogTest, CancelChangesNothing) {
  open([&](HWND d) {
    click(d, kBackgroundButton);
    click(d, kBlueCode);
    click(d, IDCANCEL);
  });
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBBckgrnd), 0u);
  EXPECT_EQ(prog.ini.getCbackcolor(), "BLACK");
  EXPECT_EQ(prog.colors.OK.selection[0], kBlackCode);
  // This script only looks and ends nothing; a blue mark here would mean that the cancelled choice
  // had leaked into the accepted ones.
  open([&](HWND d) { EXPECT_TRUE(checked(d, kBlackCode)) << "the next opening starts from the accepted colours"; });
}

TEST_F(ColorDialogTest, RGBOffersTheColourFileAndTakesTheTypedText) {
  // Mixes a tab, a CR LF ending and an empty line, so the list shows that the dialog reads the
  // file by the rules tested above.
  WriteText("quorda.rgb", "255 0 0\tfire red\r\n0 128 255 sky\n\nnot read\n");
  open([&](HWND d) {
    click(d, kFunctGenButton);
    click(d, kRGBCode);
    EXPECT_TRUE(checked(d, kRGBCode));
    EXPECT_FALSE(checked(d, kCyanCode));
    EXPECT_TRUE(fieldEnabled(d));
    EXPECT_EQ(list(d), (std::vector<std::string>{"255 0 0 fire red", "0 128 255 sky"}));
    type(d, "10 20 30 mine");
    click(d, IDOK);
  });
  EXPECT_TRUE(rec.boxes.empty());
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E, with red lowest: 0x1E140A.
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBFunct), 0x1E140Au);
  EXPECT_EQ(prog.ini.getCfunctcolor(), "10 20 30 mine");
  // The same setting read two ways: getfunctcolor includes the number in front, getCfunctcolor
  // gives the colour text alone.
  EXPECT_EQ(prog.ini.getfunctcolor(), "198 10 20 30 mine");
  open([&](HWND d) {
    EXPECT_TRUE(checked(d, kFunctGenButton)) << "the current object is kept across openings";
    EXPECT_TRUE(checked(d, kRGBCode));
    EXPECT_EQ(field(d), "10 20 30 mine");
  });
}

TEST_F(ColorDialogTest, AnRGBTextSurvivesChoosingAnotherObject) {
  open([&](HWND d) {
    click(d, kBackgroundButton);
    click(d, kRGBCode);
    type(d, "1 2 3 a");
    // Going to an object with a named colour blanks and disables the field, so the typed text has
    // to be kept with the background to come back later.
    click(d, kEditPointButton);
    EXPECT_EQ(field(d), " ");
    EXPECT_FALSE(fieldEnabled(d));
    EXPECT_TRUE(checked(d, kRedCode));
    click(d, kBackgroundButton);
    EXPECT_EQ(field(d), "1 2 3 a");
    EXPECT_TRUE(fieldEnabled(d));
    click(d, IDOK);
  });
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBBckgrnd), 0x030201u);
  EXPECT_EQ(rec.window(prog.hwnd)->background, 0x030201u);
  // The edit point was only looked at, so OK must leave it red and not give it the text typed for
  // the background.
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBEdit), 0x0000FFu);
}

// Without a colour file of the user's the system's X11 colour names are
// offered; the user's own file wins over them.
TEST_F(ColorDialogTest, WithoutAColourFileTheSystemColourNamesAreOffered) {
  WriteText("x11.txt", "! a comment\n255 250 250\t\tsnow\n  0   0 128\t\tnavy\n");
  prog.szSystemRGBFileName = "x11.txt";
  open([&](HWND d) {
    click(d, kRGBCode);
    EXPECT_EQ(list(d), (std::vector<std::string>{"255 250 250  snow", "  0   0 128  navy"}));
  });
  EXPECT_TRUE(rec.boxes.empty());
  // Written between two openings; the second one finds the user's file and no longer offers the
  // system's names.
  WriteText("quorda.rgb", "1 2 3 mine\n");
  open([&](HWND d) {
    click(d, kRGBCode);
    EXPECT_EQ(list(d), std::vector<std::string>{"1 2 3 mine"});
  });
}

TEST_F(ColorDialogTest, AMissingColourFileIsReportedAndTheFieldStillTakesText) {
  const std::string path = scratch.configFile("quorda.rgb").string();
  prog.szSystemRGBFileName = (scratch.root / "no-rgb.txt").string();  // the system has no colour names either
  open([&](HWND d) {
    click(d, kRGBCode);
    EXPECT_TRUE(list(d).empty());
    EXPECT_TRUE(fieldEnabled(d));
    type(d, "0 0 0 ink");
    click(d, IDOK);
  });
  // Both messages name the user's file, not the system list that was missing as well.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot locate or open file '" + path + "' for reading",
                                                  "Error accessing color data file:  '" + path + "'"}));
  EXPECT_EQ(prog.ini.getCbackcolor(), "0 0 0 ink");
}

TEST_F(ColorDialogTest, TheColourFileIsReadOncePerOpening) {
  WriteText("quorda.rgb", "1 1 1 one\n");
  open([&](HWND d) {
    click(d, kRGBCode);
    // The file changes while the dialog is open. Leaving RGB and coming back must show the list
    // already read.
    WriteText("quorda.rgb", "2 2 2 two\n");
    click(d, kBlackCode);
    click(d, kRGBCode);
    EXPECT_EQ(list(d), std::vector<std::string>{"1 1 1 one"});
  });
  open([&](HWND d) {
    click(d, kRGBCode);
    EXPECT_EQ(list(d), std::vector<std::string>{"2 2 2 two"}) << "each opening reads the file anew";
  });
}

TEST_F(ColorDialogTest, AWrongRGBTextIsReportedTwiceAndEndsTheDialog) {
  open([&](HWND d) {
    click(d, kInsertPointButton);
    click(d, kRGBCode);
    type(d, "1 2");
    // Choosing RGB may itself have reported a colour file, so the boxes are cleared to leave just
    // those caused by OK.
    rec.boxes.clear();
    click(d, IDOK);
  });
  ASSERT_EQ(rec.boxes.size(), 2u);
  EXPECT_EQ(rec.boxes[0].text.substr(0, 30), "Incorrect RGB color specified:");
  // The first message belongs to the dialog, so the dialog still exists when the text is refused.
  EXPECT_EQ(rec.boxes[0].owner, last);
  EXPECT_EQ(rec.boxes[1].text, "Internal Error decoding Color Dialog Box");
  // Accepts either state after the error: the window is already gone, or it is marked as ended.
  EXPECT_TRUE(rec.window(last) == nullptr || rec.window(last)->ended);
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBPoint), 0xFFFFFFu) << "the wrong object keeps its colour";
}

TEST_F(ColorDialogTest, HelpOpensTheColourTopic) {
  open([&](HWND d) { click(d, kColorHelp); });
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].file, "quorda.hlp");
  EXPECT_EQ(rec.help[0].command, HELP_CONTEXT);
  EXPECT_EQ(rec.help[0].data, 171u);
}

TEST_F(ColorDialogTest, TheFirstOpeningDecodesTheSettingsAfresh) {
  // Changes the stored setting behind the dialog's back. The first opening picks it up and also
  // sets the drawing colour, with no OK from the script.
  prog.ini.setgridcolor("RED");  // as if the settings had changed since start-up
  open([&](HWND d) {
    click(d, kGridButton);
    EXPECT_TRUE(checked(d, kRedCode));
  });
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBGrid), 0x0000FFu);
  // The same change after the first opening has no effect on the dialog, which by then works from
  // its accepted colours.
  prog.ini.setgridcolor("BLUE");
  open([&](HWND d) { EXPECT_TRUE(checked(d, kRedCode)) << "later openings start from the accepted colours"; });
}

// The same dialog built by the real platform, offscreen.
class QtColorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Answers each message box at once and keeps its text, so that no box waits for a user.
    qt.messageBoxScript = [this](const MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return IDOK;
    };
    prog.hwnd = qt.createMainWindow("Quorda", "Quorda", [](HWND, UINT, WPARAM, LPARAM) { return 0; });
    loadSettings(prog);
    prog.tools.create();
    applySettingsColors(prog);
    boxes.clear();
  }

  ScratchFolder scratch;
  // Declared before prog, so the platform is constructed first and destroyed after it.
  ProgramQtPlatform qt;
  Program prog;
  std::vector<std::string> boxes;
};

TEST_F(QtColorDialogTest, ControlsChooseAndTypeColours) {
  WriteText("quorda.rgb", "0 64 128 deep\n");
  // Runs inside colorsCommand below, once the real controls exist.
  qt.dialogScript = [&](HWND d, const std::string&) {
    qt.clickDlgItem(d, kGridButton);
    qt.clickDlgItem(d, kGreenCode);
    EXPECT_TRUE(qt.isDlgButtonChecked(d, kGreenCode));
    EXPECT_FALSE(qt.isDlgButtonChecked(d, kWhiteCode));
    qt.clickDlgItem(d, kLineButton);
    qt.clickDlgItem(d, kRGBCode);
    EXPECT_TRUE(qt.isDlgItemEnabled(d, kRGBField));
    EXPECT_EQ(qt.listGetCount(d, kRGBField), 1);
    EXPECT_EQ(qt.listGetText(d, kRGBField, 0), "0 64 128 deep");
    // A combo box can take over its first entry when it is filled; here the text must stay that of
    // the object.
    EXPECT_EQ(qt.getDlgItemText(d, kRGBField), "") << "filling the list leaves the object's own text";
    qt.setDlgItemText(d, kRGBField, "0 64 128 deep");
    qt.clickDlgItem(d, IDOK);
  };
  EXPECT_EQ(colorsCommand(prog), 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBGrid), 0x00FF00u);
  // 0, 64 and 128 are 0x00, 0x40 and 0x80, which gives 0x804000 with blue in the highest of the
  // three bytes.
  EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBLine), 0x804000u);
  EXPECT_EQ(prog.ini.getClinecolor(), "0 64 128 deep");
}

}  // namespace
