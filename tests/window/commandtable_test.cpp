// Every tool step of the command table that names its operation, run two
// ways from the same start: the operation on a document of its own, and the
// command sent to the main window with its dialog answered as the tool's
// values say. Both must leave the same data (the saved text byte for byte,
// every point with its marks, the current point, the mode, the data type and
// angle unit, Autosort, the need to save, the settings they keep) and tell
// the same boxes and beeps; the outcome fails exactly where the step's
// messages and its dialog say it failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/outcome.h"
#include "document/availability.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "tests/support/program_fixture.h"
#include "window/commandtable.h"

namespace {

// Where a step starts: the points and how the data are read.
struct Start {
  std::string name;
  std::vector<Points> points;
  std::uint16_t wData = kRectData;
  float degree = kDegree;
  int bAutoSort = 0;
  unsigned mode = kInsertMode;
  std::vector<std::int32_t> marks = {};  // the last one is current
  std::string onlyFor = {};               // the one step it is tried with, if not every one
};

// From 32,765 points on, the room Smooth needs passes the graph's memory limit.
std::vector<Points> TooManyToSmooth() {
  std::vector<Points> points;
  for (int i = 32765; i-- > 0;) points.push_back({static_cast<float>(i), static_cast<float>(i % 3), 0, 0});
  return points;
}

std::vector<Start> Starts() {
  const std::vector<Points> unsorted = {{3, 30, 1, 0}, {1, 10, 2, 0}, {2, 25, 0, 0}, {5, 45, 3, 0}, {4, 20, -1, 0}};
  return {
      {"unsorted", unsorted},
      {"unsorted under Autosort", unsorted, kRectData, kDegree, 1},
      {"marked in Edit mode", {{0, 1, 0, 0}, {1, 4, 1, 0}, {2, 2, 0, 0}, {3, 5, 2, 0}, {4, 3, 0, 0}}, kRectData, kDegree, 0,
       kEditMode, {1, 3}},
      {"current in Line mode", {{0, 2, 0, 0}, {0.5f, 1, 0, 0}, {2, 3, 0, 0}}, kRectData, kDegree, 0, kLineMode, {2}},
      {"polar in degrees", {{0, 1, 0, 0}, {90, 2, 0, 0}, {200, 0.5f, 0, 0}}, kPolarData},
      {"polar in radians", {{0.5f, 2, 0, 0}, {1.5f, 1, 0, 0}, {3, 3, 0, 0}}, kPolarData, 1},
      {"one point", {{2, 7, 1, 0}}},
      {"too many to smooth", TooManyToSmooth(), kRectData, kDegree, 0, kInsertMode, {}, "smooth"},
  };
}

// The value texts tried for each step that takes values; the others take none.
const std::map<std::string, std::vector<std::vector<std::string>>>& ValuesOfSteps() {
  static const std::map<std::string, std::vector<std::vector<std::string>>> values = {
      {"resample-step", {{"0.5"}, {""}, {"-2"}, {"none"}}},
      {"resample-rate", {{"4"}, {""}, {"0"}}},
      {"resample-points", {{"7"}, {"1"}, {""}, {"2.9"}}},
      {"scale-to", {{"-1", "1"}, {"", "", "0", "100"}, {"1", "2", "3", "4", "5", "6"}, {""}, {"9", "-9", "", "", "x"}}},
  };
  return values;
}

struct StepCase {
  std::string name;
  WPARAM command;
  const ToolStep* step;
  std::vector<std::string> values;
  Start start;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

void Begin(Document& d, const Start& s) {
  for (const Points& p : s.points) d.graph.addpoint(p);
  d.graph.setmode(s.mode);
  for (std::int32_t i : s.marks) d.graph.selectpoint(i);
  d.wData = s.wData;
  d.degree = s.degree;
  d.bAutoSort = s.bAutoSort;
}

// Only what the data allow: the tool does not take a step its menu grays.
std::vector<StepCase> Cases() {
  std::vector<StepCase> cases;
  for (const CommandRow& row : CommandTable())
    for (const ToolStep& step : row.steps) {
      if (!step.operate) continue;
      const auto given = ValuesOfSteps().find(step.name);
      const std::vector<std::vector<std::string>> valueLists =
          given == ValuesOfSteps().end() ? std::vector<std::vector<std::string>>{{}} : given->second;
      for (const Start& start : Starts()) {
        if (!start.onlyFor.empty() && start.onlyFor != step.name) continue;
        Document d;
        Begin(d, start);
        if (!CommandAvailable(d, row.command)) continue;
        for (const std::vector<std::string>& values : valueLists) {
          std::string name = std::string(step.name) + " on " + start.name;
          for (const std::string& v : values) name += " '" + v + "'";
          cases.push_back({name, row.command, &step, values, start});
        }
      }
    }
  return cases;
}

// What a user would read: the boxes, and every beep between them.
struct Told {
  std::vector<MessageBoxRequest> boxes;
  std::vector<unsigned> beeps;
};

// Everything of the document a step may change, the graph as the text
// writer saves it.
std::string Summary(Document& d) {
  Graph saved;
  saved = d.graph;
  Strings text;
  std::string out = Graph2Text(saved, text, d.wave) ? "" : "not written\n";
  const TextBytes bytes = bytesOf(text);
  out.append(bytes.begin(), bytes.end());
  for (std::int32_t i = 0; i < d.graph.numelements(); ++i) {
    const Points p = d.graph.getpoint(i);
    out += "\n" + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z) +
           (d.graph.isselected(i) ? " marked" : "");
  }
  out += "\ncurrent " + (d.graph.isselected() ? std::to_string(d.graph.getselected()) : std::string("none"));
  out += "\nmode " + std::to_string(d.graph.mode()) + " data " + std::to_string(d.wData) + " degree " +
         std::to_string(d.degree) + " autosort " + std::to_string(d.bAutoSort) + " needsave " + std::to_string(d.bNeedSave);
  out += "\nsettings: mode " + std::to_string(d.ini.getmode()) + " data " + std::to_string(d.ini.getdata()) + " deg " +
         std::to_string(d.ini.getdeg()) + " sort " + std::to_string(d.ini.getsort());
  return out;
}

bool IsQuestion(unsigned style) {
  const unsigned type = style & MB_TYPEMASK;
  return type == MB_YESNO || type == MB_YESNOCANCEL || type == MB_OKCANCEL || type == MB_RETRYCANCEL;
}

unsigned IconBeeps(const Told& told) {
  unsigned n = 0;
  for (const MessageBoxRequest& box : told.boxes) n += (box.style & MB_ICONMASK) != 0;
  return n;
}

class CommandTableStepTest : public ProgramTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // As the tool answers a dialog: each value typed over its field (an empty
  // one left alone), then the step's button; a dialog that stays open after
  // it has refused the values.
  void answer(HWND dialog, const std::string& templateName, const StepCase& c) {
    if (!c.step->dialog || templateName != c.step->dialog) return;
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      if (c.values[k].empty()) continue;
      const int field = c.step->fields[k];
      rec.setDlgItemFocus(dialog, field);
      rec.setDlgItemText(dialog, field, c.values[k].substr(0, 1));
      rec.typeKeys(dialog, field, c.values[k].substr(1));
    }
    rec.clickDlgItem(dialog, c.step->button);
    const auto* w = rec.window(dialog);
    refused = w && !w->ended;
  }

  Told since(std::size_t boxes, std::size_t beeps) const {
    return {{rec.boxes.begin() + static_cast<long>(boxes), rec.boxes.end()},
            {rec.beeps.begin() + static_cast<long>(beeps), rec.beeps.end()}};
  }

  bool refused = false;
};

