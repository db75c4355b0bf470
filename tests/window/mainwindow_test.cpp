// The main window's spine driven through its window procedure on the
// recording platform: start-up state, menu rules, modes, help and shut-down.
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

// Creates the main window on the recording platform, sends it the messages a user or the system
// would cause, and compares the program's fields, the menu state and the platform's records.
// Commands pass through the window procedure by way of command(), while some tests set fields of
// prog directly to reach a state quickly. Menu items are brought up to date when WM_INITMENU
// arrives, so after such direct changes initMenu() must come before checked() or enabled() is
// read. The shut-down tests at the end use the same fixture and watch whether the window survives.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { hwnd = CreateMainWindow(prog, ""); }

  LRESULT command(WPARAM id) { return os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  void initMenu() { os().sendMessage(hwnd, WM_INITMENU, 0, 0); }
  bool checked(int id) const { return rec.isMenuItemChecked(hwnd, id); }
  bool enabled(int id) const { return rec.isMenuItemEnabled(hwnd, id); }
  // Point i is (i, i * i). Adding to the graph directly leaves bNeedSave alone, so a test that
  // wants unsaved data sets the flag itself.
  void addPoints(int n) {
    for (int i = 0; i < n; ++i) prog.graph.addpoint(Points(static_cast<float>(i), static_cast<float>(i * i), 0, 0));
  }

  // Declared before the program so that it is built first and destroyed last; keep this order.
  RecordingPlatform rec;
  Program prog;
  HWND hwnd = 0;
};

TEST_F(MainWindowTest, StartsUntitledInInsertModeWithTheBuiltInDefaults) {
  EXPECT_EQ(rec.getWindowText(hwnd), "Quorda - (untitled)");
  EXPECT_EQ(prog.graph.mode(), kInsertMode);
  EXPECT_EQ(prog.wPlot, 54);
  EXPECT_EQ(prog.wData, 56);
  EXPECT_EQ(prog.tools.wLineSize, 176);
  EXPECT_EQ(prog.tools.wPointSize, 2);
  EXPECT_EQ(prog.degree, kDegree);
  EXPECT_FALSE(prog.bPosBox || prog.bZoomBox || prog.bFunctBox || prog.bAutoSort || prog.bNeedSave);
  EXPECT_EQ(prog.bIniReady, 1);
  // Opening the menu is what sets the marks read below.
  initMenu();
  EXPECT_TRUE(checked(IDM_INSERTMODE));
  EXPECT_FALSE(checked(IDM_EDITMODE) || checked(IDM_LINEMODE));
  EXPECT_TRUE(checked(IDM_POINTSIZE3));
  EXPECT_TRUE(checked(IDM_LINEWIDTH1));
  EXPECT_TRUE(checked(IDM_MOUSE));
  EXPECT_EQ(rec.windows.at(hwnd).accelerators, "MenuAccelerators");
}

// Items expected enabled and grayed at a given point count. The lists need not cover every item
// that depends on the count.
struct CountRule {
  int points;
  std::vector<int> enabledIds;
  std::vector<int> grayIds;
};

// One point is enough for saving, copying as text and finding extremes; the x tools and copying as
// a wave need two.
TEST_F(MainWindowTest, MenuItemsFollowTheNumberOfPoints) {
  const std::vector<CountRule> rules = {
      {0,
       {IDM_SOUNDDEVICE},
       {IDM_XLESS, IDM_XEQUAL, IDM_DUPLICATES, IDM_GLOBALMAX, IDM_GLOBALMIN, IDM_NEXTMAX, IDM_NEXTMIN, IDM_SAVE,
        IDM_SAVEAS, IDM_COPYTEXTTAB, IDM_COPYTEXTCOMMA, IDM_COPYTEXTSPACE, IDM_COPYWAVE}},
      {1,
       {IDM_GLOBALMAX, IDM_GLOBALMIN, IDM_NEXTMAX, IDM_NEXTMIN, IDM_SAVE, IDM_SAVEAS, IDM_COPYTEXTTAB,
        IDM_COPYTEXTCOMMA, IDM_COPYTEXTSPACE},
       {IDM_XLESS, IDM_XEQUAL, IDM_DUPLICATES, IDM_COPYWAVE}},
      {2,
       {IDM_XLESS, IDM_XEQUAL, IDM_DUPLICATES, IDM_GLOBALMAX, IDM_NEXTMIN, IDM_SAVE, IDM_SAVEAS, IDM_COPYTEXTTAB,
        IDM_COPYWAVE},
       {}},
  };
  for (const CountRule& rule : rules) {
    // Emptied first so that the graph holds exactly the number of points in the rule, not the sum
    // of all rules so far.
    prog.graph.empty();
    addPoints(rule.points);
    initMenu();
    for (int id : rule.enabledIds) EXPECT_TRUE(enabled(id)) << rule.points << " points, item " << id;
    for (int id : rule.grayIds) EXPECT_FALSE(enabled(id)) << rule.points << " points, item " << id;
  }
}

