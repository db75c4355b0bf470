// Paste and Copy on a document, without a window: what the clipboard's
// bytes add to the graph, what they tell in order, and the bytes a copy
// leaves for the clipboard.
#include "document/clipboarddata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/clipboard/wmfbytes.h"
#include "tests/files/wav_files.h"
#include "tests/support/recorded_boxes.h"

namespace {

// The span only refers to the string's memory, so the string must outlive the call that reads it.
// The length comes from the string's size, which keeps zero bytes inside the data.
std::span<const unsigned char> Bytes(const std::string& s) { return {reinterpret_cast<const unsigned char*>(s.data()), s.size()}; }

std::vector<Points> PointsOf(const Graph& g) {
  std::vector<Points> out;
  for (int i = 0; i < g.numelements(); ++i) out.push_back(g.getpoint(i));
  return out;
}

std::vector<std::string> Texts(const Outcome& o) {
  std::vector<std::string> out;
  for (const Message& m : o.messages) out.push_back(m.text);
  return out;
}

// Compares x and y only. The size is asserted first because the loop indexes both vectors; a
// mismatch leaves this helper, but the calling test goes on.
void ExpectPoints(const Graph& g, const std::vector<Points>& expected, const char* name) {
  const std::vector<Points> got = PointsOf(g);
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << name << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << name << ", point " << i;
  }
}

std::string SamplesWav(std::uint16_t bits) {
  wavfiles::WavFile f;
  f.rate = 1000;
  f.bits = bits;
  // The length is given because the last sample is a zero byte, which would otherwise end the
  // string. As 8-bit samples around the middle value 128 the bytes 0x80, 0xFF and 0x00 give 0, 127
  // and -128, and the rate of 1000 sets them 0.001 apart.
  f.samples = std::string("\x80\xff\x00", 3);
  return f.bytes();
}

std::string StereoWav(std::uint16_t bits) {
  wavfiles::WavFile f;
  f.bits = bits;
  f.channels = 2;
  return f.bytes();
}

class ClipboardDataTest : public RecordingFixture {
 protected:
  // The override hides the base version, so the recording fixture has to be set up by an explicit
  // call. The point (5, 1) then shows whether an operation adds to the graph or replaces it.
  void SetUp() override {
    RecordingFixture::SetUp();
    document.graph.addpoint(Points(5, 1, 0, 0));
  }
  Document document;
};

struct PasteCase {
  const char* name;
  bool wave;  // the clipboard's wave data, else its text
  std::string bytes;
  bool autosort;
  bool ok;
  std::vector<Points> graph;  // afterwards; it held (5, 1)
  std::vector<std::string> told;
};

