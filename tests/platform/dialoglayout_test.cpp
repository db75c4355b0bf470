// The dialogs as the Qt platform builds them from their templates: no
// label, button or box text is cut at the program's font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "platform/qt/dialogbuilder.h"
#include "resources/dialogs.h"

namespace {

// What a control's text needs, against what the template gives it.
std::string CutText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return {};
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : label->sizeHint().width() <= label->width();
    return fits ? std::string() : label->text().toStdString();
  }
  // A push button's size hint holds a minimum width of the style's; its
  // text needs only itself and a little room either side.
  if (auto* push = qobject_cast<const QPushButton*>(control))
    return push->fontMetrics().horizontalAdvance(QString(push->text()).remove('&')) + 8 <= push->width() ? std::string() : push->text().toStdString();
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->sizeHint().width() <= button->width() ? std::string() : button->text().toStdString();
  return {};
}

TEST(DialogLayoutTest, EveryTextOfTheProgramsDialogsIsWhole) {
  for (const DialogTemplate& t : {AboutBoxTemplate(), ToolBoxTemplate(), CalcBoxTemplate(), ResampBoxTemplate(),
                                  ColorBoxTemplate(), FileSaveTemplate(), ChannelBoxTemplate()}) {
    std::unique_ptr<QDialog> dialog(BuildTemplateDialog(t, nullptr, [](int, int) {}));
    for (const QWidget* control : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      EXPECT_EQ(CutText(control), "") << t.name;
  }
}

}  // namespace
