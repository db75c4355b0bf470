// Editing with the left mouse button, driven through the main window's
// procedure on the recording platform: the messages a user's presses and
// moves send, and what the graph, the flags and the drawing make of them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "view/calcgrid.h"
#include "window/program.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

// The recording platform, with a window that can refuse its drawing context.
class MousePlatform : public RecordingPlatform {
 public:
  // Tests clear this after their setup, so that only the later mouse messages meet the refusal.
  bool dcAvailable = true;
  std::unique_ptr<DeviceContext> getDC(HWND window) override {
    return dcAvailable ? RecordingPlatform::getDC(window) : nullptr;
  }
};

// The two parameters of a WM_COMMAND as a listener window received them. The equality lets whole
// vectors of messages be compared, order and count included.
struct Message {
  WPARAM command;
  LPARAM lParam;
  bool operator==(const Message& m) const { return command == m.command && lParam == m.lParam; }
};

// Collects marked points, which are not the same as the current point from getselected(): several
// may be marked while one is current. A set makes the comparison independent of the order of
// marking.
std::set<int> MarkedIndices(const Graph& graph) {
  std::set<int> marked;
  for (std::int32_t i = 0; i < graph.numelements(); ++i)
    if (graph.isselected(i)) marked.insert(i);
  return marked;
}

// Sends button and move messages straight to the window procedure, with data coordinates turned
// into pixels on the way. Effects are read from prog for the graph and flags, from rec for drawing
// and beeps, and from the two vectors for what the companion windows heard.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    // The size is sent by hand, width in the low word, so the layout that follows works on a known
    // client area of 640 by 480.
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(640, 480));
    showRange(Rects(0, 100, 0, 100));
  }

  // Call this before any press meant for the new range, since pixelOf converts through the view as
  // it is at that moment. It lays out but does not ask for a repaint.
  void showRange(const Rects& range) {
    prog.axisrect = range;
    LayoutPlot(prog);
  }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  // Adds to the graph directly, past the window, so setting up data leaves bNeedSave alone.
  void fill(const std::vector<Points>& points) {
    for (const Points& p : points) prog.graph.addpoint(p);
  }
  // Points (0, 0), (10, 10), ... along the diagonal.
  void diagonal(int n) {
    for (int i = 0; i < n; ++i) prog.graph.addpoint(Points(10.0f * i, 10.0f * i, 0, 0));
  }
  // The whole pixel a data point is drawn on, packed as the mouse reports it.
  LPARAM pixelOf(const Points& data) const {
    const Points s = Point2Screen(data, prog.plotView());
    return MAKELONG(PixelTrunc(s.x), PixelTrunc(s.y));
  }
  // Only the left button is in the flags; Shift and Ctrl reach the program through the key state
  // that hold() sets.
  void press(const Points& data) { os().sendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pixelOf(data)); }
  // The position is pixel (0, 0) wherever the press was, so a release that used its position would
  // disturb the results.
  void release() { os().sendMessage(hwnd, WM_LBUTTONUP, 0, 0); }
  void click(const Points& data) {
    press(data);
    release();
  }
  // MK_LBUTTON is sent even after a release. The tests that move with the button up therefore
  // require the program to go by its own record of the button, not by this flag.
  void moveTo(const Points& data) { os().sendMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, pixelOf(data)); }
  // The state lasts until it is changed; a mouse release does not clear it.
  void hold(int virtualKey, bool down) { rec.keysDown[virtualKey] = down; }

  // A window that only remembers the commands it was sent.
  HWND listener(std::vector<Message>& heard) {
    // The vector is captured by reference and must outlive the window's use of it, which is why
    // the callers pass fixture members and not locals.
    return rec.createPopupWindow(hwnd, "listener", 0, 0, 10, 10, [&heard](HWND, UINT m, WPARAM w, LPARAM l) {
      if (m == WM_COMMAND) heard.push_back({w, l});
      return 0;
    });
  }
  void openZoom() {
    // Handle and flag are set together by hand, which stands for an open box without creating the
    // real one.
    prog.hwndZoom = listener(zoomHeard);
    prog.bZoomBox = 1;
  }
  void openPosBox() {
    prog.hDlgPosBox = listener(posHeard);
    prog.bPosBox = 1;
  }

  // The pixels drawn since the mark, as (x, y, colour).
  std::set<std::tuple<int, int, COLORREF>> pixelsSince(std::size_t mark) const {
    // Drawing the same pixel twice in one colour counts once, but in two colours it counts twice.
    // Counts of 15 in the tests are therefore three separate plus marks of five pixels each.
    std::set<std::tuple<int, int, COLORREF>> found;
    for (std::size_t k = mark; k < rec.drawing.size(); ++k)
      if (rec.drawing[k].op == "pixel") found.insert({rec.drawing[k].a, rec.drawing[k].b, rec.drawing[k].color});
    return found;
  }
  // The centres drawn since the mark in one colour.
  bool drewCentre(std::size_t mark, const Points& data, const ColorRefs& colour) const {
    // Only the centre pixel is looked up; tests that care about the extent of the drawing also
    // check the size of pixelsSince.
    const LPARAM p = pixelOf(data);
    return pixelsSince(mark).count({LOWORD(p), HIWORD(p), static_cast<COLORREF>(static_cast<unsigned long>(colour))}) > 0;
  }

  // Declared before prog, so the platform is in place when Program is constructed and outlives it.
  MousePlatform rec;
  Program prog;
  HWND hwnd = 0;
  std::vector<Message> zoomHeard, posHeard;
};