// Clipboard contents and number of sound devices, with the state expected for Paste and Play
// Sound.
struct DeviceRule {
  const char* what;
  std::vector<ClipFormat> clipboard;
  std::size_t soundDevices;
  bool pasteEnabled, playEnabled;
};

// Paste (19) waits for something it can paste, Play Sound (4) for a sound
// device; Sound Device... (170) is always there.
TEST_F(MainWindowTest, PasteAndPlayFollowTheClipboardAndTheSoundDevices) {
  const std::vector<DeviceRule> rules = {
      {"nothing", {}, 0, false, false},
      {"text, one device", {ClipFormat::Text}, 1, true, true},
      {"a metafile, two devices", {ClipFormat::Metafile}, 2, true, true},
      {"wave data, no device", {ClipFormat::Wave}, 0, true, false},
  };
  for (const DeviceRule& rule : rules) {
    rec.clipboardFormats.clear();
    // One byte of content will do, since the menu depends on which formats are present.
    for (ClipFormat f : rule.clipboard) rec.clipboardFormats[f] = {'1'};
    // Replaces the whole device list, so a count of 0 leaves none from the rule before. The graph
    // stays empty throughout, which shows that Play Sound depends on the device and not on points.
    rec.waveDevices.assign(rule.soundDevices, RecordingPlatform::WaveDevice{{"Speaker", WAVE_FORMAT_1M08, 0}});
    initMenu();
    EXPECT_EQ(enabled(IDM_PASTE), rule.pasteEnabled) << rule.what;
    EXPECT_EQ(enabled(IDM_PLAYSOUND), rule.playEnabled) << rule.what;
    EXPECT_TRUE(enabled(IDM_SOUNDDEVICE)) << rule.what;
  }
}

// The first flag covers both unit items, Degrees and Radians. The numbered ones stand for Degrees
// (44), Radians (46), radians to degrees (52), degrees to radians (53), rectangular to polar (50)
// and polar to rectangular (49).
struct AngleRule {
  std::uint16_t wData;
  float degree;
  bool deg44enabled, checked44, checked46, enabled52, enabled53, enabled50, enabled49;
};

// The unit matters only for polar data. With kDegree the Degrees item is marked and only the
// conversion to radians is offered; with 1.0 it is the other way round. Rectangular data grays and
// unmarks both unit items and offers just the conversion to polar.
TEST_F(MainWindowTest, AngleAndConversionItemsFollowDataTypeAndUnit) {
  const std::vector<AngleRule> rules = {
      {IDM_RECTDATA, kDegree, false, false, false, false, false, true, false},
      {IDM_RECTDATA, 1.0f, false, false, false, false, false, true, false},
      {IDM_POLARDATA, kDegree, true, true, false, false, true, false, true},
      {IDM_POLARDATA, 1.0f, true, false, true, true, false, false, true},
  };
  for (const AngleRule& r : rules) {
    prog.wData = r.wData;
    prog.degree = r.degree;
    initMenu();
    SCOPED_TRACE(testing::Message() << "data " << r.wData << " degree " << r.degree);
    EXPECT_EQ(enabled(IDM_DEGREES), r.deg44enabled);
    EXPECT_EQ(enabled(IDM_RADIANS), r.deg44enabled);
    EXPECT_EQ(checked(IDM_DEGREES), r.checked44);
    EXPECT_EQ(checked(IDM_RADIANS), r.checked46);
    EXPECT_EQ(enabled(IDM_RAD2DEG), r.enabled52);
    EXPECT_EQ(enabled(IDM_DEG2RAD), r.enabled53);
    EXPECT_EQ(enabled(IDM_RECT2POLAR), r.enabled50);
    EXPECT_EQ(enabled(IDM_POLAR2RECT), r.enabled49);
    EXPECT_EQ(checked(IDM_RECTDATA), r.wData == IDM_RECTDATA);
    EXPECT_EQ(checked(IDM_POLARDATA), r.wData == IDM_POLARDATA);
  }
}

