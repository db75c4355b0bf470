// The generator's field links as pure logic: what typing into each field
// writes, in which nested order, which locks, focus and disabled fields stop
// it, and when the user is told that nothing may change.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/messagebox.h"
#include "core/numtext.h"
#include "generator/fieldlinks.h"
#include "generator/shapes.h"
#include "platform/messages.h"
#include "tests/support/recorded_boxes.h"

namespace {

// Drives FieldLinks without a dialog: a test sets function, locks and focus, calls changed() as an
// edit would, and compares what comes back through Host. Shown texts, option presses and message
// boxes all go into one log, so their relative order is checked as well as their content. Host and
// FieldLinks refer to each other, because an option press calls back into the links while an
// update is still running. The handle is an arbitrary value by which the tests recognise the owner
// of a box.
constexpr HWND kDialog = 77;
// Boxes are recognised by comparing the whole text, so this and the next constant must match the
// shown message character for character; otherwise the full text lands in the log instead of LOCK
// or NOTE.
const char* const kLockText = "Too many fields are locked to allow modification to this field";
const char* const kNoteText =
    "Error: pitch, octive, or note are not in recognized range.\nPlease try again or see Help for instructions.";

// Stands in for the dialog: logs what the links show and press, and runs
// the option handling of the square and the triangle, whose two options the
// user may switch.
class Host : public FieldLinksHost {
 public:
  explicit Host(std::vector<std::string>& log) : log(log) {}
  void showText(int id, const std::string& text) override { log.push_back(std::to_string(id) + "=" + text); }
  void showOptionChecks(bool option1, bool option2) override {
    log.push_back(std::string("checks ") + (option1 ? "1" : "0") + (option2 ? "1" : "0"));
  }
  // Re-enters the links from inside their own update: the checks are switched first, and then the
  // unchanged frequency text is raised again so that the FWHM is worked out for the new option.
  // Without the second call the square would keep the width of its old option.
  void pressOption(int button) override {
    log.push_back("press " + std::to_string(button));
    links->setOptionChecks(button == kOption1Button, button == kOption2Button);
    links->changed(kFieldFreq, links->text(kFieldFreq));
  }
  // Keeps the outcome and also shows it, so a test can compare the number of failures told with
  // the number of boxes that appeared.
  void tell(const Outcome& outcome) override {
    told.push_back(outcome);
    ShowOutcome(kDialog, outcome);
  }

  // A reference to the fixture's log, shared with the message box script; the fixture has to
  // outlive the host.
  std::vector<std::string>& log;
  std::vector<Outcome> told;
  // Set after construction, since FieldLinks needs its host first. It must point to a live object
  // before any update can press an option.
  FieldLinks* links = nullptr;
};

// Gives each test a fresh set of links with their starting values, joined to a recording host.
// SetUp closes the circle between the two and scripts the message boxes to answer OK.
class FieldLinksTest : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    host.links = &links;
    // Boxes write to the same log as the shown texts, which fixes when a message appears among the
    // updates. An unexpected message is logged in full and so shows up in the failed comparison.
    rec.messageBoxScript = [this](const MessageBoxRequest& box) {
      log.push_back(box.text == kLockText ? "LOCK" : box.text == kNoteText ? "NOTE" : box.text);
      return IDOK;
    };
  }

  // The focus goes first because it decides how far an edit reaches: a focused frequency also
  // moves stop, cycles or start, while an unfocused one stops at FWHM and period.
  void Type(int id, const std::string& text) {
    links.setFocus(id);
    links.changed(id, text);
  }
  void Lock(std::initializer_list<int> ids) {
    for (int id : ids) links.setLocked(id, true);
  }

  // Declaration order matters here: host binds to log and links takes host, so each must follow
  // what it uses.
  std::vector<std::string> log;
  Host host{log};
  FieldLinks links{host};
};