// One data unit is several pixels wide, so a click lands within this of its aim.
constexpr float kPixelInData = 0.25f;

TEST_F(MouseTest, InsertModeAppendsEveryClickInClickOrderWhateverAutosort) {
  // The x values 70, 10, 40 are out of order on purpose: a sort would give 10, 40, 70 and fail the
  // comparison by index.
  const std::vector<Points> aims = {Points(70, 20, 0, 0), Points(10, 80, 0, 0), Points(40, 50, 0, 0)};
  for (int autosort : {0, 1}) {
    SCOPED_TRACE(autosort ? "Autosort on" : "Autosort off");
    // Both passes share one fixture, so graph and save flag start afresh; otherwise the second
    // pass would find six points and a flag already set.
    prog.graph.empty();
    prog.bAutoSort = autosort;
    prog.bNeedSave = 0;
    const std::size_t mark = rec.drawing.size();
    for (const Points& aim : aims) click(aim);
    ASSERT_EQ(prog.graph.numelements(), 3);
    for (int i = 0; i < 3; ++i) {
      const Points p = prog.graph.getpoint(i);
      EXPECT_NEAR(p.x, aims[i].x, kPixelInData);
      EXPECT_NEAR(p.y, aims[i].y, kPixelInData);
      EXPECT_EQ(p.z, 0);
      EXPECT_EQ(p.w, 0);
      // Each point must show in the plain point colour, which goes with the later check that
      // inserting marks nothing.
      EXPECT_TRUE(drewCentre(mark, aims[i], prog.tools.RGBPoint));
    }
    EXPECT_FALSE(prog.graph.isselected());
    EXPECT_EQ(prog.bNeedSave, 1);
    // Drawn one by one, each in the plus of point size 2, not repainted.
    EXPECT_EQ(pixelsSince(mark).size(), 15u);
  }
}

