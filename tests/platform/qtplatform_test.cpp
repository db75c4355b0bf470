// The real platform, offscreen: menus and keys reach the window procedure,
// dialogs built from templates notify their procedures, the help viewer
// shows topics by number.
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

#include "core/commands.h"
#include "platform/messages.h"
#include "platform/qt/helpviewer.h"
#include "resources/resources.h"
#include "tests/support/program_qt.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

// A main window whose procedure only remembers the commands it was sent.
class CommandRecorder : public ::testing::Test {
 protected:
  // The key tests press keys on whatever widget has the focus, so this ends only with an active,
  // focused window. A failed assertion here makes Google Test skip the test body.
  void SetUp() override {
    hwnd = qt.createMainWindow("Recorder", "Quorda", [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) commands.push_back(w);
      return 0;
    });
    // The last argument switches translation on; KeysAreNotTranslatedWhileTranslationIsOff calls
    // this again with false for the same table.
    qt.setAccelerators(hwnd, "MenuAccelerators", true);
    qt.showWindow(hwnd);
    QWidget* frame = qt.topLevel(hwnd);
    QApplication::setActiveWindow(frame);
    // Without a focus widget QApplication::focusWidget() is null, and the tests would have nothing
    // to send their keys to.
    qt.widget(hwnd)->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }

  ProgramQtPlatform qt;
  HWND hwnd = 0;
  std::vector<WPARAM> commands;
};

// Letters go by their offset, since both ranges run in alphabetical order: 'I' is 8 past 'A' and
// gives Qt::Key_A + 8, which is Qt::Key_I. A table key of another kind needs its own case here, or
// the tests press Key_unknown in its place.
Qt::Key QtKeyOf(int vk) {
  if (vk >= 'A' && vk <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (vk - 'A'));
  switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_F1: return Qt::Key_F1;
    case VK_HELP: return Qt::Key_Help;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    default: return Qt::Key_unknown;
  }
}

// The bits are tested independently, so a combination such as ACCEL_CONTROL with ACCEL_SHIFT keeps
// both modifiers.
Qt::KeyboardModifiers QtModifiersOf(unsigned mods) {
  Qt::KeyboardModifiers m = Qt::NoModifier;
  if (mods & ACCEL_SHIFT) m |= Qt::ShiftModifier;
  if (mods & ACCEL_CONTROL) m |= Qt::ControlModifier;
  if (mods & ACCEL_ALT) m |= Qt::AltModifier;
  return m;
}

// Keys and expected commands both come from the program's table, so this proves that each entry is
// translated, not that the entry is right. TheMenuKeysSendTheirCommands covers the latter with its
// own list.
TEST_F(CommandRecorder, EveryKeyOfTheMenuTableSendsItsCommand) {
  const AcceleratorTable* table = FindAccelerators("MenuAccelerators");
  ASSERT_NE(table, nullptr);
  for (const Accelerator& key : table->keys) {
    commands.clear();
    QTest::keyClick(QApplication::focusWidget(), QtKeyOf(key.key), QtModifiersOf(key.modifiers));
    // Exactly one command must arrive, as a key that is handled twice is as wrong as one that is
    // ignored. This has to be an ASSERT because the next line reads commands[0].
    ASSERT_EQ(commands.size(), 1u) << "key " << key.key << " modifiers " << key.modifiers;
    EXPECT_EQ(commands[0], static_cast<WPARAM>(key.command)) << "key " << key.key << " modifiers " << key.modifiers;
  }
}

