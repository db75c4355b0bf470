// File Export Plot... on the recording platform: the menu item, the chooser
// and its extras, the kinds a name and the buttons choose, the sizes it
// takes and refuses, the question before a file is replaced, the picture
// drawn for a bitmap, the command line of quorda --export, and its run: the
// points alone or joined, and the user's settings file only read.
#include <algorithm>
#include <iterator>
#include <list>
#include <regex>

#include "core/commands.h"
#include "resources/exportbox.h"
#include "resources/resources.h"
#include "settings/settings_fixture.h"
#include "tests/support/large_data.h"
#include "tests/support/large_table.h"
#include "tests/support/program_fixture.h"
#include "window/exportcommands.h"

namespace {

// Each test starts with a window that has been told its size and with three points whose axes are
// already fitted. The picture tests count three points and expect them inside the frame, so a test
// that adds points here or drops the rescale must change those counts and ranges too.
class ExportCommandTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The size is sent by hand so that the program knows its window's extent. The chooser's first
    // width and height, 640 and 480, are checked against it.
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(rec.clientWidth, rec.clientHeight));
    fill({{1, 2, 0}, {3, 4, 0}, {5, 3, 0}});
    command(IDM_RESCALE);
  }
  // Types the size, clicks the buttons and accepts the name.
  static ChooserStep Answer(const std::string& path, std::vector<int> clicks, const std::string& cx = "", const std::string& cy = "") {
    // The step runs later, inside command(), when Answer has long returned, so path, clicks and
    // sizes are captured by value. An empty cx or cy leaves the field as the chooser filled it; a
    // test that wants a blank field has to pass a space instead.
    return [path, clicks, cx, cy](const FileDialogRequest&, HWND extras) {
      if (!cx.empty()) os().setDlgItemText(extras, kExportWidth, cx);
      if (!cy.empty()) os().setDlgItemText(extras, kExportHeight, cy);
      // The clicks are made in the order given, after the sizes are typed, so a later kind button
      // overrides an earlier one.
      for (int id : clicks) os().clickDlgItem(extras, id);
      return FileDialogResult{true, path};
    };
  }
};

TEST_F(ExportCommandTest, TheItemFollowsTheCopyToClipboardPopup) {
  const MenuTemplate* menu = FindMenu("Quorda");
  ASSERT_NE(menu, nullptr);
  const std::vector<MenuItem>& file = menu->popups[0].items;
  const auto copy = std::find_if(file.begin(), file.end(), [](const MenuItem& m) { return m.text == "&Copy to Clipboard"; });
  // Both assertions guard what follows: copy + 1 may be formed only when the popup was found, and
  // read only when another item comes after it.
  ASSERT_NE(copy, file.end());
  ASSERT_NE(copy + 1, file.end());
  EXPECT_EQ((copy + 1)->text, "&Export Plot...");
  EXPECT_EQ((copy + 1)->id, IDM_EXPORTPLOT);
}

