// File Export Plot...: the plot as a PNG, SVG or PDF file, from the chooser,
// from the command line (quorda --export) and from the command-line tool.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "picture/exportchooser.h"
#include "window/program.h"

LRESULT exportCommand(Program& prog);  // 35

// Writes the picture of the plot, laid out as the window would be at the
// choice's size, to the file at `path`, atomically, and says how it went.
Outcome PlotFile(Program& prog, const ExportChoice& choice, const std::string& path);
// PlotFile with its messages shown: 1 when the picture was written, else 0.
int ExportPlotFile(Program& prog, const ExportChoice& choice, const std::string& path);

// quorda --export OUT [--size WxH] [--scale N] [--mode points|lines] IN
struct ExportCommandLine {
  std::string out, in;
  ExportChoice choice;  // the kind from OUT's extension; a size of 0 x 0 is the window's
  unsigned mode = kInsertMode;  // points only, as the file opens, or kLineMode: joined
  bool large = false;  // Large Data on before IN is opened
};
// Whether the arguments (the program's name left out) ask for an export.
bool AsksForExport(const std::vector<std::string>& args);
// Nothing, with the reason, for arguments that cannot be run.
std::optional<ExportCommandLine> ParseExportCommandLine(const std::vector<std::string>& args, std::string& error);
// Opens IN as the file named on the command line (under Large Data when
// the line asks), in the line's mode, and
// writes OUT; the settings file is read but never written. The exit status:
// 0 written, 1 not.
int RunExport(Program& prog, const ExportCommandLine& line);