TEST_F(ClipboardDataTest, PasteAddsWhatTheBytesHoldOrTellsWhyNot) {
  // The text with the zero byte is split into two literals because "\07" would be read as a single
  // octal escape; its 9 bytes include the zero, so the second line is really present and must be
  // ignored. The stereo wave tells two messages, the wave's refusal and then the general one. Wave
  // data that is really text is still read as text.
  const std::vector<PasteCase> cases = {
      {"two lines of text", false, "1 2\n3 4\n", false, true, {{5, 1, 0, 0}, {1, 2, 0, 0}, {3, 4, 0, 0}}, {}},
      {"text under Autosort", false, "1 2\n3 4\n", true, true, {{1, 2, 0, 0}, {3, 4, 0, 0}, {5, 1, 0, 0}}, {}},
      {"text ends at its zero byte", false, std::string("1 2\n\0" "7 8\n", 9), false, true, {{5, 1, 0, 0}, {1, 2, 0, 0}}, {}},
      {"words", false, "no numbers here\n", false, false, {{5, 1, 0, 0}}, {"Cannot determine data format of clipboard data"}},
      {"nothing", false, "", false, false, {{5, 1, 0, 0}}, {"Cannot determine data format of clipboard data"}},
      {"8-bit samples", true, SamplesWav(8), false, true, {{5, 1, 0, 0}, {0, 0, 0, 0}, {0.001f, 127, 0, 0}, {0.002f, -128, 0, 0}}, {}},
      {"8-bit samples under Autosort", true, SamplesWav(8), true, true,
       {{0, 0, 0, 0}, {0.001f, 127, 0, 0}, {0.002f, -128, 0, 0}, {5, 1, 0, 0}}, {}},
      // 0x80 0xFF is -128; the zero byte behind it is half a sample.
      {"16-bit samples", true, SamplesWav(16), false, true, {{5, 1, 0, 0}, {0, -128, 0, 0}}, {}},
      {"16-bit stereo samples", true, StereoWav(16), false, false, {{5, 1, 0, 0}},
       {wavfiles::kOnly8Bit, "Cannot determine data format of clipboard data"}},
      {"wave data that is text", true, "1 2\n", false, true, {{5, 1, 0, 0}, {1, 2, 0, 0}}, {}},
  };
  for (const PasteCase& c : cases) {
    // All cases share the fixture's document, so the graph, the save flag and Autosort are set
    // anew each time. Without this the points of one case would show up in the next.
    document.graph.empty();
    document.graph.addpoint(Points(5, 1, 0, 0));
    document.bNeedSave = 0;
    document.bAutoSort = c.autosort;
    const Outcome pasted = c.wave ? PasteWave(document, Bytes(c.bytes)) : PasteText(document, Bytes(c.bytes));
    EXPECT_EQ(pasted.ok, c.ok) << c.name;
    EXPECT_EQ(Texts(pasted), c.told) << c.name;
    ExpectPoints(document.graph, c.graph, c.name);
    EXPECT_EQ(document.bNeedSave, c.ok ? 1 : 0) << c.name;
    // The text buffer is not reset between cases, so bytes left behind by any paste would show
    // here.
    EXPECT_EQ(document.sTextBuf.size(), 0) << c.name;
    if (c.ok) {
      EXPECT_EQ(document.newgraph.numelements(), 0) << c.name;
    }
  }
  EXPECT_TRUE(rec.boxes.empty());  // the operation tells, the window shows
}

class PasteMetafileTest : public ClipboardDataTest {
 protected:
  Outcome paste(const std::vector<unsigned char>& bytes) {
    // The view covers only 0 to 10 on both axes, while the pasted points are expected to reach
    // 200, so the drawing's own window must decide the scale and not the plot on the screen.
    const PlotView view{tools, Rects(0, 10, 0, 10), RECT{0, 0, 100, 100}, kRectPlot, kRectData, kDegree, 0};
    return PasteMetafile(document, bytes, view);
  }
  DrawingTools tools;
};

TEST_F(PasteMetafileTest, ThePointsAreScaledToTheDrawingsWindowAndTheSkippedKindsTold) {
  // The window's pair {100, 200} is height before width, as the expected ranges show, while the
  // PolyLine gives a count and then x before y: (0, 0), (100, 50), (200, 0). Its rows 0 to 50 are
  // spread over the full height, so row 0 becomes 100 and row 50 becomes 0.
  const Outcome pasted = paste(WmfBytes()
                                   .record(0x020B, {0, 0})
                                   .record(0x020C, {100, 200})
                                   .record(0x0521, {1, 'a', 0, 0})
                                   .record(0x0325, {3, 0, 0, 100, 50, 200, 0})
                                   .eof()
                                   .bytes);
  // Skipped commands do not make the paste fail; the message only informs, which is why its style
  // is the asterisk.
  EXPECT_TRUE(pasted.ok);
  ASSERT_EQ(pasted.messages.size(), 1u);
  EXPECT_EQ(pasted.messages[0].text, "The following commands were skipped: TextOut ");
  EXPECT_EQ(pasted.messages[0].style, static_cast<unsigned>(MB_ICONASTERISK | MB_OK));
  // Screen rows grow downward, data y upward: the middle point is the low one.
  ExpectPoints(document.graph, {{5, 1, 0, 0}, {0, 100, 0, 0}, {100, 0, 0, 0}, {200, 100, 0, 0}}, "metafile");
  EXPECT_EQ(document.bNeedSave, 1);
}

