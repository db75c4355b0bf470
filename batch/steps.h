// The steps of the command-line tool. Each is one command of the program's
// menu, sent to the main window as its WM_COMMAND, together with the answers
// a user would give the dialog it opens: the step table is one row per step,
// and nothing else in the tool knows what a step does.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "batch/generate.h"
#include "platform/types.h"

struct Program;

struct StepRow {
  const char* name;                 // the word on the command line
  WPARAM command;                   // the menu command sent to the main window
  const char* help;                 // one line of --help
  const char* dialog = nullptr;     // the template of the dialog the command opens, if any
  std::vector<int> fields = {};     // its edit fields that take the step's values, in order
  const char* values = "";          // how --help writes the values, e.g. "STEP"
  int button = 0;                   // the dialog's button pressed once the values are in
  int Program::*toggle = nullptr;   // a toggle command is sent only while this flag is off
  bool modeless = false;            // the dialog stays open after the command, to be answered then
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
