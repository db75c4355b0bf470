// One run of the tool: the program made on the tool's platform with the
// built-in settings, the input opened by the open operation, each step run
// by its row's operation, the result saved by the save-as operation (or made
// in memory for standard output).
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "batch/options.h"

// The exit status: 0 written, 1 a step failed or only beeped (nothing
// written), 2 for a command line that cannot be run. `in` and `out` are the
// descriptors of standard input and output.
int RunBatch(const Options& options, int in, int out, std::ostream& err);

// The whole tool: reads the command line, prints the help or runs.
int BatchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
