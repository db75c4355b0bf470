// Undo and Redo on the real platform (offscreen): the Edit menu as it opens,
// with Redo right after Undo and both named after the step, and the four
// keys on real key events.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/support/plot_window.h"

namespace {

class QtUndoTest : public PlotWindowTest {
 protected:
  // The keys go through the key table only to the active main window.
  void SetUp() override {
    PlotWindowTest::SetUp();
    QWidget* frame = qt.topLevel(hwnd);
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    client = qt.widget(hwnd);
    client->setFocus();
    RepaintNow(prog);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) { QTest::keyClick(client, k, mods); }
  // The Edit menu as a user opens it: the program sets its items first.
  QMenu* openEditMenu() {
    auto* menu = qobject_cast<QMenu*>(qt.menuAction(hwnd, IDM_UNDO)->associatedObjects().first());
    if (!menu) return nullptr;
    menu->popup(qt.topLevel(hwnd)->geometry().center());
    if (!QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; })) return nullptr;
    return menu;
  }

  QWidget* client = nullptr;
};

TEST_F(QtUndoTest, TheEditMenuShowsTheStepsAndTheKeysWalkThem) {
  for (float x : {20.0f, 50.0f, 80.0f}) QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, pixelOf(Points(x, 40, 0, 0)));
  ASSERT_EQ(prog.graph.numelements(), 3);
  command(IDM_SMOOTH);
  const std::int32_t smoothed = prog.graph.numelements();
  ASSERT_GT(smoothed, 3);

  QMenu* menu = openEditMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "&Undo Smooth\tAtl+Bksp");
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_EQ(items[1]->text(), "&Redo\tCtrl+Y");
  EXPECT_FALSE(items[1]->isEnabled());
  menu->close();

  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(prog.graph.numelements(), 3);
  key(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(prog.graph.numelements(), 2);
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(prog.graph.numelements(), 3);
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(prog.graph.numelements(), smoothed);

  key(Qt::Key_Z, Qt::ControlModifier);
  menu = openEditMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions()[0]->text(), "&Undo\tAtl+Bksp") << "a click has no name";
  EXPECT_EQ(menu->actions()[1]->text(), "&Redo Smooth\tCtrl+Y");
  EXPECT_TRUE(menu->actions()[1]->isEnabled());
  EXPECT_EQ(qt.menuItemText(hwnd, IDM_REDO), "&Redo Smooth\tCtrl+Y");
  menu->close();
}

}  // namespace