TEST_F(ExportCommandTest, TheChooserOffersTheKindsTheWindowsSizeAndItsOwnHelp) {
  HWND shown = 0;
  // The script hands its window handle out through shown. That starts as 0 and is checked after
  // the command, so the expectations inside the lambda cannot be passed over by a chooser that did
  // not run.
  chooser.push_back([&shown](const FileDialogRequest&, HWND extras) {
    shown = extras;
    EXPECT_EQ(os().getDlgItemText(extras, kExportWidth), "640");
    EXPECT_EQ(os().getDlgItemText(extras, kExportHeight), "480");
    EXPECT_TRUE(os().isDlgButtonChecked(extras, kExportPng));
    EXPECT_TRUE(os().isDlgButtonChecked(extras, kExportScale1));
    EXPECT_TRUE(os().isDlgItemEnabled(extras, kExportScale2));
    // The scale buttons were enabled while PNG was checked; a click on SVG has to disable them at
    // once, before the chooser is closed.
    os().clickDlgItem(extras, kExportSvg);
    EXPECT_FALSE(os().isDlgItemEnabled(extras, kExportScale2)) << "the scale is a bitmap's";
    // A result left at its defaults is a cancelled chooser, which is why the folder must still be
    // empty at the end.
    return FileDialogResult{};
  });
  command(IDM_EXPORTPLOT);
  ASSERT_EQ(rec.fileDialogs.size(), 1u);
  const FileDialogRequest& r = rec.fileDialogs[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.title, "Export Plot");
  EXPECT_EQ(r.extrasTemplate, "ExportBox");
  EXPECT_EQ(r.helpContext, static_cast<unsigned long>(IDM_EXPORTPLOT));
  ASSERT_GE(r.filters.size(), 3u);
  EXPECT_EQ(r.filters[0], "PNG images (*.png)");
  EXPECT_EQ(r.filters[1], "SVG drawings (*.svg)");
  EXPECT_EQ(r.filters[2], "PDF documents (*.pdf)");
  EXPECT_NE(shown, 0u);
  // The recorded filter is an index from zero into the filters above: 1 is "SVG drawings (*.svg)",
  // shown after the click on the SVG button.
  EXPECT_EQ(rec.shownFilters.back(), 1) << "the SVG files are listed";
  EXPECT_TRUE(filesInDir().empty());
}

struct KindCase {
  const char* what;
  std::string typed;
  std::vector<int> clicks;
  std::string written;   // the file's name
  std::string starts;    // its first bytes
};

TEST_F(ExportCommandTest, TheNameOrTheKindButtonChoosesTheKind) {
  // A known extension decides, in upper case too: "d.PDF" is a PDF although SVG was clicked. An
  // unknown one such as ".plot" leaves the choice to the button and gets nothing appended, while a
  // name without extension gets that of the button.
  const std::vector<KindCase> cases = {
      {"no extension, SVG chosen", "a", {kExportSvg}, "a.svg", "<?xml version=\"1.0\""},
      {"no extension, PDF chosen", "b", {kExportPdf}, "b.pdf", "pdf 640x480 of "},
      {"no extension, PNG at 4x", "c", {kExportPng, kExportScale4}, "c.png", "png 640x480 at 4"},
      {"the extension wins over the button", "d.PDF", {kExportSvg}, "d.PDF", "pdf 640x480"},
      {"another extension keeps the name", "e.plot", {kExportSvg}, "e.plot", "<?xml"},
  };
  for (const KindCase& c : cases) {
    chooser.push_back(Answer(path(c.typed), c.clicks));
    command(IDM_EXPORTPLOT);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else gives npos. The message shows just the first 40 characters of what was
    // written.
    EXPECT_EQ(ReadText(path(c.written)).rfind(c.starts, 0), 0u) << c.what << ": " << ReadText(path(c.written)).substr(0, 40);
  }
  // The full list also shows that no name got a second extension, as "e.plot.svg" would be, and
  // that nothing else was left in the folder.
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"a.svg", "b.pdf", "c.png", "d.PDF", "e.plot"}));
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ExportCommandTest, ABitmapIsDrawnAsTheWindowWithTheLabelTexts) {
  // At this point size a point is a single "pixel" operation, so the points can be told from the
  // other drawing and counted.
  command(IDM_POINTSIZE1);
  chooser.push_back(Answer(path("p.png"), {kExportScale2}, "300", "200"));
  command(IDM_EXPORTPLOT);
  ASSERT_EQ(rec.pictureRequests.size(), 1u);
  EXPECT_EQ(rec.pictureRequests[0].cx, 300);
  EXPECT_EQ(rec.pictureRequests[0].cy, 200);
  EXPECT_EQ(rec.pictureRequests[0].scale, 2);
  EXPECT_EQ(ReadText(path("p.png")), "png 300x200 at 2");
  // The background first, the point patterns (one pixel each), then the four texts on top in the axes' colour.
  ASSERT_FALSE(rec.pictureDrawing.empty());
  // The order of the recording is the order of painting. A background drawn later than first would
  // cover what came before it.
  EXPECT_EQ(rec.pictureDrawing.front().op, "rectangle");
  EXPECT_EQ(std::count_if(rec.pictureDrawing.begin(), rec.pictureDrawing.end(), [](const RecordedDraw& d) { return d.op == "pixel"; }), 3);
  std::vector<std::string> texts;
  for (const RecordedDraw& d : rec.pictureDrawing)
    if (d.op == "text") {
      texts.push_back(d.text);
      EXPECT_EQ(d.color, static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBGrid)));
      EXPECT_GT(d.c, d.a);
      EXPECT_LE(d.c, 300) << "laid out for the picture's width";
    }
  std::vector<std::string> labels;
  for (const Button& b : prog.button) labels.push_back(b.gettext());
  // Comparing whole lists checks the number of texts, their wording and their order, which must be
  // that of prog.button.
  EXPECT_EQ(texts, labels);
  // With the text last in the recording, no point or axis can be painted over a label.
  EXPECT_EQ(rec.pictureDrawing.back().op, "text");
}

