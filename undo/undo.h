// The undo history. A step is the difference one piece of work made to the
// data: the points with their format, and the visible range. Each step keeps
// the other side of that difference, so Undo and Redo exchange it with what
// the program holds instead of copying whole graphs back and forth.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/graph.h"
#include "core/outcome.h"
#include "core/points.h"

// What the program holds of the data, reached where it lives.
struct UndoTarget {
  Graph& graph;
  Rects& axisrect;
  std::string& fileName;  // the document's name (the caption shows it) and full path
  std::string& path;
  std::uint16_t& wData;   // how the stored numbers are read: rectangular or polar,
  float& degree;          // and the angle unit of polar data
  int& bNeedSave;
};

// One side of a step. The graph keeps the marks and the current point; its
// editing mode is the user's choice of the moment and is not given back.
struct UndoState {
  Graph graph;
  Rects axisrect;
  std::string fileName, path;
  std::uint16_t wData = 0;
  float degree = 0;
  int bNeedSave = 0;
  std::uint64_t version = 0;  // the same number for the same points and format
};

// The parts a step exchanges. Only a change of the graph's data or of the
// range makes a step; the document, the data type and the angle unit travel
// with it, as Open and the conversions change them.
enum UndoPart : unsigned { kUndoGraph = 1, kUndoAxis = 2, kUndoDocument = 4, kUndoDataType = 8, kUndoAngle = 16 };

// What the program holds now, as a state; nullptr when the memory for the
// copy cannot be had, which is told in `told`.
std::unique_ptr<UndoState> TakeSnapshot(const UndoTarget& live, std::uint64_t version, Outcome& told);
unsigned ChangedParts(const UndoState& before, const UndoTarget& live);

class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

  // A new step, named by the command that made it (0 for none). The steps
  // undone are dropped; the oldest go while there are more than kMaxSteps
  // or they hold more than kMaxBytes.
  void record(std::unique_ptr<UndoState> before, unsigned parts, int command);
  // The parts given back, 0 when there is no step.
  unsigned undo(const UndoTarget& live);
  unsigned redo(const UndoTarget& live);
  // The current data have just been written to the document: only the
  // states with the same data count as saved from now on.
  void saved();

  bool canUndo() const { return !done.empty(); }
  bool canRedo() const { return !undone.empty(); }
  int undoCommand() const { return done.empty() ? 0 : done.back().command; }
  int redoCommand() const { return undone.empty() ? 0 : undone.back().command; }
  std::size_t steps() const { return done.size(); }
  std::size_t redoSteps() const { return undone.size(); }
  std::size_t bytes() const;
  std::uint64_t version() const { return current; }

 private:
  struct Entry {
    std::unique_ptr<UndoState> state;
    unsigned parts = 0;
    int command = 0;
  };
  unsigned exchange(std::deque<Entry>& from, std::deque<Entry>& to, const UndoTarget& live);
  void trim();

  std::deque<Entry> done, undone;  // the next to undo and to redo at the back
  std::uint64_t current = 0, last = 0;  // the version of the data held now, the newest given out
};

// The step being taken. Scopes nest (a command sends others, a drag spans
// several messages); the outermost one takes the snapshot and, at its end,
// records a step when the data changed.
class UndoRecorder {
 public:
  // mayStep false: nothing inside the scope becomes a step (a change of the
  // view that fits the range anew). Tells a snapshot that found no memory.
  Outcome begin(const UndoTarget& live, int command, bool mayStep = true);
  void end(const UndoTarget& live);
  // After a successful save, with the document saved to; the state a
  // running command started from is saved too when it holds the same data.
  void saved(const UndoTarget& live);
  // Undo and Redo wait until no step is open; 0 then.
  unsigned undo(const UndoTarget& live) { return depth ? 0 : history.undo(live); }
  unsigned redo(const UndoTarget& live) { return depth ? 0 : history.redo(live); }
  bool open() const { return depth > 0; }

  UndoHistory history;
  bool enabled = true;     // the command-line tool keeps no history
  bool mouseStep = false;  // a press of the left button opened a step

 private:
  int depth = 0;
  int command = 0;
  std::unique_ptr<UndoState> before;
};