TEST_F(MainWindowTest, TogglesFlipTheirFlagAndCheckMark) {
  // Pointers to members let one loop cover all the flags, whichever value each starts with; bMouse
  // starts on and the others off.
  const std::vector<std::pair<int, int Program::*>> toggles = {
      {IDM_ZOOMBOX, &Program::bZoomBox}, {IDM_POSBOX, &Program::bPosBox}, {IDM_AUTOSORT, &Program::bAutoSort},
      {IDM_FUNCTBOX, &Program::bFunctBox}, {IDM_MOUSE, &Program::bMouse}};
  for (const auto& [id, flag] : toggles) {
    const int before = prog.*flag;
    command(static_cast<WPARAM>(id));
    EXPECT_EQ(prog.*flag, !before) << id;
    EXPECT_EQ(checked(id), !before) << id;
    // The second command must restore the first state, which also leaves nothing switched for the
    // next flag.
    command(static_cast<WPARAM>(id));
    EXPECT_EQ(prog.*flag, before) << id;
  }
}

// The zoom window decides itself whether it closes: turning it off only asks
// it to. The position box is a dialog of the main window's and is destroyed.
TEST_F(MainWindowTest, TurningTheBoxesOffFollowsTheirCloseProtocol) {
  std::vector<UINT> zoomMessages;
  const HWND zoom = rec.createPopupWindow(hwnd, "Zoom Box", 40, 40, 100, 120, [&](HWND, UINT m, WPARAM, LPARAM) {
    zoomMessages.push_back(m);
    return 0;  // stays open, whatever it is told
  });
  // Handle and flag are set together by hand, so the program takes this window for its open zoom
  // box.
  prog.hwndZoom = zoom;
  prog.bZoomBox = 1;
  const HWND posBox = rec.createPopupWindow(hwnd, "Position", 0, 0, 10, 10, [](HWND, UINT, WPARAM, LPARAM) { return 0; });
  prog.hDlgPosBox = posBox;
  prog.bPosBox = 1;
  // Forgets whatever arrived during the set-up, so that the comparison below sees only what the
  // command sends.
  zoomMessages.clear();

  command(IDM_ZOOMBOX);
  EXPECT_EQ(zoomMessages, std::vector<UINT>{WM_CLOSE});
  EXPECT_TRUE(rec.isWindow(zoom)) << "the main window must not destroy the zoom window";
  // The program gives up its handle at once, although the window has refused to close.
  EXPECT_EQ(prog.hwndZoom, 0);
  EXPECT_EQ(prog.bZoomBox, 0);
  EXPECT_FALSE(checked(IDM_ZOOMBOX));
  EXPECT_EQ(prog.ini.getzoombox(), 0);

  command(IDM_POSBOX);
  // Unlike the zoom window, this one is gone without having any say, even though its procedure
  // ignores every message.
  EXPECT_FALSE(rec.isWindow(posBox));
  EXPECT_EQ(prog.hDlgPosBox, 0);
  EXPECT_EQ(prog.bPosBox, 0);
  EXPECT_FALSE(checked(IDM_POSBOX));
  EXPECT_EQ(prog.ini.getposbox(), 0);
}

TEST_F(MainWindowTest, ModesBoxesAndAutosortAreRecordedInTheSettings) {
  command(IDM_LINEMODE);
  command(IDM_ZOOMBOX);
  command(IDM_POSBOX);
  command(IDM_AUTOSORT);
  command(IDM_FUNCTBOX);
  // The mode is stored as its menu command number; 26 is line mode.
  EXPECT_EQ(prog.ini.getmode(), 26);
  EXPECT_EQ(prog.ini.getzoombox(), 1);
  EXPECT_EQ(prog.ini.getposbox(), 1);
  EXPECT_EQ(prog.ini.getsort(), 1);
  EXPECT_EQ(prog.ini.getfunctgen(), 1);
  command(IDM_AUTOSORT);
  EXPECT_EQ(prog.ini.getsort(), 0);
  // This press does change the mode in use, yet the stored mode stays 26.
  os().sendMessage(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, 0);  // the right button leaves the setting alone
  EXPECT_EQ(prog.ini.getmode(), 26);
}

