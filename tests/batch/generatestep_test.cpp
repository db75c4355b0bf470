// The tool's generator step taken on the document's generator, with no box:
// for every command line, the points it leaves (written as the text writer
// writes them) and the messages it returns are those the built tool saves
// and prints for the same command line, and it fails where the tool does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/generate.h"
#include "batch/options.h"
#include "core/commands.h"
#include "document/document.h"
#include "files/strings.h"
#include "files/textwriter.h"
#include "tests/batch/tool.h"
#include "tests/support/program_fixture.h"
#include "tests/support/recorded_boxes.h"

namespace {

struct GenerateCase {
  std::string name;
  std::string input;               // in.txt; empty: started without a file
  std::vector<std::string> words;  // the tool's steps: generator steps, and perhaps "sort" first
};

void PrintTo(const GenerateCase& c, std::ostream* os) { *os << c.name; }

const std::string kGrid = "0 1\n0.25 1\n0.5 1\n0.75 1\n1 1\n";
const std::string kLine = "1 10\n2 20\n3 30\n4 40\n5 50\n";
const std::string kHalfSteps = "1 10\n1.5 15\n2 20\n2.5 25\n3 30\n3.5 35\n4 40\n4.5 45\n5 50\n";
const std::string kFivePeriods = "lock=stop,frequency=5,peak=0.002";

// The generator pipelines of the tool's tests (their other steps left
// out), and the command lines the generator refuses.
std::vector<GenerateCase> Cases() {
  return {
      {"sine from nothing", "", {"--generate", "function=sine,peak=0,lock=stop,frequency=2,num-pts=9"}},
      {"saw tooth added", kGrid, {"--generate", "function=saw-tooth,num-pts=5", "--merge", "additive"}},
      {"square replacing", "-1 5\n0.5 5\n2 5\n", {"--generate", "function=square,duty-cycle=25,num-pts=5", "--merge", "replace"}},
      {"triangle inserted", "0 7\n0.5 8\n",
       {"--generate", "function=triangle,duty-cycle=50,pos-neg,num-pts=5,amplitude=2", "--merge", "insert"}},
      {"gaussian and sine in column 2", "",
       {"--generate", "function=gaussian,fwhm=0.2,num-pts=11", "--column", "2", "function=sine,num-pts=11"}},
      {"sinc in an envelope interdigitated", kLine,
       {"--generate", "function=sinc,peak=0.5,num-pts=21", "--column", "2", "mode=envelope,function=exponential,decay-time=0.5",
        "--merge", "interdigitate"}},
      {"double exponential added under Autosort", kLine,
       {"sort", "--generate", "function=double-exp,alpha=20,beta=5,start=1,stop=5", "--merge", "additive"}},
      {"glissando in three columns replacing", kHalfSteps,
       {"--generate", "function=glissando,start-freq=1,stop-freq=A2,num-pts=41", "--column", "3",
        "mode=envelope,function=triangle,lock=num-pts,sample-rate=0.05", "--column", "2", "function=saw-tooth,amplitude=0.5",
        "--merge", "replace"}},
      {"two steps, the box as it was left", "",
       {"--generate", "function=sine,num-pts=5", "--column", "2", "function=square,num-pts=5", "--generate",
        "amplitude=3,frequency=A4", "--merge", "additive"}},
      {"saw tooth over five periods", "", {"--generate", "function=saw-tooth," + kFivePeriods + ",amplitude=2"}},
      {"square and triangle pulses", "",
       {"--generate", "function=square,duty-cycle=30," + kFivePeriods, "--column", "2",
        "function=triangle,duty-cycle=30," + kFivePeriods}},
      {"column 3 alone", "", {"--generate", "function=gaussian,num-pts=11", "--column", "3", "function=triangle,num-pts=11"}},
      {"a note out of range", "", {"--generate", "frequency=C9"}},
      {"a note out of range after others", "1 10\n2 20\n", {"--generate", "function=sine,frequency=C9,amplitude=2,stop-freq=C9"}},
      {"too many locks", "", {"--generate", "lock=stop,lock=cycles,lock=start,frequency=3"}},
      {"too many locks, told at every key", "", {"--generate", "lock=stop,lock=cycles,lock=start,frequency=2.5"}},
      {"locks kept into the next step", "",
       {"--generate", "lock=period,period=2,unlock=frequency,period=3", "--generate", "lock=period,period=0.5"}},
      {"a field the function lacks", "", {"--generate", "function=gaussian,frequency=3"}},
      {"an option the function lacks", "", {"--generate", "function=sine,decay-time=3"}},
      {"pos-neg the function lacks", "", {"--generate", "function=sine,pos-neg"}},
      {"a lock the function lacks in column 3", "",
       {"--generate", "function=exponential", "--column", "3", "function=double-exp,lock=fwhm"}},
  };
}

std::string Lines(const Outcome& told) {
  std::string lines;
  for (const Message& m : told.messages) lines += m.text + "\n";
  return lines;
}

std::string TextOf(const Document& document) {
  Graph copy;
  copy = document.graph;
  Strings text;
  EXPECT_TRUE(Graph2Text(copy, text, document.wave).ok);
  return std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(text.size()));
}

