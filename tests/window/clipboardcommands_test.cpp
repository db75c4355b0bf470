// The clipboard commands on the recording platform: what each copy puts on
// the clipboard, that the graph keeps its points and kind, and what Paste
// adds, tells and refuses.
#include <string>
#include <vector>

#include "core/commands.h"
#include "files/strings.h"
#include "platform/metafile.h"
#include "tests/clipboard/wmfbytes.h"
#include "tests/support/program_fixture.h"

namespace {

// Runs the copy, cut and paste commands against a clipboard that is a plain map,
// rec.clipboardFormats, from format to bytes. Copies are read back from it with clip, while put
// fills it before a paste as another application would. Message boxes and beeps are recorded as
// well, so a refused command is checked by its texts and by a graph and clipboard left as they
// were. The recorders keep growing through a test, so a test that repeats a command clears them
// where it compares exact lists.
class ClipboardTest : public ProgramTest {
 protected:
  // The base class makes the window first; the size message then gives the program the recorded
  // client size, which the bitmap and metafile copies use.
  void SetUp() override {
    ProgramTest::SetUp();
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(rec.clientWidth, rec.clientHeight));
  }
  std::string clip(ClipFormat f) const {
    const auto it = rec.clipboardFormats.find(f);
    return it == rec.clipboardFormats.end() ? std::string("<none>") : std::string(it->second.begin(), it->second.end());
  }
  // Replaces one format and leaves the others, so a test can offer several at once or must clear
  // the map itself.
  void put(ClipFormat f, const std::string& bytes) { rec.clipboardFormats[f].assign(bytes.begin(), bytes.end()); }
  void put(ClipFormat f, const std::vector<unsigned char>& bytes) { rec.clipboardFormats[f] = bytes; }
  // Changes only the format record; the points stay, so it can follow fill.
  void kind(int dtype, float init = 0, float delta = 0) { prog.graph.setformat(DataType(dtype, init, delta, "")); }
  // Rebuilds each point with its mark set to 1 and its z set to 0, so a z given to fill is lost
  // for marked points. The list needs at least one index, because its first becomes the current
  // point.
  void markInEdit(std::initializer_list<int> marks) {
    command(IDM_EDITMODE);
    for (int i : marks) prog.graph.setpoint(i, Points(prog.graph.getpoint(i).x, prog.graph.getpoint(i).y, 0, 1));
    prog.graph.selectpoint(*marks.begin());
  }
  // The enabled state is worked out when the menu is about to open, hence the message before the
  // query.
  bool pasteEnabled() {
    os().sendMessage(hwnd, WM_INITMENU, 0, 0);
    return rec.isMenuItemEnabled(hwnd, IDM_PASTE);
  }
};

struct TextCopyCase {
  const char* what;
  int dtype;
  WPARAM command;
  std::string text;
};