TEST_F(MainWindowTest, MouseStaysOffWithoutAMouse) {
  // The flag was set at start-up, so the first command can still turn it off; the second finds no
  // mouse and has to leave it off.
  rec.mouse = false;
  command(IDM_MOUSE);  // off
  command(IDM_MOUSE);  // asks to turn it on again
  EXPECT_EQ(prog.bMouse, 0);
  EXPECT_FALSE(checked(IDM_MOUSE));
}

TEST_F(MainWindowTest, ModeCommandsCheckExactlyOneMode) {
  // Line mode comes twice, so that it is entered once from edit mode and once from insert mode.
  for (WPARAM mode : {IDM_EDITMODE, IDM_LINEMODE, IDM_INSERTMODE, IDM_LINEMODE}) {
    command(mode);
    EXPECT_EQ(prog.graph.mode(), mode);
    // The three mode commands have consecutive numbers, so the loop visits each of them.
    for (int id = IDM_INSERTMODE; id <= IDM_LINEMODE; ++id) EXPECT_EQ(checked(id), id == mode) << "after " << mode;
  }
}

TEST_F(MainWindowTest, RightButtonFlipsBetweenTheLastTwoModes) {
  auto right = [&] {
    os().sendMessage(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(10, 10));
    return prog.graph.mode();
  };
  // Fresh program: both modes are insert, so the first press steps on.
  EXPECT_EQ(right(), kEditMode);
  EXPECT_EQ(right(), kInsertMode);
  EXPECT_EQ(right(), kEditMode);
  command(IDM_LINEMODE);  // line mode chosen while in edit mode
  // Choosing line mode made edit mode the previous one, so the presses now alternate between edit
  // and line and no longer reach insert.
  EXPECT_EQ(right(), kEditMode);
  EXPECT_EQ(right(), kLineMode);
  EXPECT_EQ(right(), kEditMode);
  EXPECT_TRUE(checked(IDM_EDITMODE));
  EXPECT_FALSE(checked(IDM_INSERTMODE) || checked(IDM_LINEMODE));
}

// The mode pair before a press and the pair expected after it.
struct RightButtonCase {
  unsigned mode, previous;  // before the press
  unsigned next, nextPrevious;
};

// The press exchanges the mode with the previous one and steps on, 26 to 24,
// when both were the same; a mode outside the three starts over at insert.
TEST_F(MainWindowTest, RightButtonChoosesTheNextModeFromTheLastTwo) {
  // For example, edit with insert before it becomes insert with edit before it, a plain exchange.
  // Edit with edit before it steps on to line. Mode 0 is none of the three, so both values become
  // insert.
  const std::vector<RightButtonCase> cases = {
      {kInsertMode, kInsertMode, kEditMode, kInsertMode}, {kEditMode, kEditMode, kLineMode, kEditMode},
      {kLineMode, kLineMode, kInsertMode, kLineMode}, {kInsertMode, kEditMode, kEditMode, kInsertMode},
      {kEditMode, kInsertMode, kInsertMode, kEditMode}, {kLineMode, kEditMode, kEditMode, kLineMode},
      {kEditMode, kLineMode, kLineMode, kEditMode}, {kInsertMode, kLineMode, kLineMode, kInsertMode},
      {kLineMode, kInsertMode, kInsertMode, kLineMode}, {0, kEditMode, kInsertMode, kInsertMode},
  };
  for (const RightButtonCase& c : cases) {
    prog.graph.setmode(c.mode);
    initMenu();  // the menu shows the mode set
    // Set directly, so that pairs can be tested without finding the commands that lead to them.
    prog.oldwMode = static_cast<std::uint16_t>(c.previous);
    os().sendMessage(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(10, 10));
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " previous " << c.previous);
    EXPECT_EQ(prog.graph.mode(), c.next);
    EXPECT_EQ(prog.oldwMode, c.nextPrevious);
    for (unsigned id = IDM_INSERTMODE; id <= IDM_LINEMODE; ++id) EXPECT_EQ(checked(static_cast<int>(id)), id == c.next) << id;
  }
}

