#include "batch/batchplatform.h"

#include <strings.h>

#include "platform/messages.h"

namespace {

// The save chooser's "FileSave" buttons: tab is the first text kind, the
// column buttons follow the kinds.
constexpr int kTabButton = 104;
constexpr int kColumnsFirst = 111;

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

bool Beeps(unsigned style) {
  const unsigned icon = style & MB_ICONMASK;
  return icon == MB_ICONHAND || icon == MB_ICONEXCLAMATION || icon == MB_ICONQUESTION || icon == MB_ICONASTERISK;
}

}  // namespace

BatchPlatform::BatchPlatform(std::ostream& messages) : answer(IDNO), messages(messages) {
  mouse = false;
  fileDialogScript = [this](const FileDialogRequest& request, HWND extras) { return answerChooser(request, extras); };
  dialogScript = [this](HWND dialog, const std::string& templateName) { answerDialog(dialog, templateName); };
}

void BatchPlatform::begin(const Step* next) {
  step = next;
  counts = StepTally{};
  choosers = 0;
}

int BatchPlatform::messageBox(HWND, const std::string& text, const std::string&, unsigned style) {
  messages << text << '\n';
  messages.flush();
  if (Beeps(style)) ++counts.iconBoxes;
  if (!IsQuestion(style)) {
    ++counts.failures;
    return IDOK;
  }
  ++counts.questions;
  return Answer(style, answer == IDYES);
}

// The name is offered once: a chooser that asks again has refused it.
FileDialogResult BatchPlatform::answerChooser(const FileDialogRequest& request, HWND extras) {
  if (!request.save || choosers++ > 0) return {};
  chooseKind(extras);
  return {true, savePath};
}

// As a user does it: a sampled kind is one click. A table's columns show
// only once a text kind is chosen (tab, the first, unless a separator is
// asked for); the separator is clicked again once the columns are chosen,
// since a single column ignores it.
void BatchPlatform::chooseKind(HWND extras) {
  const bool table = kindButton >= kColumnsFirst;
  if (table && !isDlgButtonChecked(extras, kColumnsFirst) && !isDlgButtonChecked(extras, kColumnsFirst + 1) &&
      !isDlgButtonChecked(extras, kColumnsFirst + 2))
    clickDlgItem(extras, separatorButton ? separatorButton : kTabButton);
  if (kindButton) clickDlgItem(extras, kindButton);
  if (separatorButton) clickDlgItem(extras, separatorButton);
}

// A user replacing a field's contents: clearing it, then typing.
void BatchPlatform::fillIn(HWND dialog, int field, const std::string& text) {
  setDlgItemText(dialog, field, "");
  typeKeys(dialog, field, text);
}

// A dialog the step has no answers for is left alone, and so cancelled.
void BatchPlatform::answerDialog(HWND dialog, const std::string& templateName) {
  if (!step || !step->row->dialog || ::strcasecmp(templateName.c_str(), step->row->dialog) != 0) {
    ++counts.strangers;
    return;
  }
  ++counts.dialogs;
  const StepRow& row = *step->row;
  for (std::size_t k = 0; k < step->values.size(); ++k)
    if (!step->values[k].empty()) fillIn(dialog, row.fields[k], step->values[k]);
  clickDlgItem(dialog, row.button);
  const Window* w = window(dialog);
  if (w && !w->ended) ++counts.refused;
}