TEST_P(CommandTableStepTest, TheOperationDoesWhatTheWindowsCommandDoes) {
  const StepCase& c = GetParam();
  Begin(prog, c.start);
  Document d;
  d.ini = prog.ini;
  Begin(d, c.start);
  ASSERT_EQ(Summary(d), Summary(prog)) << c.name << ": the two do not start alike";

  rec.dialogScript = [&](HWND dialog, const std::string& templateName) { answer(dialog, templateName, c); };
  declineLargeData();
  const std::size_t boxes = rec.boxes.size(), beeps = rec.beeps.size();
  if (!c.step->toggle || !(prog.*(c.step->toggle))) command(c.command);
  Told byWindow = since(boxes, beeps);
  // The offer of Large Data after a limit is the window's own, not the operation's.
  const bool offered = !byWindow.boxes.empty() && byWindow.boxes.back().text == kLargeDataQuestion;
  if (offered) {
    byWindow.boxes.pop_back();
    byWindow.beeps.pop_back();
  }

  // Boxes the data's own memory limit still shows by itself come first.
  const std::size_t shownBoxes = rec.boxes.size(), shownBeeps = rec.beeps.size();
  const Outcome outcome = c.step->operate(d, c.values);
  ShowOutcome(hwnd, outcome);
  const Told byOperation = since(shownBoxes, shownBeeps);

  EXPECT_EQ(Summary(d), Summary(prog)) << c.name;
  ASSERT_EQ(byOperation.boxes.size(), byWindow.boxes.size()) << c.name;
  for (std::size_t k = 0; k < byWindow.boxes.size(); ++k) {
    EXPECT_EQ(byOperation.boxes[k].text, byWindow.boxes[k].text) << c.name;
    EXPECT_EQ(byOperation.boxes[k].caption, byWindow.boxes[k].caption) << c.name;
    EXPECT_EQ(byOperation.boxes[k].style, byWindow.boxes[k].style) << c.name;
    EXPECT_EQ(byOperation.boxes[k].owner, byWindow.boxes[k].owner) << c.name;
  }
  EXPECT_EQ(byOperation.beeps, byWindow.beeps) << c.name;
  const bool limited = std::any_of(byOperation.boxes.begin(), byOperation.boxes.end(),
                                   [](const MessageBoxRequest& box) { return box.text == kMemoryLimitText; });
  EXPECT_EQ(offered, limited) << c.name;

  bool failed = refused || byWindow.beeps.size() > IconBeeps(byWindow);
  for (const MessageBoxRequest& box : byWindow.boxes) failed = failed || !IsQuestion(box.style);
  EXPECT_EQ(outcome.ok, !failed) << c.name;
}

std::string NameOf(const ::testing::TestParamInfo<StepCase>& info) {
  std::string name;
  for (const char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Steps, CommandTableStepTest, ::testing::ValuesIn(Cases()), NameOf);

// The table above must not pass for want of steps: every step the tool
// takes by its word names its operation, and is tried from some start.
TEST(CommandTableTest, EveryWordStepNamesItsOperationAndIsTried) {
  const std::vector<StepCase> cases = Cases();
  for (const CommandRow& row : CommandTable())
    for (const ToolStep& step : row.steps) {
      if (step.byOption) continue;
      EXPECT_NE(step.operate, nullptr) << step.name;
      EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const StepCase& c) { return c.step == &step; })) << step.name;
    }
}

}  // namespace
