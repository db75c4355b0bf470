/*
 * Plays fixed dialog steps on either the recording platform or the Qt one and turns what happens
 * into lines of text. RunComparedScript strings together an edit script, a button and combo box
 * script, and a child window script. The two dialog scripts go through RunDialogScript, which
 * hangs the script on the platform's dialogScript hook and opens the modal dialog. The script and
 * the dialog procedure write to the same log, so the order of the lines shows which step a notice
 * belongs to. Hands covers the two acts that differ between the platforms, typing and picking from
 * a list.
 */
#include "tests/platform/dialogscript.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "platform/messages.h"
#include "resources/colorbox.h"
#include "resources/resampbox.h"
#include "tests/support/program_qt.h"
#include "platform/recording/recording.h"

namespace {

class RecordingUser : public Hands {
 public:
  // The resources go in at construction, before a script can ask for a dialog by its template
  // name.
  RecordingUser() { rec.setResources(ProgramResources()); }
  Platform& platform() override { return rec; }
  void type(HWND dialog, int id, const std::string& keys) override { rec.typeKeys(dialog, id, keys); }
  void choose(HWND dialog, int id, int index) override { rec.chooseListEntry(dialog, id, index); }

 private:
  RecordingPlatform rec;
};

class QtUser : public Hands {
 public:
  Platform& platform() override { return qt; }
  void type(HWND dialog, int id, const std::string& keys) override {
    QWidget* w = control(dialog, id);
    // The text of an editable combo box lives in its inner line edit, so the keys go there.
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    QTest::keyClicks(w, QString::fromStdString(keys));
  }
  // Through the combo box's own popup list, as a mouse would.
  void choose(HWND dialog, int id, int index) override {
    auto* combo = qobject_cast<QComboBox*>(control(dialog, id));
    // showPopup is a program's call and not a user's click, so the gray state has to be checked
    // here. An id that is no combo box ends here as well.
    if (!combo || !combo->isEnabled()) return;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return;
    // The row's place is asked for after the popup is on screen, when the list has been laid out.
    // visualRect answers in the viewport's coordinates, hence the click on the viewport and not on
    // the view.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  }

 private:
  QWidget* control(HWND dialog, int id) const { return qt.widget(qt.getDlgItem(dialog, id)); }
  ProgramQtPlatform qt;
};

// The name goes by the code alone, whatever kind of control sent it. A code without a name comes
// out as its number, so an unexpected notice still shows up when two logs are compared.
std::string CodeName(int code) {
  switch (code) {
    case BN_CLICKED: return "clicked";
    case CBN_SELCHANGE: return "selchange";
    case EN_UPDATE: return "update";
    case EN_CHANGE: return "change";
    case EN_KILLFOCUS: return "killfocus";
    default: return std::to_string(code);
  }
}

}  // namespace

std::unique_ptr<Hands> RecordingHands() { return std::make_unique<RecordingUser>(); }

std::unique_ptr<Hands> QtHands() { return std::make_unique<QtUser>(); }

// The procedure ends the dialog on IDOK and IDCANCEL alone, so a script has to finish by clicking
// one of them. Both lambdas hold references to locals of this function, which works because
// dialogBox is modal and returns after the dialog has ended.
DialogLog RunDialogScript(Hands& hands, const std::string& templateName, const DialogScript& script, DialogLinks links) {
  Platform& p = hands.platform();
  DialogLog log;
  auto proc = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> BOOL {
    if (message != WM_COMMAND) return 0;
    const int id = static_cast<int>(wParam);
    // The notice is packed the 16-bit way: the id in wParam, the control's handle in the low word
    // of lParam and the code in the high word.
    std::string line = "notice " + std::to_string(id) + " " + CodeName(HIWORD(lParam)) + " '" + p.getDlgItemText(dialog, id) + "'";
    if (LOWORD(lParam) != LOWORD(p.getDlgItem(dialog, id))) line += " foreign handle";
    log.push_back(line);
    if (id == IDOK || id == IDCANCEL) p.endDialog(dialog, id);
    // Writing to linkTo from inside a notice can raise further notices, which are then logged
    // before this one returns. linkTo has to differ from linkFrom, or each write could set off the
    // next.
    if (id == links.linkFrom && HIWORD(lParam) == EN_CHANGE) p.setDlgItemText(dialog, links.linkTo, p.getDlgItemText(dialog, id) + "!");
    return 1;
  };
  p.dialogScript = [&](HWND dialog, const std::string&) { script(hands, dialog, log); };
  const int result = p.dialogBox(0, templateName, proc);
  // The hook refers to the script and the log of this call, so it must not stay behind for the
  // next dialog.
  p.dialogScript = nullptr;
  log.push_back("result " + std::to_string(result));
  return log;
}

namespace {

// The Resample Points template: a label, three edits, OK, Cancel and Help.
constexpr int kLabel = kResampNumPointsLine, kPoints = kResampNewNumPoints, kRate = kResampSamplesPerUnit,
              kStep = kResampUnitsPerSample, kHelp = kResampHelp;
// The Edit Colors template: two groups of radio buttons and an editable combo box.
constexpr int kFirstObject = kFirstObjectButton, kSecondObject = kEditPointButton, kLastObject = kLastObjectButton,
              kRed = kRedCode, kBlue = kBlueCode, kCombo = kRGBField;

// kStep is the linked field: setting it to 0.5 writes "0.5!" into kRate when the change is
// noticed, and typing 25 at its end makes 0.525, with a link step for each change on the way.
// Texts are set twice to show what an unchanged text reports.
void EditsScript(Hands& hands, HWND dialog, DialogLog& log) {
  Platform& p = hands.platform();
  auto set = [&](int id, const std::string& text) {
    log.push_back("set " + std::to_string(id) + " '" + text + "'");
    p.setDlgItemText(dialog, id, text);
    // Notices raised during the call stand between the two lines; one delivered late would land
    // after this one.
    log.push_back("set done");
  };
  set(kStep, "0.5");
  set(kStep, "0.5");
  set(kRate, "");
  set(kRate, "");
  set(kLabel, "Number of Points: 3");
  set(kLabel, "Number of Points: 3");
  log.push_back("label reads '" + p.getDlgItemText(dialog, kLabel) + "'");
  log.push_back("type 228 '25'");
  hands.type(dialog, kStep, "25");
  log.push_back("step reads '" + p.getDlgItemText(dialog, kStep) + "'");
  set(kPoints, "7");
  p.enableDlgItem(dialog, kPoints, false);
  log.push_back("type into gray 225");
  // The field was grayed just before, so these keys test that a user cannot reach it.
  hands.type(dialog, kPoints, "9");
  p.clickDlgItem(dialog, kHelp);
  p.enableDlgItem(dialog, kHelp, false);
  log.push_back("click gray 14");
  p.clickDlgItem(dialog, kHelp);
  p.clickDlgItem(dialog, IDOK);
}

// Ends with Cancel where the other dialog script ends with OK, so both results get logged.
void ColoursScript(Hands& hands, HWND dialog, DialogLog& log) {
  Platform& p = hands.platform();
  auto checks = [&](int first, int last) {
    std::string line = "checked";
    // Walks the ids as numbers, so it relies on the buttons of the range being numbered upwards
    // from first to last.
    for (int id = first; id <= last; ++id)
      if (p.isDlgButtonChecked(dialog, id)) line += " " + std::to_string(id);
    log.push_back(line);
  };
  p.checkRadioButton(dialog, kFirstObject, kLastObject, kFirstObject);
  checks(kFirstObject, kLastObject);
  p.checkDlgButton(dialog, kFirstObject, false);
  checks(kFirstObject, kLastObject);
  p.clickDlgItem(dialog, kSecondObject);
  // The second click hits a button that is already checked, to record whether it reports again.
  p.clickDlgItem(dialog, kSecondObject);
  checks(kFirstObject, kLastObject);
  p.clickDlgItem(dialog, kRed);
  p.clickDlgItem(dialog, kBlue);
  // The range takes in both groups, which shows that a click in one leaves the choice in the other
  // alone.
  checks(kFirstObject, kBlue);
  p.listResetContent(dialog, kCombo);
  for (const char* entry : {"0 0 0  Black", "255 0 0  Red", "0 0 255  Blue"}) p.listAddString(dialog, kCombo, entry);
  log.push_back("entries " + std::to_string(p.listGetCount(dialog, kCombo)) + " '" + p.listGetText(dialog, kCombo, 2) + "'");
  p.listSetCurSel(dialog, kCombo, 1);
  log.push_back("selected " + std::to_string(p.listGetCurSel(dialog, kCombo)));
  log.push_back("set 190");
  p.setDlgItemText(dialog, kCombo, "1 2 3 mine");
  p.setDlgItemText(dialog, kCombo, "1 2 3 mine");
  log.push_back("type 190");
  hands.type(dialog, kCombo, "x");
  log.push_back("choose 190 2");
  // The same kind of selection as listSetCurSel made above, but by the user, so the log shows
  // which of the two sends a selchange.
  hands.choose(dialog, kCombo, 2);
  log.push_back("selected " + std::to_string(p.listGetCurSel(dialog, kCombo)) + " '" + p.getDlgItemText(dialog, kCombo) + "'");
  p.clickDlgItem(dialog, IDCANCEL);
}

// An edit box made as a child of a window reports to that window's procedure.
DialogLog ChildEditScript(Platform& p) {
  DialogLog log;
  const HWND popup = p.createPopupWindow(0, "Box", 10, 10, 200, 100, [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_COMMAND) log.push_back("child notice " + std::to_string(wParam) + " " + CodeName(HIWORD(lParam)) + " '" + p.getWindowText(LOWORD(lParam)) + "'");
    return 0;
  });
  const HWND edit = p.createChild(popup, "edit", "1.5", 152, 8, 8, 60, 16);
  p.setWindowText(edit, "1.5");
  p.setWindowText(edit, "2");
  log.push_back("child reads '" + p.getWindowText(edit) + "'");
  // The window procedure writes to the local log by reference, so the window has to go before the
  // function returns.
  p.destroyWindow(popup);
  return log;
}

}  // namespace

DialogLog RunComparedScript(Hands& hands) {
  DialogLog log = RunDialogScript(hands, "ResampBox", EditsScript, {kStep, kRate});
  // A braced list is evaluated from left to right, so the colour script runs before the child edit
  // script, on the platform the first dialog has already used.
  for (const DialogLog& more : {RunDialogScript(hands, "ColorBox", ColoursScript), ChildEditScript(hands.platform())})
    log.insert(log.end(), more.begin(), more.end());
  return log;
}
