#include "batch/run.h"

#include <malloc.h>
#include <sys/mman.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

#include "batch/batchplatform.h"
#include "batch/signals.h"
#include "batch/streams.h"
#include "core/commands.h"
#include "core/messagebox.h"
#include "files/choosers.h"
#include "files/diskfile.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "settings/inifile.h"
#include "window/exportcommands.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr const char* kStandardStream = "-";
// The scratch files that stand for the standard streams, named in the
// program's messages as the user knows them. The output's name has an
// extension so that the save chooser leaves it as it is.
constexpr const char* kStandardInputName = "standard input";
constexpr const char* kStandardOutputName = "standard output";
constexpr const char* kStandardOutputScratch = "standard output.scratch";

bool IsFolder(const char* path) {
  std::error_code error;
  return path && *path && std::filesystem::is_directory(path, error);
}

}  // namespace

std::string WorkFolderParent() {
  for (const char* variable : {"TMPDIR", "XDG_RUNTIME_DIR"})
    if (const char* folder = std::getenv(variable); IsFolder(folder)) return folder;
  if (IsFolder("/dev/shm") && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return "/tmp";
}

namespace {

// A private folder for the settings file and for standard input and output
// on their way through files; it goes with its contents at the end, or is
// told on standard error when it cannot (the run's status stays).
class WorkFolder {
 public:
  explicit WorkFolder(std::ostream& err) : err(err) {
    std::string pattern = WorkFolderParent() + "/quorda-batch-XXXXXX";
    if (!::mkdtemp(pattern.data())) return;
    path = pattern;
    HoldWorkFolder(path);
  }
  ~WorkFolder() {
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    ReleaseWorkFolder();
    if (error) err << "quorda-batch: cannot remove the working folder " << path << ": " << error.message() << "\n";
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  std::string file(const std::string& name) const { return path + "/" + name; }
  std::string path;

 private:
  std::ostream& err;
};

// The built-in settings, as a first run finds them; a scratch file needs
// none of the care the user's settings file gets.
bool WriteDefaultSettings(const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << kDefaultINIText;
  return static_cast<bool>(file.flush());
}

// A step that told of a failure, beeped without a word, refused its
// dialog's values or never showed its dialog has failed; the tool adds a
// line of its own only where the program said nothing.
bool Succeeded(const StepTally& t, const StepRow* row, const std::string& name, std::ostream& err) {
  if (t.failures || t.grayed) return false;
  if (t.beeps > t.iconBoxes) {
    err << name << ": only beeped\n";
    return false;
  }
  if (t.refused || t.strangers) {
    err << name << ": the dialog did not take the values\n";
    return false;
  }
  if (row && row->dialog && !t.dialogs) {
    err << name << ": no " << row->dialog << " dialog came up\n";
    return false;
  }
  return true;
}

// A run lasts milliseconds and touches a few megabytes, and on many machines
// faulting those pages in one by one costs more than the work done on them.
// Freed blocks stay in the heap to be used again instead of going back to
// the system and coming back zeroed page by page.
void KeepFreedMemory() {
  ::mallopt(M_MMAP_THRESHOLD, 256 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

#if !defined(__SANITIZE_ADDRESS__)
// The stretch of heap that sits in front of the first huge-page boundary,
// held for the whole run so that the blocks after it start on a boundary.
void* heapBeforeBoundary = nullptr;

// Grows the heap once by enough for a run's buffers and lets the kernel back
// its aligned part with huge pages where it offers them (one fault for 2 MB
// instead of one for every 4 KB); nothing is touched here, and where the
// kernel says no, the heap works as it always does.
void OfferHugePages() {
  constexpr std::uintptr_t kHugePage = 2 << 20;
  constexpr std::size_t kArena = 16 << 20;
  void* const block = std::malloc(kArena);
  if (!block) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + kArena) & ~(kHugePage - 1);
  std::free(block);
  if (last <= first || ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) return;
  // The block freed above became the top of the heap again; taking its part
  // below the boundary (less the next block's header) leaves the rest to start on it.
  constexpr std::uintptr_t kHeader = 2 * sizeof(std::size_t);
  if (first - start > 4 * kHeader) heapBeforeBoundary = std::malloc(first - start - kHeader);
}
#else
void OfferHugePages() {}  // the sanitizer's heap is laid out its own way
#endif

// Once for the process, before the first large block. What it buys at the
// most points a graph holds is measured in the README.
void PrepareHeap() {
  static const bool prepared = [] {
    KeepFreedMemory();
    OfferHugePages();
    return true;
  }();
  static_cast<void>(prepared);
}

class Run {
 public:
  Run(const Options& options, std::ostream& err) : o(options), err(err), work(err), platform(err) {
    platform.answer = o.yes ? IDYES : IDNO;
    platform.replaceExisting = !o.noClobber;
  }

  int go(int in, int out) {
    SetFlushPolicy(o.sync ? FlushPolicy::Always : FlushPolicy::WhenReplacing);
    if (work.path.empty() || !WriteDefaultSettings(work.file("quorda.ini"))) {
      err << "quorda-batch: cannot make a working folder\n";
      return 1;
    }
    const std::string inPath = o.in == kStandardStream ? work.file(kStandardInputName) : o.in;  // empty for none
    if (o.in == kStandardStream && !copied(StdinToFile(in, inPath))) return 1;
    if (!open(inPath)) return 1;
    for (const Step& step : o.steps)
      if (!take(step)) return 1;
    if (!o.plot.empty() && !plot()) return 1;
    if (o.out.empty()) return 0;
    const std::string outPath = o.out == kStandardStream ? work.file(kStandardOutputScratch) : o.out;
    if (o.out == kStandardStream) platform.tellAs(kStandardOutputScratch, kStandardOutputName);
    if (!save(outPath)) return 1;
    return o.out == kStandardStream && !copied(FileToStdout(prog.doc.of, out)) ? 1 : 0;
  }

 private:
  // As the program opens the file named on its command line; without one
  // it starts as the program does, with an empty graph.
  bool open(const std::string& path) {
    platform.begin(nullptr);
    prog.szINIFileName = work.file("quorda.ini");
    prog.undo.enabled = false;  // nothing is taken back here: no copies of the data
    CreateMainWindow(prog, path);
    if (path.empty()) return Succeeded(platform.tally(), nullptr, "quorda-batch", err);
    const bool opened = !prog.doc.szRealFileName.empty();
    if (!opened && !platform.tally().failures) err << o.in << ": not opened\n";
    return opened && Succeeded(platform.tally(), nullptr, o.in, err);
  }

  // A standard stream's copy that failed is told; true when it did not fail.
  bool copied(const std::string& failure) {
    if (!failure.empty()) err << "quorda-batch: " << failure << "\n";
    return failure.empty();
  }

  LRESULT send(WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

  // Only what the menu offers at that moment: it is opened (and so
  // grayed and checked) before every step.
  bool take(const Step& step) {
    const StepRow& row = *step.row;
    platform.begin(&step);
    windowing().sendMessage(prog.hwnd, WM_INITMENU, 0, 0);
    if (!menus().isMenuItemEnabled(prog.hwnd, static_cast<int>(row.command))) {
      err << row.name << ": not available now (its menu item is gray)\n";
      return false;
    }
    if (!row.toggle || !(prog.*row.toggle)) send(row.command);
    platform.answerModeless();
    return Succeeded(platform.tally(), &row, row.name, err) && leavesPoints(row);
  }

  // No file is made of a graph without points: the tool could not read it back.
  bool leavesPoints(const StepRow& row) {
    if (prog.graph.numelements() > 0) return true;
    err << row.name << ": no points left\n";
    return false;
  }

  void setWaveFormat() {
    if (!o.rate && !o.bits) return;
    Outcome told;
    prog.wave.setpcmwaveformat(1, o.rate ? o.rate : prog.wave.getsamplerate(), o.bits ? o.bits : prog.wave.getnumbits(), &told);
    ShowOutcome(0, told);
  }

  // Save As, with the chooser's kind buttons.
  bool save(const std::string& path) {
    platform.begin(nullptr);
    setWaveFormat();
    platform.savePath = path;
    platform.kindButton = o.kindButton;
    platform.separatorButton = o.separatorButton;
    if (send(IDM_SAVEAS) != 0) return Succeeded(platform.tally(), nullptr, "save", err);
    const StepTally& t = platform.tally();
    if (t.failures) tellWriteFailure(outName());
    else if (!t.questions) tellNotWritten(outName(), refusal(path));
    return false;
  }

  // OUT as the messages name it.
  std::string outName() const { return o.out == kStandardStream ? kStandardOutputName : o.out; }

  // The chooser asked again, so it did not take the name: a folder, a name
  // no file can have, or one it cannot write. With its OK the graph took the
  // kind whose extension a name without one gets.
  std::string refusal(const std::string& typed) const {
    if (IsDirectory(typed)) return std::strerror(EISDIR);
    if (!ValidFileName(FileNamePart(typed))) return "Not a name a file can have";
    return SaveNameRefusal(WithDefaultExtension(typed, KindExtension(prog.graph.getformat())));
  }

  void tellNotWritten(const std::string& name, const std::string& reason) {
    err << name << ": not written" << (reason.empty() ? "" : " (" + reason + ")") << '\n';
  }

  // The program's box has told that the write failed, but not why.
  void tellWriteFailure(const std::string& name) {
    if (!LastWriteFailure().empty()) tellNotWritten(name, LastWriteFailure());
  }

  // Straight from the drawing records, at the size of the tool's window.
  bool plot() {
    platform.begin(nullptr);
    ExportChoice svg{PictureKind::Svg, 0, 0, 1};
    windowing().clientSize(prog.hwnd, svg.cx, svg.cy);
    if (ExportPlotFile(prog, svg, AbsolutePath(o.plot))) return Succeeded(platform.tally(), nullptr, "plot", err);
    tellWriteFailure(o.plot);
    return false;
  }

  const Options& o;
  std::ostream& err;
  WorkFolder work;
  BatchPlatform platform;
  Program prog;
};

}  // namespace

int RunBatch(const Options& options, int in, int out, std::ostream& err) {
  CleanUpOnSignals();
  return Run(options, err).go(in, out);
}

int BatchMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PrepareHeap();
  Options options;
  std::string error;
  if (!ParseOptions(args, options, error)) {
    err << "quorda-batch: " << error << "\nTry 'quorda-batch --help'.\n";
    return 2;
  }
  if (options.help) {
    out << HelpText();
    return 0;
  }
  return RunBatch(options, STDIN_FILENO, STDOUT_FILENO, err);
}
