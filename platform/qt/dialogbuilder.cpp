/*
 * Turns a dialog template into a fixed-size QDialog and lets the program work its controls by
 * number. BuildTemplateDialog makes one widget per template entry, wires its signals to the notify
 * callback and stores the control's number as a property, by which ControlWidget finds it again.
 * The functions after that take any widget and pick the Qt call by casting; a widget of no fitting
 * type is left alone or gives an empty answer. Only signals of the user's own actions are wired
 * for edits, lists and combo boxes, so a change by program raises no notice by itself.
 */
#include "platform/qt/dialogbuilder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/messages.h"

namespace {

constexpr const char* kIdProperty = "controlId";

class TemplateDialog : public QDialog {
 public:
  // The callback is also what ends the dialog: reject only notifies and does not call
  // QDialog::reject, so after Escape the dialog stays open until the notified code closes it.
  TemplateDialog(QWidget* owner, std::function<void(int, int)> notify) : QDialog(owner), notify(std::move(notify)) {}

  // Escape and the frame's close button ask the procedure, as its Cancel button would.
  void reject() override { notify(IDCANCEL, BN_CLICKED); }

 private:
  std::function<void(int, int)> notify;
};

// Dialog units are a quarter of the font's average character width across
// and an eighth of its height down, so templates scale with the font.
struct DialogUnits {
  int cx, cy;
  // Multiplies before dividing, to lose less to whole numbers: with an average width of 7, 50
  // units give 350 / 4 = 87 pixels, where 7 / 4 first would give 50.
  int x(int v) const { return v * cx / 4; }
  int y(int v) const { return v * cy / 8; }
};

QString Text(const ControlTemplate& c) { return QString::fromStdString(c.text); }

// Set by SetButtonPushed on a button whose sunk look belongs to the program. A button without the
// property reads as false.
constexpr const char* kPushableProperty = "pushable";

bool IsPushable(const QAbstractButton* button) { return button->property(kPushableProperty).toBool(); }

QWidget* MakeButton(const ControlTemplate& c, QWidget* parent, const std::function<void(int, int)>& notify) {
  QAbstractButton* button = nullptr;
  switch (c.kind) {
    case ControlKind::CheckBox: button = new QCheckBox(Text(c), parent); break;
    case ControlKind::RadioButton: button = new QRadioButton(Text(c), parent); break;
    default: {
      auto* push = new QPushButton(Text(c), parent);
      // Qt makes push buttons in a dialog auto-default, which would let Enter press whichever has
      // the focus; here only the template's default button answers it.
      push->setAutoDefault(false);
      push->setDefault(c.kind == ControlKind::DefButton);
      button = push;
    }
  }
  const int id = c.id;
  QObject::connect(button, &QAbstractButton::clicked, button, [notify, id, button] {
    // Qt toggles a checkable button before it emits clicked. A pushed button thus arrives here
    // unchecked and is checked again, so the callback finds the state the program last set.
    if (IsPushable(button)) button->setChecked(!button->isChecked());  // undoes the click's own toggle
    notify(id, BN_CLICKED);
  });
  return button;
}

QWidget* MakeEdit(const ControlTemplate& c, QWidget* parent, const std::function<void(int, int)>& notify) {
  auto* edit = new QLineEdit(Text(c), parent);
  edit->setReadOnly(c.readOnly);
  const int id = c.id;
  // textEdited comes only from the user's editing, not from setText, so code that sets a text has
  // to call RaiseEditNotices itself if the notices are wanted.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [notify, id] { RaiseEditNotices([&](int code) { notify(id, code); }); });
  // Qt emits editingFinished on Enter as well as on loss of focus, so this notice can come while
  // the edit still has the focus.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [notify, id] { notify(id, EN_KILLFOCUS); });
  return edit;
}

QWidget* MakeList(const ControlTemplate& c, QWidget* parent, const std::function<void(int, int)>& notify) {
  auto* list = new QListWidget(parent);
  list->setSortingEnabled(c.sorted);
  const int id = c.id;
  QObject::connect(list, &QListWidget::itemClicked, list, [notify, id] { notify(id, LBN_SELCHANGE); });
  // The first click of a double click has already raised LBN_SELCHANGE, so the selection is known
  // by the time this notice arrives.
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [notify, id] { notify(id, LBN_DBLCLK); });
  return list;
}

QWidget* MakeCombo(const ControlTemplate& c, QWidget* parent, const std::function<void(int, int)>& notify) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(!c.readOnly);
  const int id = c.id;
  // A combo box has a line edit only when it is editable; a read-only one raises selection notices
  // alone.
  if (QLineEdit* edit = combo->lineEdit())
    QObject::connect(edit, &QLineEdit::textEdited, combo, [notify, id] { RaiseEditNotices([&](int code) { notify(id, code); }); });
  // activated follows a choice by the user, even of the item already current, and not
  // setCurrentIndex.
  QObject::connect(combo, &QComboBox::activated, combo, [notify, id] { notify(id, CBN_SELCHANGE); });
  return combo;
}

QWidget* MakeStatic(const ControlTemplate& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  if (c.kind == ControlKind::Icon) {
    // The picture is the application's window icon, whatever the template's text says. It is 32 x
    // 32 in logical pixels; the pixel ratio picks a finer image on a dense screen.
    label->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), label->devicePixelRatioF()));
  } else {
    label->setText(Text(c));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  return label;
}

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent, const std::function<void(int, int)>& notify) {
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Icon: return MakeStatic(c, parent);
    case ControlKind::Edit: return MakeEdit(c, parent, notify);
    case ControlKind::GroupBox: return new QGroupBox(Text(c), parent);
    case ControlKind::ListBox: return MakeList(c, parent, notify);
    case ControlKind::ComboBox: return MakeCombo(c, parent, notify);
    // Push buttons, default buttons, check boxes and radio buttons all come here.
    default: return MakeButton(c, parent, notify);
  }
}

