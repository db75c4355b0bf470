// The settings object: the three setting classes, the constructor's values,
// every setter's accepted and refused values, and colour codes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "settings/inis.h"

namespace {

// Each class pairs a number or code, read with V(), with a text, read with C(). A fresh CC has two
// empty strings, while a fresh BC already reads as FALSE because its text follows its number.
TEST(SettingClasses, StartEmptyAndKeepTheirTexts) {
  IC ic;
  EXPECT_EQ(ic.V(), 0);
  EXPECT_EQ(ic.C(), "NULL");
  BC bc;
  EXPECT_EQ(bc.V(), 0);
  EXPECT_EQ(bc.C(), "FALSE");
  CC cc;
  EXPECT_EQ(cc.V(), "");
  EXPECT_EQ(cc.C(), "");
  // A hundred characters is past kSettingTextLimit, so the setter has to shorten the text; it does
  // not refuse it.
  cc.C(std::string(100, 'x'));
  EXPECT_EQ(cc.C(), std::string(kSettingTextLimit, 'x')) << "texts are cut to what the setting holds";
}

struct SwitchCase {
  std::string text;
  // The number the text should give, or -1 for a text that is ignored and leaves the switch as it
  // was.
  int v;
  std::string c;
};

// Only the start of the text is compared, so "Trueish" and "FALSE!" count, while "TRU" is too
// short to match and "yes" is no known word.
TEST(SettingClasses, SwitchTextsCountByTheirFirstWordInAnyCase) {
  const std::vector<SwitchCase> cases = {
      {"TRUE", 1, "TRUE"},  {"true", 1, "TRUE"},  {"Trueish", 1, "TRUE"}, {"false", 0, "FALSE"},
      {"FALSE!", 0, "FALSE"}, {"yes", -1, ""},     {"TRU", -1, ""},        {"", -1, ""},
  };
  for (const SwitchCase& t : cases) {
    // Every text is tried from both states. One start alone could not tell an ignored text from
    // one that happens to set the state already there.
    for (int start : {0, 1}) {
      BC bc;
      bc.V(start);
      bc.C(t.text);
      const int expected = t.v < 0 ? start : t.v;
      EXPECT_EQ(bc.V(), expected) << '"' << t.text << "\" from " << start;
      EXPECT_EQ(bc.C(), expected ? "TRUE" : "FALSE") << '"' << t.text << "\" from " << start;
    }
  }
  BC bc;
  // Any number other than 0 turns the switch on and is stored as 1, so 7 reads back as 1 with the
  // text TRUE.
  bc.V(7);
  EXPECT_EQ(bc.V(), 1);
  EXPECT_EQ(bc.C(), "TRUE");
}

// The numbers are menu command ids, and each has a text beside it. The degrees text starts as
// lower-case "true", whereas setdeg() writes "TRUE"; the setter table below relies on that
// difference to tell an untouched object from an accepted call.
TEST(InisTest, ConstructorGivesTheBuiltInChoices) {
  const Inis ini;
  EXPECT_EQ(ini.getdeg(), IDM_DEGREES);
  EXPECT_EQ(ini.getCdeg(), "true");
  EXPECT_EQ(ini.getpoint(), IDM_POINTSIZE3);
  EXPECT_EQ(ini.getCpoint(), "3");
  EXPECT_EQ(ini.getline(), IDM_LINEWIDTH1);
  EXPECT_EQ(ini.getCline(), "1");
  EXPECT_EQ(ini.getmode(), IDM_INSERTMODE);
  EXPECT_EQ(ini.getCmode(), "insert");
  EXPECT_EQ(ini.getplot(), IDM_RECTPLOT);
  EXPECT_EQ(ini.getCplot(), "rectangular");
  EXPECT_EQ(ini.getdata(), IDM_RECTDATA);
  EXPECT_EQ(ini.getCdata(), "rectangular");
  for (int v : {ini.getzoombox(), ini.getposbox(), ini.getsort(), ini.getfunctgen()}) EXPECT_EQ(v, 0);
  EXPECT_EQ(ini.getCzoombox(), "FALSE");
  // The sound device and the colours have no built-in choice here and stay empty until a setter
  // fills them.
  EXPECT_EQ(ini.getsound(), "");
  EXPECT_EQ(ini.getbackcolor(), "");
  EXPECT_EQ(ini.getClinecolor(), "");
}

// One setter call and the value and text it should leave; an empty text
// means the call is refused and the constructor's choice stays.
struct SetterCase {
  const char* what;
  // Makes the one call under test. The rows pass captureless lambdas, which lets one table cover
  // both the number and the text overloads.
  std::function<void(Inis&)> set;
  // This and the next field read back the number and the text of the same setting, so a setter
  // that updates only one of them fails its row.
  std::function<int(const Inis&)> v;
  std::function<std::string(const Inis&)> c;
  // A refused row spells out the constructor's values here and in the text: "point 4 refused"
  // expects IDM_POINTSIZE3 and "3".
  int expectedV;
  std::string expectedC;
};

// Builds the table for the test below. The point and line setters take either the plain size or
// its menu id, as a number or as text, so "7" and "173" both work. Ids of a neighbouring setting
// are refused, which pins both ends of each id range.
std::vector<SetterCase> SetterCases() {
  auto point = [](const Inis& i) { return i.getpoint(); };
  auto pointC = [](const Inis& i) { return i.getCpoint(); };
  auto line = [](const Inis& i) { return i.getline(); };
  auto lineC = [](const Inis& i) { return i.getCline(); };
  auto mode = [](const Inis& i) { return i.getmode(); };
  auto modeC = [](const Inis& i) { return i.getCmode(); };
  auto plot = [](const Inis& i) { return i.getplot(); };
  auto plotC = [](const Inis& i) { return i.getCplot(); };
  auto data = [](const Inis& i) { return i.getdata(); };
  auto dataC = [](const Inis& i) { return i.getCdata(); };
  auto deg = [](const Inis& i) { return i.getdeg(); };
  auto degC = [](const Inis& i) { return i.getCdeg(); };
  // Mode, plot, data and degree texts are searched for upper-case words anywhere in them. When two
  // words occur, the order of the tests decides and not their place in the text: "LINE EDIT" gives
  // line although EDIT comes last, and "EDIT, INSERT" gives edit.
  return {
      {"point 1", [](Inis& i) { i.setpoint(1); }, point, pointC, IDM_POINTSIZE1, "1"},
      {"point 174", [](Inis& i) { i.setpoint(IDM_POINTSIZE5); }, point, pointC, IDM_POINTSIZE5, "5"},
      {"point 7 text", [](Inis& i) { i.setpoint("7"); }, point, pointC, IDM_POINTSIZE7, "7"},
      {"point 173 text", [](Inis& i) { i.setpoint("173"); }, point, pointC, IDM_POINTSIZE3, "3"},
      {"point 4 refused", [](Inis& i) { i.setpoint("4"); }, point, pointC, IDM_POINTSIZE3, "3"},
      {"point 176 refused", [](Inis& i) { i.setpoint(IDM_LINEWIDTH1); }, point, pointC, IDM_POINTSIZE3, "3"},
      {"point with blanks and tail", [](Inis& i) { i.setpoint("  5 pixels"); }, point, pointC, IDM_POINTSIZE5, "5"},
      {"point empty", [](Inis& i) { i.setpoint(""); }, point, pointC, IDM_POINTSIZE3, "3"},
      {"line 4", [](Inis& i) { i.setline(4); }, line, lineC, IDM_LINEWIDTH4, "4"},
      {"line 177", [](Inis& i) { i.setline(IDM_LINEWIDTH2); }, line, lineC, IDM_LINEWIDTH2, "2"},
      {"line 3 text", [](Inis& i) { i.setline("3"); }, line, lineC, IDM_LINEWIDTH3, "3"},
      {"line 5 refused", [](Inis& i) { i.setline("5"); }, line, lineC, IDM_LINEWIDTH1, "1"},
      {"line 172 refused", [](Inis& i) { i.setline(IDM_POINTSIZE1); }, line, lineC, IDM_LINEWIDTH1, "1"},
      {"mode 25", [](Inis& i) { i.setmode(IDM_EDITMODE); }, mode, modeC, IDM_EDITMODE, "edit"},
      {"mode 27 refused", [](Inis& i) { i.setmode(IDM_REDO); }, mode, modeC, IDM_INSERTMODE, "insert"},
      {"mode LINE", [](Inis& i) { i.setmode("LINE"); }, mode, modeC, IDM_LINEMODE, "line"},
      {"mode both words: the later test wins", [](Inis& i) { i.setmode("LINE EDIT"); }, mode, modeC, IDM_LINEMODE, "line"},
      {"mode EDIT INSERT", [](Inis& i) { i.setmode("EDIT, INSERT"); }, mode, modeC, IDM_EDITMODE, "edit"},
      {"mode is case-sensitive", [](Inis& i) { i.setmode("line"); }, mode, modeC, IDM_INSERTMODE, "insert"},
      {"mode word inside a text", [](Inis& i) { i.setmode("XXEDITXX"); }, mode, modeC, IDM_EDITMODE, "edit"},
      {"plot 55", [](Inis& i) { i.setplot(IDM_POLARPLOT); }, plot, plotC, IDM_POLARPLOT, "polar"},
      {"plot 56 refused", [](Inis& i) { i.setplot(IDM_RECTDATA); }, plot, plotC, IDM_RECTPLOT, "rectangular"},
      {"plot both words", [](Inis& i) { i.setplot("POLAR RECTANGULAR"); }, plot, plotC, IDM_POLARPLOT, "polar"},
      {"data 57", [](Inis& i) { i.setdata(IDM_POLARDATA); }, data, dataC, IDM_POLARDATA, "polar"},
      {"data POLAR", [](Inis& i) { i.setdata("POLAR"); }, data, dataC, IDM_POLARDATA, "polar"},
      {"data 54 refused", [](Inis& i) { i.setdata(IDM_RECTPLOT); }, data, dataC, IDM_RECTDATA, "rectangular"},
      {"deg 46", [](Inis& i) { i.setdeg(IDM_RADIANS); }, deg, degC, IDM_RADIANS, "FALSE"},
      {"deg 44", [](Inis& i) { i.setdeg(IDM_DEGREES); }, deg, degC, IDM_DEGREES, "TRUE"},
      {"deg FALSE", [](Inis& i) { i.setdeg("FALSE"); }, deg, degC, IDM_RADIANS, "FALSE"},
      {"deg TRUE wins over FALSE", [](Inis& i) { i.setdeg("FALSE OR TRUE"); }, deg, degC, IDM_DEGREES, "TRUE"},
      {"deg neither word", [](Inis& i) { i.setdeg("MAYBE"); }, deg, degC, IDM_DEGREES, "true"},
      {"deg empty", [](Inis& i) { i.setdeg(""); }, deg, degC, IDM_DEGREES, "true"},
  };
}

TEST(InisTest, SettersAcceptTheirChoicesAndIgnoreTheRest) {
  for (const SetterCase& t : SetterCases()) {
    // A new object for each row keeps rows independent; with a shared one, a refused call would
    // show the previous row's choice instead of the constructor's.
    Inis ini;
    t.set(ini);
    EXPECT_EQ(t.v(ini), t.expectedV) << t.what;
    EXPECT_EQ(t.c(ini), t.expectedC) << t.what;
  }
}

TEST(InisTest, SwitchSettersTakeNumbersAndTexts) {
  Inis ini;
  ini.setzoombox(1);
  ini.setposbox("TRUE");
  // YES is neither switch word, so autosort keeps its starting 0.
  ini.setsort("YES");
  ini.setfunctgen(1);
  // Follows a numeric 1 on the same switch, so the 0 read below can only come from the text.
  ini.setfunctgen("false");
  EXPECT_EQ(ini.getzoombox(), 1);
  EXPECT_EQ(ini.getCzoombox(), "TRUE");
  EXPECT_EQ(ini.getposbox(), 1);
  EXPECT_EQ(ini.getsort(), 0);
  EXPECT_EQ(ini.getfunctgen(), 0);
  EXPECT_EQ(ini.getCfunctgen(), "FALSE");
}

TEST(InisTest, SoundDeviceIsTrimmedAndBlankNamesAreIgnored) {
  Inis ini;
  ini.setsound("  Sound Blaster 16 \t");
  EXPECT_EQ(ini.getsound(), "Sound Blaster 16");
  EXPECT_EQ(ini.getCsound(), "Sound Blaster 16");
  // Blank and empty names come after a good one, which shows that they leave the earlier name
  // standing and do not clear it.
  ini.setsound("   ");
  ini.setsound("");
  EXPECT_EQ(ini.getsound(), "Sound Blaster 16");
  // A long name is cut to 79 characters and loses the blanks the cut leaves at its end.
  ini.setsound(" " + std::string(78, 'x') + "  y");
  // Without its leading blank the name has 81 characters: 78 x, two blanks and y. Cut to 79 it
  // still ends in one blank, so a trim has to follow the cut to leave 78.
  EXPECT_EQ(ini.getsound(), std::string(78, 'x'));
  EXPECT_EQ(ini.getCsound(), std::string(78, 'x'));
}

// A text and the code expected for it; an empty code means that no colour was recognised.
struct ColourCodeCase {
  std::string text;
  std::string code;
};

// A colour name must begin the text after any blanks, in upper case, and may run on, so "REDWOOD"
// counts as RED. A text that starts with a number gets "198 " put before it unchanged: the two
// leading blanks of "  1 2 3" survive, which makes three blanks in the code.
TEST(InisTest, BuildcolorNamesColoursByPrefixAndKeepsRGBTexts) {
  const std::vector<ColourCodeCase> cases = {
      {"BLACK", "191"},        {"BLACKISH", "191"}, {"REDWOOD", "192"},   {"GREEN", "193"},
      {"BLUE", "194"},         {"YELLOW", "195"},   {"CYAN", "196"},      {"MAGENTA", "197"},
      {"WHITE", "199"},        {"   WHITE", "199"}, {"red", ""},          {"TEAL", ""},
      {"", ""},                {"   ", ""},         {"MAGENT", ""},       {"RE", ""},
      {"255 128 0 ORANGE", "198 255 128 0 ORANGE"}, {"  1 2 3", "198   1 2 3"},
      {"9", "198 9"},
  };
  for (const ColourCodeCase& t : cases) EXPECT_EQ(Inis::buildcolor(t.text), t.code) << '"' << t.text << '"';
}

TEST(InisTest, ColourSettersKeepTheTextAndItsCode) {
  Inis ini;
  // The C getter returns the text as given, and the plain getter returns what buildcolor() made of
  // it.
  ini.setgridcolor("255 128 0 ORANGE");
  EXPECT_EQ(ini.getCgridcolor(), "255 128 0 ORANGE");
  EXPECT_EQ(ini.getgridcolor(), "198 255 128 0 ORANGE");
  ini.setselcolor("CYAN");
  EXPECT_EQ(ini.getselcolor(), "196");
  // The 79 digits fit as a text, but the "198 " in front makes a code of 83 characters, which is
  // cut back to the limit.
  ini.setbackcolor(std::string(79, '1'));
  EXPECT_EQ(ini.getbackcolor().size(), kSettingTextLimit) << "the code of a long text is cut as well";
}

}  // namespace
