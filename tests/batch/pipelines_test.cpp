// Each pipeline runs twice on the same input: once through the tool, once
// through the window procedure as a user would run it (the file named on
// the command line, the menu commands, the dialogs filled in, the generator
// box's buttons pressed and its fields typed into, Save As with its kind
// buttons). The two saved files must be equal byte for byte, and
// where the result is known independently the saved points must be it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "generator/fieldlinks.h"
#include "generator/shapes.h"
#include "settings/configpath.h"
#include "settings/inifile.h"
#include "tests/batch/tool.h"
#include "tests/files/wav_files.h"
#include "window/generatordialog.h"
#include "window/resampledialog.h"

namespace {

// A button pressed, or, with a text, a field typed into, in the box the
// command leaves open.
struct BoxAction {
  int control;
  std::string typed = {};
  bool types = false;
};

BoxAction Press(int control) { return {control}; }
BoxAction Type(int field, std::string text) { return {field, std::move(text), true}; }
int Function(int column, WaveRow row) { return kFirstFunctionButton + 10 * (column - 1) + row; }
int LockOf(int field) { return kFirstLockBox + field - kFieldStart; }

struct WindowStep {
  WPARAM command;
  std::vector<std::pair<int, std::string>> typed = {};  // the dialog's fields, typed in before OK
  std::vector<BoxAction> box = {};  // what is done in the generator box, OK included
};

struct Pipeline {
  std::string name;
  std::string inName, input;  // no name: the program starts without a file
  std::vector<std::string> words;  // the tool's steps and options
  std::vector<WindowStep> steps;
  std::vector<int> saveClicks = {};
  int rate = 0, bits = 0;
  std::vector<XYZ> expected = {};  // x and y of the saved points; empty where not known apart
};

void PrintTo(const Pipeline& p, std::ostream* os) { *os << p.name; }

constexpr int kScaleXMin = 611, kScaleXMax = 612;
constexpr int kKindY = 111, kKindXY = 112, kKindTS = 101, kKindWav = 103, kComma = 105, kTab = 104, kSpace = 106;

const std::string kUnsorted = "3 30\n1 10\n2 20\n5 50\n";
const std::string kLine = "1 10\n2 20\n3 30\n4 40\n5 50\n";
const std::string kHalfSteps = "1 10\n1.5 15\n2 20\n2.5 25\n3 30\n3.5 35\n4 40\n4.5 45\n5 50\n";

std::vector<XYZ> HalfSteps() {
  std::vector<XYZ> points;
  for (int i = 0; i <= 8; ++i) points.push_back({1 + 0.5f * i, 10 + 5.0f * i, 0});
  return points;
}

std::vector<Pipeline> Pipelines() {
  const std::string wav = wavfiles::WavFile().bytes();
  return {
      {"sort", "in.txt", kUnsorted, {"sort"}, {{IDM_AUTOSORT}}, {}, 0, 0, {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {5, 50, 0}}},
      {"resample at the smallest step", "in.txt", "0 0\n1 10\n3 30\n", {"resample-min"}, {{IDM_RESAMPLEMIN}}, {}, 0, 0,
       {{0, 0, 0}, {1, 10, 0}, {2, 20, 0}, {3, 30, 0}}},
      {"resample to a point count", "in.txt", kLine, {"resample-points=9"},
       {{IDM_RESAMPLEDELTA, {{kResampNewNumPoints, "9"}}}}, {}, 0, 0, HalfSteps()},
      {"resample with a step", "in.txt", kLine, {"resample-step=0.5"},
       {{IDM_RESAMPLEDELTA, {{kResampUnitsPerSample, "0.5"}}}}, {}, 0, 0, HalfSteps()},
      {"resample at a rate", "in.txt", kLine, {"resample-rate=2"},
       {{IDM_RESAMPLEDELTA, {{kResampSamplesPerUnit, "2"}}}}, {}, 0, 0, HalfSteps()},
      {"sort, then resample, as comma table", "in.txt", kUnsorted, {"sort", "resample-points=5", "--kind", "xy", "--separator", "comma"},
       {{IDM_AUTOSORT}, {IDM_RESAMPLEDELTA, {{kResampNewNumPoints, "5"}}}}, {kComma, kKindXY, kComma}, 0, 0,
       {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 0}, {5, 50, 0}}},
      {"one column", "in.txt", kLine, {"--kind", "y"}, {}, {kKindY}},
      {"tab table from one column", "in.txt", "10\n20\n30\n", {"--kind", "xy", "--separator", "tab"}, {}, {kTab, kKindXY, kTab}},
      {"SIG time store", "in.txt", kHalfSteps, {"--kind", "ts"}, {}, {kKindTS}},
      {"WAV at 22050, 16 bits", "in.txt", kLine, {"--kind", "wav", "--rate", "22050", "--bits", "16"}, {}, {kKindWav}, 22050, 16},
      {"WAV to one column", "in.wav", wav, {"--kind", "y"}, {}, {kTab, kKindY}},
      {"WAV to a comma table", "in.wav", wav, {"--kind", "xy", "--separator", "comma"}, {}, {kComma, kKindXY, kComma}},
      {"comma table to space table", "in.txt", "1,10\n2,20\n", {"--separator", "space"}, {}, {kSpace}, 0, 0,
       {{1, 10, 0}, {2, 20, 0}}},
      {"WAV resampled", "in.wav", wav, {"sort", "resample-points=500"},
       {{IDM_AUTOSORT}, {IDM_RESAMPLEDELTA, {{kResampNewNumPoints, "500"}}}}},
      {"global maximum keeps the data", "in.txt", kUnsorted, {"global-max"}, {{IDM_GLOBALMAX}}, {}, 0, 0,
       {{3, 30, 0}, {1, 10, 0}, {2, 20, 0}, {5, 50, 0}}},
  };
}

