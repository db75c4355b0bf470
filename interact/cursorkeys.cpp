#include "interact/cursorkeys.h"

#include <algorithm>
#include <cmath>

#include "view/draw.h"
#include "view/plotview.h"

namespace {

// A tenth of n, formed in extended precision: the double 0.1 lies just
// above a tenth, so a multiple of ten gives a product just above an integer.
long double Tenth(std::int32_t n) { return static_cast<long double>(n) * 0.1; }

std::int32_t Truncated(long double v) { return static_cast<std::int32_t>(std::trunc(v)); }

bool IsShiftKey(unsigned command) { return command >= IDM_EXTENDNEXT && command <= IDM_EXTENDPAGEDOWN; }
bool IsPlainKey(unsigned command) { return command >= IDM_CURSORNEXT && command <= IDM_CURSORPAGEDOWN; }

// The plain key a Shift or Ctrl key is a form of.
unsigned KeyOf(unsigned command) {
  if (IsShiftKey(command)) return command - IDM_EXTENDNEXT + IDM_CURSORNEXT;
  if (command >= IDM_CTRLNEXT) return command - IDM_CTRLNEXT + IDM_CURSORNEXT;
  return command;
}

// Right, Home and PageUp go forward or to the start.
bool GoesForward(unsigned key) { return key == IDM_CURSORNEXT || key == IDM_CURSORHOME || key == IDM_CURSORPAGEUP; }

class Painter {
 public:
  Painter(Graph& graph, DeviceContext* dc, const PlotView& view) : graph(graph), dc(dc), view(view) {}
  void current() {
    if (dc) drawsel(*dc, graph, view);
  }
  void uncurrent() {
    if (dc) undrawsel(*dc, graph, view, 1);
  }
  // The point becomes current and marked, and is drawn so.
  void mark(std::int32_t i) {
    graph.selectpoint(i);
    current();
  }

 private:
  Graph& graph;
  DeviceContext* dc;
  const PlotView& view;
};

std::int32_t JumpTarget(unsigned key, std::int32_t c, std::int32_t n) {
  switch (key) {
    case IDM_CURSORHOME: return 0;
    case IDM_CURSOREND: return n - 1;
    case IDM_CURSORPAGEUP: return n >= 10 ? c + PageStep(n) : n - 1;
    default: return n >= 10 ? c - PageStep(n) : 0;
  }
}

// The current point moves alone; the selection clamps the target.
void MoveCurrent(Graph& graph, Painter& paint, unsigned key) {
  const std::int32_t c = graph.getselected();
  paint.uncurrent();
  if (key == IDM_CURSORNEXT) {
    graph++;
  } else if (key == IDM_CURSORPREV) {
    graph--;
  } else {
    graph.unselectpoint(0);
    graph.selectpoint(JumpTarget(key, c, graph.numelements()));
  }
  paint.current();
}

// Shift+PageDown ends where PageDown lands: c - n/10 for n >= 10 (the
// product lies just above an integer); with fewer points it stops at 1.
void MarkBack(Painter& paint, std::int32_t c, std::int32_t n) {
  const long double v = n >= 10 ? Tenth(n) : static_cast<long double>(c);
  const std::int32_t last = std::max(Truncated(c - v + 1), 0);
  for (std::int32_t i = c; i >= last; --i) paint.mark(i);
}

void ExtendSelection(Graph& graph, Painter& paint, unsigned key) {
  const std::int32_t c = graph.getselected();
  const std::int32_t n = graph.numelements();
  switch (key) {
    case IDM_CURSORNEXT: paint.mark(c + 1); break;
    case IDM_CURSORPREV: paint.mark(c - 1); break;
    case IDM_CURSORHOME:
      for (std::int32_t i = c; i >= 0; --i) paint.mark(i);
      break;
    case IDM_CURSOREND:
      for (std::int32_t i = c; i < n; ++i) paint.mark(i);
      break;
    case IDM_CURSORPAGEUP: {
      const std::int32_t last = std::min(n >= 10 ? Truncated(Tenth(n) + c) : n - 1, n - 1);
      for (std::int32_t i = c; i <= last; ++i) paint.mark(i);
      break;
    }
    default: MarkBack(paint, c, n); break;
  }
}

}  // namespace

std::int32_t PageStep(std::int32_t n) { return Truncated(Tenth(n)); }

CursorOutcome cursorStep(Graph& graph, DeviceContext* dc, const PlotView& view, unsigned command) {
  CursorOutcome out;
  if (graph.mode() != kEditMode) return out;
  const unsigned key = KeyOf(command);
  if (!graph.isselected()) {
    if (graph.numelements() == 0) return out;
    const bool forward = GoesForward(key);
    graph.selectpoint(forward ? 0 : graph.numelements() - 1);
    out.resend = forward ? IDM_CURSORHOME : IDM_CURSOREND;
    return out;
  }
  if (IsPlainKey(command) && graph.isnumselg1()) {
    const std::int32_t c = graph.getselected();
    graph.unselectall();
    graph.selectpoint(c);
    out.repaint = true;
  }
  Painter paint(graph, dc, view);
  if (IsShiftKey(command)) ExtendSelection(graph, paint, key);
  else MoveCurrent(graph, paint, key);
  const bool pageKey = !IsShiftKey(command) && (key == IDM_CURSORPAGEUP || key == IDM_CURSORPAGEDOWN);
  out.notify = dc || !pageKey;
  out.repaint = out.repaint && out.notify;
  return out;
}