// Only at the window's own size is the window's layout reused: with one
// side changed the frame is laid out for the picture, every point inside it
// and the points spread over it.
TEST_F(ExportCommandTest, ASizeWithOneSideOfTheWindowsIsLaidOutForThePicture) {
  command(IDM_POINTSIZE1);
  // Each size keeps 640 or 480 and changes the other side, once smaller and once larger. A layout
  // taken over from the window fails in both directions: in a height of 200 its lower points fall
  // outside, and in a height of 1000 its 480 rows cannot reach the 500 demanded below.
  const std::vector<std::pair<int, int>> sizes = {{640, 200}, {300, 480}, {640, 1000}, {1200, 480}};
  for (const auto& [cx, cy] : sizes) {
    SCOPED_TRACE(testing::Message() << cx << "x" << cy);
    // Each size gets a file name of its own, so no pass meets an existing file and the question
    // about replacing it does not come up.
    const std::string name = std::to_string(cx) + "x" + std::to_string(cy) + ".png";
    chooser.push_back(Answer(path(name), {}, std::to_string(cx), std::to_string(cy)));
    command(IDM_EXPORTPLOT);
    ASSERT_EQ(ReadText(path(name)), "png " + std::to_string(cx) + "x" + std::to_string(cy) + " at 1");
    std::vector<RecordedDraw> points;
    std::copy_if(rec.pictureDrawing.begin(), rec.pictureDrawing.end(), std::back_inserter(points),
                 [](const RecordedDraw& d) { return d.op == "pixel"; });
    // Exactly three in each of the four passes also means that the recording starts afresh with
    // each picture; otherwise the second pass would find six.
    ASSERT_EQ(points.size(), 3u);
    // The extremes start the wrong way round, the left at the far right and the right at 0, so
    // that the first point sets both.
    int left = cx, right = 0, top = cy, bottom = 0;
    for (const RecordedDraw& p : points) {
      EXPECT_TRUE(p.a >= 0 && p.a < cx && p.b >= 0 && p.b < cy) << "a point at " << p.a << ", " << p.b;
      left = std::min(left, p.a), right = std::max(right, p.a);
      top = std::min(top, p.b), bottom = std::max(bottom, p.b);
    }
    EXPECT_GE(right - left, cx / 2) << "across " << left << " ... " << right;
    EXPECT_GE(bottom - top, cy / 2) << "down " << top << " ... " << bottom;
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ExportCommandTest, ASizeThatCannotBeMadeBeepsAndAsksAgain) {
  // These are zero, text, blank, one more than the limit of 8192, and negative. The fault is
  // sometimes in the width and sometimes in the height, so both fields have to be checked.
  const std::vector<std::pair<std::string, std::string>> sizes = {{"0", "100"}, {"100", "abc"}, {"", "100"}, {"8193", "10"}, {"-5", "10"}};
  for (const auto& [cx, cy] : sizes) {
    // Beeps and choosers are counted for one size at a time, so both records are emptied before
    // each.
    rec.beeps.clear();
    rec.fileDialogs.clear();
    // Answer takes an empty width as "leave the field alone", and the chooser would then accept
    // its own 640. The space makes the field really blank.
    chooser.push_back(Answer(path("x.svg"), {}, cx.empty() ? " " : cx, cy));
    command(IDM_EXPORTPLOT);
    EXPECT_EQ(rec.beeps.size(), 1u) << cx << "x" << cy;
    // Only one step is scripted. The second chooser finds none and counts as cancelled, which ends
    // the command.
    EXPECT_EQ(rec.fileDialogs.size(), 2u) << "asked again: " << cx << "x" << cy;
  }
  // A PNG of 3000 pixels at 4x would be 12000 device pixels wide.
  rec.beeps.clear();
  // Both 3000 and 10 are within the limit of 8192 by themselves, so the refusal can come only from
  // the width multiplied by the scale.
  chooser.push_back(Answer(path("big.png"), {kExportPng, kExportScale4}, "3000", "10"));
  command(IDM_EXPORTPLOT);
  EXPECT_EQ(rec.beeps.size(), 1u);
  EXPECT_TRUE(filesInDir().empty());
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  const std::string old = file("plot.svg", "old");
  rec.answers = {IDNO};
  // No button is clicked, so the kind comes from the name's extension.
  chooser.push_back(Answer(old, {}));
  command(IDM_EXPORTPLOT);
  ASSERT_EQ(rec.boxes.size(), 1u);
  EXPECT_EQ(rec.boxes[0].text, "Replace existing 'plot.svg'");
  // After No the former bytes must still be there, so the question has to come before the file is
  // opened for writing.
  EXPECT_EQ(ReadText(old), "old");
  rec.answers = {IDYES};
  chooser.push_back(Answer(old, {}));
  command(IDM_EXPORTPLOT);
  EXPECT_EQ(ReadText(old).rfind("<?xml", 0), 0u);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"plot.svg"}) << "no temporary file is left";
}

