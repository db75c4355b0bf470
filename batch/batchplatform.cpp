#include "batch/batchplatform.h"

#include <strings.h>

#include "generator/fieldlinks.h"
#include "platform/messages.h"
#include "resources/filedialogs.h"
#include "window/generatordialog.h"

namespace {

bool IsQuestion(unsigned style) {
  const unsigned type = style & MB_TYPEMASK;
  return type == MB_YESNO || type == MB_YESNOCANCEL || type == MB_OKCANCEL || type == MB_RETRYCANCEL;
}

// The buttons that stand for Yes and No in each kind of question.
int Answer(unsigned style, bool yes) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return yes ? IDOK : IDCANCEL;
    case MB_RETRYCANCEL: return yes ? IDRETRY : IDCANCEL;
    default: return yes ? IDYES : IDNO;
  }
}

bool Given(const Generation& g, int column) {
  for (const GenColumn& c : g.columns)
    if (c.column == column) return true;
  return false;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The control an action works, as the user finds it in the box.
int ControlOf(const GenAction& a) {
  return a.kind == GenAction::Lock || a.kind == GenAction::Unlock ? kFirstLockBox + a.control - kFieldStart : a.control;
}

bool Beeps(unsigned style) {
  const unsigned icon = style & MB_ICONMASK;
  return icon == MB_ICONHAND || icon == MB_ICONEXCLAMATION || icon == MB_ICONQUESTION || icon == MB_ICONASTERISK;
}

}  // namespace

BatchPlatform::BatchPlatform(std::ostream& messages) : answer(IDNO), messages(messages) {
  mouse = false;
  dialogScript = [this](HWND dialog, const std::string& templateName) { answerDialog(dialog, templateName); };
}

void BatchPlatform::begin(const Step* next) {
  step = next;
  counts = StepTally{};
}

int BatchPlatform::messageBox(HWND, const std::string& text, const std::string&, unsigned style) {
  if (Beeps(style)) ++counts.iconBoxes;
  messages << text << '\n';
  messages.flush();
  if (!IsQuestion(style)) {
    ++counts.failures;
    return IDOK;
  }
  return Answer(style, answer == IDYES);
}

// As a user does it: a sampled kind is one click. A table's columns show
// only once a text kind is chosen (tab, the first, unless a separator is
// asked for); the separator is clicked again once the columns are chosen,
// since a single column ignores it.
void BatchPlatform::chooseKind(HWND extras, int kindButton, int separatorButton) {
  // The column buttons follow the kinds.
  const bool table = kindButton >= kSaveOneColumn;
  if (table && !isDlgButtonChecked(extras, kSaveOneColumn) && !isDlgButtonChecked(extras, kSaveTwoColumns) &&
      !isDlgButtonChecked(extras, kSaveThreeColumns))
    clickDlgItem(extras, separatorButton ? separatorButton : kSaveTab);
  if (kindButton) clickDlgItem(extras, kindButton);
  if (separatorButton) clickDlgItem(extras, separatorButton);
}

// A user replacing a field's contents: the field focused and its text
// selected, the first key replaces it and the others follow.
void BatchPlatform::typeOver(HWND dialog, int field, const std::string& text) {
  if (!isDlgItemEnabled(dialog, field)) return;
  setDlgItemFocus(dialog, field);
  setDlgItemText(dialog, field, text.substr(0, 1));
  typeKeys(dialog, field, text.substr(1));
}

void BatchPlatform::answerModeless() {
  if (step && step->row->modeless)
    if (const HWND box = findDialog(step->row->dialog)) answerDialog(box, step->row->dialog);
}

// The columns not asked for are switched off, each one asked for is filled
// in, and OK pressed; after the first message the box is cancelled.
void BatchPlatform::answerGenerator(HWND box) {
  const Generation& g = step->generation;
  for (int column : {2, 3})
    if (!Given(g, column)) clickDlgItem(box, NoneOf(column));
  for (const GenColumn& c : g.columns)
    if (!fillColumn(box, c)) {
      clickDlgItem(box, IDCANCEL);
      return;
    }
  if (g.paste) clickDlgItem(box, g.paste);
  clickDlgItem(box, IDOK);
}

// Its mode first, which shows its function pushed again; then that function,
// or the one asked for, makes the column's fields the box's.
bool BatchPlatform::fillColumn(HWND box, const GenColumn& c) {
  if (c.mode) clickDlgItem(box, c.mode);
  const int first = FirstButtonOf(c.column);
  int function = first + c.function;
  if (c.function < 0)
    for (function = first + kNumRows - 1; function > first && !isDlgButtonPushed(box, function);) --function;
  clickDlgItem(box, function);
  for (const GenAction& a : c.actions)
    if (counts.failures || !act(box, c.column, a)) return false;
  return counts.failures == 0;
}

// A gray control, or an option field whose button names another value,
// is not there for the column's function.
bool BatchPlatform::act(HWND box, int column, const GenAction& a) {
  const int control = ControlOf(a);
  if (!isDlgItemEnabled(box, control) || (a.label && Trimmed(getDlgItemText(box, a.labelControl)) != a.label)) {
    messages << "generate: column " << column << ": the function chosen has no '" << a.key << "'\n";
    ++counts.grayed;
    return false;
  }
  if (a.kind == GenAction::Type) typeOver(box, control, a.text);
  else if (a.kind == GenAction::Press || isDlgButtonChecked(box, control) != (a.kind == GenAction::Lock))
    clickDlgItem(box, control);
  return true;
}

// A dialog the step has no answers for is left alone, and so cancelled.
void BatchPlatform::answerDialog(HWND dialog, const std::string& templateName) {
  if (!step || !step->row->dialog || ::strcasecmp(templateName.c_str(), step->row->dialog) != 0) {
    ++counts.strangers;
    return;
  }
  ++counts.dialogs;
  const StepRow& row = *step->row;
  if (&row == &GenerateRow()) return answerGenerator(dialog);
  for (std::size_t k = 0; k < step->values.size(); ++k)
    if (!step->values[k].empty()) typeOver(dialog, row.fields[k], step->values[k]);
  clickDlgItem(dialog, row.button);
  const Window* w = window(dialog);
  if (w && !w->ended) ++counts.refused;
}