// The keys of "MenuAccelerators" and the commands they must send, written
// out here rather than read from the program's table, so that a wrong entry
// there is caught. The table may hold further keys.
struct KeyCommand {
  // Either a capital letter or a VK_ code, in the numbering that QtKeyOf takes.
  int key;
  unsigned modifiers;
  int command;
};
// The modifiers are part of a key's identity: X with Control cuts, X with Alt sends IDM_NEXTMAX.
// Several keys may share one command, as Control+X and Shift+Delete do.
const std::vector<KeyCommand> kMenuKeys = {
    {'X', ACCEL_CONTROL, IDM_CUT},               {VK_DELETE, ACCEL_SHIFT, IDM_CUT},
    {'C', ACCEL_CONTROL, IDM_COPY},              {VK_INSERT, ACCEL_CONTROL, IDM_COPY},
    {'V', ACCEL_CONTROL, IDM_PASTE},             {VK_INSERT, ACCEL_SHIFT, IDM_PASTE},
    {VK_DELETE, ACCEL_NONE, IDM_CLEAR},          {VK_F1, ACCEL_NONE, IDM_CONTEXTHELP},
    {VK_HELP, ACCEL_NONE, IDM_CONTEXTHELP},      {VK_F1, ACCEL_SHIFT, IDM_HELPCONTENTS},
    {'I', ACCEL_ALT, IDM_INSERTMODE},            {'E', ACCEL_ALT, IDM_EDITMODE},
    {'L', ACCEL_ALT, IDM_LINEMODE},              {'Z', ACCEL_ALT, IDM_ZOOMBOX},
    {'P', ACCEL_ALT, IDM_POSBOX},                {'A', ACCEL_ALT, IDM_AUTOSORT},
    {VK_RIGHT, ACCEL_NONE, IDM_CURSORNEXT},      {VK_UP, ACCEL_NONE, IDM_CURSORNEXT},
    {VK_LEFT, ACCEL_NONE, IDM_CURSORPREV},       {VK_DOWN, ACCEL_NONE, IDM_CURSORPREV},
    {VK_HOME, ACCEL_NONE, IDM_CURSORHOME},       {VK_END, ACCEL_NONE, IDM_CURSOREND},
    {VK_PRIOR, ACCEL_NONE, IDM_CURSORPAGEUP},    {VK_NEXT, ACCEL_NONE, IDM_CURSORPAGEDOWN},
    {VK_RIGHT, ACCEL_CONTROL, IDM_CTRLNEXT},     {VK_UP, ACCEL_CONTROL, IDM_CTRLNEXT},
    {VK_LEFT, ACCEL_CONTROL, IDM_CTRLPREV},      {VK_DOWN, ACCEL_CONTROL, IDM_CTRLPREV},
    {'S', ACCEL_ALT, IDM_SMOOTH},                {'U', ACCEL_ALT, IDM_UNSMOOTH},
    {'X', ACCEL_ALT, IDM_NEXTMAX},               {'N', ACCEL_ALT, IDM_NEXTMIN},
    {VK_RIGHT, ACCEL_SHIFT, IDM_EXTENDNEXT},     {VK_UP, ACCEL_SHIFT, IDM_EXTENDNEXT},
    {VK_LEFT, ACCEL_SHIFT, IDM_EXTENDPREV},      {VK_DOWN, ACCEL_SHIFT, IDM_EXTENDPREV},
    {VK_HOME, ACCEL_SHIFT, IDM_EXTENDHOME},      {VK_END, ACCEL_SHIFT, IDM_EXTENDEND},
    {VK_PRIOR, ACCEL_SHIFT, IDM_EXTENDPAGEUP},   {VK_NEXT, ACCEL_SHIFT, IDM_EXTENDPAGEDOWN},
    {VK_HOME, ACCEL_CONTROL, IDM_CTRLHOME},      {VK_END, ACCEL_CONTROL, IDM_CTRLEND},
    {VK_PRIOR, ACCEL_CONTROL, IDM_CTRLPAGEUP},   {VK_NEXT, ACCEL_CONTROL, IDM_CTRLPAGEDOWN},
    {'F', ACCEL_ALT, IDM_FUNCTBOX},
};

TEST_F(CommandRecorder, TheMenuKeysSendTheirCommands) {
  for (const KeyCommand& key : kMenuKeys) {
    commands.clear();
    QTest::keyClick(QApplication::focusWidget(), QtKeyOf(key.key), QtModifiersOf(key.modifiers));
    // Comparing the whole vector catches a missing, a wrong and a repeated command in one check,
    // and the loop still goes on to the remaining keys.
    EXPECT_EQ(commands, std::vector<WPARAM>{static_cast<WPARAM>(key.command)})
        << "key " << key.key << " modifiers " << key.modifiers;
  }
}