// One typing into a freshly set up function. The locks are set before the typing, and an empty
// expected list means that nothing may be shown or told.
struct LinkCase {
  const char* name;
  int row;
  std::vector<int> locked;
  int typed;
  const char* text;
  std::vector<std::string> expected;  // texts shown and messages, in order
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure in
// place of the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkRules : public FieldLinksTest, public ::testing::WithParamInterface<LinkCase> {};

// The log is not cleared after the function and locks are set, so those steps must show nothing
// either. Equality is exact: a missing, additional, repeated or reordered entry fails.
TEST_P(LinkRules, WriteTheDependentFieldsInNestedOrder) {
  const LinkCase& c = GetParam();
  links.setFunction(c.row, true);
  for (int id : c.locked) links.setLocked(id, true);
  Type(c.typed, c.text);
  EXPECT_EQ(log, c.expected);
}

// Entries read id=text: 381 start, 382 stop, 386 cycles, 387 sample rate, 388 count, 389 period,
// 390 frequency, 391 and 392 start and stop frequency, 393 FWHM. The sine begins with window 0 to
// 1, 101 points 0.01 apart, frequency 1 and one cycle. Typing frequency 2 gives FWHM 1/(3 × 2) =
// 0.166667, period 0.5, stop 1/2 = 0.5 and rate 0.5/100 = 0.005. The glissando begins at 0 and
// ends at 1, so its mean is 0.5 and 3 cycles need stop 3/0.5 = 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkRules,
    ::testing::Values(
        // frequency: FWHM, period, then stop, whose own update moves the FWHM and the grid
        LinkCase{"FrequencyFree", kSineRow, {}, kFieldFreq, "2",
                 {"393=0.166667", "389=0.5", "382=0.5", "393=0.166667", "387=0.005"}},
        LinkCase{"FrequencyStopLockedSetsCycles", kSineRow, {kFieldStop}, kFieldFreq, "2",
                 {"393=0.166667", "389=0.5", "386=2", "393=0.166667"}},
        LinkCase{"FrequencyStopCyclesLockedMovesStart", kSineRow, {kFieldStop, kFieldCycles}, kFieldFreq, "2",
                 {"393=0.166667", "389=0.5", "381=0.5", "393=0.166667", "387=0.005"}},
        LinkCase{"FrequencyWindowLocked", kSineRow, {kFieldStop, kFieldCycles, kFieldStart}, kFieldFreq, "2",
                 {"393=0.166667", "389=0.5", "LOCK"}},
        LinkCase{"FrequencyFwhmLockedTellsTwice", kSineRow, {kFieldFwhm}, kFieldFreq, "2",
                 {"LOCK", "389=0.5", "382=0.5", "LOCK", "387=0.005"}},
        LinkCase{"FrequencyPeriodLocked", kSineRow, {kFieldPeriod}, kFieldFreq, "2",
                 {"393=0.166667", "LOCK", "382=0.5", "393=0.166667", "387=0.005"}},
        LinkCase{"FrequencyOfAGaussianHasNoWidth", kGaussianRow, {kFieldStop}, kFieldFreq, "2",
                 {"389=0.5", "381=0", "387=0.01"}},
        // period: only the frequency, whose update gives the FWHM but leaves the period alone
        LinkCase{"Period", kSineRow, {}, kFieldPeriod, "0.25", {"390=4", "393=0.083333"}},
        LinkCase{"PeriodZero", kSineRow, {}, kFieldPeriod, "0", {"390=1", "393=0.333333"}},
        LinkCase{"PeriodFrequencyLocked", kSineRow, {kFieldFreq}, kFieldPeriod, "0.25", {"LOCK"}},
        // FWHM: frequency (and its period), then stop
        LinkCase{"Fwhm", kSineRow, {}, kFieldFwhm, "0.25", {"390=1.333333", "389=0.75", "382=0.75", "387=0.0075"}},
        LinkCase{"FwhmFrequencyLocked", kSineRow, {kFieldFreq}, kFieldFwhm, "0.25",
                 {"LOCK", "382=1", "387=0.01"}},
        LinkCase{"FwhmOfAGaussianWindowLocked", kGaussianRow, {kFieldStop, kFieldStart}, kFieldFwhm, "0.25", {}},
        LinkCase{"FwhmOfASineAllLocked", kSineRow, {kFieldFreq, kFieldStop, kFieldCycles, kFieldStart}, kFieldFwhm,
                 "0.25", {"LOCK", "LOCK"}},
        // cycles
        LinkCase{"CyclesMoveStop", kSineRow, {}, kFieldCycles, "3", {"393=0.333333", "382=3", "393=0.333333", "387=0.03"}},
        LinkCase{"CyclesStopLockedSetFrequency", kSineRow, {kFieldStop}, kFieldCycles, "3",
                 {"393=0.333333", "390=3", "393=0.111111", "389=0.333333"}},
        LinkCase{"CyclesNegativeCountAsPositive", kSineRow, {kFieldStop}, kFieldCycles, "-3",
                 {"393=0.333333", "390=3", "393=0.111111", "389=0.333333"}},
        LinkCase{"CyclesOfAGlissandoUseTheMeanFrequency", kGlissandoRow, {}, kFieldCycles, "3", {"382=6", "387=0.06"}},
        LinkCase{"CyclesOfAGlissandoStopLockedSetStopFrequency", kGlissandoRow, {kFieldStop}, kFieldCycles, "3",
                 {"392=6"}},
        LinkCase{"CyclesOfAGlissandoSetStartFrequency", kGlissandoRow, {kFieldStop, kFieldFStop}, kFieldCycles, "3",
                 {"391=5"}},
        LinkCase{"StopFrequencyOfAGlissandoSetsCycles", kGlissandoRow, {kFieldStop}, kFieldFStop, "3", {"386=1.5"}},
        // start and stop: the chain, then the grid follows the window
        LinkCase{"StartMovesStop", kSineRow, {}, kFieldStart, "0.5",
                 {"393=0.333333", "382=1.5", "393=0.333333", "387=0.01", "387=0.01"}},
        LinkCase{"StopSetsCycles", kSineRow, {}, kFieldStop, "2",
                 {"393=0.333333", "386=2", "393=0.333333", "387=0.02"}},
        LinkCase{"StopRateLockedSetsCount", kSineRow, {kFieldRate}, kFieldStop, "2",
                 {"393=0.333333", "386=2", "393=0.333333", "388=201"}},
        LinkCase{"StopGridLockedMovesStart", kSineRow, {kFieldRate, kFieldNumPts}, kFieldStop, "2",
                 {"393=0.333333", "386=2", "393=0.333333", "381=1", "393=0.333333"}},
        LinkCase{"StopAllLocked", kSineRow, {kFieldRate, kFieldNumPts, kFieldStart, kFieldCycles, kFieldFreq},
                 kFieldStop, "2", {"393=0.333333", "LOCK", "LOCK"}},
        LinkCase{"StopOfAGaussianSetsRate", kGaussianRow, {}, kFieldStop, "2", {"381=1", "387=0.01", "387=0.01"}},
        // sample rate and count
        LinkCase{"RateSetsCount", kSineRow, {}, kFieldRate, "0.02", {"388=51"}},
        LinkCase{"RateCountLockedMovesStop", kSineRow, {kFieldNumPts}, kFieldRate, "0.02", {"382=2", "393=0.333333"}},
        LinkCase{"RateCountStopLockedMovesStart", kSineRow, {kFieldNumPts, kFieldStop}, kFieldRate, "0.02",
                 {"381=-1", "393=0.333333"}},
        LinkCase{"RateAllLocked", kSineRow, {kFieldNumPts, kFieldStop, kFieldStart}, kFieldRate, "0.02", {"LOCK"}},
        LinkCase{"CountSetsRate", kSineRow, {}, kFieldNumPts, "11", {"387=0.1"}},
        LinkCase{"NegativeCountCountsAsPositive", kSineRow, {}, kFieldNumPts, "-50", {"387=0.020408"}},
        LinkCase{"CountRateLockedMovesStop", kSineRow, {kFieldRate}, kFieldNumPts, "11",
                 {"382=0.1", "393=0.333333"}},
        // fields without links
        LinkCase{"Peak", kSineRow, {}, kFieldPeak, "3", {}},
        LinkCase{"Amplitude", kSineRow, {}, kFieldAmplitude, "3", {}},
        LinkCase{"Baseline", kSineRow, {}, kFieldBaseline, "3", {}},
        LinkCase{"SecondOption", kDoubleExpRow, {}, kFieldOption2, "3", {}}));

