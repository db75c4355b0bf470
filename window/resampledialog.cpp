#include "window/resampledialog.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/boxes.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "process/resample.h"
#include "window/processcommands.h"
#include "window/program.h"
#include "window/refresh.h"

namespace {

// Counts are 32-bit (with room for one more); a quotient of floats may be far larger.
constexpr double kLargestCount = 2147483646.0;

std::string collapsed(std::string text) {
  Collapse2(text);
  return text;
}

std::string exponential(float x) { return collapsed(ftoa(x)); }

std::string engineering(float x) {
  std::string text;
  ftoaS(x, text, 80);
  return collapsed(text);
}

float positiveOrOne(float v) { return v > 0 ? v : 1.0f; }

std::int32_t truncatedCount(double v) {
  if (!(v > 0)) return 0;
  return static_cast<std::int32_t>(std::min(std::trunc(v), kLargestCount));
}

float span(const ResampDlgState& s) { return std::fabs(s.stp - s.strt); }

std::int32_t pointsForStep(const ResampDlgState& s) { return truncatedCount(span(s) / s.newrate) + 1; }

float fieldValue(HWND hDlg, int id) { return std::fabs(atof2(dialogs().getDlgItemText(hDlg, id))); }

// The dialog's own writes raise change notices too; they must not be taken
// for the user's typing.
void write(ResampDlgState& s, HWND hDlg, int id, const std::string& text) {
  s.writing = true;
  dialogs().setDlgItemText(hDlg, id, text);
  s.writing = false;
}

void initialise(Program& prog, ResampDlgState& s, HWND hDlg) {
  const Graph& graph = prog.graph;
  s.bSorted = graph.issorted(kX);
  s.numpoints = graph.numelements();
  // Counts are shown as they are: the float-noise rounding would change them.
  write(s, hDlg, kResampNumPointsLine, "Number of Points: " + itoa(static_cast<long>(s.numpoints)));
  s.newnumpoints = s.numpoints;
  write(s, hDlg, kResampNewNumPoints, itoa(static_cast<long>(s.newnumpoints)));
  s.strt = graph.getpoint(s.bSorted ? 0 : graph.GMin(kX)).x;
  write(s, hDlg, kResampStartLine, "Starting Value: " + exponential(s.strt));
  s.stp = graph.getpoint(s.bSorted ? s.numpoints - 1 : graph.GMax(kX)).x;
  write(s, hDlg, kResampStopLine, "Ending Value: " + exponential(s.stp));
  s.rate = 1.0f;
  if (s.numpoints > 1) s.rate = span(s) / static_cast<float>(s.numpoints);
  s.rate = positiveOrOne(s.rate);
  write(s, hDlg, kResampRateLine, "Avg Sample Rate: " + exponential(s.rate));
  s.newrate = s.rate;
  write(s, hDlg, kResampUnitsPerSample, exponential(s.rate));
  s.newratehz = 1 / s.rate;
  write(s, hDlg, kResampSamplesPerUnit, exponential(s.newratehz));
}

void unitsPerSampleEdited(ResampDlgState& s, HWND hDlg) {
  s.newrate = positiveOrOne(fieldValue(hDlg, kResampUnitsPerSample));
  s.newnumpoints = pointsForStep(s);
  s.newratehz = positiveOrOne(1 / s.newrate);
  write(s, hDlg, kResampNewNumPoints, itoa(static_cast<long>(s.newnumpoints)));
  write(s, hDlg, kResampSamplesPerUnit, engineering(s.newratehz));
}

void samplesPerUnitEdited(ResampDlgState& s, HWND hDlg) {
  s.newratehz = positiveOrOne(fieldValue(hDlg, kResampSamplesPerUnit));
  s.newrate = positiveOrOne(1 / s.newratehz);
  s.newnumpoints = pointsForStep(s);
  write(s, hDlg, kResampNewNumPoints, itoa(static_cast<long>(s.newnumpoints)));
  write(s, hDlg, kResampUnitsPerSample, engineering(s.newrate));
}

void numPointsEdited(ResampDlgState& s, HWND hDlg) {
  s.newnumpoints = std::max(truncatedCount(fieldValue(hDlg, kResampNewNumPoints)), 1);
  s.newrate = s.newnumpoints > 1 ? span(s) / static_cast<float>(s.newnumpoints - 1) : 1.0f;
  s.newrate = positiveOrOne(s.newrate);
  s.newratehz = positiveOrOne(1 / s.newrate);
  write(s, hDlg, kResampUnitsPerSample, engineering(s.newrate));
  write(s, hDlg, kResampSamplesPerUnit, engineering(s.newratehz));
}

void ok(Program& prog, const ResampDlgState& s, HWND hDlg) {
  if (s.newnumpoints <= 1 || s.newrate <= 0) {
    messageBoxes().messageBeep(0);
    return;
  }
  {
    Hourglass wait(prog);
    ShowOutcome(prog.hwnd, Resample(prog.graph, s.newrate));
  }
  dialogs().endDialog(hDlg, IDOK);
}

using FieldReaction = void (*)(ResampDlgState&, HWND);

FieldReaction reactionOf(WPARAM id) {
  if (id == kResampUnitsPerSample) return unitsPerSampleEdited;
  if (id == kResampSamplesPerUnit) return samplesPerUnitEdited;
  if (id == kResampNewNumPoints) return numPointsEdited;
  return nullptr;
}

BOOL command(Program& prog, ResampDlgState& s, HWND hDlg, WPARAM id, LPARAM lParam) {
  if (id == IDOK) {
    ok(prog, s, hDlg);
  } else if (id == IDCANCEL) {
    dialogs().endDialog(hDlg, IDCANCEL);
  } else if (id == kResampHelp) {
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_RESAMPLEMIN);
  } else if (const FieldReaction react = reactionOf(id)) {
    if (HIWORD(lParam) == EN_CHANGE && !s.writing) react(s, hDlg);
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

BOOL ResampDlgProc(Program& prog, ResampDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    initialise(prog, state, hDlg);
    return 1;
  }
  if (message == WM_COMMAND) return command(prog, state, hDlg, wParam, lParam);
  return 0;
}

LRESULT resampleDeltaCommand(Program& prog) {
  Graph& graph = prog.graph;
  if (graph.numelements() == 0) {
    messageBoxes().messageBeep(0);
    return 0;
  }
  const bool hadCurrent = graph.isselected();
  const Points current = graph.getpoint(graph.getselected());
  ResampDlgState state;
  dialogs().dialogBox(prog.hwnd, "ResampBox", [&](HWND h, UINT m, WPARAM w, LPARAM l) {
    return ResampDlgProc(prog, state, h, m, w, l);
  });
  finishResampleCommand(prog, hadCurrent, current, BOX_SHOWAGAIN);
  return 0;
}