// The rows of the processing commands (Smooth, Unsmooth, Flip, Swap, Scale
// To, the conversions).
std::vector<Pipeline> ProcessingPipelines() {
  return {
      // The spline's ends are clamped to zero slope: on [0, 1] it is 3x^2 - x^3.
      {"smooth", "in.txt", "0 0\n1 2\n2 4\n", {"smooth"}, {{IDM_SMOOTH}}, {}, 0, 0,
       {{0, 0, 0}, {0.5f, 0.625f, 0}, {1, 2, 0}, {1.5f, 3.375f, 0}, {2, 4, 0}}},
      {"unsmooth", "in.txt", "0 0\n1 1\n2 4\n3 9\n4 16\n", {"unsmooth"}, {{IDM_UNSMOOTH}}, {}, 0, 0,
       {{0, 0, 0}, {2, 4, 0}, {4, 16, 0}}},
      {"flip x", "in.txt", "1 5\n2 6\n4 7\n", {"flip-x"}, {{IDM_FLIPX}}, {}, 0, 0, {{4, 5, 0}, {3, 6, 0}, {1, 7, 0}}},
      {"flip y", "in.txt", "1 5\n2 6\n4 8\n", {"flip-y"}, {{IDM_FLIPY}}, {}, 0, 0, {{1, 8, 0}, {2, 7, 0}, {4, 5, 0}}},
      {"swap x and y", "in.txt", "1 5\n2 6\n", {"swap-xy"}, {{IDM_SWAPXY}}, {}, 0, 0, {{5, 1, 0}, {6, 2, 0}}},
      {"scale x to 0..1", "in.txt", "0 1\n5 2\n10 3\n", {"scale-to=0,1"},
       {{IDM_SCALETO, {{kScaleXMin, "0"}, {kScaleXMax, "1"}}}}, {}, 0, 0, {{0, 1, 0}, {0.5f, 2, 0}, {1, 3, 0}}},
      {"rectangular to polar", "in.txt", "1 0\n0 2\n", {"rect-to-polar"}, {{IDM_RECT2POLAR}}, {}, 0, 0,
       {{0, 1, 0}, {90, 2, 0}}},
      {"rectangular to polar in radians", "in.txt", "1 0\n0 2\n", {"rect-to-polar", "deg-to-rad"},
       {{IDM_RECT2POLAR}, {IDM_DEG2RAD}}, {}, 0, 0, {{0, 1, 0}, {1.5707964f, 2, 0}}},
      {"polar in radians to rectangular", "in.txt", "0 1\n1.5707964 2\n", {"polar-data", "radians", "polar-to-rect"},
       {{IDM_POLARDATA}, {IDM_RADIANS}, {IDM_POLAR2RECT}}, {}, 0, 0, {{1, 0, 0}, {0, 2, 0}}},
  };
}

