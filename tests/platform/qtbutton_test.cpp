#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/qtplatform.h"
#include "view/button.h"

namespace {

// The label on the real desktop: a push button on the main window that sends
// its control number when pressed.
TEST(QtButton, IsAPushButtonOnTheMainWindowThatSendsItsNumber) {
  std::vector<WPARAM> commands;
  {
    QtPlatform qt;
    const HWND main = qt.createMainWindow("Quorda", "Quorda", [&](HWND, UINT msg, WPARAM w, LPARAM) {
      if (msg == WM_COMMAND) commands.push_back(w);
      return 0;
    });
    Button b;
    b.config(Points(30, 40, 0, 0));
    b.show(main, 155, "-2.000000");
    auto* push = qobject_cast<QPushButton*>(qt.widget(b.window()));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text(), "-2");
    const QFontMetrics font(QApplication::font());
    EXPECT_EQ(push->geometry(), QRect(30, 40, 5 * font.averageCharWidth(), font.height() * 7 / 4));
    b.config(Points(70, 90, 0, 0));
    b.move();
    EXPECT_EQ(push->pos(), QPoint(70, 90));
    push->click();
  }
  EXPECT_EQ(commands, std::vector<WPARAM>{155});
}

}  // namespace