// Looks at the table as data, without a window, so a failure here points at an entry and not at
// the key handling.
TEST(MenuAcceleratorsTest, HoldTheMenuKeysAndNoKeyTwiceWithDifferentCommands) {
  const AcceleratorTable* table = FindAccelerators("MenuAccelerators");
  ASSERT_NE(table, nullptr);
  auto sameKey = [](const Accelerator& a, const Accelerator& b) { return a.key == b.key && a.modifiers == b.modifiers; };
  for (const KeyCommand& want : kMenuKeys) {
    const Accelerator key{want.key, want.modifiers, want.command};
    // Key, modifiers and command must agree within one and the same entry; entries beyond the
    // wanted ones do no harm.
    EXPECT_TRUE(std::any_of(table->keys.begin(), table->keys.end(),
                            [&](const Accelerator& a) { return sameKey(a, key) && a.command == key.command; }))
        << "key " << want.key << " modifiers " << want.modifiers << " does not send " << want.command;
  }
  // Each entry also meets itself, which passes because the commands are equal, and so does an
  // exact duplicate. A real clash is reported twice, once in each order.
  for (const Accelerator& a : table->keys)
    for (const Accelerator& b : table->keys)
      EXPECT_FALSE(sameKey(a, b) && a.command != b.command)
          << "key " << a.key << " modifiers " << a.modifiers << " sends " << a.command << " and " << b.command;
}

TEST_F(CommandRecorder, KeysAreNotTranslatedWhileTranslationIsOff) {
  qt.setAccelerators(hwnd, "MenuAccelerators", false);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_TRUE(commands.empty());
}

