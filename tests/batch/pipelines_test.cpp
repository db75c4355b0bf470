// Each pipeline runs twice on the same input: once through the tool, once
// through the window procedure as a user would run it (the file named on
// the command line, the menu commands, the dialogs filled in, the generator
// box's buttons pressed and its fields typed into, Save As with its kind
// buttons). The two saved files must be equal byte for byte, and
// where the result is known independently the saved points must be it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/outcome.h"
#include "generator/fieldlinks.h"
#include "generator/shapes.h"
#include "resources/filedialogs.h"
#include "resources/scalebox.h"
#include "settings/configpath.h"
#include "settings/inifile.h"
#include "tests/batch/tool.h"
#include "tests/files/wav_files.h"
#include "tests/generator/periodic_forms.h"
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
  std::vector<XYZ> holds = {};     // where the whole is not known apart: points known to be among them
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures instead of dumping its bytes.
void PrintTo(const Pipeline& p, std::ostream* os) { *os << p.name; }

constexpr int kScaleXMin = kScaleFirstField, kScaleXMax = kScaleFirstField + 1;
constexpr int kKindY = kSaveOneColumn, kKindXY = kSaveTwoColumns, kKindTS = kSaveTimeStore, kKindWav = kSaveWav;
constexpr int kComma = kSaveComma, kTab = kSaveTab, kSpace = kSaveSpace;

// The jump from 3 to 5 is deliberate input for the row that sorts and then resamples to 5 points:
// the point 4 40 can only come from interpolation.
const std::string kUnsorted = "3 30\n1 10\n2 20\n5 50\n";
const std::string kLine = "1 10\n2 20\n3 30\n4 40\n5 50\n";
const std::string kHalfSteps = "1 10\n1.5 15\n2 20\n2.5 25\n3 30\n3.5 35\n4 40\n4.5 45\n5 50\n";

// The points of kLine at a spacing of 0.5. Nine points from 1 to 5 leave 8 intervals of 4 / 8 =
// 0.5, and a step of 0.5 or a rate of 2 per unit gives the same grid, so three rows share this
// result. For example i = 3 gives x = 2.5 and y = 25.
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
  // Flipping maps a value to min + max - value, so x of 1, 2, 4 becomes 4, 3, 1. Unsmooth keeps
  // every second point, starting with the first. Polar points hold the angle in x and the radius
  // in y: 0 2 becomes 90 2, or 1.5707964 (half of pi) 2 after the change to radians.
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

// The generator's closed forms over time t, with the box's start values
// where a row keeps them: peak 0.25, amplitude 1, frequency 1, FWHM 1/3.
constexpr double kPi = 3.14159265358979;
constexpr double kStartFwhm = 1 / 3.0;

double Gaussian(double t, double fwhm) {
  const double c = (t - 0.25) * 2.35 / fwhm;
  return std::exp(-0.5 * c * c);
}
double Sine(double t) { return std::cos(2 * kPi * (t - 0.25)); }
double Triangle(double t) { return periodic::Tent(t - 0.25, 0); }

// n points evenly over [first, last], each y from its x.
std::vector<XYZ> Sampled(double first, double last, int n, const std::function<double(double)>& y) {
  std::vector<XYZ> points;
  for (int i = 0; i < n; ++i) {
    const double x = first + (last - first) * i / (n - 1);
    points.push_back({static_cast<float>(x), static_cast<float>(y(x)), 0});
  }
  return points;
}

// The sinc of column 1 peaks at 0.5; column 2's exponential, 0 before its
// peak at 0.25 and decaying in 0.5 after it, is its envelope.
std::vector<XYZ> SincInEnvelope() {
  const auto y = [](double t) {
    const double z = (t - 0.5) * 3.7909880647534 / kStartFwhm;
    return t < 0.25 ? 0 : (z == 0 ? 1 : std::sin(z) / z) * std::exp(-(t - 0.25) / 0.5);
  };
  std::vector<XYZ> points = {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 0}, {5, 50, 0}};
  for (const double t : {0.1, 0.3, 0.5, 0.8, 0.9}) points.push_back({static_cast<float>(t), static_cast<float>(y(t)), 0});
  return points;
}

// Column 2's saw tooth of amplitude 0.5 in the window [0, 1]; the glissando
// from 1 Hz to A2 (110 Hz), whose typed stop frequency made its window one
// cycle of the mean frequency, [0, 1 / 55.5]. Column 3's triangle envelope
// scales what they made by the largest magnitude of their sum, which lies
// where the glissando sounds: at column 1's 41 times or the other grids' 0.01.
std::vector<XYZ> GlissandoSawAndEnvelope() {
  const double span = 1 / 55.5;
  const auto saw = [](double t) { return t > 1 ? 0 : 0.5 * periodic::Falling(t - 0.25, 0); };
  const auto glissando = [span](double t) { return t > span ? 0 : std::sin(((109 * 0.5 / span) * t * t + t) * 2 * kPi); };
  double largest = std::fabs(glissando(0.01) + saw(0.01));
  for (int i = 0; i <= 40; ++i) largest = std::max(largest, std::fabs(glissando(span * i / 40) + saw(span * i / 40)));
  std::vector<XYZ> points;
  for (const double t : {0.3, 0.6, 0.9, 1.5, 3.0})
    points.push_back({static_cast<float>(t), static_cast<float>(saw(t) * std::fabs(Triangle(t)) / largest), 0});
  return points;
}