class GenerateStepTest : public FolderTest, public ::testing::WithParamInterface<GenerateCase> {
 protected:
  // The built tool on the case: its messages, and the file it saved ("" for none).
  ToolResult tool(const GenerateCase& c) {
    std::vector<std::string> args;
    if (!c.input.empty()) args.push_back(path("in.txt"));
    args.insert(args.end(), c.words.begin(), c.words.end());
    args.insert(args.end(), {"-o", path("out.txt")});
    ToolResult r = RunTool(dir, args);
    r.out = std::filesystem::exists(path("out.txt")) ? ReadText(path("out.txt")) : "";
    return r;
  }

  // The case's steps on a document of its own, up to the first that fails.
  Outcome steps(const GenerateCase& c, Document& document) {
    if (!c.input.empty()) ReadGraphFrom(path("in.txt"), document.graph);
    Options options;
    std::string error;
    std::vector<std::string> args = c.words;
    args.insert(args.end(), {"-o", path("out.txt")});
    EXPECT_TRUE(ParseOptions(args, options, error)) << error;
    Outcome all;
    for (const Step& step : options.steps) {
      if (step.row->command == IDM_AUTOSORT) {
        document.bAutoSort = 1;  // the input is sorted already
        continue;
      }
      const Outcome generated = GenerateStep(document, step.generation);
      all.append(generated);
      if (!generated.ok) {
        all.ok = false;
        break;
      }
    }
    return all;
  }

};

TEST_P(GenerateStepTest, GivesThePointsAndMessagesOfTheTool) {
  const GenerateCase& c = GetParam();
  if (!c.input.empty()) WriteText(path("in.txt"), c.input);
  const ToolResult expected = tool(c);
  Document document;
  const Outcome told = steps(c, document);
  EXPECT_EQ(Lines(told), expected.err);
  EXPECT_EQ(told.ok, expected.status == 0) << expected.err;
  if (expected.status == 0) {
    EXPECT_EQ(TextOf(document), expected.out);
    EXPECT_EQ(document.bNeedSave, 1);
  }
  EXPECT_TRUE(rec.boxes.empty()) << "the step shows no box of its own";
  EXPECT_TRUE(rec.beeps.empty());
}

// The memory limit comes in the step's outcome, the step's box no window
// owns: the step fails and the graph is left as it was.
TEST_F(GenerateStepTest, PastTheMemoryLimitFailsAndAddsNothing) {
  Document document;
  Generation generation;
  std::string error;
  generation.columns.emplace_back();
  ASSERT_TRUE(ParseColumn("num-pts=100000000", 1, generation.columns.back(), error)) << error;
  const Outcome generated = GenerateStep(document, generation);
  EXPECT_FALSE(generated.ok);
  EXPECT_EQ(document.graph.numelements(), 0);
  EXPECT_EQ(document.bNeedSave, 0);
  ExpectKept(generated, {kMemoryLimitText});
}

INSTANTIATE_TEST_SUITE_P(Generator, GenerateStepTest, ::testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<GenerateCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
