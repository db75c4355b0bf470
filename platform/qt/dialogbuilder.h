// Building a QDialog from a dialog template, and reading and setting its
// controls by number whatever widget stands behind each.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "platform/templates.h"

// notify(id, code) is called for every notification a control raises; closing
// the dialog from its frame or with Escape raises the Cancel command (id 2).
QDialog* BuildTemplateDialog(const DialogTemplate& t, QWidget* owner, std::function<void(int id, int code)> notify);
QWidget* ControlWidget(QDialog* dialog, int id);

// Every keystroke in an edit, and every text the program sets into one,
// changed or not, raises the update notice and then the change notice.
void RaiseEditNotices(const std::function<void(int code)>& notify);
bool TakesText(const QWidget* control);  // an edit, or a combo box's edit
void SetControlText(QWidget* control, const QString& text);
QString ControlText(const QWidget* control);
void LimitControlText(QWidget* control, int characters);  // what typing may give
void SetControlChecked(QWidget* control, bool checked);
// A push button's pushed look: a push button that can be pushed is shown
// sunk while pushed, and a click leaves that to the program.
void SetButtonPushed(QWidget* control, bool pushed);
bool ButtonPushed(const QWidget* control);
bool ControlChecked(const QWidget* control);  // a check; a pushed look is none

void ListReset(QWidget* control);
int ListAdd(QWidget* control, const QString& text);
int ListCount(const QWidget* control);
int ListCurrent(const QWidget* control);
void ListSetCurrent(QWidget* control, int index);
QString ListText(const QWidget* control, int index);
