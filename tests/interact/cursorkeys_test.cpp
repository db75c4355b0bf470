// The keyboard cursor's table: each key with and without a current point,
// the page step, the Shift ranges, the reduction of a selection.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/commands.h"
#include "core/graph.h"
#include "interact/cursorkeys.h"
#include "platform/recording/recording.h"
#include "view/plotview.h"

namespace {

// Runs single keyboard commands through cursorStep and compares the marks, the current point and
// the returned outcome with a table. Each row builds a graph of n points, marks some of them in
// order, sends one command and reads the graph back. The tests after the table cover what it
// leaves out: the page step by itself, modes other than editing, calls without a drawing context,
// and the pixels drawn. A recording platform stands in for the screen, and each test makes its
// own.
struct KeyCase {
  const char* name;
  std::int32_t n;
  std::vector<std::int32_t> marks;  // marked before; the last one is current (none when empty)
  unsigned command;
  std::set<std::int32_t> expectedMarks;
  std::int32_t expectedCurrent;  // -1 for none
  bool repaint;
  unsigned resend;
};
// GoogleTest finds this by its name and argument type and prints the row's name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Both ends are included and may come in either order; equal ends give a single mark.
std::set<std::int32_t> Range(std::int32_t from, std::int32_t to) {
  std::set<std::int32_t> s;
  for (std::int32_t i = std::min(from, to); i <= std::max(from, to); ++i) s.insert(i);
  return s;
}

// Without a current point, a key selects the first or last point and asks through resend for Home
// or End to be sent. The page step is n / 10 cut off: 25 points give 2, so PageUp goes from 10 to
// 12. Below ten points the step is 0 and the page keys go to the ends, but Shift+PageDown stops at
// 1, so from 0 it marks nothing new. PageUp moves towards higher indices. Plain keys drop the
// other marks and ask for a repaint if there were any; Ctrl and Shift keep them.
const KeyCase kKeys[] = {
    {"Right without current selects 0", 5, {}, IDM_CURSORNEXT, {0}, 0, false, IDM_CURSORHOME},
    {"Left without current selects last", 5, {}, IDM_CURSORPREV, {4}, 4, false, IDM_CURSOREND},
    {"Home without current", 5, {}, IDM_CURSORHOME, {0}, 0, false, IDM_CURSORHOME},
    {"End without current", 5, {}, IDM_CURSOREND, {4}, 4, false, IDM_CURSOREND},
    {"PageUp without current", 5, {}, IDM_CURSORPAGEUP, {0}, 0, false, IDM_CURSORHOME},
    {"PageDown without current", 5, {}, IDM_CURSORPAGEDOWN, {4}, 4, false, IDM_CURSOREND},
    {"Shift+Right without current", 5, {}, IDM_EXTENDNEXT, {0}, 0, false, IDM_CURSORHOME},
    {"Shift+Left without current", 5, {}, IDM_EXTENDPREV, {4}, 4, false, IDM_CURSOREND},
    {"Shift+Home without current", 5, {}, IDM_EXTENDHOME, {0}, 0, false, IDM_CURSORHOME},
    {"Shift+End without current", 5, {}, IDM_EXTENDEND, {4}, 4, false, IDM_CURSOREND},
    {"Shift+PageUp without current", 5, {}, IDM_EXTENDPAGEUP, {0}, 0, false, IDM_CURSORHOME},
    {"Shift+PageDown without current", 5, {}, IDM_EXTENDPAGEDOWN, {4}, 4, false, IDM_CURSOREND},
    {"Ctrl+Right without current", 5, {}, IDM_CTRLNEXT, {0}, 0, false, IDM_CURSORHOME},
    {"Ctrl+Left without current", 5, {}, IDM_CTRLPREV, {4}, 4, false, IDM_CURSOREND},
    {"Ctrl+Home without current", 5, {}, IDM_CTRLHOME, {0}, 0, false, IDM_CURSORHOME},
    {"Ctrl+End without current", 5, {}, IDM_CTRLEND, {4}, 4, false, IDM_CURSOREND},
    {"Ctrl+PageUp without current", 5, {}, IDM_CTRLPAGEUP, {0}, 0, false, IDM_CURSORHOME},
    {"Ctrl+PageDown without current", 5, {}, IDM_CTRLPAGEDOWN, {4}, 4, false, IDM_CURSOREND},
    {"empty graph", 0, {}, IDM_CURSORNEXT, {}, -1, false, 0},

    {"Right steps", 5, {2}, IDM_CURSORNEXT, {3}, 3, false, 0},
    {"Right stops at the last", 5, {4}, IDM_CURSORNEXT, {4}, 4, false, 0},
    {"Left steps", 5, {2}, IDM_CURSORPREV, {1}, 1, false, 0},
    {"Left stops at 0", 5, {0}, IDM_CURSORPREV, {0}, 0, false, 0},
    {"Home", 5, {3}, IDM_CURSORHOME, {0}, 0, false, 0},
    {"End", 5, {1}, IDM_CURSOREND, {4}, 4, false, 0},
    {"Right reduces a selection and repaints", 20, {3, 7}, IDM_CURSORNEXT, {8}, 8, true, 0},
    {"Home reduces a selection", 20, {3, 7}, IDM_CURSORHOME, {0}, 0, true, 0},
    {"Ctrl+Right keeps the other marks", 20, {3, 7}, IDM_CTRLNEXT, {3, 8}, 8, false, 0},
    {"Ctrl+End keeps the other marks", 20, {3, 7}, IDM_CTRLEND, {3, 19}, 19, false, 0},
    {"Ctrl+Left", 20, {3, 7}, IDM_CTRLPREV, {3, 6}, 6, false, 0},
    {"Ctrl+Home", 20, {7, 3}, IDM_CTRLHOME, {0, 7}, 0, false, 0},

    {"PageUp by a tenth", 100, {50}, IDM_CURSORPAGEUP, {60}, 60, false, 0},
    {"PageDown by a tenth", 100, {50}, IDM_CURSORPAGEDOWN, {40}, 40, false, 0},
    {"PageUp clamps", 100, {95}, IDM_CURSORPAGEUP, {99}, 99, false, 0},
    {"PageDown clamps", 100, {5}, IDM_CURSORPAGEDOWN, {0}, 0, false, 0},
    {"PageUp of fewer than ten goes to the last", 5, {3}, IDM_CURSORPAGEUP, {4}, 4, false, 0},
    {"PageDown of fewer than ten goes to 0", 5, {3}, IDM_CURSORPAGEDOWN, {0}, 0, false, 0},
    {"Ctrl+PageUp", 100, {10, 50}, IDM_CTRLPAGEUP, {10, 60}, 60, false, 0},
    {"Ctrl+PageDown", 100, {90, 50}, IDM_CTRLPAGEDOWN, {90, 40}, 40, false, 0},
    {"PageUp of 25 points steps 2", 25, {10}, IDM_CURSORPAGEUP, {12}, 12, false, 0},
    {"PageUp of 10 points steps 1", 10, {5}, IDM_CURSORPAGEUP, {6}, 6, false, 0},

    {"Shift+Right", 5, {2}, IDM_EXTENDNEXT, {2, 3}, 3, false, 0},
    {"Shift+Right at the end", 5, {4}, IDM_EXTENDNEXT, {4}, 4, false, 0},
    {"Shift+Left", 5, {2}, IDM_EXTENDPREV, {1, 2}, 1, false, 0},
    {"Shift+Home", 5, {3}, IDM_EXTENDHOME, Range(0, 3), 0, false, 0},
    {"Shift+End", 5, {1}, IDM_EXTENDEND, Range(1, 4), 4, false, 0},
    {"Shift keeps earlier marks", 20, {15, 5}, IDM_EXTENDNEXT, {15, 5, 6}, 6, false, 0},
    {"Shift+PageUp", 100, {50}, IDM_EXTENDPAGEUP, Range(50, 60), 60, false, 0},
    {"Shift+PageDown", 100, {50}, IDM_EXTENDPAGEDOWN, Range(40, 50), 40, false, 0},
    {"Shift+PageUp stops at the last", 100, {95}, IDM_EXTENDPAGEUP, Range(95, 99), 99, false, 0},
    {"Shift+PageDown stops at 0", 100, {5}, IDM_EXTENDPAGEDOWN, Range(0, 5), 0, false, 0},
    {"Shift+PageUp of fewer than ten", 5, {1}, IDM_EXTENDPAGEUP, Range(1, 4), 4, false, 0},
    {"Shift+PageDown of fewer than ten stops at 1", 5, {3}, IDM_EXTENDPAGEDOWN, Range(1, 3), 1, false, 0},
    {"Shift+PageDown from 0 of fewer than ten marks nothing", 5, {0}, IDM_EXTENDPAGEDOWN, {0}, 0, false, 0},
    {"Shift+PageDown of 10 points ends where PageDown lands", 10, {5}, IDM_EXTENDPAGEDOWN, Range(4, 5), 4, false, 0},
    {"Shift+PageDown of 25 points", 25, {10}, IDM_EXTENDPAGEDOWN, Range(8, 10), 8, false, 0},
    {"Shift+PageUp of 25 points", 25, {10}, IDM_EXTENDPAGEUP, Range(10, 12), 12, false, 0},
};

class CursorKeys : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override { tools.create(); }
  // The data range 0 to 100 takes in every point that fill() makes, as the table's largest graph
  // ends at 99.
  PlotView view() const { return PlotView{tools, Rects(0, 100, 0, 100), RECT{0, 0, 400, 300}, kRectPlot, kRectData, kDegree, 0}; }
  static void fill(Graph& g, const KeyCase& c) {
    for (std::int32_t i = 0; i < c.n; ++i) g.addpoint(Points(static_cast<float>(i), static_cast<float>(i), 0, 0));
    // Edit mode is set because cursorStep does nothing in the insert and line modes.
    g.setmode(kEditMode);
    // The order of the marks matters, as the last one selected becomes current: {7, 3} leaves 3
    // current with 7 still marked.
    for (std::int32_t m : c.marks) g.selectpoint(m);
  }
  // Reads every index back from the graph, so a mark left behind by mistake shows up as well as a
  // missing one.
  static std::set<std::int32_t> marks(const Graph& g) {
    std::set<std::int32_t> s;
    for (std::int32_t i = 0; i < g.numelements(); ++i)
      if (g.isselected(i)) s.insert(i);
    return s;
  }
  // Declared before the tools so that it is constructed first and destroyed last; the tools are
  // created and released while the recorder exists.
  RecordingPlatform rec;
  DrawingTools tools;
};

