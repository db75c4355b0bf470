// Where the memory limit's box comes among the other boxes of a command: at
// the point where the reading met the limit, after what the reading told
// before it.
#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "platform/clipboard.h"
#include "tests/files/text_files.h"
#include "tests/support/program_fixture.h"
#include "tests/support/recorded_boxes.h"

namespace {

class MemoryLimitTest : public ProgramTest {};

// Paste meets the limit once more where the pasted points join the graph,
// which never fills its last slot.
TEST_F(MemoryLimitTest, ARefusedWaveHeaderIsToldBeforeTheLimitOfTheTable) {
  const std::string text = RiffTaggedOverlongTable();
  struct Case {
    const char* name;
    std::function<void()> read;
    int limits;
  };
  const std::vector<Case> cases = {
      {"Open", [&] {
         chooser = {Pick(file("riff.txt", text))};
         command(IDM_OPEN);
       }, 1},
      {"Paste", [&] {
         rec.clipboardFormats[ClipFormat::Text].assign(text.begin(), text.end());
         command(IDM_PASTE);
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prog.graph.empty();
    prog.bNeedSave = 0;
    rec.boxes.clear();
    rec.beeps.clear();
    declineLargeData();
    c.read();
    std::vector<MessageBoxRequest> expected = {
        {0, "Error:  did not find all of the required data fields in the WAV data", "Quorda", MB_ICONINFORMATION}};
    std::vector<unsigned> beeps = {MB_ICONINFORMATION};
    for (int i = 0; i < c.limits; ++i) {
      expected.push_back({0, kMemoryLimitText, "Quorda", MB_ICONEXCLAMATION});
      beeps.push_back(MB_ICONEXCLAMATION);
    }
    expected.push_back({hwnd, kLargeDataQuestion, "Quorda", MB_ICONQUESTION | MB_YESNO});
    beeps.push_back(MB_ICONQUESTION);
    ASSERT_EQ(rec.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(rec.boxes[i].owner, expected[i].owner) << i;
      EXPECT_EQ(rec.boxes[i].text, expected[i].text) << i;
      EXPECT_EQ(rec.boxes[i].caption, expected[i].caption) << i;
      EXPECT_EQ(rec.boxes[i].style, expected[i].style) << i;
    }
    EXPECT_EQ(rec.beeps, beeps);
    EXPECT_GT(prog.graph.numelements(), 60000);
    EXPECT_EQ(prog.graph.getpoint(0).x, 0);
  }
}

}  // namespace
