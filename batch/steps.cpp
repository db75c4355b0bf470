/*
 * Sorts the command table's steps by their byOption flag and parses a command-line word into one
 * of those given by words. The word table and the generator row are built on first use and kept to
 * the end, so a Step can hold a plain pointer to its row.
 */
#include "batch/steps.h"

#include "batch/words.h"

namespace {

// The steps of the command table's rows in their order: those given by
// their words, or those given by an option of their own.
std::vector<StepRow> StepsOfCommands(bool byOption) {
  std::vector<StepRow> steps;
  for (const CommandRow& row : CommandTable())
    for (const ToolStep& step : row.steps)
      if (step.byOption == byOption) steps.push_back({step, row.command});
  return steps;
}

const StepRow* FindRow(const std::string& name) {
  for (const StepRow& row : StepTable())
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace

const std::vector<StepRow>& StepTable() {
  static const std::vector<StepRow> table = StepsOfCommands(false);
  return table;
}

const StepRow& GenerateRow() {
  // Only the first such step counts, and at(0) throws if the table has none. The run knows the
  // generator by this object's address.
  static const StepRow row = StepsOfCommands(true).at(0);
  return row;
}

std::optional<Step> ParseStep(const std::string& word, std::string& error) {
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const StepRow* row = FindRow(name);
  if (!row) {
    error = "unknown step '" + name + "'";
    return std::nullopt;
  }
  Step step{row, {}};
  if (equals != std::string::npos) step.values = SplitAtCommas(word.substr(equals + 1));
  if (row->fields.empty() && equals != std::string::npos) {
    error = "step '" + name + "' takes no value";
    return std::nullopt;
  }
  // With two fields, one or two values pass and three fail; a word without '=' has no values and
  // fails here too.
  if (!row->fields.empty() && (step.values.empty() || step.values.size() > row->fields.size())) {
    error = "step '" + name + "' needs " + name + "=" + row->values;
    return std::nullopt;
  }
  return step;
}
