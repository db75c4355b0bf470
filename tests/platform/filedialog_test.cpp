// The Qt platform's file chooser: Qt's own dialog with the program's extra
// buttons inside it, driven by a script through the real widgets.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/helpviewer.h"
#include "resources/filedialogs.h"
#include "tests/support/program_fixture.h"
#include "tests/support/program_qt.h"

namespace {

// The search covers the whole tree of children, as findChildren is recursive by default, and the
// text must match exactly. The result is null when no button carries the text, so a caller tests
// it before use.
QRadioButton* RadioNamed(QWidget* parent, const QString& text) {
  for (QRadioButton* b : parent->findChildren<QRadioButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Each test stores a script in the platform and then sends a menu command to the main window. The
// script runs while the chooser is open, and what it returns stands for the user's answer. The
// scripts capture locals of the test by reference, so they may run only while that test's body is
// still active.
class FileChooserOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
    prog.szHelpFileName = QUORDA_SOURCE_DIR "/resources/quorda.hlp";
    hwnd = CreateMainWindow(prog, "");
  }
  void TearDown() override {
    // The first test opens the help viewer through the Help button, so it is closed here for every
    // test.
    qt.helpViewer()->close();
    std::filesystem::remove_all(dir);
  }

  QtPlatform qt;
  std::string dir;
  Program prog;
  HWND hwnd = 0;
};

TEST_F(FileChooserOnQt, TheExtrasLiveInsideTheChooserAndAScriptAnswersThroughIt) {
  // The points are (0, 0), (1, 10) and (2, 20) with zeros in the other two values, so the save box
  // is expected to start on two columns.
  for (float x : {0.0f, 1.0f, 2.0f}) prog.graph.addpoint(Points(x, x * 10, 0, 0));
  // Only the script sets this, so the check after the command also fails when the script never
  // ran.
  bool shown = false;
  qt.fileDialogScript = [&](const FileDialogRequest& request, HWND extras) {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // The lambda returns a value, so the ASSERT macros cannot be used in it. Leaving early keeps
    // shown false, and that fails the test below.
    if (!chooser) return FileDialogResult{};
    EXPECT_EQ(chooser->windowTitle(), "Save File As...");
    EXPECT_TRUE(chooser->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(chooser->nameFilters().value(0), "Text tables (*.TXT *.txt *.csv *.tsv)");
    EXPECT_EQ(chooser->selectedNameFilter(), "Text tables (*.TXT *.txt *.csv *.tsv)");
    QRadioButton* wav = RadioNamed(chooser, "WAV Sound File");
    shown = wav && wav->isVisible() && chooser->isAncestorOf(wav);
    EXPECT_TRUE(qt.isDlgButtonChecked(extras, kSaveTwoColumns));  // the graph's two columns
    auto* buttons = chooser->findChild<QDialogButtonBox*>();
    if (buttons && buttons->button(QDialogButtonBox::Help)) buttons->button(QDialogButtonBox::Help)->click();
    EXPECT_EQ(qt.helpViewer()->shownContext(), request.helpContext);
    // The click must move the name filter along with the button, so the filter is compared again
    // right after it.
    if (wav) wav->click();  // as the user clicks it
    EXPECT_EQ(chooser->selectedNameFilter(), "WAV sound files (*.wav *.WAV)");
    // The name has no extension. The file is read back as sound.wav, so the extension has to come
    // from the kind chosen by the click.
    return FileDialogResult{true, dir + "/sound"};
  };
  EXPECT_EQ(qt.sendMessage(hwnd, WM_COMMAND, IDM_SAVEAS, 0), 1);
  EXPECT_TRUE(shown);
  const std::string bytes = ReadText(dir + "/sound.wav");
  // A WAV file begins with the four letters RIFF, which shows that the kind reached the written
  // bytes and not just the name.
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_TRUE(prog.graph.getformat().IsWAV());
  EXPECT_EQ(qt.getWindowText(hwnd), "Quorda - sound.wav");
}

// The size, type and date columns show their whole texts; the name
// column takes the rest.
TEST_F(FileChooserOnQt, TheDetailColumnsAreNotCut) {
  WriteText(dir + "/a file with a rather long name of its own.txt", "1 2\n");
  // 5000 bytes give the size column a longer text than a tiny file would.
  WriteText(dir + "/b.TXT", std::string(5000, '1'));
  prog.doc.of = dir + "/b.TXT";  // the chooser opens in the folder of the file last located
  bool checked = false;
  qt.fileDialogScript = [&](const FileDialogRequest&, HWND) {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* view = chooser ? chooser->findChild<QTreeView*>("treeView") : nullptr;
    if (!view) return FileDialogResult{};
    chooser->setViewMode(QFileDialog::Detail);
    // Qt's file system model reads a folder in the background, so the rows arrive late. The wait
    // keeps events running until both files written above are listed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 2; }));
    // Pending resize and layout events must be handled before the widths are measured.
    QApplication::processEvents();
    const QModelIndex root = view->rootIndex();
    // Column 0 is the name, which may be cut, so the check starts at 1.
    for (int column = 1; column < view->header()->count(); ++column) {
      if (view->isColumnHidden(column)) continue;
      for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QString text = view->model()->index(row, column, root).data().toString();
        EXPECT_LT(view->fontMetrics().horizontalAdvance(text), view->columnWidth(column)) << text.toStdString();
        // Without this flag the test would pass when all the columns were hidden or the rows had
        // gone.
        checked = true;
      }
    }
    EXPECT_GT(view->columnWidth(0), view->columnWidth(1));
    return FileDialogResult{};
  };
  qt.sendMessage(hwnd, WM_COMMAND, IDM_OPEN, 0);
  EXPECT_TRUE(checked);
}

TEST_F(FileChooserOnQt, OpenTakesTheScriptedFile) {
  WriteText(dir + "/data.txt", "1 2\n3 4\n");
  qt.fileDialogScript = [&](const FileDialogRequest&, HWND extras) {
    // Open adds no extra controls to the chooser, so the script gets 0 for their window.
    EXPECT_EQ(extras, 0);
    return FileDialogResult{true, dir + "/data"};  // found with the default extension
  };
  qt.sendMessage(hwnd, WM_COMMAND, IDM_OPEN, 0);
  // Two columns fill the first two values of each point, and the third is 0.
  ExpectPoints(prog.graph, {{1, 2, 0}, {3, 4, 0}});
  EXPECT_EQ(qt.getWindowText(hwnd), "Quorda - data.txt");
}

// OK on a folder goes into it, yet the buttons have set the kind already.
TEST_F(FileChooserOnQt, OKOnAFolderSetsTheKindAndWritesNothing) {
  std::filesystem::create_directory(dir + "/sub");
  prog.graph.addpoint(Points(1, 2, 0, 0));
  qt.fileDialogScript = [&](const FileDialogRequest&, HWND extras) {
    // The button is clicked before the folder is returned, so the format changes although the
    // command then reports 0 and saves nothing.
    qt.clickDlgItem(extras, kSaveWav);
    return FileDialogResult{true, dir + "/sub"};
  };
  EXPECT_EQ(qt.sendMessage(hwnd, WM_COMMAND, IDM_SAVEAS, 0), 0);
  EXPECT_TRUE(prog.graph.getformat().IsWAV());
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/sub"));
}

}  // namespace
