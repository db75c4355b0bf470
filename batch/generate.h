// The generator step of the command-line tool: what --generate, --column
// and --merge ask of the Function Generator, as the buttons to press and
// the fields to type into, named by the box's own labels, and the step
// taken on the document's generator as a user takes it in the box.
#pragma once
#include <string>
#include <vector>

#include "core/outcome.h"

struct Document;

// One thing a user does in a column of the box, in the order given.
struct GenAction {
  enum Kind { Type, Lock, Unlock, Press } kind = Type;
  std::string key;     // the name on the command line, for messages
  int control = 0;     // the field typed into, the field whose Lock box is set, or the button pressed
  std::string text;    // what is typed
  const char* label = nullptr;  // an option's field or button: the text the button must show for it,
  int labelControl = 0;         // and that button
};

struct GenColumn {
  int column = 1;        // 1 ... 3
  int function = 0;      // the row of its function button (0 sine ... 8 glissando); -1 keeps the box's
  int mode = 0;          // columns 2 and 3: the mode button pressed
  std::vector<GenAction> actions;
};

// A generator step: the columns given, and the paste mode button (0 keeps
// the box's).
struct Generation {
  std::vector<GenColumn> columns;
  int paste = 0;
};

// The box opened, the columns not given switched to none, each given
// column's mode, function and actions in order (the fields typed over key
// by key), the paste mode, and OK. A field, Lock box or option the
// column's function does not offer fails the step with a line of the
// tool's own; so does anything the generator tells, after which nothing is
// generated but what OK makes.
Outcome GenerateStep(Document& document, const Generation& generation);

// "key=value,key=value,..." of column `column`; false with the reason for an
// unknown key or a value the key cannot take.
bool ParseColumn(const std::string& fields, int column, GenColumn& into, std::string& error);
// The paste mode button of "additive", "replace", "insert" or "interdigitate"; 0 for another word.
int PasteButton(const std::string& word);

// The lines of --help that name the keys and their values.
std::string GenerateHelp();
