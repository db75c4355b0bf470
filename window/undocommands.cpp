/*
 * Brackets commands and mouse drags as steps of the undo history, and walks that history. An
 * UndoStep begins a step when constructed and ends it when destroyed, while a drag keeps its step
 * open between two calls through the mouseStep flag. Undo and Redo share one walk, whose returned
 * bit mask decides which settings, labels and layout are brought up to date.
 */
#include "window/undocommands.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/outcome.h"
#include "platform/boxes.h"
#include "platform/menus.h"
#include "resources/resources.h"
#include "window/refresh.h"
#include "window/viewcommands.h"

namespace {

UndoTarget LiveData(Program& prog) {
  return UndoTarget{prog.graph, prog.axisrect, prog.doc.szRealFileName, prog.doc.realPath, prog.wData, prog.degree, prog.bNeedSave};
}

// Plot and data type fit the range anew to show the same data otherwise.
bool ChangesOnlyTheView(WPARAM command) {
  return command == IDM_RECTPLOT || command == IDM_POLARPLOT || command == IDM_RECTDATA || command == IDM_POLARDATA;
}

// These two walk the history, so an UndoStep around them stays inactive and records nothing.
bool IsHistoryCommand(WPARAM command) { return command == IDM_UNDO || command == IDM_REDO; }

// The Delete key is recorded as Clear, so the Edit menu names both alike.
int StepName(WPARAM command) { return command == IDM_DELETEKEY ? IDM_CLEAR : static_cast<int>(command); }

// The settings follow the units given back, as the data type and angle
// unit commands keep them.
void ShowUnits(Program& prog, unsigned parts) {
  if (parts & kUndoDataType) {
    prog.ini.setdata(prog.wData);
    prog.grid.setformat(prog.wData);
    PositionBoxNotice(prog, BOX_RELABEL);
  }
  // A degree factor of exactly 1 means radians; any other value is stored as degrees.
  if (parts & kUndoAngle) prog.ini.setdeg(prog.degree == 1.0f ? IDM_RADIANS : IDM_DEGREES);
}

void ShowGivenBack(Program& prog, unsigned parts) {
  if (parts & kUndoDocument) DoCaption(prog.hwnd, prog.doc.szRealFileName.c_str());
  ShowUnits(prog, parts);
  if (parts & kUndoAxis) {
    // Labels come first, because LayoutPlot hands the buttons to calcgrid.
    LabelAxes(prog);
    LayoutPlot(prog);
  }
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  // The zoom window copies pixels of the main window, so it must follow the repaint.
  ZoomUpdate(prog, BOX_NEWCURRENT);
}

// A drag still going on is a step of its own first; the rest of it opens
// the next one.
LRESULT Walk(Program& prog, unsigned (UndoRecorder::*walk)(const UndoTarget&)) {
  CloseMouseStep(prog);
  const unsigned parts = (prog.undo.*walk)(LiveData(prog));
  // An empty mask means nothing was given back: beep and leave the display alone.
  if (parts == 0) messageBoxes().messageBeep(0);
  else ShowGivenBack(prog, parts);
  return 0;
}

void StepItem(Program& prog, int id, bool enabled, int command) {
  menus().enableMenuItem(prog.hwnd, id, enabled);
  menus().setMenuItemText(prog.hwnd, id, MenuTextNaming(id, MenuCommandName(command)));
}

}  // namespace

UndoStep::UndoStep(Program& prog, WPARAM command) : UndoStep(prog, command, !ChangesOnlyTheView(command)) {}

// IDM_UNDO gives an inactive step, IDM_RECTPLOT an active one with mayStep false, and command 0 an
// active one with mayStep true.
UndoStep::UndoStep(Program& prog, WPARAM command, bool mayStep) : prog(prog), active(!IsHistoryCommand(command)) {
  if (active) ShowOutcome(prog.hwnd, prog.undo.begin(LiveData(prog), StepName(command), mayStep));
}

UndoStep::~UndoStep() {
  if (active) prog.undo.end(LiveData(prog));
}

void OpenMouseStep(Program& prog) {
  if (prog.undo.mouseStep) return;
  prog.undo.mouseStep = true;
  ShowOutcome(prog.hwnd, prog.undo.begin(LiveData(prog), 0));
}

void CloseMouseStep(Program& prog) {
  // Walk may already have closed the drag's step, so a later call must not end it twice.
  if (!prog.undo.mouseStep) return;
  prog.undo.mouseStep = false;
  prog.undo.end(LiveData(prog));
}

void NoteSaved(Program& prog) { prog.undo.saved(LiveData(prog)); }

LRESULT undoCommand(Program& prog) { return Walk(prog, &UndoRecorder::undo); }
LRESULT redoCommand(Program& prog) { return Walk(prog, &UndoRecorder::redo); }

void UndoMenuItems(Program& prog) {
  const UndoHistory& history = prog.undo.history;
  StepItem(prog, IDM_UNDO, history.canUndo(), history.undoCommand());
  StepItem(prog, IDM_REDO, history.canRedo(), history.redoCommand());
}