TEST_F(ClipboardTest, TextToClipboardWritesColumnsWithTheSeparatorAndKeepsTheKind) {
  // Both points have a z, 7 and 0, to show which kinds write it: only kind 5 does. Kind 1 writes y
  // alone, so (1, 2) gives just 2.
  const std::vector<TextCopyCase> cases = {
      {"two columns, comma", 2, IDM_COPYTEXTCOMMA, "1.000000E+00,2.000000E+00\r\n3.000000E+00,-4.500000E+00\r\n"},
      {"two columns, tab", 2, IDM_COPYTEXTTAB, "1.000000E+00\t2.000000E+00\r\n3.000000E+00\t-4.500000E+00\r\n"},
      {"one column, blank", 1, IDM_COPYTEXTSPACE, "2.000000E+00\r\n-4.500000E+00\r\n"},
      {"time store as x and y", 4, IDM_COPYTEXTSPACE, "1.000000E+00 2.000000E+00\r\n3.000000E+00 -4.500000E+00\r\n"},
      {"frequency store as three columns", 5, IDM_COPYTEXTTAB,
       "1.000000E+00\t2.000000E+00\t7.000000E+00\r\n3.000000E+00\t-4.500000E+00\t0.000000E+00\r\n"},
      {"a WAV kind as text columns", 6, IDM_COPYTEXTCOMMA, "1.000000E+00,2.000000E+00\r\n3.000000E+00,-4.500000E+00\r\n"},
  };
  for (const TextCopyCase& c : cases) {
    prog.graph.empty();
    fill({{1, 2, 7}, {3, -4.5f, 0}});
    // Start 1 and step 2 match the x values 1 and 3 of the two points.
    kind(c.dtype, 1, 2);
    command(c.command);
    EXPECT_EQ(clip(ClipFormat::Text), c.text) << c.what;
    EXPECT_EQ(prog.graph.getformat().dtype, c.dtype) << c.what;
    EXPECT_EQ(prog.graph.numelements(), 2) << c.what;
  }
  // One check after the loop covers every row, since no row clears the boxes.
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ClipboardTest, CopyInEditModeTakesTheMarkedPointsInIndexOrderOrXOrderUnderAutosort) {
  fill({{0, 0, 0}, {1, 1, 0}, {9, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {6, 6, 0}, {2, 7, 0}});
  // The marked points have x 9, 5 and 2 at indices 2, 5 and 7, so index order and x order are
  // exact opposites and cannot be confused.
  markInEdit({2, 5, 7});
  command(IDM_COPY);
  EXPECT_EQ(clip(ClipFormat::Text), "9.000000E+00\t2.000000E+00\r\n5.000000E+00\t5.000000E+00\r\n2.000000E+00\t7.000000E+00\r\n");
  prog.bAutoSort = 1;
  // The marks must survive the first copy, because this one takes the same three points.
  command(IDM_COPY);
  EXPECT_EQ(clip(ClipFormat::Text), "2.000000E+00\t7.000000E+00\r\n5.000000E+00\t5.000000E+00\r\n9.000000E+00\t2.000000E+00\r\n");
}

TEST_F(ClipboardTest, CopyOfTheWholeGraphKeepsItsKindAndLosesNoPoint) {
  fill({{0, 1, 0}, {0.5f, 2, 0}, {2, 3, 0}});
  kind(4);
  command(IDM_COPY);
  // A time store is written as a SIG text of the points resampled at the
  // smallest step; the graph keeps its three points.
  EXPECT_EQ(clip(ClipFormat::Text).substr(0, 17), "% DT 5.000000E-01");
  EXPECT_EQ(prog.graph.numelements(), 3);
  // The same uneven x values 0, 0.5 and 2 in kind 6 come out as they are, in tab-separated columns
  // with no resampling.
  kind(6);
  command(IDM_COPY);
  EXPECT_EQ(clip(ClipFormat::Text), "0.000000E+00\t1.000000E+00\r\n5.000000E-01\t2.000000E+00\r\n2.000000E+00\t3.000000E+00\r\n");
}

TEST_F(ClipboardTest, NothingToCopyOrCutOnlyBeeps) {
  // The graph is still empty here; the cut further down beeps although there is a point, because
  // it is not sent in Edit mode.
  command(IDM_COPY);
  fill({{1, 2, 0}});
  command(IDM_CUT);  // insert mode
  EXPECT_EQ(rec.beeps, (std::vector<unsigned>{0, 0}));
  EXPECT_TRUE(rec.clipboardFormats.empty());
  EXPECT_EQ(prog.graph.numelements(), 1);
}

TEST_F(ClipboardTest, CutDeletesTheMarkedPointsOnlyOnceTheClipboardHasThem) {
  fill({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
  markInEdit({1});
  // A busy clipboard makes the copying half of the cut fail. Were the points deleted before the
  // copy was known to succeed, they would be lost here.
  rec.clipboardBusy = true;
  command(IDM_CUT);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error, the clipboard is being used by another application"});
  EXPECT_EQ(prog.graph.numelements(), 3);
  rec.clipboardBusy = false;
  // Works without marking again, so the failed cut must have left the mark in place.
  command(IDM_CUT);
  EXPECT_EQ(clip(ClipFormat::Text), "2.000000E+00\t2.000000E+00\r\n");
  ExpectPoints(prog.graph, {{1, 1, 0}, {3, 3, 0}});
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(ClipboardTest, WaveToClipboardIsARiffImageAndTheGraphStaysSortedInItsKind) {
  // The x values are entered out of order on purpose; the copy leaves the graph itself sorted by
  // x.
  fill({{0.002f, 1, 0}, {0, -1, 0}, {0.001f, 0, 0}});
  kind(2);
  command(IDM_COPYWAVE);
  const std::string wav = clip(ClipFormat::Wave);
  // 44 bytes is the size of the usual PCM WAV header. The assertion stops the test before substr
  // could start past the end of a short string.
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(prog.graph.getformat().dtype, 2);
  ExpectPoints(prog.graph, {{0, -1, 0}, {0.001f, 0, 0}, {0.002f, 1, 0}});
}

// 100 s at 11025 samples a second are more than the sample buffer may hold.
TEST_F(ClipboardTest, WaveToClipboardPastTheMemoryLimitLeavesTheClipboardAsItWas) {
  // Placed beforehand to show that the failure comes before the clipboard is emptied.
  put(ClipFormat::Text, "before");
  fill({{0, 0, 0}, {100, 1, 0}});
  // Answers the offer to turn Large Data on with a refusal; that offer is the last of the three
  // boxes expected below.
  declineLargeData();
  command(IDM_COPYWAVE);
  EXPECT_EQ(clip(ClipFormat::Wave), "<none>");
  EXPECT_EQ(clip(ClipFormat::Text), "before");
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error:  reached memory limit for 80286 code", "Error when writing to Clipboard",
                                                  kLargeDataQuestion}));
}

TEST_F(ClipboardTest, TextLargerThanTheBufferLeavesClipboardAndGraphAsTheyWere) {
  // Lines of 27 bytes ("1.000000E+00 1.000000E+00\r\n"); the buffer holds
  // 1,048,493 bytes, of which the writer keeps one free: 38,833 lines fit.
  put(ClipFormat::Text, "before");
  // 38,833 lines of 27 bytes make 1,048,491, within the 1,048,492 usable bytes; one more line
  // would need 1,048,518.
  for (int i = 0; i < 38833; ++i) prog.graph.addpoint(Points(1, 1, 0, 0));
  command(IDM_COPYTEXTSPACE);
  EXPECT_EQ(clip(ClipFormat::Text).size(), 38833u * 27u);
  EXPECT_TRUE(rec.boxes.empty());
  prog.graph.addpoint(Points(1, 1, 0, 0));
  // The copy that succeeded has replaced the earlier text, so the marker is put back before the
  // copy that must fail.
  put(ClipFormat::Text, "before");
  declineLargeData();
  command(IDM_COPYTEXTSPACE);
  EXPECT_EQ(clip(ClipFormat::Text), "before");
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error:  reached memory limit for 80286 code",
                                                  "Cannot allocate enough memory when writing file", "Error when writing to Clipboard",
                                                  kLargeDataQuestion}));
  EXPECT_EQ(prog.graph.numelements(), 38834);
}