TEST_F(ExportCommandTest, APictureThatCannotBeMadeIsToldAndNoFileIsWritten) {
  // The recorder now refuses to make pictures. The export has to notice this before it creates its
  // file, and names the file in the message without its folder.
  rec.picturesFail = true;
  chooser.push_back(Answer(path("p.pdf"), {}));
  command(IDM_EXPORTPLOT);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Cannot make the picture for 'p.pdf'"});
  EXPECT_TRUE(filesInDir().empty());
}

TEST_F(ExportCommandTest, TheNextChooserStartsWhereTheLastPictureWentWithItsKind) {
  std::filesystem::create_directory(path("pictures"));
  // The folder is remembered from the name typed and the kind from the button. The first chooser
  // of a run checks PNG, so PDF in the next one can only come from this export.
  chooser.push_back(Answer(path("pictures/one"), {kExportPdf}));
  command(IDM_EXPORTPLOT);
  chooser.push_back([](const FileDialogRequest&, HWND extras) {
    EXPECT_TRUE(os().isDlgButtonChecked(extras, kExportPdf));
    return FileDialogResult{};
  });
  command(IDM_EXPORTPLOT);
  EXPECT_EQ(rec.fileDialogs.back().directory, path("pictures"));
}

// For a row that runs, the picture's values are compared and error is not; for one that does not
// run, only error is. The kind {} and the zeros in the failing rows are therefore mere fillers.
struct LineCase {
  std::vector<std::string> args;
  bool runs;
  PictureKind kind = PictureKind::Png;
  int cx = 0, cy = 0, scale = 1;
  std::string error = "";
  unsigned mode = kInsertMode;
};

