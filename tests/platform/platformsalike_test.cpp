// The recording platform stands in for the real one in every unit test, so
// the two must tell a dialog's procedure the same things: the same notices,
// in the same order, nested in the same calls.
#include <algorithm>
#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/qtplatform.h"
#include "resources/colorbox.h"
#include "resources/functbox.h"
#include "resources/resampbox.h"
#include "tests/platform/dialogscript.h"

namespace {

using HandsMaker = std::unique_ptr<Hands> (*)();

// The maker is called anew for each run, so that no dialog or text is carried from one script to
// the next.
struct PlatformCase {
  const char* name;
  HandsMaker make;
};
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class EachPlatform : public ::testing::TestWithParam<PlatformCase> {};

// The Resample Points template: a label, three edits and Help; Edit Colors: an editable combo box.
constexpr int kLabel = kResampNumPointsLine, kPoints = kResampNewNumPoints, kRate = kResampSamplesPerUnit,
              kStep = kResampUnitsPerSample, kHelp = kResampHelp, kCombo = kRGBField;

// The script acts on the open dialog, and the log holds the notices its procedure heard, any lines
// the script adds, and the result at the end. The links name two fields, where a change of the
// first is written on to the second; without them no field is linked.
struct NoticeCase {
  const char* what;
  const char* templateName;
  DialogScript script;
  DialogLog expected;  // the dialog is left open: it ends cancelled (2) without a notice
  DialogLinks links = {};
};

// This is a write by the program, in contrast to Hands::type, which enters keys as a user does.
void Set(Hands& h, HWND d, int id, const std::string& text) { h.platform().setDlgItemText(d, id, text); }

const std::vector<NoticeCase>& NoticeCases() {
  static const std::vector<NoticeCase> cases = {
      {"a text set by the program",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) { Set(h, d, kStep, "0.5"); },
       {"notice 228 update '0.5'", "notice 228 change '0.5'", "result 2"}},
      {"an unchanged text set by the program: the template's empty text, then the same text twice",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) {
         // The field is empty already, yet the write must still raise update and then change. A
         // platform that compares the old and new text and stays silent would fail here, and again
         // at the second "4".
         Set(h, d, kStep, "");
         Set(h, d, kPoints, "4");
         Set(h, d, kPoints, "4");
       },
       {"notice 228 update ''", "notice 228 change ''", "notice 225 update '4'", "notice 225 change '4'", "notice 225 update '4'",
        "notice 225 change '4'", "result 2"}},
      {"keys typed into an edit, each on its own",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) { h.type(d, kStep, "25"); },
       {"notice 228 update '2'", "notice 228 change '2'", "notice 228 update '25'", "notice 228 change '25'", "result 2"}},
      {"keys typed into a gray edit",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) {
         // A disabled edit takes no keys, so neither of the two characters may raise a notice.
         h.platform().enableDlgItem(d, kStep, false);
         h.type(d, kStep, "25");
       },
       {"result 2"}},
      {"a label's text",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) { Set(h, d, kLabel, "Number of Points: 3"); },
       {"result 2"}},
      {"a button pressed",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) { h.platform().clickDlgItem(d, kHelp); },
       {"notice 14 clicked 'Help'", "result 2"}},
      {"linked fields: the link's write is heard inside the write that caused it",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog& log) {
         // The two marks show the nesting. The notices of both fields must fall between "set" and
         // "done", so they are raised during the call and not queued for later. The link writes
         // the text with a "!" added, so "3" in field 228 becomes "3!" in field 227.
         log.push_back("set");
         Set(h, d, kStep, "3");
         log.push_back("done");
       },
       {"set", "notice 228 update '3'", "notice 228 change '3'", "notice 227 update '3!'", "notice 227 change '3!'", "done", "result 2"},
       {kStep, kRate}},
      {"a dialog already ended",
       "ResampBox",
       [](Hands& h, HWND d, DialogLog&) {
         // Once the dialog has ended, the write and the click that follow must stay silent, and
         // the result stays 5.
         h.platform().endDialog(d, 5);
         Set(h, d, kStep, "1");
         h.platform().clickDlgItem(d, kHelp);
       },
       {"result 5"}},
      {"a combo box's text set by the program, and typed into",
       "ColorBox",
       [](Hands& h, HWND d, DialogLog&) {
         Set(h, d, kCombo, "1 2 3");
         // The typed key goes after the text already there, so "1 2 3" becomes "1 2 3x" and raises
         // a fresh pair of notices.
         h.type(d, kCombo, "x");
       },
       {"notice 190 update '1 2 3'", "notice 190 change '1 2 3'", "notice 190 update '1 2 3x'", "notice 190 change '1 2 3x'", "result 2"}},
      {"a combo box's entry selected by the program, then picked by the user",
       "ColorBox",
       [](Hands& h, HWND d, DialogLog&) {
         Platform& p = h.platform();
         p.listAddString(d, kCombo, "a");
         p.listAddString(d, kCombo, "b");
         // Selecting entry 0 from the program raises no notice. Only the user's pick of entry 1 is
         // heard, as one selchange without an update or a change.
         p.listSetCurSel(d, kCombo, 0);
         h.choose(d, kCombo, 1);
       },
       {"notice 190 selchange 'b'", "result 2"}},
  };
  return cases;
}

