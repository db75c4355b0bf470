// One run of the tool: the program made on the tool's platform, the input
// opened as the program opens the file named on its command line, each step
// sent as its menu command, the result saved with Save As.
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

// Where the tool's private folder goes: TMPDIR when it names a folder, else
// the user's runtime folder, else /dev/shm (both held in memory on Linux, so
// the flushes of the scratch files on their way to and from the standard
// streams cost nothing), else /tmp.
std::string WorkFolderParent();
