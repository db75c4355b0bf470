#include "batch/run.h"

#include <malloc.h>
#include <sys/mman.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <utility>

#include "batch/generate.h"
#include "batch/signals.h"
#include "batch/streams.h"
#include "batch/toolasker.h"
#include "core/memblock.h"
#include "core/outcome.h"
#include "document/availability.h"
#include "document/modes.h"
#include "document/opensave.h"
#include "files/choosers.h"
#include "files/diskfile.h"
#include "files/textformat.h"
#include "platform/headless/headless.h"
#include "platform/windows.h"
#include "settings/inifile.h"
#include "window/exportcommands.h"
#include "window/filecommands.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr const char* kStandardStream = "-";
// Standard input as the program's messages name it.
constexpr const char* kStandardInputName = "standard input";

// Each message of the outcome as the program shows it: its text and a
// newline; after a limit Large Data lifts, the window's offer of it as the
// option that turns it on.
void Tell(const Outcome& told, std::ostream& err) {
  for (const Message& m : told.messages)
    if (!m.beepOnly) err << m.text << '\n';
  if (!LargeDataOn() && HoldsLiftableLimit(told)) err << "quorda-batch: try again with --large, which lifts the size limits\n";
}

// The save chooser's kind and separator buttons (0 for none) clicked as a
// user does it, and its OK: a sampled kind is one click. A table's columns
// show only once a text kind is chosen (tab, the first, unless a separator
// is asked for); the separator is clicked again once the columns are
// chosen, since a single column ignores it.
DataType ChosenKind(const DataType& now, int kindButton, int separatorButton) {
  SaveDlgState buttons = InitialSaveState(now);
  const bool table = kindButton >= kSaveOneColumn;
  if (table && !buttons.shownCols) ClickSaveButton(buttons, separatorButton ? separatorButton : kSaveTab);
  if (kindButton) ClickSaveButton(buttons, kindButton);
  if (separatorButton) ClickSaveButton(buttons, separatorButton);
  return SaveKind(now, buttons.shownKind, buttons.shownCols);
}

// The buttons that stand for Yes and No in each kind of question.
int AnswerButton(unsigned style, bool yes) {
  switch (style & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_OKCANCEL: return yes ? IDOK : IDCANCEL;
    case MB_RETRYCANCEL: return yes ? IDRETRY : IDCANCEL;
    default: return yes ? IDYES : IDNO;
  }
}

