// A child edit on a window with a procedure: borderless, without scroll
// bars, its text centred when asked; a multi-line one takes Enter as a line
// break in its text, a single-line one ignores Enter. A user's every change
// is reported; a text the program sets is not (the caller reports it).
#pragma once
#include <QColor>
#include <QTextEdit>
#include <functional>

class ChildEdit : public QTextEdit {
  Q_OBJECT
 public:
  ChildEdit(const QString& text, unsigned style, std::function<void()> changed, QWidget* parent);
  void setText(const QString& text);
  QString text() const { return toPlainText(); }
  // The text's colour, the cells behind the characters, the rest of the box.
  void setColors(const QColor& text, const QColor& textBackground, const QColor& background);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void paintTextCells();
  bool multiline;
  bool settingText = false;
  QColor cells;
  std::function<void()> changed;
};
