// Dialogs built from the program's templates, modal and modeless, whose
// controls are addressed by their numbers.
#pragma once
#include <functional>
#include <string>

#include "platform/types.h"

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual int dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) = 0;
  virtual HWND createDialog(HWND owner, const std::string& templateName, DLGPROC proc) = 0;
  virtual void endDialog(HWND dialog, int result) = 0;
  virtual HWND getDlgItem(HWND dialog, int id) const = 0;
  // Setting an edit's (or a combo box's) text raises its update notice and
  // then its change notice, changed or not, before the call returns: as each
  // key a user types into it does.
  virtual void setDlgItemText(HWND dialog, int id, const std::string& text) = 0;
  virtual std::string getDlgItemText(HWND dialog, int id) const = 0;
  // The most characters a user may type into an edit.
  virtual void limitDlgItemText(HWND dialog, int id, int characters) = 0;
  virtual void checkDlgButton(HWND dialog, int id, bool checked) = 0;
  virtual bool isDlgButtonChecked(HWND dialog, int id) const = 0;
  virtual void checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) = 0;
  virtual void enableDlgItem(HWND dialog, int id, bool enabled) = 0;
  virtual bool isDlgItemEnabled(HWND dialog, int id) const = 0;
  virtual void setDlgItemFocus(HWND dialog, int id) = 0;
  // The number of the dialog's control that has the keyboard focus; 0 when
  // the focus is in no control of this dialog (another window has it).
  virtual int getDlgItemFocus(HWND dialog) const = 0;
  // A push button's pushed (held down) look, which the program sets and a
  // click does not change; it has nothing to do with a check.
  virtual void setDlgButtonPushed(HWND dialog, int id, bool pushed) = 0;
  virtual bool isDlgButtonPushed(HWND dialog, int id) const = 0;
  // Presses a dialog's button as a user would: the procedure gets its command.
  virtual void clickDlgItem(HWND dialog, int id) = 0;
  virtual void listResetContent(HWND dialog, int id) = 0;
  virtual int listAddString(HWND dialog, int id, const std::string& text) = 0;
  virtual int listGetCount(HWND dialog, int id) const = 0;
  virtual int listGetCurSel(HWND dialog, int id) const = 0;
  virtual void listSetCurSel(HWND dialog, int id, int index) = 0;
  virtual std::string listGetText(HWND dialog, int id, int index) const = 0;

  // When set, each modal dialog, once initialised, is handed to the function
  // (which drives it through the calls above) instead of a person.
  std::function<void(HWND dialog, const std::string& templateName)> dialogScript;
};

DialogService& dialogs();
