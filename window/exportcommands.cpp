/*
 * Makes picture files of the plot, for the menu command and for the command line. Both ways meet
 * in ExportPlotFile, which shows the outcome of PlotFile; that checks the choice, lays out and
 * draws the picture, and writes it. exportCommand gets its choice from the chooser, while
 * RunExport takes it from the parsed arguments and first creates the main window and opens the
 * input in it, because the drawing works from the window's graph, grid and label buttons.
 */
#include "window/exportcommands.h"

#include <cstdlib>
#include <new>

#include "core/messagebox.h"
#include "core/outcome.h"
#include "files/diskfile.h"
#include "picture/plotpicture.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/svgpicture.h"
#include "platform/windows.h"
#include "view/calcgrid.h"
#include "window/exportchooser.h"
#include "window/filecommands.h"
#include "window/refresh.h"
#include "window/wndproc.h"

namespace {

// PNG is drawn through a callback at the given scale; SVG and PDF are built from the scene's
// recorded drawing calls and take no scale.
std::optional<PictureBytes> MakePicture(const PlotScene& scene, const ExportChoice& c) {
  switch (c.kind) {
    case PictureKind::Png:
      return pictures().pngPicture(c.cx, c.cy, c.scale, [&scene](DeviceContext& dc) { DrawScene(dc, scene, 0); });
    case PictureKind::Svg: {
      const std::string svg = SvgPicture(SceneRecords(scene, windowing().systemFontMetrics()).records(), c.cx, c.cy);
      return PictureBytes(svg.begin(), svg.end());
    }
    case PictureKind::Pdf: return pictures().pdfPicture(SceneRecords(scene, windowing().systemFontMetrics()).records(), c.cx, c.cy);
  }
  // Reached only by a kind outside the three cases; PlotFile reports it as a failure.
  return std::nullopt;
}

// At the window's size the picture shows the window's own layout; at
// another the frame and the labels are laid out anew for it, and the
// labels are put back where the window has them.
std::optional<PictureBytes> PictureAtSize(Program& prog, const ExportChoice& c) {
  PlotView view = prog.plotView();
  if (c.cx == prog.cxClient && c.cy == prog.cyClient)
    return MakePicture(PlotScene{prog.graph, prog.grid, view, c.cx, c.cy, ButtonLabels(prog.button)}, c);
  std::array<Rects, 4> windowPlaces;
  // Saved before calcgrid, which is handed the buttons themselves and moves them.
  for (std::size_t i = 0; i < 4; ++i) windowPlaces[i] = prog.button[i].getextent();
  const Grid grid = calcgrid(prog.wPlot, c.cx, c.cy, prog.axisrect, prog.button);
  // Only the local copy of the view gets the new frame.
  view.screenrect = static_cast<RECT>(grid);
  std::optional<PictureBytes> picture = MakePicture(PlotScene{prog.graph, grid, view, c.cx, c.cy, ButtonLabels(prog.button)}, c);
  // Comes after the drawing, since the scene takes its labels from the moved buttons.
  for (std::size_t i = 0; i < 4; ++i) prog.button[i].config(Points(windowPlaces[i].left, windowPlaces[i].bottom, 0, 0));
  return picture;
}

int AskReplace(Program& prog, const std::string& path) {
  return MessageBoxBeep(prog.hwnd, "Replace existing '" + FileNamePart(path) + "'", szAppName, MB_ICONQUESTION | MB_YESNO);
}

// "WxH" with two whole numbers of pixels.
bool ReadSize(const std::string& text, ExportChoice& c) {
  // "640x480" stops first at the x, then at the end of the text. "640x" fails for want of a second
  // number and "640x480b" for what follows it. strtol clamps a number too large for long, so the
  // range test still sees a large one. The choice is written only once both sides pass.
  char* end = nullptr;
  const long cx = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || (*end != 'x' && *end != 'X')) return false;
  const char* second = end + 1;
  const long cy = std::strtol(second, &end, 10);
  if (end == second || *end || cx < 1 || cy < 1 || cx > kMaxPictureSide || cy > kMaxPictureSide) return false;
  c.cx = static_cast<int>(cx);
  c.cy = static_cast<int>(cy);
  return true;
}

bool ReadScale(const std::string& text, ExportChoice& c) {
  if (text != "1" && text != "2" && text != "4") return false;
  c.scale = text[0] - '0';
  return true;
}