TEST_F(MouseTest, ShiftDragInInsertModeAddsOnePointPerMove) {
  hold(VK_SHIFT, true);
  press(Points(10, 10, 0, 0));
  for (float x : {20.0f, 30.0f, 40.0f}) moveTo(Points(x, 10, 0, 0));
  // One point comes from the press and three from the moves.
  ASSERT_EQ(prog.graph.numelements(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(prog.graph.getpoint(i).x, 10.0f + 10 * i, kPixelInData);

  hold(VK_SHIFT, false);
  moveTo(Points(50, 10, 0, 0));  // a plain drag adds nothing
  hold(VK_SHIFT, true);
  release();
  moveTo(Points(60, 10, 0, 0));  // nor does Shift with the button up
  EXPECT_EQ(prog.graph.numelements(), 4);
}

TEST_F(MouseTest, EditPressOnAnEmptyGraphOnlyBeeps) {
  command(kEditMode);
  const std::size_t mark = rec.drawing.size();
  click(Points(50, 50, 0, 0));
  // One beep for the whole click: the release adds none.
  EXPECT_EQ(rec.beeps.size(), 1u);
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(rec.drawing.size(), mark);
}

// One press on given data and axes, with the index it must choose.
struct NearestCase {
  const char* name;
  std::vector<Points> points;
  Rects range;
  Points press;
  std::int32_t chosen;
};

TEST_F(MouseTest, PlainEditPressChoosesTheNearestPointInUnitsOfTheExtent) {
  const std::vector<NearestCase> cases = {
      {"exactly between two: the lower index", {Points(40, 50, 0, 0), Points(60, 50, 0, 0)}, Rects(0, 100, 0, 100),
       Points(50, 50, 0, 0), 0},
      {"far from every point", {Points(10, 10, 0, 0), Points(90, 90, 0, 0)}, Rects(0, 100, 0, 100),
       Points(100, 70, 0, 0), 1},
      {"wide flat data: scaled by the extents",
       {Points(0, 0, 0, 0), Points(500, 0, 0, 0), Points(560, 0.9f, 0, 0), Points(1000, 1, 0, 0)},
       Rects(0, 1000, 0, 1), Points(500, 0.9f, 0, 0), 2},
  };
  command(kEditMode);
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.name);
    prog.graph.empty();
    prog.graph.setmode(kEditMode);
    fill(c.points);
    // The axes must be in place before the click, because the press is converted to a pixel
    // through them.
    showRange(c.range);
    click(c.press);
    EXPECT_EQ(prog.graph.getselected(), c.chosen);
    // The plain press must leave exactly one mark, and it must be on the point that became
    // current.
    EXPECT_EQ(MarkedIndices(prog.graph), std::set<int>{c.chosen});
    EXPECT_EQ(prog.bNew, 1);
  }
}

// The graph keeps its extent between presses; a change of the data in
// between must reach the next press. Each change stretches one axis so that
// a press by the old extent would choose point 1 instead of 0.
struct ChangeBetweenPresses {
  // The change runs between two clicks and may itself send mouse messages, as the drag does.
  const char* name;
  Rects range;
  std::function<void()> change;
  Points press;
};

TEST_F(MouseTest, EditPressAfterAChangeOfTheDataScalesByTheNewExtent) {
  const std::vector<ChangeBetweenPresses> cases = {
      {"a drag of the current point", Rects(0, 2000, 0, 20),
       [this] {
         // Afterwards x spans 1900 and y 10. For the press at (25, 0.5), the old x extent of 20
         // gives about 1.25 to point 0 and 1.21 to point 1, choosing 1. The new extent gives about
         // 0.05 and 0.95, choosing 0.
         press(Points(20, 0, 0, 0));
         moveTo(Points(1900, 0, 0, 0));
         release();
       },
       Points(25, 0.5f, 0, 0)},
      {"x and y swapped", Rects(0, 100, 0, 100), [this] { command(IDM_SWAPXY); }, Points(4, 6, 0, 0)},
  };
  for (const ChangeBetweenPresses& c : cases) {
    SCOPED_TRACE(c.name);
    prog.graph.empty();
    prog.graph.setmode(kEditMode);
    fill({Points(0, 0, 0, 0), Points(10, 10, 0, 0), Points(20, 0, 0, 0)});
    showRange(c.range);
    // This first press makes the graph work out its extent from the unchanged data; without it
    // there would be no earlier extent for the change to outdate.
    click(Points(10, 10, 0, 0));
    ASSERT_EQ(prog.graph.getselected(), 1);
    // For the swap, the extents go from 20 by 10 to 10 by 20. The press at (4, 6) is then 0.5 from
    // point 0 and about 0.63 from point 1; by the old extents these two distances would be the
    // other way round.
    c.change();
    click(c.press);
    Graph fresh;
    fresh.copyexact(prog.graph);
    // The expected index comes from a separate copy and from the same truncated pixel the click
    // sent. The fixed index checked next guards against both answers being wrong alike.
    EXPECT_EQ(prog.graph.getselected(), SelectPoint(fresh, Screen2Point(Points(pixelOf(c.press)), prog.plotView())));
    EXPECT_EQ(prog.graph.getselected(), 0);
  }
}

