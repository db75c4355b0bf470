// The steps of the command-line tool. Each is one command of the program's
// menu, sent to the main window as its WM_COMMAND, together with the answers
// a user would give the dialog it opens: the steps are those the command
// table's rows carry, and nothing else in the tool knows what a step does.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "batch/generate.h"
#include "platform/types.h"
#include "window/commandtable.h"

// A step with the menu command it sends to the main window.
struct StepRow : ToolStep {
  WPARAM command;
};

const std::vector<StepRow>& StepTable();
// The generator step, given by --generate rather than by a word.
const StepRow& GenerateRow();

// A step as the command line gives it: the row, and the text for each of
// its fields (an empty text leaves that field as the dialog shows it), or,
// for the generator, what to do in its box.
struct Step {
  const StepRow* row = nullptr;
  std::vector<std::string> values;
  Generation generation = {};
};

// "name" or "name=value,value,..."; nothing, with the reason, for a word
// that names no step or gives it the wrong number of values.
std::optional<Step> ParseStep(const std::string& word, std::string& error);
