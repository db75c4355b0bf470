// Colours from the settings: names by prefix, RGB texts with clamping,
// wrong RGB texts stopping at their object, unknown names turning gray, and
// the pens, brushes and window background following the colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/colors.h"
#include "window/settings_window_fixture.h"
#include "window/settingscommands.h"

namespace {

// The order of the fields is the order in which the colours are applied and the index into the
// choices: 0 is the background, 4 the grid, 6 the line. Initialisers are positional, so a
// reordering would silently change each expected list. A COLORREF holds red in its lowest byte, so
// 0x0000FF is red.
struct Colours {
  COLORREF back, edit, insert, select, grid, funct, line;
};

// The insert colour is the one the tools call RGBPoint.
Colours ColoursOf(const DrawingTools& t) {
  return {static_cast<COLORREF>(t.RGBBckgrnd), static_cast<COLORREF>(t.RGBEdit), static_cast<COLORREF>(t.RGBPoint),
          static_cast<COLORREF>(t.RGBSelect), static_cast<COLORREF>(t.RGBGrid), static_cast<COLORREF>(t.RGBFunct),
          static_cast<COLORREF>(t.RGBLine)};
}

void ExpectColours(const DrawingTools& t, const Colours& c) {
  const Colours got = ColoursOf(t);
  EXPECT_EQ(got.back, c.back);
  EXPECT_EQ(got.edit, c.edit);
  EXPECT_EQ(got.insert, c.insert);
  EXPECT_EQ(got.select, c.select);
  EXPECT_EQ(got.grid, c.grid);
  EXPECT_EQ(got.funct, c.funct);
  EXPECT_EQ(got.line, c.line);
}

// The colours in force before any setting is applied, expected for objects that a failed run did
// not reach.
constexpr Colours kStartColours{0x000000, 0x0000FF, 0xFFFFFF, 0x00FF00, 0xFFFFFF, 0xFFFF00, 0xFFFFFF};

class ColorsTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    prog.tools.create();
  }
  // Goes through pointers to members, which works because the seven setters share one signature.
  void setAll(const char* text) {
    for (auto set : {&Inis::setbackcolor, &Inis::seteditcolor, &Inis::setinsertcolor, &Inis::setselcolor,
                     &Inis::setgridcolor, &Inis::setfunctcolor, &Inis::setlinecolor})
      (prog.ini.*set)(text);
  }
  ColorChoices choices;
};

struct TextCase {
  std::string text;  // as the upper-cased settings text gives it
  COLORREF colour;
  std::string settingText;
  int code;
};

