// One dialog script for both platforms: what the program and a user do to a
// dialog, and the notices its procedure hears, written out as text so that
// two runs compare line by line.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

// A platform with the hands of a user on it.
class Hands {
 public:
  virtual ~Hands() = default;
  virtual Platform& platform() = 0;
  // Keys typed into an edit (or a combo box's edit), one at a time, at the end of its text.
  virtual void type(HWND dialog, int id, const std::string& keys) = 0;
  // A pick of one entry from a combo box's list.
  virtual void choose(HWND dialog, int id, int index) = 0;
};

std::unique_ptr<Hands> RecordingHands();
std::unique_ptr<Hands> QtHands();  // the real platform, offscreen

// What a script leaves in the log beside the notices: its own steps, and
// what it reads back.
using DialogLog = std::vector<std::string>;
using DialogScript = std::function<void(Hands&, HWND dialog, DialogLog& log)>;

// Runs the script in the modal dialog of this template. The procedure logs
// every WM_COMMAND as "notice <id> <code> '<the control's text>'" (with
// "foreign handle" when lParam does not name the control), ends the dialog
// on OK and Cancel, and links the fields as the program's dialogs do: a
// change of `linkFrom` writes "<its text>!" into `linkTo`.
struct DialogLinks {
  int linkFrom = -1;
  int linkTo = -1;
};
DialogLog RunDialogScript(Hands& hands, const std::string& templateName, const DialogScript& script, DialogLinks links = {});

// The steps both platforms are compared on, on the Resample Points and the
// Edit Colors templates: texts set, changed and unchanged, into edits,
// labels and a combo box; typing; clicks of push and radio buttons, gray
// and not; radio buttons checked by the program; the combo box's list
// filled, selected by the program and picked from by the user; and an edit
// box made as a child window, its text set changed and unchanged.
DialogLog RunComparedScript(Hands& hands);
