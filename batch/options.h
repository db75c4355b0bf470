// The command line of the tool: quorda-batch IN [steps...] -o OUT [options],
// or --plot OUT.svg in place of (or besides) -o OUT.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "batch/steps.h"
#include "soundfiles/soundfile.h"

struct Options {
  std::string in, out;           // "-" for standard input and output; out may be empty with a plot
  std::string plot;              // the SVG picture of the plot to write, empty for none
  std::vector<Step> steps;
  int kindButton = 0;            // the Save As button of the kind to write; 0 keeps the data's
  int separatorButton = 0;       // the Save As button of the table's separator; 0 keeps it
  int rate = 0, bits = 0;        // the WAV format; 0 keeps the program's
  bool yes = false;              // the answer to every question but whether to replace OUT
  bool noClobber = false;        // an existing OUT is kept and the run fails, instead of OUT replacing it
  bool sync = false;             // a new OUT too is flushed to the disk before the tool ends
  bool large = false;            // Large Data: no memory limits of the buffers
  int channel = 0;               // the channel of a sound file read: from 0, or kMeanOfChannels
  std::optional<SoundKind> sound;  // OUT written as this sound file (Large Data only), else by Save As
  bool help = false;
};

// False with the reason for a command line the tool cannot run.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// --help: the options and every step of the table.
std::string HelpText();
