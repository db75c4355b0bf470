// Undo and Redo, and the one call that makes any piece of work that may
// change the data a step of the history.
#pragma once
#include "window/program.h"

// Declared at the top of a path that may change the points, their format
// or the visible range: whatever the path changes, with everything it sends
// on, becomes one step, named in the Edit menu after the command (0 names
// none). Every command of the command table runs inside one; a path that
// does not pass through it (a box's button, a tablet report) declares its own.
class UndoStep {
 public:
  explicit UndoStep(Program& prog, WPARAM command = 0);
  ~UndoStep();
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 protected:
  UndoStep(Program& prog, WPARAM command, bool mayStep);

 private:
  Program& prog;
  bool active;
};

// Nothing done inside it is a step: start-up, where the settings are
// replayed and a file named on the command line is opened, is where the
// history begins.
class NoUndoStep : public UndoStep {
 public:
  explicit NoUndoStep(Program& prog) : UndoStep(prog, 0, false) {}
};

// A press of the left button opens a step that its release closes, so that
// a whole drag, or a Shift drag of inserted points, is one step.
void OpenMouseStep(Program& prog);
void CloseMouseStep(Program& prog);

// The data have just been written to the document, and it is the current one.
void NoteSaved(Program& prog);

LRESULT undoCommand(Program& prog);
LRESULT redoCommand(Program& prog);

// Undo and Redo are gray without a step and name the step's command.
void UndoMenuItems(Program& prog);