TEST_F(MouseTest, PlainEditPressRedrawsOnlyTheOldMarksAndTheNewPoint) {
  diagonal(5);
  prog.graph.selectpoint(1);
  // Selecting 2 last makes it the current point, which is what oldpointnum must report after the
  // click.
  prog.graph.selectpoint(2);
  command(kEditMode);
  const std::size_t mark = rec.drawing.size();
  click(Points(41, 39, 0, 0));
  EXPECT_EQ(MarkedIndices(prog.graph), std::set<int>{4});
  EXPECT_EQ(prog.graph.getselected(), 4);
  EXPECT_EQ(prog.oldpointnum, 2);
  EXPECT_EQ(prog.bNew, 1);
  EXPECT_TRUE(drewCentre(mark, Points(10, 10, 0, 0), prog.tools.RGBEdit));
  EXPECT_TRUE(drewCentre(mark, Points(20, 20, 0, 0), prog.tools.RGBEdit));
  EXPECT_TRUE(drewCentre(mark, Points(40, 40, 0, 0), prog.tools.RGBSelect));
  // Five pixels each for points 1, 2 and 4. Points 0 and 3 did not change their look, so drawing
  // them would raise the count.
  EXPECT_EQ(pixelsSince(mark).size(), 15u);

  click(Points(39, 41, 0, 0));  // the same point again
  // bNew tells whether the press changed the current point, so it drops to 0 when the same point
  // is pressed again.
  EXPECT_EQ(prog.bNew, 0);
  EXPECT_EQ(prog.bNeedSave, 0);  // choosing points changes no data
}