TEST(ExportCommandLineTest, TheArgumentsGiveThePictureOrTheReason) {
  // A width and height of 0 mean that no size was given. Options may stand before or after the
  // input file, and a repeated --mode takes the last value: "lines" and then "points" gives
  // kInsertMode. The extension may be in capitals, as in "o.SVG", but the mode's value may not, as
  // "Lines" shows.
  const std::vector<LineCase> cases = {
      {{"--export", "o.png", "in.txt"}, true, PictureKind::Png, 0, 0, 1},
      {{"--export", "o.SVG", "--size", "1200x800", "in.txt"}, true, PictureKind::Svg, 1200, 800, 1},
      {{"--export", "o.pdf", "in.txt", "--scale", "4"}, true, PictureKind::Pdf, 0, 0, 4},
      {{"--export", "o.gif", "in.txt"}, false, {}, 0, 0, 1, "the picture file must end in .png, .svg or .pdf"},
      {{"--export", "o.png"}, false, {}, 0, 0, 1, "no input file given"},
      {{"--export"}, false, {}, 0, 0, 1, "--export needs a value"},
      {{"--export", "o.png", "--size", "12x", "in"}, false, {}, 0, 0, 1, "--size needs WIDTHxHEIGHT, each from 1 to 8192"},
      {{"--export", "o.png", "--size", "0x5", "in"}, false, {}, 0, 0, 1, "--size needs WIDTHxHEIGHT, each from 1 to 8192"},
      {{"--export", "o.png", "--scale", "3", "in"}, false, {}, 0, 0, 1, "--scale must be 1, 2 or 4"},
      {{"--export", "o.png", "--dpi", "3", "in"}, false, {}, 0, 0, 1, "unknown option '--dpi'"},
      {{"--export", "o.png", "a", "b"}, false, {}, 0, 0, 1, "more than one input file given"},
      {{"--export", "o.svg", "--mode", "lines", "in"}, true, PictureKind::Svg, 0, 0, 1, "", kLineMode},
      {{"--export", "o.svg", "in", "--mode", "points"}, true, PictureKind::Svg, 0, 0, 1, "", kInsertMode},
      {{"--mode", "lines", "--export", "o.pdf", "--mode", "points", "in"}, true, PictureKind::Pdf, 0, 0, 1, "", kInsertMode},
      {{"--export", "o.svg", "--mode", "joined", "in"}, false, {}, 0, 0, 1, "--mode must be points or lines"},
      {{"--export", "o.svg", "--mode", "Lines", "in"}, false, {}, 0, 0, 1, "--mode must be points or lines"},
      {{"--export", "o.svg", "in", "--mode"}, false, {}, 0, 0, 1, "--mode needs a value"},
  };
  for (const LineCase& c : cases) {
    std::string error;
    const std::optional<ExportCommandLine> line = ParseExportCommandLine(c.args, error);
    // This must be an assertion that ends the test, since the lines below read through the
    // optional whenever it holds a value.
    ASSERT_EQ(line.has_value(), c.runs) << c.args.back() << ": " << error;
    if (!line) {
      EXPECT_EQ(error, c.error);
      continue;
    }
    EXPECT_EQ(line->choice.kind, c.kind);
    EXPECT_EQ(line->choice.cx, c.cx);
    EXPECT_EQ(line->choice.cy, c.cy);
    EXPECT_EQ(line->choice.scale, c.scale);
    EXPECT_EQ(line->mode, c.mode) << c.args.back();
  }
  EXPECT_TRUE(AsksForExport({"--export", "x.png", "in"}));
  EXPECT_FALSE(AsksForExport({"data.txt"}));
}

using Vertices = std::vector<std::pair<double, double>>;

// The polylines and circles of an SVG, read from its text.
struct SvgShapes {
  std::vector<Vertices> polylines;
  // Runs parallel to polylines: strokes[i] is the colour of polylines[i].
  std::vector<std::string> strokes;
  int circles = 0;
};