// The modes are command numbers, which RunExport can send to the window as they are.
bool ReadMode(const std::string& text, unsigned& mode) {
  if (text != "points" && text != "lines") return false;
  mode = text == "lines" ? kLineMode : kInsertMode;
  return true;
}

}  // namespace

Outcome PlotFile(Program& prog, const ExportChoice& choice, const std::string& path) {
  Outcome told;
  if (!ValidExport(choice)) return told.fail(NamedMessage("A picture of this size and scale cannot be made: '%s'", FileNamePart(path)));
  std::optional<PictureBytes> picture;
  try {
    // Ends with the try block, before the file is written or a failure is returned.
    const Hourglass wait(prog);
    picture = PictureAtSize(prog, choice);
  } catch (const std::bad_alloc&) {
    return told.fail("Not enough memory for a picture of this size");
  }
  if (!picture) return told.fail(NamedMessage("Cannot make the picture for '%s'", FileNamePart(path)));
  return WriteFile(*picture, path, FileNamePart(path));
}

int ExportPlotFile(Program& prog, const ExportChoice& choice, const std::string& path) {
  return Shown(prog.hwnd, PlotFile(prog, choice, path));
}

LRESULT exportCommand(Program& prog) {
  // A reference, so the kind and scale chosen last return at the next opening, while the size
  // starts from the window each time.
  ExportChoice& choice = prog.exportChoice;
  choice.cx = prog.cxClient;
  choice.cy = prog.cyClient;
  std::string path = prog.exportPath.empty() ? prog.doc.of : prog.exportPath;
  if (!DoExportDlg(prog.hwnd, prog.szHelpFileName, choice, path)) return 0;
  if (IsRegularFile(path) && AskReplace(prog, path) == IDNO) return 0;
  // Remembered only after a successful export; until then the chooser starts from the document's
  // own name.
  if (ExportPlotFile(prog, choice, path)) prog.exportPath = path;
  return 0;
}

bool AsksForExport(const std::vector<std::string>& args) { return !args.empty() && args[0] == "--export"; }

std::optional<ExportCommandLine> ParseExportCommandLine(const std::vector<std::string>& args, std::string& error) {
  ExportCommandLine line;
  // Zero stands for no --size given; ReadSize accepts nothing below 1, so the two cannot be
  // confused.
  line.choice.cx = line.choice.cy = 0;
  const auto fail = [&error](const std::string& reason) {
    error = reason;
    return std::nullopt;
  };
  // The word after an option is its value even if it starts with a dash, and a repeated option
  // replaces the earlier value. A lone "-" counts as an input name.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& w = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((w == "--export" || w == "--size" || w == "--scale" || w == "--mode") && !hasValue) return fail(w + " needs a value");
    if (w == "--export") line.out = args[++i];
    else if (w == "--size") {
      if (!ReadSize(args[++i], line.choice)) return fail("--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxPictureSide));
    } else if (w == "--scale") {
      if (!ReadScale(args[++i], line.choice)) return fail("--scale must be 1, 2 or 4");
    } else if (w == "--mode") {
      if (!ReadMode(args[++i], line.mode)) return fail("--mode must be points or lines");
    } else if (w == "--large") line.large = true;
    else if (w.size() > 1 && w[0] == '-') return fail("unknown option '" + w + "'");
    else if (line.in.empty()) line.in = w;
    else return fail("more than one input file given");
  }
  if (line.out.empty()) return fail("no picture file given (--export OUT)");
  if (line.in.empty()) return fail("no input file given");
  const std::optional<PictureKind> kind = KindOfName(line.out);
  if (!kind) return fail("the picture file must end in .png, .svg or .pdf");
  line.choice.kind = *kind;
  return line;
}

int RunExport(Program& prog, const ExportCommandLine& line) {
  // Set before the window is created, so that creating it already runs under read-only access.
  prog.iniAccess = IniFileAccess::ReadOnly;
  CreateMainWindow(prog, "");
  // Has to precede the opening, so that the file is read with Large Data on.
  if (line.large) setLargeDataCommand(prog, true);
  OpenNamedFile(prog, line.in);
  if (prog.doc.szRealFileName.empty()) return 1;
  // Opening leaves the graph in insert mode; lines are joined as the Line mode command joins them.
  if (prog.graph.mode() != line.mode) windowing().sendMessage(prog.hwnd, WM_COMMAND, line.mode, 0);
  ExportChoice choice = line.choice;
  if (!choice.cx) {
    choice.cx = prog.cxClient;
    choice.cy = prog.cyClient;
  }
  return ExportPlotFile(prog, choice, AbsolutePath(line.out)) ? 0 : 1;
}