TEST_F(MainWindowTest, RightButtonIsIgnoredWhileMouseInputIsOff) {
  // Mouse input starts on, so a single command turns it off.
  command(IDM_MOUSE);
  os().sendMessage(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(prog.graph.mode(), kInsertMode);
}

TEST_F(MainWindowTest, HelpCommandsAskForTheirTopics) {
  struct Case { WPARAM command; unsigned helpCommand; unsigned long data; };
  const std::vector<Case> cases = {
      {IDM_CONTEXTHELP, HELP_CONTEXT, 461}, {IDM_HELPCONTENTS, HELP_CONTENTS, 0}, {IDM_HELPSEARCH, HELP_PARTIALKEY, 0},
      {IDM_HELPONHELP, HELP_HELPONHELP, 0}};
  for (const Case& c : cases) {
    // Cleared for each case, so a size of 1 means that this command asked for help exactly once.
    rec.help.clear();
    command(c.command);
    ASSERT_EQ(rec.help.size(), 1u) << c.command;
    EXPECT_EQ(rec.help[0].file, "quorda.hlp");
    EXPECT_EQ(rec.help[0].command, c.helpCommand);
    EXPECT_EQ(rec.help[0].data, c.data);
  }
}

TEST_F(MainWindowTest, F1OnAHighlightedMenuItemOpensItsHelpInsteadOfRunningIt) {
  rec.keysDown[VK_F1] = true;
  // The idle message sent while a menu is open is the moment at which the program looks at the F1
  // key; it only sets a flag here and help waits for the command.
  os().sendMessage(hwnd, WM_ENTERIDLE, MSGF_MENU, 0);
  EXPECT_EQ(prog.bF1pressed, 1);
  // The key is up again before the command arrives, so it is the remembered flag that turns the
  // choice into a help request.
  rec.keysDown[VK_F1] = false;
  command(IDM_AUTOSORT);  // the menu item chosen by the posted Return
  EXPECT_EQ(prog.bAutoSort, 0);
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].command, HELP_CONTEXT);
  EXPECT_EQ(rec.help[0].data, 43u);
  // The flag is used up by one command, so the same item now does its normal work.
  command(IDM_AUTOSORT);  // the next choice runs again
  EXPECT_EQ(prog.bAutoSort, 1);
}