TEST_F(PasteMetafileTest, AMetafileWithoutPointsTellsWhyAndLeavesTheGraph) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::vector<std::string> told;
    unsigned lastStyle;
  };
  // Without points the skipped kinds are not listed, only the reason is told. An unknown command
  // is told each time it occurs, so two of them give the same message twice, ahead of the error
  // that ends the paste.
  const std::vector<Case> cases = {
      {"no points", WmfBytes().record(0x0521, {1, 'a', 0, 0}).record(0x041B, {1, 2, 3, 4}).eof().bytes,
       {"Could not find any parsable data in the Clipboard Metafile"}, MB_ICONASTERISK | MB_OK},
      {"a one-point PolyLine", WmfBytes().record(0x0325, {1, 0, 0}).eof().bytes, {"Error parsing Metafile PolyLine command"},
       MB_ICONEXCLAMATION},
      {"unknown codes, then a record too long", WmfBytes().record(0x0001, {}).record(0x0001, {}).record(0x0213, {1, 2}, 90).bytes,
       {"Unknown command '1' in Metafile will be ignored", "Unknown command '1' in Metafile will be ignored", "Error parsing Metafile"},
       MB_ICONEXCLAMATION},
      {"no bytes", {}, {"Error parsing Metafile"}, MB_ICONEXCLAMATION},
  };
  for (const Case& c : cases) {
    const Outcome pasted = paste(c.bytes);
    EXPECT_FALSE(pasted.ok) << c.name;
    EXPECT_EQ(Texts(pasted), c.told) << c.name;
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was told.
    ASSERT_FALSE(pasted.messages.empty()) << c.name;
    EXPECT_EQ(pasted.messages.back().style, c.lastStyle) << c.name;
    ExpectPoints(document.graph, {{5, 1, 0, 0}}, c.name);
    EXPECT_EQ(document.bNeedSave, 0) << c.name;
  }
}

// Returns a copy of the whole buffer by its size, so the zero bytes of a wave survive, and the
// copy stays valid when the document's buffer changes later.
std::string TextBuffer(const Document& d) { return std::string(reinterpret_cast<const char*>(d.sTextBuf.data()), d.sTextBuf.size()); }

TEST_F(ClipboardDataTest, CopyLeavesTheTextOfTheKindAndKeepsTheSource) {
  document.graph.addpoint(Points(2, -4.5f, 0, 0));
  // The graph gets another kind and template than the copy asks for. If the copy left its own
  // format behind in the graph, the last two checks would show it.
  document.graph.setformat(DataType(1, 0, 1, "%E\r\n"));
  const Outcome copied = CopyData(document, document.graph, DataType(2, 0, 1, "%E,%E\r\n"));
  EXPECT_TRUE(copied.ok);
  EXPECT_TRUE(copied.messages.empty());
  EXPECT_EQ(TextBuffer(document), "5.000000E+00,1.000000E+00\r\n2.000000E+00,-4.500000E+00\r\n");
  ExpectPoints(document.graph, {{5, 1, 0, 0}, {2, -4.5f, 0, 0}}, "source");
  EXPECT_EQ(document.graph.getformat().dtype, 1);
  EXPECT_STREQ(document.graph.getformat().getformat(), "%E\r\n");
}