// Typing the stop moved the start to 4, keeping the 101 samples 0.01 apart;
// the double exponential's pulse at 0.25 has died away there, so what is
// left is the sorted line sampled anew on [4, 5].
std::vector<XYZ> LineResampledOnFourToFive() {
  std::vector<XYZ> points = {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}};
  for (const XYZ& p : Sampled(4, 5, 101, [](double x) { return 10 * x; })) points.push_back(p);
  return points;
}

// The first step's sine and square, (0, 1) (0.25, 2) (0.5, 1) (0.75, -2)
// (1, -1), with a cycle of A4 of amplitude 3 from its peak at 0 added on
// [0, 1/440], resampled at sixths.
std::vector<XYZ> TwoStepsResampled() {
  const double x4 = 1 / 440.0, y4 = 1 + 4 * x4 + 3;
  const double sixth = y4 + (2 - y4) * (1 / 6.0 - x4) / (0.25 - x4);
  return {{0, 4, 0}, {1 / 6.0f, static_cast<float>(sixth), 0}, {1 / 3.0f, 5 / 3.0f, 0}, {0.5f, 1, 0},
          {2 / 3.0f, -1, 0}, {5 / 6.0f, -5 / 3.0f, 0}, {1, -1, 0}};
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
                            Press(Function(2, kSineRow)), Type(kFieldNumPts, "11"), Press(IDOK)}}},
       {},
       0,
       0,
       Sampled(0, 1, 11, [](double t) { return Gaussian(t, 0.2) + Sine(t); })},
      {"sinc in an exponential envelope, interdigitated",
       "in.txt",
       kLine,
       {"--generate", "function=sinc,peak=0.5,num-pts=21", "--column", "2", "mode=envelope,function=exponential,decay-time=0.5",
        "--merge", "interdigitate"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kSincRow)), Type(kFieldPeak, "0.5"), Type(kFieldNumPts, "21"),
                            Press(kCol2Envelope), Press(Function(2, kExpRow)), Type(kFieldOption1, "0.5"),
                            Press(kPasteInterdigitate), Press(IDOK)}}},
       {},
       0,
       0,
       {},
       SincInEnvelope()},
      {"double exponential added to a sorted table",
       "in.txt",
       kUnsorted,
       {"sort", "--generate", "function=double-exp,alpha=20,beta=5,start=1,stop=5", "--merge", "additive"},
       {{IDM_AUTOSORT},
        {IDM_FUNCTBOX, {}, {Press(Function(1, kDoubleExpRow)), Type(kFieldOption1, "20"), Type(kFieldOption2, "5"),
                            Type(kFieldStart, "1"), Type(kFieldStop, "5"), Press(kPasteAdditive), Press(IDOK)}}},
       {},
       0,
       0,
       LineResampledOnFourToFive()},
      {"glissando in three columns replacing",
       "in.txt",
       kHalfSteps,
       {"--generate", "function=glissando,start-freq=1,stop-freq=A2,num-pts=41", "--column", "3",
        "mode=envelope,function=triangle,lock=num-pts,sample-rate=0.05", "--column", "2", "function=saw-tooth,amplitude=0.5",
        "--merge", "replace"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kGlissandoRow)), Type(kFieldFStart, "1"), Type(kFieldFStop, "A2"),
                            Type(kFieldNumPts, "41"), Press(kCol3Envelope), Press(Function(3, kTriangleRow)),
                            Press(LockOf(kFieldNumPts)), Type(kFieldRate, "0.05"), Press(Function(2, kSawRow)),
                            Type(kFieldAmplitude, "0.5"), Press(kPasteReplace), Press(IDOK)}}},
       {},
       0,
       0,
       {},
       GlissandoSawAndEnvelope()},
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
        {IDM_RESAMPLEDELTA, {{kResampNewNumPoints, "7"}}}},
       {},
       0,
       0,
       TwoStepsResampled()},
  };
}

// Column `column` made `row` over five periods of the box's window [0, 1]:
// the stop locked, so that the frequency changes the cycles, and the peak
// off the grid of 0.01, so that no sample falls on a jump or a corner.
const std::string kFivePeriods = "lock=stop,frequency=5,peak=0.002";
std::vector<BoxAction> FivePeriods(int column, WaveRow row, const std::string& duty = "") {
  std::vector<BoxAction> actions = {Press(Function(column, row))};
  if (!duty.empty()) actions.push_back(Type(kFieldOption1, duty));
  for (const BoxAction& a : {Press(LockOf(kFieldStop)), Type(kFieldFreq, "5"), Type(kFieldPeak, "0.002")}) actions.push_back(a);
  return actions;
}