TEST_F(CommandRecorder, MenuBarCarriesTheWholeMenuWithHelpAtTheRightEnd) {
  auto* frame = static_cast<QMainWindow*>(qt.topLevel(hwnd));
  QStringList titles;
  for (QAction* a : frame->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Utility", "&Mode", "&Analysis", "&Setup", "S&ource"}));
  // Help sits in a second menu bar, placed as the corner widget of the first, which is why it is
  // absent from the titles compared above.
  auto* corner = qobject_cast<QMenuBar*>(frame->menuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  EXPECT_EQ(corner->actions()[0]->text(), "&Help");
  EXPECT_FALSE(qt.isMenuItemEnabled(hwnd, 16));
  EXPECT_TRUE(qt.isMenuItemChecked(hwnd, 24));
  // The text holds the key's name after a tab, in the same string as the label.
  EXPECT_EQ(qt.menuAction(hwnd, 3)->text(), "&Save\tF3");
  // Triggering the action stands for choosing the item: its number must reach the window procedure
  // as the WM_COMMAND parameter.
  qt.menuAction(hwnd, 47)->trigger();
  EXPECT_EQ(commands, std::vector<WPARAM>{47});
}

// The exclusive choices are radio items, one group a choice; the program
// still decides what is checked, and may leave a whole choice unchecked.
TEST_F(CommandRecorder, ExclusiveChoicesAreRadioGroupsThatMayBeLeftEmpty) {
  // The order within each row matters, because group->actions() is compared below as a list. The
  // first number of a row is used to find the group, the last one to check an item again.
  const std::vector<std::vector<int>> groups = {
      {IDM_INSERTMODE, IDM_EDITMODE, IDM_LINEMODE}, {IDM_DEGREES, IDM_RADIANS}, {IDM_RECTPLOT, IDM_POLARPLOT},
      {IDM_RECTDATA, IDM_POLARDATA},
      {IDM_POINTSIZE1, IDM_POINTSIZE3, IDM_POINTSIZE5, IDM_POINTSIZE7},
      {IDM_LINEWIDTH1, IDM_LINEWIDTH2, IDM_LINEWIDTH3, IDM_LINEWIDTH4}};
  for (const std::vector<int>& ids : groups) {
    QActionGroup* group = qt.menuAction(hwnd, ids[0])->actionGroup();
    ASSERT_NE(group, nullptr) << ids[0];
    EXPECT_TRUE(group->isExclusive()) << ids[0];
    QList<QAction*> members;
    for (int id : ids) members << qt.menuAction(hwnd, id);
    EXPECT_EQ(group->actions(), members) << ids[0];
    // Each item is switched off in turn, including the one that was checked, and the exclusive
    // group must not hold on to it or check another instead.
    for (int id : ids) qt.checkMenuItem(hwnd, id, false);
    for (int id : ids) EXPECT_FALSE(qt.isMenuItemChecked(hwnd, id)) << id;
    // Starting from an empty choice, the program must still be able to check an item.
    qt.checkMenuItem(hwnd, ids.back(), true);
    EXPECT_TRUE(qt.isMenuItemChecked(hwnd, ids.back()));
  }
  EXPECT_EQ(qt.menuAction(hwnd, IDM_AUTOSORT)->actionGroup(), nullptr);  // a toggle stays a check mark
  EXPECT_EQ(qt.menuAction(hwnd, IDM_COM1)->actionGroup(), nullptr);
}

TEST_F(CommandRecorder, F10OpensTheMenuBarFromTheKeyboard) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  // The popup is looked up without waiting, so the menu has to open while the key press is being
  // handled.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "&File");
  menu->close();
}

// A dialog procedure that records what reaches it.
struct DialogLog {
  // The control number arrives in w and the notification code in the high word of l.
  std::vector<std::pair<int, int>> commands;  // id, notification
  bool initialised = false;
  // OK ends the dialog with 7 and Cancel with 3, so a test can tell a result chosen by this
  // procedure from a plain button number such as IDCANCEL.
  BOOL proc(HWND h, UINT m, WPARAM w, LPARAM l, Platform& p) {
    if (m == WM_INITDIALOG) initialised = true;
    if (m == WM_COMMAND) {
      commands.emplace_back(w, HIWORD(l));
      if (w == IDOK || w == IDCANCEL) p.endDialog(h, w == IDOK ? 7 : 3);
    }
    return 1;
  }
};

class DialogTest : public ::testing::Test {
 protected:
  ProgramQtPlatform qt;
  DialogLog log;
  // The platform is handed on so that the log can end the dialog itself. The returned procedure
  // refers to the fixture and must not outlive it.
  DLGPROC proc() {
    return [this](HWND h, UINT m, WPARAM w, LPARAM l) { return log.proc(h, m, w, l, qt); };
  }
};

TEST_F(DialogTest, ModalDialogRunsItsScriptAndReturnsTheEndResult) {
  std::string seen;
  // The script runs while dialogBox is still waiting. Its click on OK reaches DialogLog::proc as
  // WM_COMMAND, endDialog stores 7, and dialogBox returns it.
  qt.dialogScript = [&](HWND dialog, const std::string& name) {
    seen = name;
    EXPECT_TRUE(qt.widget(dialog)->isVisible());
    qt.clickDlgItem(dialog, IDOK);
  };
  EXPECT_EQ(qt.dialogBox(0, "aboutbox", proc()), 7);  // names match without regard to case
  // The script is given the template's own spelling, not the lower-case one that was asked for.
  EXPECT_EQ(seen, "AboutBox");
  EXPECT_TRUE(log.initialised);
  EXPECT_EQ(log.commands, (std::vector<std::pair<int, int>>{{IDOK, BN_CLICKED}}));
}

TEST_F(DialogTest, EscapeAsksTheProcedureToCancel) {
  // Escape must look to the procedure like a press of the Cancel button, hence the result 3 from
  // the log and the BN_CLICKED entry.
  qt.dialogScript = [&](HWND dialog, const std::string&) { QTest::keyClick(qt.widget(dialog), Qt::Key_Escape); };
  EXPECT_EQ(qt.dialogBox(0, "AboutBox", proc()), 3);
  EXPECT_EQ(log.commands, (std::vector<std::pair<int, int>>{{IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogTest, AScriptThatLeavesTheDialogOpenGetsItCancelled) {
  qt.dialogScript = [](HWND, const std::string&) {};
  // The result is IDCANCEL and not the 3 that the procedure gives when it ends the dialog itself.
  EXPECT_EQ(qt.dialogBox(0, "AboutBox", proc()), IDCANCEL);
}

TEST_F(DialogTest, UnknownTemplateFails) { EXPECT_EQ(qt.dialogBox(0, "NoSuchBox", proc()), -1); }

TEST_F(DialogTest, ModelessDialogStaysUpAndItsControlsAnswerByNumber) {
  const HWND dialog = qt.createDialog(0, "AboutBox", proc());
  ASSERT_NE(dialog, 0);
  EXPECT_TRUE(qt.widget(dialog)->isVisible());
  EXPECT_NE(qt.getDlgItem(dialog, IDOK), 0);
  EXPECT_EQ(qt.getDlgItemText(dialog, IDOK), "OK");
  qt.enableDlgItem(dialog, IDOK, false);
  qt.clickDlgItem(dialog, IDOK);  // a gray button cannot be pressed
  EXPECT_TRUE(log.commands.empty());
  qt.enableDlgItem(dialog, IDOK, true);
  qt.clickDlgItem(dialog, IDOK);
  EXPECT_EQ(log.commands.size(), 1u);
  // The procedure called endDialog on the accepted click, which takes a modeless dialog off the
  // screen although no caller waits for its result.
  EXPECT_FALSE(qt.widget(dialog)->isVisible());
}

// A box stands centred on the main window, owned by it, by a dialog, or
// by nothing; the window keeps the size below which its labels pile up.
TEST_F(CommandRecorder, MessageBoxesStandCentredOnTheMainWindow) {
  QWidget* frame = qt.topLevel(hwnd);
  // Moves the window away from where it was first placed, so that a box put at a fixed spot would
  // not pass by chance. The wait lets the move take effect before the centre is read.
  frame->move(frame->pos() + QPoint(37, 23));
  QTest::qWait(50);
  const QPoint centre = frame->frameGeometry().center();
  const HWND dialog = qt.createDialog(hwnd, "AboutBox", [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return 0; });
  // With the dialog's corner at the window's corner, a box centred on the dialog instead of the
  // main window would usually miss the expected centre.
  qt.topLevel(dialog)->move(frame->frameGeometry().topLeft());
  QTest::qWait(50);
  for (HWND owner : {hwnd, HWND(0), dialog}) {
    QPoint shown(-1, -1);
    // messageBox blocks until the box is closed, so the check is queued beforehand and runs in the
    // box's own event loop. If no box is found, shown stays at (-1, -1).
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->frameGeometry().center();
        box->done(QMessageBox::Ok);
      }
    });
    EXPECT_EQ(qt.messageBox(owner, "A text long enough to widen the box", "Quorda", MB_OK), IDOK);
    // The distance is the sum of both axes; two pixels allow for rounding when odd sizes are
    // halved.
    EXPECT_LE((shown - centre).manhattanLength(), 2) << "owner " << owner;
  }
}

TEST_F(CommandRecorder, TheWindowKeepsAMinimumSize) {
  QWidget* frame = qt.topLevel(hwnd);
  // Asks for far less than the minimum; the platform must clamp it.
  frame->resize(50, 40);
  QTest::qWait(50);
  int cx = 0, cy = 0;
  qt.clientSize(hwnd, cx, cy);
  const QFontMetrics metrics(QApplication::font());
  // The limit follows the font: with characters averaging 7 pixels wide and 16 high, the client
  // area must keep at least 392 by 224 pixels.
  EXPECT_GE(cx, 56 * metrics.averageCharWidth());
  EXPECT_GE(cy, 14 * metrics.height());
}

TEST(PopupWindowTest, APopupIsCreatedOwnedAndAsksItsProcedureBeforeClosing) {
  ProgramQtPlatform qt;
  const HWND owner = qt.createMainWindow("Owner", "", [](HWND, UINT, WPARAM, LPARAM) { return 0; });
  std::vector<UINT> messages;
  const HWND popup = qt.createPopupWindow(owner, "Zoom Box", 40, 40, 100, 120, [&](HWND, UINT m, WPARAM, LPARAM) {
    messages.push_back(m);
    return 0;
  });
  ASSERT_NE(popup, 0);
  QWidget* frame = qt.topLevel(popup);
  EXPECT_EQ(frame->windowTitle(), "Zoom Box");
  EXPECT_EQ(frame->parentWidget(), qt.topLevel(owner));
  EXPECT_TRUE(frame->isVisible());
  ASSERT_FALSE(messages.empty());
  // The procedure is already called during createPopupWindow, before the caller has the handle.
  EXPECT_EQ(messages.front(), WM_CREATE);
  frame->close();  // the user's close button: the procedure is asked, the window stays
  // WM_CLOSE being the last message shows that no WM_DESTROY followed; that one comes only with
  // the explicit destroyWindow below.
  EXPECT_EQ(messages.back(), WM_CLOSE);
  EXPECT_TRUE(qt.isWindow(popup));
  qt.destroyWindow(popup);
  EXPECT_EQ(messages.back(), WM_DESTROY);
  EXPECT_FALSE(qt.isWindow(popup));
}

TEST(HelpViewerTest, ShowsTopicsByNumberAndSearchesByKeyword) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/test.hlp").toStdString();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the viewer opens it.
  std::ofstream(path) << "@topic 12 Save As...\n@keywords save; kind\nSaves the graph.\n\n@topic 461 Overview\nAll of it.\n";
  HelpViewer viewer;
  EXPECT_TRUE(viewer.request(path, HELP_CONTEXT, 12));
  EXPECT_EQ(viewer.shownContext(), 12u);
  EXPECT_TRUE(viewer.shownText().contains("Saves the graph."));
  EXPECT_TRUE(viewer.request(path, HELP_PARTIALKEY, 0));
  EXPECT_TRUE(viewer.searching());
  // An unknown topic in a readable file still counts as a handled request, and the shown topic
  // becomes 0. Only the missing file below makes request return false.
  EXPECT_TRUE(viewer.request(path, HELP_CONTEXT, 99));
  EXPECT_EQ(viewer.shownContext(), 0u);
  EXPECT_TRUE(viewer.request(path, HELP_QUIT, 0));
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_FALSE(viewer.request((dir.path() + "/missing.hlp").toStdString(), HELP_CONTEXT, 12));
}

// The whole path of F1 in an open menu: the highlighted item's topic opens
// and the item itself is not carried out.
TEST(MenuHelpTest, F1OnAHighlightedItemOpensItsTopic) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/quorda.hlp").toStdString();
  std::ofstream(path) << "@topic 43 Autosort Points\nSorts.\n\n@topic 461 Overview\nAll.\n";
  ProgramQtPlatform qt;
  Program prog;
  // The help file is set before the window is created, so that the program finds the topics
  // written here.
  prog.szHelpFileName = path;
  const HWND hwnd = CreateMainWindow(prog, "");
  QWidget* frame = qt.topLevel(hwnd);
  QApplication::setActiveWindow(frame);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QAction* autosort = qt.menuAction(hwnd, 43);
  auto* menu = qobject_cast<QMenu*>(autosort->associatedObjects().first());
  ASSERT_NE(menu, nullptr);
  menu->popup(frame->geometry().center());
  // Waits until the menu really is the active popup, as the highlight and the F1 press are meant
  // for an open menu.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }));
  menu->setActiveAction(autosort);
  QTest::keyPress(menu, Qt::Key_F1);
  QTest::keyRelease(menu, Qt::Key_F1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return qt.helpViewer()->isVisible(); }));
  // The file holds two topics, so 43 shows that the highlighted item chose the topic and not
  // merely that help opened.
  EXPECT_EQ(qt.helpViewer()->shownContext(), 43u);
  // Had F1 also carried out the item, autosort would have been switched on.
  EXPECT_EQ(prog.bAutoSort, 0);
}

}  // namespace
