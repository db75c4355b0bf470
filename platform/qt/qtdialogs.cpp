// The Qt platform's dialogs: built from their templates, driven through
// their procedures, their controls addressed by number.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/messages.h"
#include "platform/qt/dialogbuilder.h"
#include "platform/qt/qtentry.h"
#include "platform/qt/qtplatform.h"

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Builds the widget and registers it with its controls, but neither shows it nor sends
// WM_INITDIALOG; the callers do that. Returns 0 for an unknown template.
HWND QtPlatform::buildDialog(HWND owner, const std::string& templateName, DLGPROC proc, bool modal) {
  const DialogTemplate* t = dialogTemplate(templateName);
  if (!t) return 0;
  // Read ahead of add(), which hands out this same number, because the notice callback needs the
  // handle before the entry exists. Nothing may be added in between.
  const HWND handle = nextHandle;
  Entry e;
  e.kind = Entry::Dialog;
  e.dlgproc = std::move(proc);
  e.parent = owner;
  e.templateName = t->name;
  auto* dialog = BuildTemplateDialog(*t, topLevel(owner), [this, handle](int id, int code) { notify(handle, id, code); });
  // A modal dialog holds only its owner's windows: the help viewer, which
  // has no owner, stays usable beside it.
  dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
  e.widget = dialog;
  add(std::move(e));
  for (const ControlTemplate& c : t->controls) {
    // A control with a negative number gets no handle, so the calls that address controls by
    // number cannot reach it.
    if (c.id < 0) continue;
    Entry ce;
    ce.kind = Entry::Control;
    ce.widget = ControlWidget(dialog, c.id);
    ce.parent = handle;
    ce.id = c.id;
    windows[handle]->controls[c.id] = add(std::move(ce));
  }
  return handle;
}

// Turns a control's notice into WM_COMMAND for the dialog's procedure. Once endDialog has marked
// the dialog ended, later notices are dropped, so closing does not call the procedure again this
// way. A number without a registered control is still reported, with handle 0.
void QtPlatform::notify(HWND dialog, int id, int code) {
  Entry* e = entry(dialog);
  if (!e || e->ended) return;
  auto it = e->controls.find(id);
  const HWND control = it == e->controls.end() ? 0 : it->second;
  sendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, code));
}

int QtPlatform::dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) {
  const HWND handle = buildDialog(owner, templateName, std::move(proc), true);
  if (!handle) return -1;
  // Guarded, because the procedure may destroy the dialog while a message or exec() is running.
  QPointer<QDialog> dialog = static_cast<QDialog*>(widget(handle));
  sendMessage(handle, WM_INITDIALOG, 0, 0);
  int result = IDCANCEL;
  // The procedure may end the dialog while handling WM_INITDIALOG; exec() is then skipped and the
  // result it set is returned.
  if (entry(handle) && !entry(handle)->ended) {
    if (dialogScript) {
      // A script drives the dialog synchronously; what it leaves open is cancelled.
      const std::string name = entry(handle)->templateName;
      // The zero timer fires once exec() runs its event loop, so the script meets a dialog that is
      // already open.
      QTimer::singleShot(0, dialog, [this, handle, name, dialog] {
        dialogScript(handle, name);
        if (dialog && entry(handle) && !entry(handle)->ended) endDialog(handle, IDCANCEL);
      });
    }
    dialog->exec();
  }
  // The result lives in the entry, so it must be read before forget() erases it.
  if (entry(handle)) result = entry(handle)->result;
  forget(handle);
  delete dialog;
  return result;
}

HWND QtPlatform::createDialog(HWND owner, const std::string& templateName, DLGPROC proc) {
  const HWND handle = buildDialog(owner, templateName, std::move(proc), false);
  if (!handle) return 0;
  sendMessage(handle, WM_INITDIALOG, 0, 0);
  if (QWidget* w = widget(handle)) w->show();
  return handle;
}

// Records the result and closes the dialog, leaving the entry in place. For a modal dialog, done()
// makes exec() return in dialogBox, which reads the result and cleans up. A modeless one is merely
// hidden and stays registered until it is destroyed.
void QtPlatform::endDialog(HWND dialog, int result) {
  Entry* e = entry(dialog);
  if (!e || e->kind != Entry::Dialog) return;
  // Set before closing, so that notices raised by the closing itself are ignored.
  e->ended = true;
  e->result = result;
  auto* qdialog = static_cast<QDialog*>(e->widget.data());
  if (qdialog->isModal()) qdialog->done(result);
  else qdialog->hide();
}

