// Graph: the growable point list the whole program works on, with per-point
// selection marks (kept in each point's w), at most one current point, the
// editing mode last used on it and its DataType.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/commands.h"
#include "core/datatype.h"
#include "core/points.h"

class DeviceContext;
class ColorRefs;
struct PlotView;

// Editing modes, as their command numbers.
constexpr unsigned kInsertMode = IDM_INSERTMODE;
constexpr unsigned kEditMode = IDM_EDITMODE;
constexpr unsigned kLineMode = IDM_LINEMODE;

// The largest buffer a graph may hold, in bytes (16 per slot).
constexpr std::int32_t kGraphByteLimit = 0xFFFAF;

class Graph {
 public:
  Graph();
  Graph(const Graph& other) = delete;  // graphs are assigned, never copied implicitly
  Graph& operator=(const Graph& other);
  ~Graph() = default;

  void empty();
  int Resize(std::int32_t n);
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
  void setpoint(std::int32_t i, const Points& p) { array[static_cast<std::size_t>(i)] = p; }
  // The numelements() points in order, for passes over all of them; valid
  // until the graph is resized.
  Points* points() { return array.data(); }
  const Points* points() const { return array.data(); }
  void addpoint(const Points& p) {
    if (numpoints < maxsizePtsBuf - 1) array[static_cast<std::size_t>(numpoints++)] = p;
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
  int isselected(std::int32_t i) const;
  std::int32_t getselected() const;
  std::int32_t numselected() const;
  int isnumselg1() const;
  std::int32_t getselected(Graph& out) const;
  void deletesel();
  void movesel(DeviceContext& dc, const PlotView& view, const Points& p);
  std::int32_t operator++(int);
  std::int32_t operator--(int);

  std::int32_t GMin(const Points& comparison) const;
  std::int32_t GMax(const Points& comparison) const;
  std::int32_t LMin(std::int32_t istart, const Points& comparison) const;
  std::int32_t LMax(std::int32_t istart, const Points& comparison) const;
  int issorted(const Points& comparison) const;
  void removedup(const Points& constraint);

  // Drawing (view/draw.cpp).
  void draw(DeviceContext& dc, const PlotView& view, int bCirclize, const ColorRefs& color) const;
  void drawsel(DeviceContext& dc, const PlotView& view) const;
  void undrawsel(DeviceContext& dc, const PlotView& view, std::int32_t ptnum) const;
  void erasesel(DeviceContext& dc, const PlotView& view, std::int32_t i) const;

 private:
  void addpointGrowing(const Points& p);
  void forgetStaleCurrent();  // a current point that no longer names a point is dropped
  std::int32_t stepCurrent(std::int32_t step);
  template <class Better>
  std::int32_t firstExtreme(const Points& comparison, Better better) const;
  template <class Below>
  std::int32_t nextExtreme(std::int32_t istart, const Points& comparison, Below below) const;

  std::vector<Points> array;  // always maxsizePtsBuf + 1 slots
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
