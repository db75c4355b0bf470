/*
 * Keeps undo steps as states that are swapped with the live data, so one entry serves undo and
 * redo in turn. The outermost begin takes a snapshot; the matching end compares it with the live
 * data and records a step if the points or the range changed. Every begin needs its end, or depth
 * stays above zero and undo and redo do nothing. Version numbers tell which states hold the data
 * last saved.
 */
#include "undo/undo.h"

#include <utility>

namespace {

// The user's editing mode stays as it is: a step back should not throw
// the user out of the mode just chosen.
void ExchangeGraph(Graph& stored, Graph& live) {
  const unsigned mode = live.mode();
  live.swap(stored);
  live.setmode(mode);
}

// Afterwards stored holds what was live, ready for the opposite step. The save flag is exchanged
// whatever the parts are.
void Exchange(UndoState& stored, const UndoTarget& live, unsigned parts) {
  if (parts & kUndoGraph) ExchangeGraph(stored.graph, live.graph);
  if (parts & kUndoAxis) std::swap(stored.axisrect, live.axisrect);
  if (parts & kUndoDocument) {
    stored.fileName.swap(live.fileName);
    stored.path.swap(live.path);
  }
  if (parts & kUndoDataType) std::swap(stored.wData, live.wData);
  if (parts & kUndoAngle) std::swap(stored.degree, live.degree);
  std::swap(stored.bNeedSave, live.bNeedSave);
}

}  // namespace

std::unique_ptr<UndoState> TakeSnapshot(const UndoTarget& live, std::uint64_t version, Outcome& told) {
  auto state = std::make_unique<UndoState>();
  // Without memory for the copy the command still runs: end and record both accept a missing state
  // and simply make no step.
  if (!state->graph.copyexact(live.graph)) {
    told.append(state->graph.takeMemoryMessages());
    return nullptr;
  }
  state->axisrect = live.axisrect;
  state->fileName = live.fileName;
  state->path = live.path;
  state->wData = live.wData;
  state->degree = live.degree;
  state->bNeedSave = live.bNeedSave;
  state->version = version;
  return state;
}

unsigned ChangedParts(const UndoState& before, const UndoTarget& live) {
  unsigned parts = 0;
  if (!before.graph.samedata(live.graph)) parts |= kUndoGraph;
  if (!SameBits(before.axisrect, live.axisrect)) parts |= kUndoAxis;
  if (before.fileName != live.fileName || before.path != live.path) parts |= kUndoDocument;
  if (before.wData != live.wData) parts |= kUndoDataType;
  if (!SameBits(before.degree, live.degree)) parts |= kUndoAngle;
  return parts;
}

void UndoHistory::record(std::unique_ptr<UndoState> before, unsigned parts, int command) {
  if (!before) return;
  // The undone steps lead on from data that the new step has just replaced.
  undone.clear();
  // A step of the range alone keeps no points.
  if (!(parts & kUndoGraph)) before->graph.empty();
  else current = ++last;
  done.push_back(Entry{std::move(before), parts, command});
  trim();
}

unsigned UndoHistory::undo(const UndoTarget& live) { return exchange(done, undone, live); }
unsigned UndoHistory::redo(const UndoTarget& live) { return exchange(undone, done, live); }

unsigned UndoHistory::exchange(std::deque<Entry>& from, std::deque<Entry>& to, const UndoTarget& live) {
  if (from.empty()) return 0;
  Entry entry = std::move(from.back());
  from.pop_back();
  Exchange(*entry.state, live, entry.parts);
  // If the first change of points took version 0 to 1, undo makes 0 current and leaves 1 in the
  // entry for redo. last never goes back, so a change made after that undo gets 2, not 1 again.
  std::swap(entry.state->version, current);
  const unsigned parts = entry.parts;
  to.push_back(std::move(entry));
  trim();  // the graph exchanged in may hold more room than the one given back
  return parts;
}

void UndoHistory::saved() {
  for (auto* side : {&done, &undone})
    for (Entry& entry : *side) entry.state->bNeedSave = entry.state->version == current ? 0 : 1;
}

std::size_t UndoHistory::bytes() const {
  std::size_t total = 0;
  for (const auto* side : {&done, &undone})
    for (const Entry& entry : *side) {
      const UndoState& s = *entry.state;
      total += sizeof(Entry) + sizeof(UndoState) + s.graph.footprint() + s.fileName.capacity() + s.path.capacity();
    }
  return total;
}

// Both stacks count towards the bytes, but only the oldest steps in done are dropped. A single
// step above the limit is dropped as well.
void UndoHistory::trim() {
  while (!done.empty() && (done.size() > kMaxSteps || bytes() > kMaxBytes)) done.pop_front();
}

Outcome UndoRecorder::begin(const UndoTarget& live, int cmd, bool mayStep) {
  Outcome told;
  // depth is raised first in the test, so that it counts even when no snapshot is taken and end
  // can lower it again.
  if (depth++ > 0 || !enabled || !mayStep) return told;
  before = TakeSnapshot(live, history.version(), told);
  command = cmd;
  return told;
}

void UndoRecorder::end(const UndoTarget& live) {
  if (depth == 0 || --depth > 0 || !before) return;
  std::unique_ptr<UndoState> state = std::move(before);
  const unsigned parts = ChangedParts(*state, live);
  if (parts & (kUndoGraph | kUndoAxis)) history.record(std::move(state), parts, command);
}

// A running command that saved what it started from (Open asks to) left
// those data in the document just written.
void UndoRecorder::saved(const UndoTarget& live) {
  history.saved();
  if (!before) return;
  // The command has already changed the points, so the file holds the new data and the starting
  // state is unsaved.
  if (!before->graph.samedata(live.graph)) {
    before->bNeedSave = 1;
    return;
  }
  before->bNeedSave = 0;
  before->fileName = live.fileName;
  before->path = live.path;
}
