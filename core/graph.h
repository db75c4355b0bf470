// Graph: the growable point list the whole program works on, with per-point
// selection marks (kept in each point's w), at most one current point, the
// editing mode last used on it and its DataType.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/datatype.h"
#include "core/memblock.h"
#include "core/points.h"

// Editing modes, as their command numbers.
constexpr unsigned kInsertMode = IDM_INSERTMODE;
constexpr unsigned kEditMode = IDM_EDITMODE;
constexpr unsigned kLineMode = IDM_LINEMODE;

// The largest buffer a graph may hold, in bytes (16 per slot).
constexpr std::int32_t kGraphByteLimit = 0xFFFAF;
// The most slots a graph may have now: within the byte limit while Large
// Data is off, else as many as its count reaches.
std::int32_t GraphSlotLimit();

// The slots under a graph, which count every access that may write a
// point's x, y or z: a value derived from the points (their extent) and
// kept beside its count is current while the count has not moved. The
// selection marks in w do not count, as nothing derived from the points
// reads them. There is no uncounted way to write a point's values.
class PointSlots {
 public:
  explicit PointSlots(std::size_t n) : cells(n) {}
  const Points& operator[](std::size_t i) const { return cells[i]; }
  const Points* data() const { return cells.data(); }
  std::size_t capacity() const { return cells.capacity(); }
  Points* edit() {
    ++writes;
    return cells.data();
  }
  Points& edit(std::size_t i) { return edit()[i]; }
  // The block itself, for resizing it.
  std::vector<Points>& block() {
    ++writes;
    return cells;
  }
  void setMark(std::size_t i, float w) { cells[i].w = w; }
  std::uint64_t version() const { return writes; }
  void swap(PointSlots& other) noexcept {
    cells.swap(other.cells);
    std::swap(writes, other.writes);
  }

 private:
  std::vector<Points> cells;
  std::uint64_t writes = 0;
};

// The spread of the points along x and along y: the largest value less the
// smallest, each as the point holding it gives it along the axis.
struct DataExtent {
  float x = 0, y = 0;
};

// A resize that fails keeps its memory message (takeMemoryMessages), and
// what asked for the room does without it: a point added past the limit is
// dropped, an assignment or append copies what fits.
class Graph : public MemoryMessages {
 public:
  Graph();
  Graph(const Graph& other) = delete;  // graphs are assigned, never copied implicitly
  Graph& operator=(const Graph& other);
  ~Graph() = default;

  void empty();
  int Resize(std::int32_t n);
  // Room underneath for n points at once, the capacity and its growth steps
  // left as they are: a reader that knows how many points may come fills
  // one block instead of copying a growing one. Nothing is told when the
  // room cannot be had; the steps then ask for it again, and tell.
  void expect(std::int32_t n);
  Graph& operator+=(const Graph& other);
  void setheader(const Graph& other);
  void setformat(const DataType& dt) { datatype = dt; }
  DataType getformat() const { return datatype; }
  void setmode(unsigned m) { wmode = static_cast<std::uint16_t>(m); }
  unsigned mode() const { return wmode; }
  std::int32_t numelements() const { return numpoints; }
  std::int32_t capacity() const { return maxsizePtsBuf; }

  // For the undo history: a copy that keeps the very current point (not the
  // nearest one to it) and marks, 0 when the memory cannot be had; the same
  // stored numbers and format whatever the marks, current point and mode;
  // an exchange of everything held; the bytes the points take.
  int copyexact(const Graph& other);
  bool samedata(const Graph& other) const;
  void swap(Graph& other) noexcept;
  std::size_t footprint() const { return array.capacity() * sizeof(Points); }

  // A position outside the graph gives its nearest point; an empty graph, 0.
  Points getpoint(std::int32_t i) const {
    if (numpoints == 0) return Points();
    return array[static_cast<std::size_t>(i < 0 ? 0 : i >= numpoints ? numpoints - 1 : i)];
  }
  void setpoint(std::int32_t i, const Points& p) { array.edit(static_cast<std::size_t>(i)) = p; }
  // The numelements() points in order, for passes over all of them; valid
  // until the graph is resized. Taking the writable pointer counts as a
  // write: write through it before asking for the extent again, never after.
  Points* points() { return array.edit(); }
  const Points* points() const { return array.data(); }
  // By value: a point made on the spot stays in registers, and one taken
  // from this graph's own buffer survives the buffer moving as it grows.
  void addpoint(Points p) {
    if (numpoints < maxsizePtsBuf - 1) array.edit(static_cast<std::size_t>(numpoints++)) = p;
    else addpointGrowing(p);
  }
  Graph& operator+=(const Points& p) {
    addpoint(p);
    return *this;
  }
  void insert(std::int32_t i, const Points& p);
  void prepend(const Points& p) { insert(0, p); }
  Graph& add(const Points& p);
  Graph& mult(const Points& p);

  void check(std::int32_t& i) const;
  void mark();
  void unmark();
  Points selectpoint(std::int32_t i);
  Points selectpoint(const Points& p);
  void unselectpoint(int flag);
  void unselectall();
  void selectall();
  int isselected() const;
  int isselected(std::int32_t i) const {
    if (i < 0 || i >= numpoints) return 0;
    return array[static_cast<std::size_t>(i)].w != 0;
  }
  std::int32_t getselected() const;
  std::int32_t numselected() const;
  int isnumselg1() const;
  std::int32_t getselected(Graph& out) const;
  // The point the last selection chose, kept when none is selected any more
  // (getselected() then gives 0).
  std::int32_t lastselected() const { return selected; }
  void deletesel();
  std::int32_t operator++(int);
  std::int32_t operator--(int);

  // Kept from one call to the next while the points are not written, so
  // that a press does not pass over every point twice more to find it.
  DataExtent extent() const;
  std::int32_t GMin(const Points& comparison) const;
  std::int32_t GMax(const Points& comparison) const;
  std::int32_t LMin(std::int32_t istart, const Points& comparison) const;
  std::int32_t LMax(std::int32_t istart, const Points& comparison) const;
  int issorted(const Points& comparison) const;
  void removedup(const Points& constraint);

 private:
  void addpointGrowing(Points p);
  void forgetStaleCurrent();  // a current point that no longer names a point is dropped
  std::int32_t stepCurrent(std::int32_t step);
  template <class Better>
  std::int32_t firstExtreme(const Points& comparison, Better better) const;
  template <class Below>
  std::int32_t nextExtreme(std::int32_t istart, const Points& comparison, Below below) const;

  PointSlots array;  // always maxsizePtsBuf + 1 cells
  struct KeptExtent {
    DataExtent extent;
    std::uint64_t version = 0;
    bool known = false;
  };
  mutable KeptExtent keptExtent;  // valid while array.version() is its version
  std::int32_t numpoints = 0;
  std::uint16_t wmode = kInsertMode;
  std::int32_t selected = 0;
  int bSelected = 0;
  DataType datatype;
  std::int32_t maxsizePtsBuf = 0;
};

// The index of the point nearest to a position in data units, with x and y
// scaled to the extent of the data (interact/selectpoint.cpp).
std::int32_t SelectPoint(const Graph& graph, const Points& position);

// The three axis directions.
inline const Points kX{1, 0, 0, 0};
inline const Points kY{0, 1, 0, 0};
inline const Points kZ{0, 0, 1, 0};