TEST_P(CursorKeys, MovesAndMarksAsTheTableSays) {
  const KeyCase& c = GetParam();
  Graph g;
  fill(g, c);
  // Kept in a variable so that the context outlives the call that draws with its raw pointer.
  auto dc = rec.getDC(0);
  const CursorOutcome out = cursorStep(g, dc.get(), view(), c.command);
  EXPECT_EQ(marks(g), c.expectedMarks);
  // The index is read only when there is a current point; -1 stands for none, as in the table.
  EXPECT_EQ(g.isselected() ? g.getselected() : -1, c.expectedCurrent);
  EXPECT_EQ(out.repaint, c.repaint);
  EXPECT_EQ(out.resend, c.resend);
  // Needs no column of its own: the boxes are told just when the graph has points and no command
  // is to be resent. Right on the last point moves nothing and still notifies.
  EXPECT_EQ(out.notify, c.resend == 0 && c.n > 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CursorKeys, ::testing::ValuesIn(kKeys), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so "Shift+Right" becomes
  // Shift_Right. Two rows that differ only in punctuation would get the same name, which
  // GoogleTest refuses. The cast is needed because isalnum is undefined for negative values.
  for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(PageStep, IsATenthTruncatedWithTheDoubleTenthJustAbove) {
  // The double nearest to 0.1 lies slightly above a tenth, so whole tenths don't fall short when
  // cut off: 30 gives 3 and 62490 gives 6249. Nine points give 0.9, hence 0, the case the page
  // keys treat separately.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {30, 3}, {100, 10}, {62490, 6249}, {65530, 6553}};
  for (const auto& [n, step] : cases) EXPECT_EQ(PageStep(n), step) << n;
}

TEST(CursorKeysAlone, DoNothingOutsideEditMode) {
  RecordingPlatform rec;
  DrawingTools tools;
  Graph g;
  for (int i = 0; i < 5; ++i) g.addpoint(Points(static_cast<float>(i), 0, 0, 0));
  // Selected before the mode changes, so the loop can show that the current point stays at 2 in
  // both modes.
  g.selectpoint(2);
  const PlotView view{tools, Rects(0, 1, 0, 1), RECT{}, kRectPlot, kRectData, kDegree, 0};
  for (unsigned mode : {kInsertMode, kLineMode}) {
    g.setmode(mode);
    const CursorOutcome out = cursorStep(g, nullptr, view, IDM_CURSORNEXT);
    EXPECT_EQ(g.getselected(), 2);
    EXPECT_FALSE(out.notify);
  }
}

// Without a drawing context the page keys leave the boxes and the repaint
// out; the other keys still tell the boxes.
TEST(CursorKeysAlone, PageKeysWithoutAContextTellNobody) {
  RecordingPlatform rec;
  DrawingTools tools;
  const PlotView view{tools, Rects(0, 1, 0, 1), RECT{}, kRectPlot, kRectData, kDegree, 0};
  // Four page keys, then two that must still notify: a plain step, and Shift+PageUp, which doesn't
  // count as a page key here.
  for (unsigned command : {IDM_CURSORPAGEUP, IDM_CURSORPAGEDOWN, IDM_CTRLPAGEUP, IDM_CTRLPAGEDOWN, IDM_CURSORNEXT, IDM_EXTENDPAGEUP}) {
    // A new graph for each command, since the one before has moved the current point and changed
    // the marks.
    Graph g;
    for (int i = 0; i < 20; ++i) g.addpoint(Points(static_cast<float>(i), 0, 0, 0));
    g.setmode(kEditMode);
    // Two marks give a plain key a selection to reduce, which would normally ask for a repaint;
    // with one mark the repaint check below would prove nothing.
    g.selectpoint(3);
    g.selectpoint(10);
    const CursorOutcome out = cursorStep(g, nullptr, view, command);
    const bool page = command != IDM_CURSORNEXT && command != IDM_EXTENDPAGEUP;
    EXPECT_EQ(out.notify, !page) << command;
    // Looks at page keys only; whether the other two ask for a repaint is left open.
    EXPECT_FALSE(page && out.repaint) << command;
  }
}

// What is drawn: the old current point undrawn in the edit colour, the new
// one drawn in the selection colour.
TEST(CursorKeysAlone, RightUndrawsTheOldPointAndDrawsTheNew) {
  RecordingPlatform rec;
  DrawingTools tools;
  tools.create();
  Graph g;
  // The points lie at 0, 50 and 100 in a view that maps 0 to 100 onto 100 pixels, so the data
  // value of x is also its pixel column.
  for (int i = 0; i < 3; ++i) g.addpoint(Points(static_cast<float>(i) * 50, 50, 0, 0));
  g.setmode(kEditMode);
  g.selectpoint(0);
  const PlotView view{tools, Rects(0, 100, 0, 100), RECT{0, 0, 100, 100}, kRectPlot, kRectData, kDegree, 0};
  auto dc = rec.getDC(0);
  cursorStep(g, dc.get(), view, IDM_CURSORNEXT);
  const COLORREF edit = static_cast<COLORREF>(static_cast<unsigned long>(tools.RGBEdit));
  const COLORREF select = static_cast<COLORREF>(static_cast<unsigned long>(tools.RGBSelect));
  bool undrawn = false, drawn = false;
  // Searches all that was recorded, so further drawing is allowed and the order of the two pixels
  // isn't checked.
  for (const RecordedDraw& d : rec.drawing) {
    undrawn = undrawn || (d.op == "pixel" && d.a == 0 && d.color == edit);
    // Column 50 is the second point, where Right lands from index 0.
    drawn = drawn || (d.op == "pixel" && d.a == 50 && d.color == select);
  }
  EXPECT_TRUE(undrawn);
  EXPECT_TRUE(drawn);
}

}  // namespace