std::vector<BoxAction> ThenOk(std::vector<BoxAction> first, const std::vector<BoxAction>& second = {}) {
  first.insert(first.end(), second.begin(), second.end());
  first.push_back(Press(IDOK));
  return first;
}

// The 101 samples of a wave over those five periods, u the periods from a peak.
std::vector<XYZ> OverFivePeriods(const std::function<double(double)>& wave) {
  return Sampled(0, 1, 101, [wave](double t) { return wave(5 * (t - 0.002)); });
}

// Waves repeating past their first periods, and a column named without a
// mode: exactly the columns named are generated.
std::vector<Pipeline> SeveralPeriodsPipelines() {
  return {
      {"saw tooth over five periods",
       "",
       "",
       {"--generate", "function=saw-tooth," + kFivePeriods + ",amplitude=2"},
       {{IDM_FUNCTBOX, {}, ThenOk(FivePeriods(1, kSawRow), {Type(kFieldAmplitude, "2")})}},
       {},
       0,
       0,
       OverFivePeriods([](double u) { return 2 * periodic::Falling(u, 0); })},
      {"square and triangle over five periods",
       "",
       "",
       {"--generate", "function=square," + kFivePeriods, "--column", "2", "function=triangle," + kFivePeriods},
       {{IDM_FUNCTBOX, {}, ThenOk(FivePeriods(1, kSquareRow), FivePeriods(2, kTriangleRow))}},
       {},
       0,
       0,
       OverFivePeriods([](double u) { return periodic::HighHalf(u, 0) + periodic::Tent(u, 0); })},
      {"square and triangle pulses over five periods",
       "",
       "",
       {"--generate", "function=square,duty-cycle=30," + kFivePeriods, "--column", "2",
        "function=triangle,duty-cycle=30," + kFivePeriods},
       {{IDM_FUNCTBOX, {}, ThenOk(FivePeriods(1, kSquareRow, "30"), FivePeriods(2, kTriangleRow, "30"))}},
       {},
       0,
       0,
       OverFivePeriods([](double u) { return periodic::Pulse(u, 0.3) + periodic::TentPulse(u, 0.3); })},
      {"column 3 without a mode leaves column 2 off",
       "",
       "",
       {"--generate", "function=gaussian,num-pts=11", "--column", "3", "function=triangle,num-pts=11"},
       {{IDM_FUNCTBOX, {}, {Press(Function(1, kGaussianRow)), Type(kFieldNumPts, "11"), Press(Function(3, kTriangleRow)),
                            Type(kFieldNumPts, "11"), Press(IDOK)}}},
       {},
       0,
       0,
       Sampled(0, 1, 11, [](double t) { return Gaussian(t, kStartFwhm) + Triangle(t); })},
  };
}

class PipelineTest : public ProgramTest, public ::testing::WithParamInterface<Pipeline> {
 protected:
  static void SetUpTestSuite() { Shown(0, MakeDefINIFile(SettingsFilePath("quorda.ini"))); }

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

bool Near(float got, float expected) { return std::fabs(got - expected) <= 1e-5 * (1 + std::fabs(expected)); }

void ExpectNear(const std::vector<XYZ>& got, const std::vector<XYZ>& expected, const std::string& name) {
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(Near(got[i].x, expected[i].x)) << name << " point " << i << ": x " << got[i].x << ", not " << expected[i].x;
    EXPECT_TRUE(Near(got[i].y, expected[i].y)) << name << " point " << i << ": y " << got[i].y << ", not " << expected[i].y;
  }
}

void ExpectHolds(const std::vector<XYZ>& got, const std::vector<XYZ>& expected, const std::string& name) {
  for (const XYZ& e : expected)
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&e](const XYZ& p) { return Near(p.x, e.x) && Near(p.y, e.y); }))
        << name << ": no point (" << e.x << ", " << e.y << ")";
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
  ExpectHolds(PointsInFile(path("tool.out")), p.holds, p.name);
}

// GoogleTest accepts only letters, digits and underscores here, so "WAV at 22050, 16 bits" becomes
// WAV_at_22050__16_bits. Names must stay distinct within one instantiation after this change. The
// cast is needed because isalnum is undefined for negative char values.
std::string NameOf(const ::testing::TestParamInfo<Pipeline>& info) {
  std::string name;
  for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Pipelines, PipelineTest, ::testing::ValuesIn(Pipelines()), NameOf);
INSTANTIATE_TEST_SUITE_P(ProcessingPipelines, PipelineTest, ::testing::ValuesIn(ProcessingPipelines()), NameOf);
INSTANTIATE_TEST_SUITE_P(GeneratorPipelines, PipelineTest, ::testing::ValuesIn(GeneratorPipelines()), NameOf);
INSTANTIATE_TEST_SUITE_P(SeveralPeriodsPipelines, PipelineTest, ::testing::ValuesIn(SeveralPeriodsPipelines()), NameOf);

}  // namespace