TEST_F(MainWindowTest, IdleWithoutF1OrOutsideAMenuChangesNothing) {
  // Each message lacks one of the two conditions: here the menu is open without F1, and below F1
  // is down but the idle comes from a dialog box.
  os().sendMessage(hwnd, WM_ENTERIDLE, MSGF_MENU, 0);
  rec.keysDown[VK_F1] = true;
  os().sendMessage(hwnd, WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
  EXPECT_EQ(prog.bF1pressed, 0);
}

TEST_F(MainWindowTest, AboutAndThePlaceholderBoxesOpenAndCloseWithOK) {
  std::vector<std::string> shown;
  // The script gets each dialog as it opens and presses OK from inside, while also noting the
  // dialog's name for the order check.
  rec.dialogScript = [&](HWND dialog, const std::string& name) {
    shown.push_back(name);
    rec.clickDlgItem(dialog, IDOK);
  };
  command(IDM_ABOUT);
  command(IDM_TOOLBOX);
  command(IDM_CALCBOX);
  EXPECT_EQ(shown, (std::vector<std::string>{"AboutBox", "ToolBox", "CalcBox"}));
  EXPECT_EQ(rec.findDialog("AboutBox"), 0);
}

TEST_F(MainWindowTest, KeyTranslationCanBeTurnedOffAndOnAgain) {
  DisableAccelerator(prog);
  // AccelStatus and the table attached to the window have to change together; the empty name means
  // no table.
  EXPECT_EQ(prog.AccelStatus, 0);
  EXPECT_EQ(rec.windows.at(hwnd).accelerators, "");
  EnableAccelerator(prog);
  EXPECT_EQ(prog.AccelStatus, 1);
  EXPECT_EQ(rec.windows.at(hwnd).accelerators, "MenuAccelerators");
}

TEST_F(MainWindowTest, UnusedCommandsDoNothing) {
  // The numbers must be accepted quietly: result 0 and no message box.
  for (WPARAM id : {7, 8, 9, 16, 999}) EXPECT_EQ(command(id), 0);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(MainWindowTest, AutosortSortsNowAndWheneverEditOrLineModeIsChosen) {
  auto unsorted = [&] {
    prog.graph.empty();
    for (float x : {3.0f, 1.0f, 2.0f}) prog.graph.addpoint(Points(x, 0, 0, 0));
  };
  unsorted();
  command(IDM_AUTOSORT);
  EXPECT_EQ(prog.graph.issorted(kX), 1);
  // Sorting by itself does not mark the data as changed.
  EXPECT_EQ(prog.bNeedSave, 0);
  for (WPARAM mode : {25, 26}) {
    // The points are replaced after autosort was switched on, so they can only be sorted by the
    // mode command that follows.
    unsorted();
    command(mode);
    EXPECT_EQ(prog.graph.issorted(kX), 1) << mode;
  }
  // Autosort is still on here, so the 3 staying in front is due to insert mode alone.
  unsorted();
  command(IDM_INSERTMODE);  // insert mode keeps the order the points came in
  EXPECT_EQ(prog.graph.getpoint(0).x, 3.0f);
}

// Adds nothing to the fixture; it gives the shut-down tests a group name of their own.
class ShutdownTest : public MainWindowTest {};

TEST_F(ShutdownTest, ClosesAtOnceWithoutUnsavedData) {
  addPoints(3);  // points, but nothing changed since they came
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_FALSE(rec.isWindow(hwnd));
  // A quit code of 0 shows that the message loop was told to end; it stays -1 as long as no quit
  // is requested.
  EXPECT_EQ(rec.quitCode, 0);
  ASSERT_FALSE(rec.help.empty());
  // Closing also tells the help system to quit, as the last help request.
  EXPECT_EQ(rec.help.back().command, HELP_QUIT);
}

TEST_F(ShutdownTest, UnsavedDataIsDiscardedOnlyOnYes) {
  addPoints(2);
  prog.bNeedSave = 1;
  rec.answers = {IDYES};
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  ASSERT_EQ(rec.boxes.size(), 1u);
  EXPECT_EQ(rec.boxes[0].text, "Discard unsaved data?");
  EXPECT_EQ(rec.boxes[0].caption, "Quorda");
  // The style word holds icon and buttons together, so each is masked out before it is compared.
  EXPECT_EQ(rec.boxes[0].style & MB_ICONMASK, MB_ICONQUESTION);
  EXPECT_EQ(rec.boxes[0].style & MB_TYPEMASK, MB_YESNO);
  EXPECT_FALSE(rec.isWindow(hwnd));
}

TEST_F(ShutdownTest, NoTriesToSaveAndStaysOpenWhenTheSaveDoesNotHappen) {
  addPoints(2);
  prog.bNeedSave = 1;
  // No means keep the data, not cancel the question: the program then tries to save. As the save
  // does not take place, window, points and change flag all have to remain.
  rec.answers = {IDNO};
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(rec.isWindow(hwnd));
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(prog.graph.numelements(), 2);
  EXPECT_EQ(rec.quitCode, -1);
}

TEST_F(ShutdownTest, SessionEndAsksOnlyAboutUnsavedPoints) {
  prog.bNeedSave = 1;  // but no points: nothing to lose
  // A result of 1 lets the session end and 0 holds it back.
  EXPECT_EQ(os().sendMessage(hwnd, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_TRUE(rec.boxes.empty());
  addPoints(1);
  // Used in order: No makes the first query below return 0, and Yes makes the second return 1. The
  // query before them asked nothing, hence two boxes for three queries.
  rec.answers = {IDNO, IDYES};
  EXPECT_EQ(os().sendMessage(hwnd, WM_QUERYENDSESSION, 0, 0), 0);
  EXPECT_EQ(os().sendMessage(hwnd, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(rec.boxes.size(), 2u);
  // Agreeing to the end of the session does not close the window by itself.
  EXPECT_TRUE(rec.isWindow(hwnd));
}

}  // namespace