// Radio buttons that follow each other form one exclusive group, until a
// control that starts a new group.
void GroupRadioButtons(const DialogTemplate& t, const std::vector<QWidget*>& widgets, QDialog* dialog) {
  // widgets runs parallel to t.controls, so one index serves both. Four radio buttons of which the
  // first and third start a group give two groups of two; a label between two radio buttons also
  // parts them.
  QButtonGroup* group = nullptr;
  for (std::size_t i = 0; i < t.controls.size(); ++i) {
    if (t.controls[i].kind != ControlKind::RadioButton) {
      group = nullptr;
      continue;
    }
    // The dialog is the parent of the group and so deletes it.
    if (!group || t.controls[i].group) group = new QButtonGroup(dialog);
    group->addButton(static_cast<QAbstractButton*>(widgets[i]));
  }
}

}  // namespace

QDialog* BuildTemplateDialog(const DialogTemplate& t, QWidget* owner, std::function<void(int, int)> notify) {
  // The callback is copied, not moved, because the controls made below need it too.
  auto* dialog = new TemplateDialog(owner, notify);
  dialog->setWindowTitle(QString::fromStdString(t.caption));
  // Measured in the dialog's own font, so that the controls and the dialog's size scale alike.
  const QFontMetrics metrics(dialog->font());
  const DialogUnits units{metrics.averageCharWidth(), metrics.height()};
  std::vector<QWidget*> widgets;
  for (const ControlTemplate& c : t.controls) {
    QWidget* w = MakeControl(c, dialog, notify);
    w->setGeometry(units.x(c.x), units.y(c.y), units.x(c.cx), units.y(c.cy));
    w->setEnabled(!c.disabled);
    w->setProperty(kIdProperty, c.id);
    // A group box goes beneath its siblings, or it could cover the controls it frames and take
    // their clicks.
    if (c.kind == ControlKind::GroupBox) w->lower();
    widgets.push_back(w);
  }
  // Needs the finished list, with one widget for each template entry.
  GroupRadioButtons(t, widgets, dialog);
  dialog->setFixedSize(units.x(t.cx), units.y(t.cy));
  return dialog;
}

QWidget* ControlWidget(QDialog* dialog, int id) {
  // Direct children only, which leaves out the inner parts of a control, such as a combo box's
  // edit. If several controls share a number, the first in child order is returned; null means
  // none has it.
  for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QVariant value = child->property(kIdProperty);
    if (value.isValid() && value.toInt() == id) return child;
  }
  return nullptr;
}

void RaiseEditNotices(const std::function<void(int code)>& notify) {
  notify(EN_UPDATE);
  notify(EN_CHANGE);
}

bool TakesText(const QWidget* control) { return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control); }

void SetControlText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
}

void LimitControlText(QWidget* control, int characters) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setMaxLength(characters);
  else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) combo->lineEdit()->setMaxLength(characters);
}

QString ControlText(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return {};
}

// Checking by program never notifies; unchecking a radio button needs its
// group's exclusivity lifted for a moment.
void SetControlChecked(QWidget* control, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) return;
  // A plain push button is not checkable at first, and Qt ignores setChecked on such a button.
  button->setCheckable(true);
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive && !checked) group->setExclusive(false);
  button->setChecked(checked);
  // Exclusivity comes back at once, so the user's next choice again clears the others. Until then
  // the group may have no button checked.
  if (exclusive && !checked) group->setExclusive(true);
}

void SetButtonPushed(QWidget* control, bool pushed) {
  auto* button = qobject_cast<QPushButton*>(control);
  if (!button) return;
  // The mark makes the click handler in MakeButton undo Qt's toggle, and moves the state from
  // ControlChecked to ButtonPushed.
  button->setProperty(kPushableProperty, true);
  button->setCheckable(true);
  button->setChecked(pushed);
}

bool ButtonPushed(const QWidget* control) {
  auto* button = qobject_cast<const QPushButton*>(control);
  return button && IsPushable(button) && button->isChecked();
}

bool ControlChecked(const QWidget* control) {
  auto* button = qobject_cast<const QAbstractButton*>(control);
  return button && !IsPushable(button) && button->isChecked();
}

void ListReset(QWidget* control) {
  if (auto* list = qobject_cast<QListWidget*>(control)) list->clear();
  else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->clear();
}

int ListAdd(QWidget* control, const QString& text) {
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    auto* item = new QListWidgetItem(text, list);
    // A sorted list puts the item in its place as it is added, so the row is asked for: "b" added
    // to "a" and "c" gives 1, not 2.
    return list->row(item);
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->addItem(text);
    return combo->count() - 1;
  }
  return -1;
}

int ListCount(const QWidget* control) {
  if (auto* list = qobject_cast<const QListWidget*>(control)) return list->count();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->count();
  return 0;
}

int ListCurrent(const QWidget* control) {
  if (auto* list = qobject_cast<const QListWidget*>(control)) return list->currentRow();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentIndex();
  return -1;
}

// An index of -1 leaves nothing current. The signals wired in MakeList and MakeCombo do not fire
// for this, so no notice is raised.
void ListSetCurrent(QWidget* control, int index) {
  if (auto* list = qobject_cast<QListWidget*>(control)) list->setCurrentRow(index);
  else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentIndex(index);
}

QString ListText(const QWidget* control, int index) {
  if (auto* list = qobject_cast<const QListWidget*>(control)) {
    // Null for an index outside the list, which gives an empty text as the combo box branch does.
    const QListWidgetItem* item = list->item(index);
    return item ? item->text() : QString();
  }
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
  return {};
}