// A focused count of -50 keeps its text but is stored as 50, and the rate becomes 1/49 because 50
// points span 49 intervals. The tolerance covers the rounding of the shown 0.020408.
TEST_F(FieldLinksTest, TypedValuesAreStoredAsTheirTextReads) {
  Type(kFieldNumPts, "-50");
  EXPECT_EQ(links.value(kFieldNumPts), 50);
  EXPECT_EQ(links.text(kFieldNumPts), "-50");
  EXPECT_NEAR(links.value(kFieldRate), 1.0 / 49, 1e-6);
  Type(kFieldFreq, "2");
  EXPECT_EQ(links.value(kFieldFreq), 2);
  EXPECT_FLOAT_EQ(links.value(kFieldFwhm), 0.166667f);  // the text shown, not 1/6
  EXPECT_EQ(links.value(kFieldStop), 0.5f);
}

// Derived values beyond the float range: the field shows a number that
// reads back as its value, never INF or NAN beside a value of 0.
TEST_F(FieldLinksTest, DerivedValuesStayWithinTheFloatRange) {
  struct Typed {
    int id;
    const char* text;
  };
  // The first case asks for 1E35 / 0.00001 = 1E40, which must end at the largest float. In the
  // second the window is 3E38 + 3E38 = 6E38, infinite as a float, and infinity times 0 would be
  // NaN; the cycles must read 0.
  struct Case {
    const char* what;
    std::vector<int> locked;  // after the first typing
    std::vector<Typed> typed;
    int field;
    float value;
  } cases[] = {
      {"cycles over a tiny frequency: stop beyond the largest float", {}, {{kFieldFreq, "0.00001"}, {kFieldCycles, "1E35"}},
       kFieldStop, std::numeric_limits<float>::max()},
      {"a window wider than the float range times no frequency", {kFieldStop},
       {{kFieldStop, "3E38"}, {kFieldFreq, "0"}, {kFieldStart, "-3E38"}}, kFieldCycles, 0},
  };
  for (const Case& c : cases) {
    // Each case needs the starting values again, so it gets its own links, and the host is pointed
    // at them before anything is typed.
    FieldLinks fresh{host};
    host.links = &fresh;
    log.clear();
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      fresh.setFocus(c.typed[i].id);
      fresh.changed(c.typed[i].id, c.typed[i].text);
      // Locking only after the first typing lets that value in with its normal links, then holds
      // the field while the later values are typed.
      if (i == 0) for (int id : c.locked) fresh.setLocked(id, true);
    }
    EXPECT_EQ(fresh.value(c.field), c.value) << c.what;
    // Reading the shown text back must give exactly the stored value, so the two cannot drift
    // apart at the ends of the range.
    EXPECT_EQ(atof2(fresh.text(c.field)), fresh.value(c.field)) << c.what << ": " << fresh.text(c.field);
    for (const std::string& entry : log) {
      EXPECT_EQ(entry.find("INF"), std::string::npos) << c.what << ": " << entry;
      EXPECT_EQ(entry.find("NAN"), std::string::npos) << c.what << ": " << entry;
    }
  }
  // The last fresh object is already gone here; left alone, the host would hold a dangling
  // pointer.
  host.links = &links;
}