TEST_F(ColorsTest, EachSettingTextGivesItsColour) {
  // A name matches by its beginning, after leading blanks, and is stored in its plain form:
  // REDWOOD becomes RED. Numbers are clamped to 0 to 255, so 300 -5 20 gives red 255, green 0 and
  // blue 20, or 0x1400FF, while the text keeps the numbers as typed. An unknown or empty text is
  // no failure: it is replaced by the gray text with code 0, and the call still returns 1.
  const std::vector<TextCase> cases = {
      {"BLACK", 0x000000, "BLACK", kBlackCode},
      {"BLACKISH", 0x000000, "BLACK", kBlackCode},
      {"REDWOOD", 0x0000FF, "RED", kRedCode},
      {"  GREEN", 0x00FF00, "GREEN", kGreenCode},
      {"BLUE", 0xFF0000, "BLUE", kBlueCode},
      {"YELLOW", 0x00FFFF, "YELLOW", kYellowCode},
      {"CYAN", 0xFFFF00, "CYAN", kCyanCode},
      {"MAGENTA", 0xFF00FF, "MAGENTA", kMagentaCode},
      {"WHITE", 0xFFFFFF, "WHITE", kWhiteCode},
      {"255 128 0 ORANGE", 0x0080FF, "255 128 0 ORANGE", kRGBCode},
      {"300 -5 20 SKY", 0x1400FF, "300 -5 20 SKY", kRGBCode},
      {"1\t2\t3", 0x030201, "1\t2\t3", kRGBCode},
      {"TEAL", 0x808080, "128 128 128  Gray", 0},
      {"", 0x808080, "128 128 128  Gray", 0},
  };
  for (const TextCase& t : cases) {
    prog.ini.setlinecolor(t.text);
    ASSERT_EQ(SetColors(prog, choices), 1) << t.text;
    EXPECT_EQ(static_cast<COLORREF>(prog.tools.RGBLine), t.colour) << t.text;
    EXPECT_EQ(prog.ini.getClinecolor(), t.settingText) << t.text;
    // Index 6 is the line, the one object whose setting changes from round to round.
    EXPECT_EQ(choices.selection[6], t.code) << t.text;
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ColorsTest, RGBTextsAreKeptWithoutTheirCode) {
  prog.ini.setgridcolor("10 20 30 DUSK");
  ASSERT_EQ(SetColors(prog, choices), 1);
  EXPECT_EQ(choices.colortext[4], "10 20 30 DUSK");
  // The full setting carries the code 198 in front of the text, while the choice and the getC
  // functions give the text alone.
  EXPECT_EQ(prog.ini.getgridcolor(), "198 10 20 30 DUSK");
}

TEST_F(ColorsTest, EveryObjectHasItsOwnColourAndTheToolsFollow) {
  prog.ini.setbackcolor("1 2 3 A");
  prog.ini.seteditcolor("YELLOW");
  prog.ini.setinsertcolor("BLUE");
  prog.ini.setselcolor("MAGENTA");
  prog.ini.setgridcolor("RED");
  prog.ini.setfunctcolor("GREEN");
  prog.ini.setlinecolor("4 5 6 B");
  // Set before the call because the pens are made anew there; the line pen comes out 3 wide and
  // the grid pen stays at 1.
  prog.tools.wLineSize = 178;
  ASSERT_EQ(SetColors(prog, choices), 1);
  ExpectColours(prog.tools, {0x030201, 0x00FFFF, 0xFF0000, 0xFF00FF, 0x0000FF, 0x00FF00, 0x060504});
  const DrawingTools& t = prog.tools;
  EXPECT_EQ(t.hPen->color, 0x060504u);
  EXPECT_EQ(t.hPen->width, 3);
  EXPECT_EQ(t.hSelPen->color, 0xFF00FFu);
  EXPECT_EQ(t.hFunctPen->color, 0x00FF00u);
  EXPECT_EQ(t.hBckgrndPen->color, 0x030201u);
  EXPECT_EQ(t.hNullPen->style, PenStyle::Null);
  EXPECT_EQ(t.hGridPen->color, 0x0000FFu);
  EXPECT_EQ(t.hGridPen->width, 1);
  EXPECT_EQ(t.hBrush->color, 0x030201u);
  EXPECT_EQ(t.hEditBrush->color, 0x00FFFFu);
  EXPECT_EQ(t.hSelBrush->color, 0xFF00FFu);
  EXPECT_EQ(t.hInsrtBrush->color, 0xFF0000u);
  EXPECT_EQ(rec.window(prog.hwnd)->background, 0x030201u);
}

// Objects are handled in the order of the Colours fields. The first four turn blue, the grid fails
// for want of a third number, and the function and line colours keep their start values although
// their settings say BLUE. The faulty text is left as it was.
TEST_F(ColorsTest, AnRGBTextWithTwoNumbersStopsAtItsObject) {
  setAll("BLUE");
  prog.ini.setgridcolor("12 34 NOPE");
  EXPECT_EQ(SetColors(prog, choices), 0);
  ExpectColours(prog.tools, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, kStartColours.grid, kStartColours.funct,
                             kStartColours.line});
  ASSERT_EQ(rec.boxes.size(), 1u);
  EXPECT_EQ(rec.boxes[0].text,
            "Incorrect RGB color specified:\n\tRGB Color formats are of the form:  R  G  B\n"
            "\twhere R, G, and B are integers between 0 and 255.");
  EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(prog.ini.getCgridcolor(), "12 34 NOPE");
  EXPECT_EQ(prog.ini.getClinecolor(), "BLUE");
  EXPECT_EQ(prog.tools.hSelBrush->color, 0xFF0000u) << "the tools follow the colours that were set";
}

TEST_F(ColorsTest, StartUpStepAppliesTheColoursOrSaysWhyNot) {
  setAll("CYAN");
  // Cleared by hand, so that finding it set afterwards proves the call asked for a repaint.
  rec.windows[prog.hwnd].invalid = false;
  applySettingsColors(prog);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_TRUE(rec.window(prog.hwnd)->invalid);
  EXPECT_EQ(prog.colors.OK.selection[3], kCyanCode);
  prog.ini.setbackcolor("7 ONLY");
  applySettingsColors(prog);
  // One failure gives two messages: first the one about the RGB format from SetColors, then the
  // start-up step's own, which has no owner window.
  ASSERT_EQ(rec.boxes.size(), 2u);
  EXPECT_EQ(rec.boxes[1].text, "Error modifying colors using info in INI file");
  EXPECT_EQ(rec.boxes[1].owner, 0);
  EXPECT_EQ(rec.boxes[1].style, MB_ICONEXCLAMATION);
}

// Here the codes in the choices decide and the settings are rewritten from them, the reverse of
// the tests above. The RGB code takes its numbers from the text at the same index, so 0 0 128
// gives 0x800000, and code 0 gives gray. A named colour is stored as its bare code, 193 for green.
TEST_F(ColorsTest, CodesChosenInTheDialogSetTheirColours) {
  choices.selection = {kGreenCode, kWhiteCode, kRGBCode, kBlackCode, 0, kMagentaCode, kRedCode};
  choices.colortext[2] = "0 0 128 NAVY";
  ASSERT_EQ(SetColors(prog, choices, -1, 0), 1);
  ExpectColours(prog.tools, {0x00FF00, 0xFFFFFF, 0x800000, 0x000000, 0x808080, 0xFF00FF, 0x0000FF});
  EXPECT_EQ(prog.ini.getCinsertcolor(), "0 0 128 NAVY");
  EXPECT_EQ(prog.ini.getCgridcolor(), "128 128 128  Gray");
  EXPECT_EQ(prog.ini.getbackcolor(), "193");
}

}  // namespace