// The shapes are collected in the order of the text, which is the order of drawing. The tests
// depend on it when they take entries 0 and 1 for the axes and entry 2 for the data.
SvgShapes ShapesOf(const std::string& svg) {
  SvgShapes shapes;
  // The pattern needs points as the first attribute and stroke somewhere after it; [^>]* keeps the
  // search for stroke inside the same tag. A writer that changes the order of the attributes makes
  // polylines disappear from the result.
  const std::regex polyline("<polyline points=\"([^\"]*)\"[^>]*stroke=\"([^\"]*)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), polyline), end; it != end; ++it) {
    Vertices vertices;
    std::istringstream in((*it)[1].str());
    // From "10,20 30,40" it reads 10, takes the comma, reads 20, skips the blank and goes on with
    // 30. The end of the text, or a pair without its comma, ends the loop.
    for (double x, y; in >> x && in.get() == ',' && in >> y;) vertices.emplace_back(x, y);
    shapes.polylines.push_back(vertices);
    shapes.strokes.push_back((*it)[2].str());
  }
  // Each search starts one past the last find; started at the find itself it would return the same
  // circle for ever.
  for (std::size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) ++shapes.circles;
  return shapes;
}

// quorda --export as main runs it, each run on a program of its own, on the
// recording platform, in a folder that is both the current directory and
// the settings home.
class ExportRunTest : public ::testing::Test {
 protected:
  // The options go in front of the input file and the whole list passes through the real parser. A
  // line that does not parse gives -1, which differs from the results 0 and 1 that RunExport
  // returns in these tests.
  int run(std::vector<std::string> options) {
    write("in.txt", "0 0\n10 10\n20 0\n");
    std::vector<std::string> args = {"--export", "out.svg", "--size", "640x480"};  // the recording window has no size of its own
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("in.txt");
    std::string error;
    const std::optional<ExportCommandLine> line = ParseExportCommandLine(args, error);
    EXPECT_TRUE(line) << error;
    return line ? RunExport(programs.emplace_back(), *line) : -1;
  }
  // An absolute name replaces the root when the two are joined with /, so a full path can be
  // written through here as well.
  void write(const std::filesystem::path& name, const std::string& text) const { WriteText(scratch.root / name, text); }
  SvgShapes picture() const { return ShapesOf(FileText("out.svg")); }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }

  ScratchFolder scratch;
  RecordingPlatform rec;
  // A list keeps its elements in place while it grows, so an earlier program stays where it is
  // when the next is added. Being the last member, it is destroyed first, while the platform and
  // the folder still exist.
  std::list<Program> programs;
};

// The axes come first: the vertical one from its top down to the corner,
// then the horizontal one from the corner to its right end.
TEST_F(ExportRunTest, LinesJoinThePointsInTheLineColourWherePointsDrawThemAlone) {
  write("quorda.ini", "LineColor=red\r\nInsertColor=blue\r\nMode=edit\r\n");
  ASSERT_EQ(run({"--mode", "lines"}), 0) << ::testing::PrintToString(boxTexts());
  SvgShapes joined = picture();
  ASSERT_EQ(joined.polylines.size(), 3u);
  EXPECT_EQ(joined.circles, 0);
  const Vertices& vertical = joined.polylines[0];
  const Vertices& horizontal = joined.polylines[1];
  ASSERT_EQ(vertical.size(), 2u);
  ASSERT_EQ(horizontal.size(), 2u);
  // The axes fit the data: (0,0) at the corner, (20,0) at the right end,
  // (10,10) at the top, halfway across.
  const double left = horizontal[0].first, right = horizontal[1].first, bottom = horizontal[0].second, top = vertical[0].second;
  // The vertices are compared exactly and in the order of the rows of in.txt. If the horizontal
  // axis ran from 60 to 620, the middle vertex would have to be at 340.
  EXPECT_EQ(joined.polylines[2], (Vertices{{left, bottom}, {(left + right) / 2, top}, {right, bottom}}));
  EXPECT_EQ(joined.strokes[2], "#ff0000");

  // Without --mode the points are drawn alone. out.svg exists from the run before and is replaced
  // without a question, as the empty list of boxes at the end confirms.
  ASSERT_EQ(run({}), 0);
  EXPECT_EQ(picture().polylines.size(), 2u) << "the axes alone: the setting's edit mode is not the opened file's";
  EXPECT_EQ(picture().circles, 3);
  EXPECT_NE(FileText("out.svg").find("fill=\"#0000ff\""), std::string::npos) << "the insert colour";
  ASSERT_EQ(run({"--mode", "points"}), 0);
  EXPECT_EQ(picture().circles, 3);
  EXPECT_TRUE(rec.boxes.empty()) << ::testing::PrintToString(boxTexts());
}