// A count written back without the focus keeps its sign: the count less one
// must not pass the 32-bit range.
TEST_F(FieldLinksTest, ANegativeCountBeyond32BitsMovesStopByItsSamples) {
  links.setFunction(kGaussianRow, true);
  // Focus 0 stands for no field. With the focus on the count, its sign would be dropped and the
  // rate would follow.
  links.setFocus(0);
  links.changed(kFieldNumPts, "-3E9");
  Type(kFieldStart, "0");
  // trunc(-3e9) in 32 bits is -2147483648; one less, times the rate 0.01.
  EXPECT_NEAR(links.value(kFieldStop), -2147483649.0 * 0.01, 1e-5 * 2147483649.0 * 0.01);
}

// Rate, period and count write nothing at all without the focus. The frequency still refreshes
// FWHM and period, the values that depend on it alone, but leaves stop, cycles and start where
// they are.
TEST_F(FieldLinksTest, FieldsWrittenWithoutFocusFollowOnlyTheirOwnLinks) {
  links.setFocus(0);
  links.changed(kFieldRate, "0.5");
  links.changed(kFieldPeriod, "0.5");
  links.changed(kFieldNumPts, "7");
  EXPECT_TRUE(log.empty());
  links.changed(kFieldFreq, "2");  // as the note table pastes it
  EXPECT_EQ(log, (std::vector<std::string>{"393=0.166667", "389=0.5"}));
  EXPECT_EQ(links.wFreqField(), 0);
}

// The field being typed in is not overwritten by the update it sets off, so only the period is
// written.
TEST_F(FieldLinksTest, AFocusedFwhmIsNotRecomputed) {
  links.setFocus(kFieldFwhm);
  links.changed(kFieldFreq, "2");
  EXPECT_EQ(log, (std::vector<std::string>{"389=0.5"}));
}

