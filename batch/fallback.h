// The old road of the tool, through its platform, for what has no operation
// of its own yet: a step whose row has none (and the generator's) is sent
// to the main window as its menu command, with its dialog filled in; the
// save chooser's kind buttons give the kind to write. It goes, with the
// tool's platform, once every step has its operation and the kind buttons
// have their function.
#pragma once
#include <ostream>

#include "batch/batchplatform.h"
#include "batch/steps.h"
#include "core/datatype.h"
#include "window/program.h"

class Fallback {
 public:
  // `yes` answers every question a step's dialog or box asks.
  Fallback(std::ostream& err, bool yes);

  // A new part of the run: what the platform was shown is counted from zero.
  void begin(const Step* step = nullptr);
  // What rooms that do not yet return their messages showed on the platform
  // since then (told on standard error as shown): boxes that are not
  // questions, and beeps without a box.
  int boxesShown() const { return platform.tally().failures; }
  int plainBeeps() const { return platform.tally().beeps - platform.tally().iconBoxes; }

  // The step through the main window, begun with begin(&step); true when
  // it succeeded, else false, said why where the program said nothing.
  bool take(Program& prog, const Step& step);

  // The kind a graph of kind `now` is written in once the save chooser's
  // kind and separator buttons (0 for none) are clicked.
  DataType chosenKind(const DataType& now, int kindButton, int separatorButton);

 private:
  std::ostream& err;
  BatchPlatform platform;
};