// The boxes told, or the beeps without a box.
int Count(const Outcome& told, bool beeps) {
  const auto& m = told.messages;
  return static_cast<int>(std::count_if(m.begin(), m.end(), [beeps](const Message& one) { return one.beepOnly == beeps; }));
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
  Run(const Options& options, std::ostream& err) : o(options), err(err), asker(err, o.yes, !o.noClobber) {
    platform.mouse = false;
    platform.messageBoxScript = [this](const MessageBoxRequest& box) { return shown(box); };
  }

  int go(int in, int out) {
    SetFlushPolicy(o.sync ? FlushPolicy::Always : FlushPolicy::WhenReplacing);
    if (!open(in)) return 1;
    for (const Step& step : o.steps)
      if (!take(step)) return 1;
    if (!o.plot.empty() && !plot()) return 1;
    if (o.out.empty()) return 0;
    if (o.sound) return o.out == kStandardStream ? soundToStandardOutput(out) : saveSound();
    return o.out == kStandardStream ? toStandardOutput(out) : save();
  }

 private:
  // The program starts as it does without a file, on the built-in
  // settings, with Large Data when asked; then IN is opened as the program
  // opens the file named on its command line, standard input read under the
  // same limit.
  bool open(int in) {
    prog.iniAccess = IniFileAccess::None;
    prog.undo.enabled = false;  // nothing is taken back here: no copies of the data
    CreateMainWindow(prog, "");
    if (o.large) SetLargeData(prog, true);
    if (o.in.empty()) return passed(Outcome{}, "quorda-batch", "");
    std::vector<unsigned char> input;
    if (o.in == kStandardStream && !copied(ReadStandardInput(in, input))) return false;
    const Outcome opened = o.in == kStandardStream ? OpenBytes(prog, input, kStandardInputName, o.channel)
                                                   : OpenFile(prog, AbsolutePath(o.in), FileNamePart(o.in), o.channel);
    if (opened) ShowOpenedDocument(prog);
    return passed(opened, o.in, "not opened");
  }

  // The outcome told; a box that is not a question, or a beep without one,
  // fails, and the tool adds a line of its own (`silent`) only where a
  // failure was not told.
  bool passed(const Outcome& told, const std::string& name, const char* silent) {
    Tell(told, err);
    const int boxes = Count(told, false) + std::exchange(boxesShown, 0);
    const int beeps = Count(told, true);
    if (boxes) return false;
    if (beeps) err << name << ": only beeped\n";
    else if (!told.ok) err << name << ": " << silent << "\n";
    return told.ok && !beeps;
  }

  // A standard stream's copy that failed is told; true when it did not fail.
  bool copied(const std::string& failure) {
    if (!failure.empty()) err << "quorda-batch: " << failure << "\n";
    return failure.empty();
  }

  // Only what the data allows at that moment, as the menu grays its items.
  bool take(const Step& step) {
    const StepRow& row = *step.row;
    if (!CommandAvailable(prog, row.command)) {
      err << row.name << ": not available now (its menu item is gray)\n";
      return false;
    }
    const Outcome told = &row == &GenerateRow() ? GenerateStep(prog, step.generation) : row.operate(prog, step.values);
    return passed(told, row.name, "not done") && leavesPoints(row);
  }

  // No file is made of a graph without points: the tool could not read it back.
  bool leavesPoints(const StepRow& row) {
    if (prog.graph.numelements() > 0) return true;
    err << row.name << ": no points left\n";
    return false;
  }

  // The WAV format, then the kind the save chooser's buttons give.
  DataType kindToWrite(Outcome& told) {
    if (o.rate || o.bits)
      prog.wave.setpcmwaveformat(1, o.rate ? o.rate : prog.wave.getsamplerate(), o.bits ? o.bits : prog.wave.getnumbits(), &told);
    return ChosenKind(prog.graph.getformat(), o.kindButton, o.separatorButton);
  }

  // Save As to OUT, which takes the kind's extension when its name has none.
  int save() {
    Outcome told;
    const DataType kind = kindToWrite(told);
    if (const std::string reason = refusal(o.out, kind); !reason.empty()) {
      Tell(told, err);
      tellNotWritten(o.out, reason);
      return 1;
    }
    told.ok = told.passes(SaveDocumentAs(prog, asker, AbsolutePath(WithDefaultExtension(o.out, KindExtension(kind))), kind));
    return saved(told);
  }

  // The status of a save to OUT.
  int saved(const Outcome& told) {
    if (told) return passed(told, "save", "") ? 0 : 1;
    // A box told that the write failed, or the question was answered No.
    Tell(told, err);
    if (Count(told, false) + std::exchange(boxesShown, 0) > 0) tellWriteFailure(o.out);
    else if (!asker.asked()) tellNotWritten(o.out, "");
    return 1;
  }

  // The sound file to OUT, which takes its kind's extension when its name has none.
  int saveSound() {
    const std::string path = WithDefaultExtension(o.out, *o.sound == SoundKind::Flac16 ? ".flac" : ".wav");
    if (const std::string reason = nameRefusal(o.out, path); !reason.empty()) {
      tellNotWritten(o.out, reason);
      return 1;
    }
    return saved(SaveSoundAs(prog, asker, AbsolutePath(path), *o.sound));
  }

  int soundToStandardOutput(int out) {
    std::vector<unsigned char> bytes;
    if (!passed(MakeSoundBytes(prog, *o.sound, bytes), "save", "not written")) return 1;
    return copied(WriteStandardOutput(bytes, out)) ? 0 : 1;
  }

  // The file's bytes made in memory and written to standard output.
  int toStandardOutput(int out) {
    Outcome told;
    const DataType kind = kindToWrite(told);
    Strings bytes;
    told.ok = told.passes(MakeFileBytes(prog, kind, bytes));
    if (!passed(told, "save", "not written")) return 1;
    return copied(WriteStandardOutput(bytesOf(bytes), out)) ? 0 : 1;
  }

  // Why the save chooser would not take the name as typed: a folder, a name
  // no file can have, or, with the kind's extension where it has none, one
  // it cannot write. Empty when it takes it.
  static std::string refusal(const std::string& typed, const DataType& kind) {
    return nameRefusal(typed, WithDefaultExtension(typed, KindExtension(kind)));
  }

  static std::string nameRefusal(const std::string& typed, const std::string& path) {
    if (IsDirectory(typed)) return std::strerror(EISDIR);
    if (!ValidFileName(FileNamePart(typed))) return "Not a name a file can have";
    return SaveNameRefusal(path);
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
    ExportChoice svg{PictureKind::Svg, 0, 0, 1};
    windowing().clientSize(prog.hwnd, svg.cx, svg.cy);
    const Outcome told = PlotFile(prog, svg, AbsolutePath(o.plot));
    if (passed(told, "plot", "")) return true;
    tellWriteFailure(o.plot);
    return false;
  }

  // A box the window shows on the platform rather than in an outcome is
  // told as the program's own messages are, and, unless it asks a question,
  // fails the part of the run it came in.
  int shown(const MessageBoxRequest& box) {
    err << box.text << '\n';
    const unsigned type = box.style & MB_TYPEMASK;
    if (type == MB_OK) ++boxesShown;
    return AnswerButton(box.style, o.yes);
  }

  const Options& o;
  std::ostream& err;
  ToolAsker asker;
  HeadlessPlatform platform;
  int boxesShown = 0;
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