TEST_F(MouseTest, ShiftPressMarksTheRangeFromTheCurrentPoint) {
  diagonal(12);
  prog.graph.selectpoint(1);   // an earlier mark, kept
  prog.graph.selectpoint(10);  // current
  command(kEditMode);
  hold(VK_SHIFT, true);
  click(Points(40, 40, 0, 0));
  // The range runs from the pressed point 4 up to the old current point 10, both ends included; 1
  // stays from before, and 11 beyond the range stays unmarked.
  EXPECT_EQ(MarkedIndices(prog.graph), (std::set<int>{1, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(prog.graph.getselected(), 4);
  EXPECT_EQ(prog.bNew, 1);
  EXPECT_TRUE(prog.bShift);
}

TEST_F(MouseTest, ShiftPressWithoutACurrentPointMarksOnlyThePressedOne) {
  // Nothing is marked or current in this data, so Shift has no starting point for a range.
  diagonal(6);
  command(kEditMode);
  hold(VK_SHIFT, true);
  hold(VK_CONTROL, true);  // Shift decides
  click(Points(30, 30, 0, 0));
  EXPECT_EQ(MarkedIndices(prog.graph), std::set<int>{3});
  EXPECT_EQ(prog.graph.getselected(), 3);
}

TEST_F(MouseTest, ShiftPressUnderAutosortSortsSoThatTheRangeIsOneInX) {
  // In this order x = 10 has index 1 and x = 30 has index 2, so a range by unsorted index would
  // miss x = 20 at index 3. Once sorted, the three lie at 0 to 2.
  fill({Points(50, 50, 0, 0), Points(10, 10, 0, 0), Points(30, 30, 0, 0), Points(20, 20, 0, 0), Points(40, 40, 0, 0)});
  prog.graph.selectpoint(1);  // x = 10
  prog.graph.setmode(kEditMode);
  prog.bAutoSort = 1;
  hold(VK_SHIFT, true);
  click(Points(30, 30, 0, 0));
  std::set<float> marked;
  // Sorting changes the indices, so the marks are compared by their x values.
  for (int i : MarkedIndices(prog.graph)) marked.insert(prog.graph.getpoint(i).x);
  EXPECT_EQ(marked, (std::set<float>{10, 20, 30}));
  EXPECT_EQ(prog.graph.getpoint(prog.graph.getselected()).x, 30);
}

TEST_F(MouseTest, CtrlPressTogglesThePressedPointAndKeepsTheOthers) {
  diagonal(6);
  // The last one selected, 4, becomes current, so 3 is marked without being current when it is
  // pressed.
  for (int i : {1, 3, 4}) prog.graph.selectpoint(i);
  command(kEditMode);
  hold(VK_CONTROL, true);

  click(Points(30, 30, 0, 0));  // marked, not current: out, the lowest mark current
  EXPECT_EQ(MarkedIndices(prog.graph), (std::set<int>{1, 4}));
  EXPECT_EQ(prog.graph.getselected(), 1);

  click(Points(50, 50, 0, 0));  // unmarked: in, and current
  EXPECT_EQ(MarkedIndices(prog.graph), (std::set<int>{1, 4, 5}));
  EXPECT_EQ(prog.graph.getselected(), 5);
  EXPECT_EQ(prog.bNew, 1);
}

TEST_F(MouseTest, DraggingMovesOnlyTheCurrentPointAndNeedsASave) {
  diagonal(4);
  // The depth of 7 is there to show that a drag replaces the whole point: z must be 0 afterwards.
  prog.graph.setpoint(2, Points(20, 20, 7, 0));
  command(kEditMode);
  hold(VK_CONTROL, true);
  click(Points(10, 10, 0, 0));
  // The button stays down after this press, and Ctrl is let go before the move, so what follows is
  // a plain drag with two points marked.
  press(Points(20, 20, 0, 0));  // marks 2 beside 1 and makes it current
  hold(VK_CONTROL, false);
  ASSERT_EQ(MarkedIndices(prog.graph), (std::set<int>{1, 2}));
  EXPECT_EQ(prog.bNeedSave, 0);

  const std::size_t mark = rec.drawing.size();
  moveTo(Points(60, 80, 0, 0));
  const Points moved = prog.graph.getpoint(2);
  EXPECT_NEAR(moved.x, 60, kPixelInData);
  EXPECT_NEAR(moved.y, 80, kPixelInData);
  EXPECT_EQ(moved.z, 0);
  // The last value, w, is 1 on a marked point. Point 1 keeps its place and its mark although it
  // was marked during the drag.
  EXPECT_EQ(prog.graph.getpoint(1), Points(10, 10, 0, 1));
  EXPECT_EQ(MarkedIndices(prog.graph), (std::set<int>{1, 2}));
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_TRUE(drewCentre(mark, Points(20, 20, 0, 0), prog.tools.RGBBckgrnd));  // erased where it was
  EXPECT_TRUE(drewCentre(mark, Points(60, 80, 0, 0), prog.tools.RGBSelect));

  release();
  moveTo(Points(90, 90, 0, 0));
  EXPECT_NEAR(prog.graph.getpoint(2).x, 60, kPixelInData);
}

TEST_F(MouseTest, LineModeIgnoresTheButtonButTheZoomWindowFollows) {
  diagonal(3);
  command(kLineMode);
  openZoom();
  const std::size_t mark = rec.drawing.size();
  press(Points(10, 10, 0, 0));
  moveTo(Points(70, 70, 0, 0));
  release();
  EXPECT_EQ(prog.graph.numelements(), 3);
  EXPECT_TRUE(MarkedIndices(prog.graph).empty());
  EXPECT_EQ(prog.graph.getpoint(1), Points(10, 10, 0, 0));
  EXPECT_EQ(rec.drawing.size(), mark);
  // A single message, for the move: in line mode neither the press nor the release tells the zoom
  // window anything.
  EXPECT_EQ(zoomHeard, (std::vector<Message>{{BOX_SHOWAGAIN, pixelOf(Points(70, 70, 0, 0))}}));
}

TEST_F(MouseTest, ThePressesOfEachModeTellTheZoomWindowWhere) {
  diagonal(3);
  openZoom();
  for (unsigned mode : {kInsertMode, kEditMode}) {
    prog.graph.setmode(mode);
    zoomHeard.clear();
    click(Points(20, 20, 0, 0));
    // The press sends its packed pixel once and the release adds nothing, so the list holds one
    // message in either mode.
    EXPECT_EQ(zoomHeard, (std::vector<Message>{{BOX_SHOWAGAIN, pixelOf(Points(20, 20, 0, 0))}})) << mode;
  }
}

TEST_F(MouseTest, NothingReactsWhileMouseInputIsOff) {
  command(IDM_MOUSE);
  ASSERT_EQ(prog.bMouse, 0);
  openZoom();
  for (unsigned mode : {kInsertMode, kEditMode, kLineMode}) {
    SCOPED_TRACE(mode);
    prog.graph.empty();
    prog.graph.setmode(mode);
    const std::size_t mark = rec.drawing.size();
    // With Shift down, insert mode would add a point for the move as well as for the press, so
    // both paths are tested.
    hold(VK_SHIFT, true);
    press(Points(10, 10, 0, 0));
    moveTo(Points(20, 20, 0, 0));
    release();
    EXPECT_EQ(prog.graph.numelements(), 0);
    // The press must not even be remembered as a held button, or a later move could count as a
    // drag.
    EXPECT_EQ(prog.bStillDown, 0);
    EXPECT_EQ(rec.drawing.size(), mark);
  }
  EXPECT_TRUE(rec.beeps.empty());
  EXPECT_TRUE(zoomHeard.empty());
  EXPECT_EQ(prog.bNeedSave, 0);
}

TEST_F(MouseTest, PositionBoxTakesANewCurrentPointOrFollowsTheDrag) {
  diagonal(3);
  command(kEditMode);
  openPosBox();
  click(Points(10, 10, 0, 0));
  click(Points(10, 10, 0, 0));
  press(Points(10, 10, 0, 0));
  moveTo(Points(50, 50, 0, 0));
  // The first click makes point 1 current and sends BOX_NEWCURRENT. The second click and the last
  // press find it current already and send BOX_SHOWAGAIN, as does the drag.
  EXPECT_EQ(posHeard,
            (std::vector<Message>{{BOX_NEWCURRENT, 0}, {BOX_SHOWAGAIN, 0}, {BOX_SHOWAGAIN, 0}, {BOX_SHOWAGAIN, 0}}));
}

TEST_F(MouseTest, WithoutADrawingContextTheSelectionStaysAsItWas) {
  diagonal(5);
  prog.graph.selectpoint(2);
  command(kEditMode);
  openPosBox();
  // Refused only now, after the selection and the mode are set up, so the checks concern the mouse
  // messages alone.
  rec.dcAvailable = false;
  // Key 0 stands for no key held, so the plain, Shift and Ctrl presses are each tried without a
  // drawing context.
  for (int key : {0, VK_SHIFT, VK_CONTROL}) {
    if (key) hold(key, true);
    press(Points(40, 40, 0, 0));
    moveTo(Points(60, 60, 0, 0));
    release();
    if (key) hold(key, false);
  }
  EXPECT_EQ(MarkedIndices(prog.graph), std::set<int>{2});
  EXPECT_EQ(prog.graph.getselected(), 2);
  EXPECT_EQ(prog.graph.getpoint(2), Points(20, 20, 0, 1));
  EXPECT_EQ(prog.bNeedSave, 0);
  // One message for each of the three passes, and none is BOX_NEWCURRENT, since the current point
  // never changed.
  EXPECT_EQ(posHeard, (std::vector<Message>{{BOX_SHOWAGAIN, 0}, {BOX_SHOWAGAIN, 0}, {BOX_SHOWAGAIN, 0}}));
}

}  // namespace
