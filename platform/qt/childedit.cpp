/*
 * Shows plain text with a coloured background behind its characters, and tells a user's changes
 * from the program's. setText and setColors raise settingText while they work, so that the
 * textChanged handler neither repaints nor reports; a user's change repaints the cells and then
 * calls the callback.
 */
#include "platform/qt/childedit.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/messages.h"

ChildEdit::ChildEdit(const QString& text, unsigned style, std::function<void()> changed, QWidget* parent)
    : QTextEdit(parent), multiline(style & ES_MULTILINE), changed(std::move(changed)) {
  setAcceptRichText(false);
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::NoWrap);
  document()->setDocumentMargin(0);
  if (style & ES_CENTER) document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  setText(text);
  // Text typed into an emptied box would lose the cells' colour.
  connect(this, &QTextEdit::textChanged, this, [this] {
    if (settingText) return;
    // Merging a format can itself emit textChanged, so the flag keeps this handler from entering
    // itself.
    settingText = true;
    paintTextCells();
    settingText = false;
    if (this->changed) this->changed();
  });
}

void ChildEdit::setText(const QString& text) {
  settingText = true;
  setPlainText(text);
  moveCursor(QTextCursor::End);
  paintTextCells();
  settingText = false;
}

void ChildEdit::setColors(const QColor& text, const QColor& textBackground, const QColor& background) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, background);
  colors.setColor(QPalette::Text, text);
  setPalette(colors);
  cells = textBackground;
  settingText = true;
  paintTextCells();
  settingText = false;
}

void ChildEdit::paintTextCells() {
  // There is no cell colour until setColors has given one.
  if (!cells.isValid()) return;
  QTextCharFormat format;
  format.setBackground(cells);
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(format);
  // The selection covers only characters already there; this colours the next ones typed, even in
  // an empty box.
  mergeCurrentCharFormat(format);
}

void ChildEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !multiline) {
    // An ignored key passes on to the parent widget.
    event->ignore();
    return;
  }
  if (enter) {
    textCursor().insertText("\n");  // a plain line break, whatever the modifiers
    return;
  }
  QTextEdit::keyPressEvent(event);
}
