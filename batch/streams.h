// Standard input and output, held in memory: every byte goes across, or
// the run fails with the reason.
#pragma once
#include <span>
#include <string>
#include <vector>

// Standard input into `bytes`, at most one byte past the longest file the
// program reads: what is longer is refused when the bytes are opened, as
// such a file named on the command line is, and the rest is never read.
// The message of a failure, "" when all of it was read.
std::string ReadStandardInput(int in, std::vector<unsigned char>& bytes);

// The bytes to standard output. The message of a failure, "" when all of
// them were written.
std::string WriteStandardOutput(std::span<const unsigned char> bytes, int out);