// The Function Generator rows: every function, the four paste modes, one to
// three columns, a program started without a file, and the box reopened
// with what it was left with.
std::vector<Pipeline> GeneratorPipelines() {
  const std::string grid = "0 1\n0.25 1\n0.5 1\n0.75 1\n1 1\n";
  return {
      {"sine from nothing",
       "",
       "",
       {"--generate", "function=sine,peak=0,lock=stop,frequency=2,num-pts=9"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSineRow)), Type(kFieldPeak, "0"), Press(LockOf(kFieldStop)),
                            Type(kFieldFreq, "2"), Type(kFieldNumPts, "9"), Press(IDOK)}}},
       {},
       0,
       0,
       {{0, 1, 0}, {0.125f, 0, 0}, {0.25f, -1, 0}, {0.375f, 0, 0}, {0.5f, 1, 0}, {0.625f, 0, 0}, {0.75f, -1, 0},
        {0.875f, 0, 0}, {1, 1, 0}}},
      {"saw tooth added to a table",
       "in.txt",
       grid,
       {"--generate", "function=saw-tooth,num-pts=5", "--merge", "additive"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSawRow)), Type(kFieldNumPts, "5"), Press(kPasteAdditive), Press(IDOK)}}},
       {},
       0,
       0,
       {{0, 0.5f, 0}, {0.25f, 2, 0}, {0.5f, 1.5f, 0}, {0.75f, 1, 0}, {1, 0.5f, 0}}},
      {"square pulse replacing a range",
       "in.txt",
       "-1 5\n0.5 5\n2 5\n",
       {"--generate", "function=square,duty-cycle=25,num-pts=5", "--merge", "replace"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSquareRow)), Type(kFieldOption1, "25"), Type(kFieldNumPts, "5"),
                            Press(kPasteReplace), Press(IDOK)}}},
       {},
       0,
       0,
       {{-1, 5, 0}, {2, 5, 0}, {0, 0, 0}, {0.25f, 1, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}}},
      {"triangle inserted",
       "in.txt",
       "0 7\n0.5 8\n",
       {"--generate", "function=triangle,duty-cycle=50,pos-neg,num-pts=5,amplitude=2", "--merge", "insert"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kTriangleRow)), Type(kFieldOption1, "50"), Press(kOption2Button),
                            Type(kFieldNumPts, "5"), Type(kFieldAmplitude, "2"), Press(kPasteInsert), Press(IDOK)}}},
       {},
       0,
       0,
       {{1, 7, 0}, {1.5f, 8, 0}, {0, 0, 0}, {0.25f, 2, 0}, {0.5f, 0, 0}, {0.75f, -2, 0}, {1, 0, 0}}},
      {"gaussian and a sine added in column 2",
       "",
       "",
       {"--generate", "function=gaussian,fwhm=0.2,num-pts=11", "--column", "2", "function=sine,num-pts=11"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kGaussianRow)), Type(kFieldFwhm, "0.2"), Type(kFieldNumPts, "11"),
                            Press(Function(2, kSineRow)), Type(kFieldNumPts, "11"), Press(IDOK)}}}},
      {"sinc in an exponential envelope, interdigitated",
       "in.txt",
       kLine,
       {"--generate", "function=sinc,peak=0.5,num-pts=21", "--column", "2", "mode=envelope,function=exponential,decay-time=0.5",
        "--merge", "interdigitate"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSincRow)), Type(kFieldPeak, "0.5"), Type(kFieldNumPts, "21"),
                            Press(kCol2Envelope), Press(Function(2, kExpRow)), Type(kFieldOption1, "0.5"),
                            Press(kPasteInterdigitate), Press(IDOK)}}}},
      {"double exponential added to a sorted table",
       "in.txt",
       kUnsorted,
       {"sort", "--generate", "function=double-exp,alpha=20,beta=5,start=1,stop=5", "--merge", "additive"},
       {{IDM_AUTOSORT},
        {IDM_FUNCTBOX, {}, {Press(Function(1, kDoubleExpRow)), Type(kFieldOption1, "20"), Type(kFieldOption2, "5"),
                            Type(kFieldStart, "1"), Type(kFieldStop, "5"), Press(kPasteAdditive), Press(IDOK)}}}},
      {"glissando in three columns replacing",
       "in.txt",
       kHalfSteps,
       {"--generate", "function=glissando,start-freq=1,stop-freq=A2,num-pts=41", "--column", "3",
        "mode=envelope,function=triangle,lock=num-pts,sample-rate=0.05", "--column", "2", "function=saw-tooth,amplitude=0.5",
        "--merge", "replace"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kGlissandoRow)), Type(kFieldFStart, "1"), Type(kFieldFStop, "A2"),
                            Type(kFieldNumPts, "41"), Press(kCol3Envelope), Press(Function(3, kTriangleRow)),
                            Press(LockOf(kFieldNumPts)), Type(kFieldRate, "0.05"), Press(Function(2, kSawRow)),
                            Type(kFieldAmplitude, "0.5"), Press(kPasteReplace), Press(IDOK)}}}},
      // The box comes back as it was left: column 2 is switched off by hand.
      {"two generator steps, then resampled",
       "",
       "",
       {"--generate", "function=sine,num-pts=5", "--column", "2", "function=square,num-pts=5", "--generate",
        "amplitude=3,frequency=A4", "--merge", "additive", "resample-points=7"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSineRow)), Type(kFieldNumPts, "5"), Press(Function(2, kSquareRow)),
                            Type(kFieldNumPts, "5"), Press(IDOK)}},
        {IDM_FUNCTBOX, {}, {Press(kCol2None), Type(kFieldAmplitude, "3"), Type(kFieldFreq, "A4"), Press(kPasteAdditive),
                            Press(IDOK)}},
        {IDM_RESAMPLEDELTA, {{kResampNewNumPoints, "7"}}}}},
  };
}