TEST_P(EachPlatform, RaisesTheNoticesOfEachStep) {
  for (const NoticeCase& c : NoticeCases()) {
    // Fresh hands for each case keep one case's dialog from touching the next.
    const std::unique_ptr<Hands> hands = GetParam().make();
    EXPECT_EQ(RunDialogScript(*hands, c.templateName, c.script, c.links), c.expected) << c.what;
  }
}

// The Function Generator template: the first two function buttons (301 and
// 302), the peak and amplitude fields (383 and 384).
TEST_P(EachPlatform, KeepsAPushedLookAndTellsTheFocusedControl) {
  const std::unique_ptr<Hands> hands = GetParam().make();
  Platform& p = hands->platform();
  const DialogLog log = RunDialogScript(*hands, "FunctBox", [&](Hands&, HWND d, DialogLog& out) {
    // Each line of the look has three digits: the first button pushed, the second button pushed,
    // the first button checked. "pushed 100" thus says that only the first button looks pushed and
    // that this look does not count as a check.
    auto look = [&](const char* when) {
      out.push_back(std::string(when) + " " + std::to_string(p.isDlgButtonPushed(d, kFirstFunctionButton)) +
                    std::to_string(p.isDlgButtonPushed(d, kFirstFunctionButton + 1)) +
                    std::to_string(p.isDlgButtonChecked(d, kFirstFunctionButton)));
    };
    look("at first");
    // Setting the look raises no notice, so the log goes straight from "at first" to "pushed".
    p.setDlgButtonPushed(d, kFirstFunctionButton, true);
    look("pushed");
    // A click is heard as a notice but must leave the look as it was: 100 after this one, and 000
    // after the click that follows the release.
    p.clickDlgItem(d, kFirstFunctionButton);
    look("clicked");
    p.setDlgButtonPushed(d, kFirstFunctionButton, false);
    p.clickDlgItem(d, kFirstFunctionButton);
    look("released and clicked");
    // The focus is the keyboard's: a box that a user types into is the active window.
    if (auto* qt = dynamic_cast<QtPlatform*>(&p)) {
      // The recording platform fails the cast and skips this wait, as it has no real window. The
      // ASSERT leaves only the script, which is possible because the lambda returns nothing.
      ASSERT_TRUE(QTest::qWaitForWindowActive(qt->topLevel(d)));
    }
    p.setDlgItemFocus(d, kFieldPeak);
    out.push_back("focus " + std::to_string(p.getDlgItemFocus(d)));
    // Focus is moved a second time so that a platform answering with a fixed control would be
    // caught.
    p.setDlgItemFocus(d, kFieldAmplitude);
    out.push_back("focus " + std::to_string(p.getDlgItemFocus(d)));
  });
  // The focus changes add no notices, and the dialog, left open by the script, ends with result 2.
  EXPECT_EQ(log, (DialogLog{"at first 000", "pushed 100", "notice 301 clicked ' '", "clicked 100", "notice 301 clicked ' '",
                            "released and clicked 000", "focus 383", "focus 384", "result 2"}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, EachPlatform,
                         ::testing::Values(PlatformCase{"Recording", RecordingHands}, PlatformCase{"Qt", QtHands}),
                         [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

// The table above fixes what each step must say, while this test compares the two platforms
// directly over one script. A step added to that script is therefore compared without writing down
// its notices.
TEST(PlatformsAlike, OneScriptThroughBothGivesTheProcedureTheSameNotices) {
  const DialogLog recorded = RunComparedScript(*RecordingHands());
  const DialogLog real = RunComparedScript(*QtHands());
  // The whole logs are compared, so a notice that is missing, extra or out of order on one side
  // fails the test.
  EXPECT_EQ(real, recorded);
  // Both dialogs ran to their end, by OK and by Cancel.
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "result 1"), 1);
  // Two logs that were both empty or cut short alike would be equal, so the counts make sure that
  // each ending was reached exactly once.
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "result 2"), 1);
}

}  // namespace