TEST_F(ClipboardTest, BitmapAndMetafileCopyTheClientArea) {
  fill({{0.2f, 0.2f, 0}, {0.8f, 0.8f, 0}});
  command(IDM_COPYBITMAP);
  EXPECT_EQ(rec.clipboardBitmapWidth, prog.cxClient);
  EXPECT_EQ(rec.clipboardBitmapHeight, prog.cyClient);
  command(IDM_COPYMETAFILE);
  const std::string wmf = clip(ClipFormat::Metafile);
  ASSERT_GE(wmf.size(), 22u);
  // These four bytes are the key of a placeable metafile, low byte first; its header is 22 bytes
  // long, hence the size check.
  EXPECT_EQ(wmf.substr(0, 4), "\xD7\xCD\xC6\x9A");
  // Bytes 10 and 11 hold the right edge of the bounding box, low byte first. The casts keep a byte
  // above 127 from becoming negative where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(wmf[10]) | static_cast<unsigned char>(wmf[11]) << 8, prog.cxClient);
  EXPECT_EQ(rec.clipboardBitmapWidth, 0);  // the metafile replaced the bitmap
}

TEST_F(ClipboardTest, PasteOfTextAddsPointsAndTellsTheBoxes) {
  openZoomRecorder();
  fill({{9, 9, 0}});
  put(ClipFormat::Text, "1 2\n3 4\n");
  // A metafile is offered beside the text, yet only the two text points arrive: text is preferred
  // when both are there.
  put(ClipFormat::Metafile, WmfBytes().record(0x0213, {5, 5}).eof().bytes);
  const Rects axes = prog.axisrect;
  command(IDM_PASTE);
  ExpectPoints(prog.graph, {{9, 9, 0}, {1, 2, 0}, {3, 4, 0}});
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(zoomCommands.back(), BOX_NEWCURRENT);
  EXPECT_EQ(prog.axisrect.right, axes.right);  // no rescale after text
  EXPECT_EQ(prog.axisrect.top, axes.top);
  // The graph and the text buffer used while reading are left empty, so nothing of this paste can
  // reach the next one.
  EXPECT_EQ(prog.newgraph.numelements(), 0);
  EXPECT_EQ(prog.sTextBuf.size(), 0);
}

TEST_F(ClipboardTest, PasteOfWaveAddsTheSamples) {
  fill({{0, 0, 0}, {0.001f, 50, 0}});
  // The program's own copy supplies a valid wave image for the paste.
  command(IDM_COPYWAVE);
  const std::string wav = clip(ClipFormat::Wave);
  // Leaves the wave as the only format, so that no other one can be chosen by the paste.
  rec.clipboardFormats.clear();
  put(ClipFormat::Wave, wav);
  command(IDM_PASTE);
  EXPECT_GT(prog.graph.numelements(), 2);
  EXPECT_TRUE(rec.boxes.empty());
}