// The exponential does not use the FWHM, and the second setFunction call passes false for a
// function that does. The log runs through both edits, so one loop covers both.
TEST_F(FieldLinksTest, DisabledOrInactiveFwhmIsLeftAlone) {
  links.setFunction(kExpRow, true);
  Type(kFieldStart, "0.5");
  links.setFunction(kSineRow, false);  // a column in mode "none"
  Type(kFieldStart, "0.25");
  // With position 0, rfind can match only at the very start, so the test looks at the field id and
  // not at the text behind it.
  for (const std::string& entry : log) EXPECT_NE(entry.rfind("393=", 0), 0u) << entry;
}

// The same name gives another frequency on each scale: A4 is about 440 on scale 0 and 435 on scale
// 1. A leading blank and small letters are accepted, and "1e3" is the number 1000 despite its
// letter. The field keeps the text as typed; only the value holds the frequency.
TEST_F(FieldLinksTest, NoteNamesFollowTheScale) {
  struct Case {
    int pitch;
    const char* text;
    float expected;
  };
  const Case cases[] = {{0, "A4", 440.0006f}, {1, "A4", 435.0004f}, {2, "C4", 256}, {0, " c#5", 554.36597f}, {0, "1e3", 1000}};
  for (const Case& c : cases) {
    links.setPitch(c.pitch);
    Type(kFieldFreq, c.text);
    EXPECT_FLOAT_EQ(links.value(kFieldFreq), c.expected) << c.text;
    EXPECT_EQ(links.text(kFieldFreq), c.text);
  }
  links.setPitch(0);
  Type(kFieldFStart, "A3");
  EXPECT_FLOAT_EQ(links.value(kFieldFStart), 220.0003f);
  // Typing with the focus records which frequency field was used; the unfocused edit in the
  // earlier test leaves this at 0.
  EXPECT_EQ(links.wFreqField(), kFieldFStart);
  EXPECT_TRUE(rec.boxes.empty());
}

// The message comes before the field is blanked, and the blank written back must not raise a
// second one. The value falls to 0.
TEST_F(FieldLinksTest, ANoteOffTheTableBlanksTheField) {
  Type(kFieldFreq, "C9");
  EXPECT_EQ(links.text(kFieldFreq), " ");
  EXPECT_EQ(links.value(kFieldFreq), 0);
  ASSERT_FALSE(rec.boxes.empty());
  EXPECT_EQ(rec.boxes[0].text, kNoteText);
  EXPECT_EQ(rec.boxes[0].owner, kDialog);
  EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(rec.boxes.size(), 1u);
  // Only the first two entries are fixed; what the links show after the blank is left open.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "NOTE");
  EXPECT_EQ(log[1], "390= ");
}