struct SettingsFileCase {
  const char* what;
  // An empty string is a file without content, while nullopt is no file at all; the test treats
  // the two differently.
  std::optional<std::string> current;  // quorda.ini in the current folder, or none
};

TEST_F(ExportRunTest, TheSettingsFileIsReadButNeverMadeOrRewritten) {
  const std::vector<SettingsFileCase> cases = {
      {"an empty file", ""},
      {"a file of one key", "LineColor=red\r\n"},
      {"no file", std::nullopt},
  };
  const std::filesystem::path config = scratch.configFile("quorda.ini");
  for (const SettingsFileCase& c : cases) {
    // Removes what the case before wrote. Without this the case "no file" would find the red
    // setting of its predecessor.
    std::filesystem::remove("quorda.ini");
    if (c.current) write("quorda.ini", *c.current);
    rec.boxes.clear();
    EXPECT_EQ(run({"--mode", "lines"}), 0) << c.what;
    EXPECT_EQ(std::filesystem::exists("quorda.ini"), c.current.has_value()) << c.what;
    if (c.current) {
      EXPECT_EQ(FileText("quorda.ini"), *c.current) << c.what;
    }
    // The folder itself must not exist either, so even a directory made in preparation for writing
    // settings would be noticed.
    EXPECT_FALSE(std::filesystem::exists(config.parent_path())) << c.what << ": nothing made in the settings home";
    EXPECT_TRUE(rec.boxes.empty()) << c.what << ": " << ::testing::PrintToString(boxTexts());
    ASSERT_EQ(picture().strokes.size(), 3u) << c.what;
    // Only the file with a key gives red. The empty file and no file both give the default colour
    // of the line, white.
    EXPECT_EQ(picture().strokes[2], c.current && !c.current->empty() ? "#ff0000" : "#ffffff") << c.what;
  }
  // The file of the settings home is read when the current folder has none.
  std::filesystem::remove("quorda.ini");
  // The folder is made only now, because each pass of the loop above expects it to be absent.
  std::filesystem::create_directories(config.parent_path());
  write(config, "LineColor=green\r\n");
  EXPECT_EQ(run({"--mode", "lines"}), 0);
  EXPECT_EQ(picture().strokes.at(2), "#00ff00");
  EXPECT_EQ(FileText(config), "LineColor=green\r\n");
}

// The table past the limits is pictured whole with --large, and refused
// without it as File Open refuses it.
TEST_F(ExportRunTest, LargeOpensATablePastTheLimitsForThePicture) {
  const LargeDataScope restored;
  write("big.txt", LargeTableText());
  // The refused run comes first and the large one last, so the out.svg counted after the loop is
  // that of the large run.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large);
    std::vector<std::string> args = {"--export", "out.svg", "--size", "640x480", "big.txt"};
    // Position 2 is just behind "--export out.svg". One place earlier, --large would be taken for
    // the name of the picture file.
    if (large) args.insert(args.begin() + 2, "--large");
    std::string error;
    const std::optional<ExportCommandLine> line = ParseExportCommandLine(args, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->large, large);
    rec.boxes.clear();
    EXPECT_EQ(RunExport(programs.emplace_back(), *line), large ? 0 : 1);
    // programs.back() is the program that has just run. A refused table must leave its graph
    // empty, not partly filled.
    EXPECT_EQ(programs.back().graph.numelements(), large ? kLargeTableRows : 0);
    const std::vector<std::string> refused = {kMemoryLimitText, "Cannot allocate memory for file 'big.txt'"};
    EXPECT_EQ(boxTexts(), large ? std::vector<std::string>{} : refused);
  }
  // One circle for each row: the picture leaves no points out, however many share a pixel.
  EXPECT_EQ(picture().circles, kLargeTableRows);
}

}  // namespace
