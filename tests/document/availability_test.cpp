// What the data allows: the searches need two points, the extrema, saving
// and copying as text one, the wave copy two; the angle commands follow the
// data type and its unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands.h"
#include "document/availability.h"

namespace {

// Each case names only the commands that matter to it; a command in neither list is not checked
// for that document.
struct AvailabilityCase {
  const char* name;
  int points;
  std::uint16_t data;
  bool radians;
  std::vector<WPARAM> allowed, refused;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, not its
// raw bytes.
void PrintTo(const AvailabilityCase& c, std::ostream* os) { *os << c.name; }

void Fill(Document& d, const AvailabilityCase& c) {
  for (int i = 0; i < c.points; ++i) d.graph.addpoint(Points(static_cast<float>(i), 1, 0, 0));
  d.wData = c.data;
  // The field holds radians per unit of angle, so 1 means that the angles are already radians.
  d.degree = c.radians ? 1.0f : kDegree;
}

class CommandAvailableTest : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(CommandAvailableTest, FollowsTheData) {
  const AvailabilityCase& c = GetParam();
  Document d;
  Fill(d, c);
  for (WPARAM command : c.allowed) EXPECT_TRUE(CommandAvailable(d, command)) << command;
  for (WPARAM command : c.refused) EXPECT_FALSE(CommandAvailable(d, command)) << command;
}

// Changing the data type needs no points, so an empty document still allows it. In radians the
// switch to degrees stays allowed, while converting degrees to radians is refused because there
// are none to convert.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandAvailableTest,
    ::testing::Values(
        AvailabilityCase{"empty", 0, kRectData, false, {IDM_SMOOTH, IDM_RECT2POLAR},
                         {IDM_SAVE, IDM_SAVEAS, IDM_GLOBALMAX, IDM_COPYTEXTTAB, IDM_XLESS, IDM_COPYWAVE}},
        AvailabilityCase{"one point", 1, kRectData, false, {IDM_SAVEAS, IDM_NEXTMIN, IDM_COPYTEXTSPACE},
                         {IDM_XEQUAL, IDM_DUPLICATES, IDM_COPYWAVE}},
        AvailabilityCase{"two points", 2, kRectData, false, {IDM_XLESS, IDM_DUPLICATES, IDM_COPYWAVE}, {}},
        AvailabilityCase{"rectangular", 2, kRectData, false, {IDM_RECT2POLAR},
                         {IDM_POLAR2RECT, IDM_DEGREES, IDM_RADIANS, IDM_RAD2DEG, IDM_DEG2RAD}},
        AvailabilityCase{"polar in degrees", 2, kPolarData, false, {IDM_POLAR2RECT, IDM_DEGREES, IDM_RADIANS, IDM_DEG2RAD},
                         {IDM_RECT2POLAR, IDM_RAD2DEG}},
        AvailabilityCase{"polar in radians", 2, kPolarData, true, {IDM_RAD2DEG, IDM_DEGREES}, {IDM_DEG2RAD}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in the name of a parameterized
      // test, so "one point" becomes "one_point".
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// Every command the rule knows is grayed by the menu; nothing else is.
TEST(DataDependentCommands, NameEveryCommandWithARule) {
  Document rich;
  for (int i = 0; i < 3; ++i) rich.graph.addpoint(Points(static_cast<float>(i), 1, 0, 0));
  const Document empty;
  for (int id : DataDependentCommands()) {
    Document polarRadians;
    polarRadians.wData = kPolarData;
    polarRadians.degree = 1.0f;
    // A command has a rule when at least one of the three documents refuses it: the empty one for
    // want of points, the others for their data type or unit. The polar document has no points
    // either, so what it adds to the empty one is the type and the unit. A listed command that all
    // three allow fails here.
    const bool ruled = !CommandAvailable(empty, id) || !CommandAvailable(rich, id) || !CommandAvailable(polarRadians, id);
    EXPECT_TRUE(ruled) << id;
  }
}

}  // namespace
