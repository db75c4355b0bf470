// The Save File As chooser's kind and column buttons: what they show for a
// graph, how clicks move them, the DataType their OK gives, and the files
// written with it.
#include "window/filechoosers.h"
#include "resources/filedialogs.h"
#include "tests/support/program_fixture.h"
#include "tests/support/save_kinds.h"

namespace {

// Zero stands for "none checked", and the loop below starts from -1 in both members, a value
// ShownIn cannot return. A chooser whose script did not run therefore fails the comparison instead
// of passing as "nothing checked".
struct Shown {
  int kind;  // the kind button checked, 0 for none
  int cols;  // the column button checked, 0 for none
  bool operator==(const Shown&) const = default;
};

// Lets a failed comparison print the two numbers instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Shown& s) { return out << "kind " << s.kind << ", columns " << s.cols; }

// Walks the two groups by their ids, so it needs the ids of each group to be consecutive, with the
// first and last button at the ends used here. If two buttons of one group were checked, the one
// with the higher id would be reported.
Shown ShownIn(HWND extras) {
  Shown s{0, 0};
  for (int id = kSaveTimeStore; id <= kSaveSpace; ++id)
    if (os().isDlgButtonChecked(extras, id)) s.kind = id;
  for (int id = kSaveOneColumn; id <= kSaveThreeColumns; ++id)
    if (os().isDlgButtonChecked(extras, id)) s.cols = id;
  return s;
}

struct ButtonCase {
  const char* name;
  DataType start;
  std::vector<int> clicks;
  Shown shown;           // after the clicks
  int kind;              // the DataType that OK gives
  const char* format;
};

const DataType kXYBlank = DefaultDataType();
const DataType kYOnly(1, 0, 1, "%E\r\n");
const DataType kXYZComma(3, 0, 1, "%E,%E,%E\r\n");
// The kinds 4 to 6 have a delta of 0.5 where the text kinds above have 1. A case that starts from
// one of them and changes to text shows whether the delta was kept or set anew.
const DataType kTimeStore(4, 0, 0.5f, "%16.8E\r\n");
const DataType kFreqStore(5, 0, 0.5f, "%16.8E %16.8E\r\n");
const DataType kWav(6, 0, 0.5f, "");

class SaveButtonsTest : public OpenFlowTest {};

TEST_F(SaveButtonsTest, ClicksFollowTheKindAndColumnRules) {
  // One column and a text kind exclude each other, because a single column has no delimiter:
  // clicking one column clears the kind, and a text kind is then ignored. WAV clears the columns,
  // and a text kind clicked after it brings back two, even if one column was checked before. One
  // column clicked under WAV leaves nothing checked, which gives kind 0 and an empty format.
  const std::vector<ButtonCase> cases = {
      {"two blank columns as they are", kXYBlank, {}, {kSaveSpace, kSaveTwoColumns}, 2, "%E %E\r\n"},
      {"one column shows no kind", kYOnly, {}, {0, kSaveOneColumn}, 1, "%E\r\n"},
      {"three comma columns as they are", kXYZComma, {}, {kSaveComma, kSaveThreeColumns}, 3, "%E,%E,%E\r\n"},
      {"time store", kTimeStore, {}, {kSaveTimeStore, 0}, 4, "%16.8E\r\n"},
      {"frequency store", kFreqStore, {}, {kSaveFreqStore, 0}, 5, "%16.8E %16.8E\r\n"},
      {"WAV", kWav, {}, {kSaveWav, 0}, 6, ""},
      {"WAV after 2 columns", kXYBlank, {kSaveTwoColumns, kSaveWav}, {kSaveWav, 0}, 6, ""},
      {"comma kind keeps the columns", kXYBlank, {kSaveComma}, {kSaveComma, kSaveTwoColumns}, 2, "%E,%E\r\n"},
      {"1 column clears the kind", kXYBlank, {kSaveOneColumn}, {0, kSaveOneColumn}, 1, "%E\r\n"},
      {"a text kind after 1 column is ignored", kXYBlank, {kSaveOneColumn, kSaveTab}, {0, kSaveOneColumn}, 1, "%E\r\n"},
      {"a text kind after WAV brings the columns back", kXYBlank, {kSaveWav, kSaveTab}, {kSaveTab, kSaveTwoColumns}, 2, "%E\t%E\r\n"},
      {"1 column, WAV, then text gives two columns", kXYBlank, {kSaveOneColumn, kSaveWav, kSaveComma}, {kSaveComma, kSaveTwoColumns}, 2, "%E,%E\r\n"},
      {"a column count under WAV only rechecks WAV", kXYBlank, {kSaveWav, kSaveThreeColumns}, {kSaveWav, 0}, 6, ""},
      {"1 column under WAV clears everything", kXYBlank, {kSaveWav, kSaveOneColumn}, {0, 0}, 0, ""},
      {"3 columns, then blanks", kXYBlank, {kSaveThreeColumns, kSaveSpace}, {kSaveSpace, kSaveThreeColumns}, 3, "%E %E %E\r\n"},
      {"a text kind after a time store", kTimeStore, {kSaveTab}, {kSaveTab, kSaveTwoColumns}, 2, "%E\t%E\r\n"},
      {"one column: a text kind is ignored", kYOnly, {kSaveTab}, {0, kSaveOneColumn}, 1, "%E\r\n"},
      {"one column: 2 columns, then comma", kYOnly, {kSaveTwoColumns, kSaveComma}, {kSaveComma, kSaveTwoColumns}, 2, "%E,%E\r\n"},
  };
  for (const ButtonCase& c : cases) {
    // Each case starts from an empty graph with its own DataType, since the kind given by the
    // previous OK stays in the graph.
    prog.graph.empty();
    prog.graph.setformat(c.start);
    Shown shown{-1, -1};
    chooser = {[&](const FileDialogRequest&, HWND extras) {
      for (int id : c.clicks) os().clickDlgItem(extras, id);
      // The buttons are read after the last click and before the chooser returns, while its window
      // still exists.
      shown = ShownIn(extras);
      return FileDialogResult{true, path("out.txt")};
    }};
    // The chooser is called directly and the graph's DataType read straight after it. The result
    // is 1 for each case, even for the one that ends with no button checked.
    EXPECT_EQ(DoFileSaveDlg(prog.hwnd, prog.szHelpFileName, prog.graph, "*.TXT", ".TXT", prog.doc.wStatus, prog.doc.szFileName, prog.doc.of), 1) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(prog.graph.getformat().dtype, c.kind) << c.name;
    EXPECT_STREQ(prog.graph.getformat().getformat(), c.format) << c.name;
    EXPECT_FLOAT_EQ(prog.graph.getformat().getdelta(), c.start.getdelta()) << c.name;  // init and delta stay
  }
}

// The buttons are checked as they stand, reachable by clicks or not, so
// that OK is held to the rule the tool gives a file its kind by.
TEST_F(SaveButtonsTest, OKGivesTheKindTheRuleGivesTheButtons) {
  for (const SaveKindCase& c : SaveKindCases()) {
    prog.graph.empty();
    prog.graph.setformat(c.start);
    chooser = {[&](const FileDialogRequest&, HWND extras) {
      // Checking a button this way clears the others of its range but is no click, so the rules
      // that clicks follow do not step in and correct the pair.
      os().checkRadioButton(extras, kSaveTimeStore, kSaveSpace, c.kindButton);
      os().checkRadioButton(extras, kSaveOneColumn, kSaveThreeColumns, c.columnButton);
      return FileDialogResult{true, path("out.txt")};
    }};
    EXPECT_EQ(DoFileSaveDlg(prog.hwnd, prog.szHelpFileName, prog.graph, "*.TXT", ".TXT", prog.doc.wStatus, prog.doc.szFileName, prog.doc.of), 1) << c.name;
    const DataType given = prog.graph.getformat();
    EXPECT_EQ(given.dtype, c.kind) << c.name;
    EXPECT_STREQ(given.getformat(), c.format) << c.name;
    EXPECT_FLOAT_EQ(given.getinit(), c.start.getinit()) << c.name;
    EXPECT_FLOAT_EQ(given.getdelta(), c.start.getdelta()) << c.name;
  }
}

TEST_F(SaveButtonsTest, TheChosenKindStaysWhenTheChooserIsCancelledAfterOK) {
  std::filesystem::create_directory(path("sub"));
  fill({{1, 2, 0}});
  chooser = {Pick(path("sub"), {kSaveWav})};  // OK on a folder: the chooser goes on
  // The second chooser has no step left and is cancelled, so nothing is saved. The OK on the
  // folder has already put the kind into the graph, however, and the cancel does not take it back.
  EXPECT_EQ(command(IDM_SAVEAS), 0);
  EXPECT_TRUE(prog.graph.getformat().IsWAV());
}

TEST_F(SaveButtonsTest, OneColumnOfTextWritesOneValuePerLine) {
  fill({{1, 2, 0}, {3, 4, 0}});
  // The second click clears the comma again, so only the y values are written: from (1,2) and
  // (3,4) the file gets 2 and 4.
  chooser = {Pick(path("y.txt"), {kSaveComma, kSaveOneColumn})};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  EXPECT_EQ(ReadText(path("y.txt")), "2.000000E+00\r\n4.000000E+00\r\n");
  // Save keeps writing the kind chosen.
  fill({{5, 6, 0}});
  // fill adds to the points already there, and the whole graph is written again, now as 2, 4 and
  // 6. No chooser is scripted, so the kind must come from the graph.
  EXPECT_EQ(command(IDM_SAVE), 1);
  EXPECT_EQ(ReadText(path("y.txt")), "2.000000E+00\r\n4.000000E+00\r\n6.000000E+00\r\n");
}

TEST_F(SaveButtonsTest, WavAfterTwoColumnsWritesAWavFile) {
  fill({{0, 10, 0}, {1, -10, 0}, {2, 20, 0}});
  chooser = {Pick(path("sound.wav"), {kSaveTwoColumns, kSaveWav})};
  EXPECT_EQ(command(IDM_SAVEAS), 1);
  const std::string bytes = ReadText(path("sound.wav"));
  // 44 bytes is the size of the usual header of a WAV file. The check also protects the substr
  // calls, which throw when they start beyond the end.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // Bytes 4 to 7 hold the length of the RIFF chunk, so the form type begins at 8.
  EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  Graph back;
  // Reading the file back with the program's own reader checks the whole of it, where the bytes
  // above check only its first marks.
  ReadGraphFrom(path("sound.wav"), back);
  EXPECT_TRUE(back.getformat().IsWAV());
  EXPECT_GT(back.numelements(), 3);  // resampled at the sample rate, in the copy written
  EXPECT_EQ(prog.graph.numelements(), 3);
  EXPECT_EQ(prog.graph.getpoint(1).y, -10.0f);
}

TEST(ExtractFormatTest, ShowsTheKindAndTheDelimiterOfAGraph) {
  struct Case {
    DataType frmt;
    int format, numcols;
  };
  const std::vector<Case> cases = {
      {DataType(2, 0, 1, "%E\t%E\r\n"), kSaveTab, kSaveTwoColumns},
      {DataType(3, 0, 1, "%E %E %E\r\n"), kSaveSpace, kSaveThreeColumns},
      {DataType(2, 0, 1, "%E,%E\r\n"), kSaveComma, kSaveTwoColumns},
      {DataType(1, 0, 1, "%E\r\n"), kSaveTab, kSaveOneColumn},
      {kFreqStore, kSaveFreqStore, kSaveTwoColumns},
      {kWav, kSaveWav, kSaveTwoColumns},
      {DataType(), kSaveTab, kSaveTwoColumns},
  };
  for (const Case& c : cases) {
    // Both variables are set anew in each pass to tab and two columns. These are also the values
    // expected for an empty DataType, and for the parts a kind says nothing about, such as the
    // columns of a WAV or the delimiter of a single column.
    int format = kSaveTab, numcols = kSaveTwoColumns;
    ExtractFormat(c.frmt, &format, &numcols);
    EXPECT_EQ(format, c.format) << c.frmt.getformat();
    EXPECT_EQ(numcols, c.numcols) << c.frmt.getformat();
  }
}


}  // namespace