HWND QtPlatform::findDialog(const std::string& templateName) const {
  HWND found = 0;
  // Ended dialogs may still be registered, so they are passed over. If several match, the last one
  // visited is returned.
  for (const auto& [handle, e] : windows)
    if (e->kind == Entry::Dialog && e->widget && !e->ended && e->templateName == templateName) found = handle;
  return found;
}

// Null when the dialog is gone, the number is not registered or the control's widget has been
// deleted.
QWidget* QtPlatform::control(HWND dialog, int id) const {
  const Entry* e = entry(dialog);
  if (!e) return nullptr;
  auto it = e->controls.find(id);
  return it == e->controls.end() ? nullptr : widget(it->second);
}

HWND QtPlatform::getDlgItem(HWND dialog, int id) const {
  const Entry* e = entry(dialog);
  if (!e) return 0;
  auto it = e->controls.find(id);
  return it == e->controls.end() ? 0 : it->second;
}

// The notices come at once, before the call returns: a procedure that
// links fields sees each of its own writes through.
void QtPlatform::setDlgItemText(HWND dialog, int id, const std::string& text) {
  QWidget* w = control(dialog, id);
  SetControlText(w, FromUtf8(text));
  if (TakesText(w)) RaiseEditNotices([&](int code) { notify(dialog, id, code); });
}

std::string QtPlatform::getDlgItemText(HWND dialog, int id) const { return ControlText(control(dialog, id)).toStdString(); }

void QtPlatform::limitDlgItemText(HWND dialog, int id, int characters) { LimitControlText(control(dialog, id), characters); }

void QtPlatform::checkDlgButton(HWND dialog, int id, bool checked) { SetControlChecked(control(dialog, id), checked); }

bool QtPlatform::isDlgButtonChecked(HWND dialog, int id) const { return ControlChecked(control(dialog, id)); }

void QtPlatform::checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  // With range 10 to 12 and choice 11, button 11 is checked and 10 and 12 are cleared.
  for (int id = firstId; id <= lastId; ++id) checkDlgButton(dialog, id, id == checkId);
}

void QtPlatform::enableDlgItem(HWND dialog, int id, bool enabled) {
  if (QWidget* w = control(dialog, id)) w->setEnabled(enabled);
}

bool QtPlatform::isDlgItemEnabled(HWND dialog, int id) const {
  QWidget* w = control(dialog, id);
  return w && w->isEnabled();
}

void QtPlatform::setDlgItemFocus(HWND dialog, int id) {
  if (QWidget* w = control(dialog, id)) w->setFocus();
}

// Returns 0 when the focus is nowhere or outside this dialog's numbered controls.
int QtPlatform::getDlgItemFocus(HWND dialog) const {
  const Entry* e = entry(dialog);
  const QWidget* focus = QApplication::focusWidget();
  if (!e || !focus) return 0;
  for (const auto& [id, handle] : e->controls)
    if (widget(handle) == focus) return id;
  return 0;
}

void QtPlatform::setDlgButtonPushed(HWND dialog, int id, bool pushed) { SetButtonPushed(control(dialog, id), pushed); }

bool QtPlatform::isDlgButtonPushed(HWND dialog, int id) const { return ButtonPushed(control(dialog, id)); }

void QtPlatform::clickDlgItem(HWND dialog, int id) {
  // click() raises the button's ordinary signals, as a user's click would; a disabled button is
  // left alone.
  if (auto* button = qobject_cast<QAbstractButton*>(control(dialog, id)); button && button->isEnabled()) button->click();
}

void QtPlatform::listResetContent(HWND dialog, int id) { ListReset(control(dialog, id)); }

int QtPlatform::listAddString(HWND dialog, int id, const std::string& text) { return ListAdd(control(dialog, id), FromUtf8(text)); }

int QtPlatform::listGetCount(HWND dialog, int id) const { return ListCount(control(dialog, id)); }

int QtPlatform::listGetCurSel(HWND dialog, int id) const { return ListCurrent(control(dialog, id)); }

void QtPlatform::listSetCurSel(HWND dialog, int id, int index) { ListSetCurrent(control(dialog, id), index); }

std::string QtPlatform::listGetText(HWND dialog, int id, int index) const {
  return ListText(control(dialog, id), index).toStdString();
}

