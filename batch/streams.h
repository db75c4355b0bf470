// Standard input and output on their way through files of the work folder:
// every byte goes across, or the copy fails with the reason.
#pragma once
#include <cstdint>
#include <string>

// How a copy between two descriptors ended: every byte across, or the side
// that failed and its errno.
struct CopyOutcome {
  enum Side { None, Reading, Writing } failed = None;
  int error = 0;
};

// Copies `from` into `to` until `from` ends or `limit` bytes are across.
CopyOutcome CopyBytes(int from, int to, std::int64_t limit);

// Standard input into the new file at `path`, at most one byte past the
// longest file the program reads: what is longer is refused when the file
// is opened, as such a file named on the command line is, and the rest is
// never read. The message of a failure, "" when the file holds it.
std::string StdinToFile(int in, const std::string& path);

// The file at `path` to standard output. The message of a failure, "" when
// all of it was written.
std::string FileToStdout(const std::string& path, int out);