class PipelineTest : public ProgramTest, public ::testing::WithParamInterface<Pipeline> {
 protected:
  static void SetUpTestSuite() { MakeDefINIFile(SettingsFilePath("quorda.ini")); }

  // Into the field, its text selected, the first key replacing it.
  void typeOver(HWND dialog, int field, const std::string& text) {
    rec.setDlgItemFocus(dialog, field);
    rec.setDlgItemText(dialog, field, text.substr(0, 1));
    rec.typeKeys(dialog, field, text.substr(1));
  }

  void fillIn(HWND dialog, const WindowStep& step) {
    for (const auto& [field, text] : step.typed) typeOver(dialog, field, text);
    rec.clickDlgItem(dialog, IDOK);
  }

  void useBox(const std::vector<BoxAction>& actions) {
    const HWND box = prog.hDlgFunctBox;
    ASSERT_NE(box, 0);
    for (const BoxAction& a : actions) {
      if (a.types) typeOver(box, a.control, a.typed);
      else rec.clickDlgItem(box, a.control);
    }
    EXPECT_EQ(prog.hDlgFunctBox, 0) << "the box stayed open";
  }

  std::string throughWindow(const Pipeline& p, const std::string& in, const std::string& out) {
    if (!in.empty()) OpenNamedFile(prog, in);
    for (const WindowStep& step : p.steps) {
      rec.dialogScript = [&](HWND dialog, const std::string&) { fillIn(dialog, step); };
      command(step.command);
      if (!step.box.empty()) useBox(step.box);
    }
    if (p.rate) prog.wave.setpcmwaveformat(1, p.rate, p.bits, 0);
    chooser.push_back(Pick(out, p.saveClicks));
    EXPECT_EQ(command(IDM_SAVEAS), 1) << p.name;
    EXPECT_EQ(boxTexts(), std::vector<std::string>{}) << p.name;
    return ReadText(out);
  }
};

void ExpectNear(const std::vector<XYZ>& got, const std::vector<XYZ>& expected, const std::string& name) {
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-5 * (1 + std::fabs(expected[i].x))) << name << " point " << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-5 * (1 + std::fabs(expected[i].y))) << name << " point " << i;
  }
}

TEST_P(PipelineTest, TheToolSavesWhatTheWindowSaves) {
  const Pipeline& p = GetParam();
  const std::string in = p.inName.empty() ? "" : file(p.inName, p.input);
  std::vector<std::string> args;
  if (!in.empty()) args.push_back(in);
  args.insert(args.end(), p.words.begin(), p.words.end());
  args.insert(args.end(), {"-o", path("tool.out")});
  const ToolResult tool = RunTool(dir, args);
  EXPECT_EQ(tool.status, 0) << p.name;
  EXPECT_EQ(tool.err, "") << p.name;
  const std::string saved = ReadText(path("tool.out"));
  EXPECT_FALSE(saved.empty()) << p.name;
  EXPECT_EQ(saved, throughWindow(p, in, path("window.out"))) << p.name;
  if (!p.expected.empty()) ExpectNear(PointsInFile(path("tool.out")), p.expected, p.name);
}

std::string NameOf(const ::testing::TestParamInfo<Pipeline>& info) {
  std::string name;
  for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pipelines, PipelineTest, ::testing::ValuesIn(Pipelines()), NameOf);
INSTANTIATE_TEST_SUITE_P(ProcessingPipelines, PipelineTest, ::testing::ValuesIn(ProcessingPipelines()), NameOf);
INSTANTIATE_TEST_SUITE_P(GeneratorPipelines, PipelineTest, ::testing::ValuesIn(GeneratorPipelines()), NameOf);

}  // namespace