// Unlike a count, a frequency keeps its minus sign in the stored value.
TEST_F(FieldLinksTest, NegativeNumbersAreNotNotes) {
  Type(kFieldFreq, "-5");
  EXPECT_EQ(links.value(kFieldFreq), -5);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(FieldLinksTest, TheLockMessageIsAnInformationBoxOfTheDialog) {
  Lock({kFieldFreq});
  Type(kFieldPeriod, "0.25");
  ASSERT_EQ(rec.boxes.size(), 1u);
  EXPECT_EQ(rec.boxes[0].text, kLockText);
  EXPECT_EQ(rec.boxes[0].caption, "Quorda");
  EXPECT_EQ(rec.boxes[0].style, MB_ICONINFORMATION);
  EXPECT_EQ(rec.boxes[0].owner, kDialog);
  EXPECT_EQ(links.value(kFieldPeriod), 0.25f);  // the typed value stays
  // The locked frequency is not touched, so period 0.25 and frequency 1 stand side by side; the
  // typed period is not rolled back.
  EXPECT_EQ(links.value(kFieldFreq), 1);
}

// Neither message lets the edit go on as typed: each is a failed outcome
// of its own, told to the host and shown by it alone.
TEST_F(FieldLinksTest, EachMessageIsAFailureToldToTheHost) {
  // Provokes the two kinds of failure one after the other, so the outcomes can be compared by
  // index in the order they were told.
  Lock({kFieldFreq});
  Type(kFieldPeriod, "0.25");
  Type(kFieldFStart, "C9");
  ASSERT_EQ(host.told.size(), 2u);
  const std::vector<std::pair<const char*, unsigned>> expected{{kLockText, MB_ICONINFORMATION}, {kNoteText, MB_ICONEXCLAMATION}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FALSE(host.told[i].ok) << i;
    ASSERT_EQ(host.told[i].messages.size(), 1u) << i;
    EXPECT_EQ(host.told[i].messages[0].text, expected[i].first);
    EXPECT_EQ(host.told[i].messages[0].style, expected[i].second);
    EXPECT_FALSE(host.told[i].messages[0].ownerless);
  }
  // Two outcomes and two boxes: the links must not show a box of their own beside the host's.
  EXPECT_EQ(rec.boxes.size(), 2u);
}

// The square starts with "pos/neg" checked.
class SquareLinks : public FieldLinksTest {
 protected:
  // The base SetUp must come first, since it connects the host to the links. The checks follow the
  // function they belong to, and none of this may reach the log that the tests compare.
  void SetUp() override {
    FieldLinksTest::SetUp();
    links.setFunction(kSquareRow, true);
    links.setOptionChecks(false, true);
  }
};

// The frequency is written back first, and its update still sees pos/neg: half of period 1, so
// FWHM 0.5. Then the first option is pressed, the host switches the checks and raises the
// frequency again, and the FWHM becomes 25 % of 1 = 0.25.
TEST_F(SquareLinks, ADutyTurnsThePulseOnAndNarrowsTheFwhm) {
  Type(kFieldOption1, "25");
  EXPECT_EQ(log, (std::vector<std::string>{"390=1.000000", "393=0.5", "389=1", "press 356", "393=0.25", "389=1"}));
  EXPECT_TRUE(links.optionChecked(kOption1Button));
  EXPECT_FLOAT_EQ(links.value(kFieldFwhm), 0.25f);
}

// A duty not above zero reads as "0" and checks pos/neg on screen. A text
// that was not "0" is set to it first, which raises 394's own update, nested;
// that update already finds pos/neg checked and presses nothing.
TEST_F(SquareLinks, ADutyNotAboveZeroShowsPosNegAndTheHalfWidth) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"0", {"390=1.000000", "checks 01", "393=0.5", "389=1"}},
      {"-3", {"390=1.000000", "394=0", "390=1.000000", "checks 01", "393=0.5", "389=1", "393=0.5", "389=1"}},
  };
  for (const Case& c : cases) {
    // Restores the pulse before each case, because the previous case leaves pos/neg checked; its
    // entries are then cleared from the log.
    Type(kFieldOption1, "25");
    log.clear();
    Type(kFieldOption1, c.text);
    EXPECT_EQ(log, c.expected) << c.text;
    EXPECT_EQ(links.text(kFieldOption1), "0") << c.text;
    EXPECT_EQ(links.value(kFieldOption1), 0) << c.text;
    EXPECT_TRUE(links.optionChecked(kOption2Button)) << c.text;
    EXPECT_FALSE(links.optionChecked(kOption1Button)) << c.text;
    EXPECT_FLOAT_EQ(links.value(kFieldFwhm), 0.5f) << c.text;
  }
}

// The links run backwards here: frequency = duty / width = 0.25 / 0.5 = 0.5. Only the first entry
// is compared, so the updates that follow it are left open.
TEST_F(SquareLinks, AWidthWithADutyGivesTheFrequency) {
  Type(kFieldOption1, "25");
  log.clear();
  Type(kFieldFwhm, "0.5");  // a pulse of width 0.5 at duty 0.25: frequency 0.5
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "390=0.5");
  EXPECT_FLOAT_EQ(links.value(kFieldFreq), 0.5f);
}

TEST(ValidFields, FollowEachFunctionsUse) {
  // Lists only the fields a function does not use, by index from 0 and not by the dialog ids found
  // in the log.
  struct Case {
    int row;
    std::vector<int> unused;  // field indices
  };
  const Case cases[] = {
      {kSineRow, {10, 11, 13, 14}},        {kSawRow, {10, 11, 13, 14}},     {kSquareRow, {10, 11}},
      {kTriangleRow, {10, 11}},            {kGaussianRow, {5, 8, 9, 10, 11, 13, 14}},
      {kSincRow, {5, 10, 11, 13, 14}},     {kExpRow, {5, 9, 10, 11, 12, 14}},
      {kDoubleExpRow, {5, 9, 10, 11, 12}}, {kGlissandoRow, {2, 8, 9, 12, 13, 14}},
  };
  // Every index is tried for every listed row, so a field missing from the list must give exactly
  // 1. A new field or a changed use needs these lists updated.
  for (const Case& c : cases)
    for (int k = 0; k < kNumFields; ++k) {
      const bool unused = std::find(c.unused.begin(), c.unused.end(), k) != c.unused.end();
      EXPECT_EQ(validfields(c.row, k), unused ? 0 : 1) << "row " << c.row << ", field " << k;
    }
}

}  // namespace
