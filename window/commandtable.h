// The command table: one row per command number, naming its handler and,
// where the command-line tool offers the command, the tool's steps for it.
#pragma once
#include <string>
#include <vector>

#include "core/outcome.h"
#include "document/document.h"
#include "window/program.h"

// A step of the command-line tool: the word that names it, its line of
// --help, its operation, and where a user gives the window the same values,
// to which the operation is held.
struct ToolStep {
  const char* name;                 // the word on the command line
  const char* help;                 // one line of --help
  const char* dialog = nullptr;     // the template of the dialog the command opens, if any
  std::vector<int> fields = {};     // its edit fields the step's values stand for, in order
  const char* values = "";          // how --help writes the values, e.g. "STEP"
  int button = 0;                   // the dialog's button that takes the values
  int Program::*toggle = nullptr;   // a toggle command does the step only while this flag is off
  bool byOption = false;            // given by an option of its own rather than by its word
  // The step's operation on the tool's document, given the step's value
  // texts (an empty text stands for what the dialog would show); the tool
  // calls it directly, with no window or dialog.
  Outcome (*operate)(Document& document, const std::vector<std::string>& values) = nullptr;
};

// Every handler takes the command it was routed for and the message's lParam;
// the table adapts the handlers that need neither.
using CommandHandler = LRESULT (*)(Program& prog, WPARAM command, LPARAM lParam);

struct CommandRow {
  WPARAM command;
  CommandHandler handler;
  std::vector<ToolStep> steps = {};  // the tool lists its steps in the order of the rows
};

const std::vector<CommandRow>& CommandTable();