// 100 s at 11025 samples a second are more than the sample buffer may hold.
TEST_F(ClipboardDataTest, ACopyTheWriterCannotMakeFailsWithItsMessageLast) {
  document.graph.empty();
  document.graph.addpoint(Points(0, 0, 0, 0));
  document.graph.addpoint(Points(100, 1, 0, 0));
  const Outcome copied = CopyData(document, document.graph, DataType(6, 0, 0, ""));
  EXPECT_FALSE(copied.ok);
  ASSERT_FALSE(copied.messages.empty());
  EXPECT_EQ(copied.messages.back().text, "Error when writing to Clipboard");
  EXPECT_EQ(copied.messages.back().style, static_cast<unsigned>(MB_ICONEXCLAMATION));
}

// Wave to Clipboard and Paste: the pasted points are the samples the copy
// wrote, decoded here from its bytes, at x = n / rate.
TEST_F(ClipboardDataTest, AWaveCopiedInThePlaybackFormatPastesAsItsSamples) {
  for (const int bits : {8, 16}) {
    for (const std::int32_t rate : {11025, 22050, 44100}) {
      const std::string what = std::to_string(bits) + " bits at " + std::to_string(rate);
      document.graph.empty();
      document.graph.setformat(DataType(6, 0, 1, ""));
      // The points lie 0.0001 s apart, or 10000 a second, which matches none of the rates, so the
      // copy has to resample. They span 0.0199 s, about 219 samples at 11025, which is why more
      // than 200 are expected even at the lowest rate.
      for (int i = 0; i < 200; ++i) document.graph.addpoint(Points(i * 0.0001f, std::cos(i * 0.07f) * 9 - 2, 0, 0));
      document.wave.setpcmwaveformat(1, rate, bits, 0);
      ASSERT_TRUE(CopyData(document, document.graph, DataType(6, 0, 0, "")).ok) << what;
      const std::string image = TextBuffer(document);
      const std::vector<float> written = wavfiles::ImageSamples(image, bits);
      ASSERT_GT(written.size(), 200u) << what;
      // Emptied so that the pasted samples are the only points and point n is sample n.
      document.graph.empty();
      ASSERT_TRUE(PasteWave(document, Bytes(image)).ok) << what;
      ASSERT_EQ(document.graph.numelements(), static_cast<std::int32_t>(written.size())) << what;
      for (std::int32_t n = 0; n < document.graph.numelements(); ++n) {
        ASSERT_EQ(document.graph.getpoint(n).y, written[static_cast<std::size_t>(n)]) << what << ", sample " << n;
        // The comparison is exact, so the expected value is formed with the rounded reciprocal of
        // the rate; dividing n by the rate directly can differ in the last bit.
        ASSERT_EQ(document.graph.getpoint(n).x, static_cast<float>(n) * (1.0f / static_cast<float>(rate))) << what;
      }
    }
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(ClipboardDataTest, CopyOfASelectionTakesTheMarkedPointsAsTwoTabbedColumns) {
  for (const bool autosort : {false, true}) {
    document.graph.empty();
    // The fourth value marks a point, so the middle one must be left out. The marked points stand
    // in falling x, which makes index order and sorted order differ.
    for (const Points& p : {Points(5, 1, 0, 1), Points(3, 2, 0, 0), Points(1, 3, 0, 1)}) document.graph.addpoint(p);
    document.bAutoSort = autosort;
    const Outcome copied = CopySelection(document);
    EXPECT_TRUE(copied.ok);
    // The selection is gathered in newgraph and written from there, so the points and the text
    // must agree in their order.
    ExpectPoints(document.newgraph, autosort ? std::vector<Points>{{1, 3, 0, 0}, {5, 1, 0, 0}} : std::vector<Points>{{5, 1, 0, 0}, {1, 3, 0, 0}},
                 autosort ? "sorted" : "in index order");
    EXPECT_EQ(TextBuffer(document), autosort ? "1.000000E+00\t3.000000E+00\r\n5.000000E+00\t1.000000E+00\r\n"
                                             : "5.000000E+00\t1.000000E+00\r\n1.000000E+00\t3.000000E+00\r\n");
  }
}

}  // namespace