struct BadPasteCase {
  const char* what;
  ClipFormat format;
  std::string bytes;
  std::vector<std::string> boxes;
};

TEST_F(ClipboardTest, BadDataGetsItsMessageAndLeavesTheGraph) {
  // A TextOut and a Rectangle record: both well formed, but neither gives points.
  const std::vector<unsigned char> noPoints = WmfBytes().record(0x0521, {1, 'a', 0, 0}).record(0x041B, {1, 2, 3, 4}).eof().bytes;
  // A PolyLine whose count is 1, with a single coordinate pair after it.
  const std::vector<unsigned char> shortPoly = WmfBytes().record(0x0325, {1, 0, 0}).eof().bytes;
  // The last record claims a size of 90 although only two parameters follow. The unknown code
  // appears twice because each occurrence gets its own message.
  const std::vector<unsigned char> unknown = WmfBytes().record(0x0001, {}).record(0x0001, {}).record(0x0213, {1, 2}, 90).bytes;
  const std::vector<BadPasteCase> cases = {
      {"words", ClipFormat::Text, "no numbers here\n", {"Cannot determine data format of clipboard data"}},
      {"not a wave", ClipFormat::Wave, "RIFF", {"Cannot determine data format of clipboard data"}},
      {"no points", ClipFormat::Metafile, std::string(noPoints.begin(), noPoints.end()),
       {"Could not find any parsable data in the Clipboard Metafile"}},
      {"a one-point PolyLine", ClipFormat::Metafile, std::string(shortPoly.begin(), shortPoly.end()),
       {"Error parsing Metafile PolyLine command"}},
      {"an unknown code twice, then a record too long", ClipFormat::Metafile, std::string(unknown.begin(), unknown.end()),
       {"Unknown command '1' in Metafile will be ignored", "Unknown command '1' in Metafile will be ignored",
        "Error parsing Metafile"}},
      {"no metafile at all", ClipFormat::Metafile, "", {"Error parsing Metafile"}},
  };
  fill({{9, 9, 0}});
  for (const BadPasteCase& c : cases) {
    rec.clipboardFormats.clear();
    rec.boxes.clear();
    put(c.format, c.bytes);
    command(IDM_PASTE);
    EXPECT_EQ(boxTexts(), c.boxes) << c.what;
    ExpectPoints(prog.graph, {{9, 9, 0}}, c.what);
    // The flag is not reset between rows, so a bad paste that set it would show up in its own row
    // and in those after it.
    EXPECT_EQ(prog.bNeedSave, 0) << c.what;
  }
}

TEST_F(ClipboardTest, PasteOfAMetafileScalesItsPointsListsTheSkippedKindsAndRescales) {
  // Window records store y before x, so the extent is 200 wide and 100 high. The PolyLine's points
  // (0, 0), (100, 50) and (200, 0) keep their x, while rows 0 and 50 become y 100 and 0.
  put(ClipFormat::Metafile, WmfBytes()
                                .record(0x020B, {0, 0})
                                .record(0x020C, {100, 200})
                                .record(0x0521, {1, 'a', 0, 0})
                                .record(0x0325, {3, 0, 0, 100, 50, 200, 0})
                                .record(0x0521, {1, 'b', 0, 0})
                                .eof()
                                .bytes);
  command(IDM_PASTE);
  // Screen rows grow downward, data y upward: the middle point is the low one.
  ExpectPoints(prog.graph, {{0, 100, 0}, {100, 0, 0}, {200, 100, 0}});
  // Two TextOut records are skipped, but one box names the kind once.
  ASSERT_EQ(rec.boxes.size(), 1u);
  EXPECT_EQ(rec.boxes[0].text, "The following commands were skipped: TextOut ");
  EXPECT_EQ(rec.boxes[0].style, MB_ICONASTERISK);
  EXPECT_EQ(prog.axisrect.right, 200.0f);  // command 70 fitted the axes
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(ClipboardTest, PasteTellsOfABusyOrUnknownClipboardAndTheMenuFollows) {
  EXPECT_FALSE(pasteEnabled());
  // The command is sent although its menu item is disabled, which shows that Paste checks the
  // clipboard itself.
  command(IDM_PASTE);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Clipboard data is in an unknown format"});
  // Four bytes are no readable wave, yet the item is enabled: the menu goes by the format present,
  // not by its contents.
  put(ClipFormat::Wave, "RIFF");
  EXPECT_TRUE(pasteEnabled());
  rec.clipboardBusy = true;
  rec.boxes.clear();
  command(IDM_PASTE);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error, the clipboard is being used by another application"});
}

}  // namespace
