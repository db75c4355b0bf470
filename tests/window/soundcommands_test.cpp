// File Play Sound, the sound device's notices and the Sound Device Setup
// dialog on the recording platform: its devices are set up by each test, its
// writes are kept and it reports the end of playback when told.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/commands.h"
#include "platform/messages.h"
#include "platform/waveout.h"
#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"
#include "tests/support/program_qt.h"
#include "window/sounddialog.h"

namespace {

// Checks the way from a graph's points to the samples given to a wave device, and how the device
// is released afterwards. A test lists its devices first, fills prog.graph, may install a dialog
// script and then sends a menu command; the result is read from the recorder's opens, writes,
// closes and boxes and from prog.wave and its handles. A play that gets through opens the device
// twice, a format query and then the real opening, so waveOpens[1] is the one that sounds. The
// recorder plays on until finish() ends the sound and delivers the posted notices, or until the
// program itself closes the device. The parameter tables walk the failures of each stage, and the
// last test runs on the Qt platform instead.
constexpr const char* kQuestion =
    "Error: sound output device already allocated by another program.\n       Do you want to take control of the device?";
constexpr std::uint32_t kAllFormats = 0xFFF;
// The end of the ramp the tests play: 10.1 ms, a few hundred samples at any
// rate, well apart from the sample times and from half a step past them.
constexpr float kRampEnd = 0.0101f;

// The ramp's samples in closed form: its y from 0 to 1 spans the whole
// range of the width, 1 ... 255 or -32767 ... 32767; one sample every
// 1/rate before its end, then the end once more when it lies within half
// a step of the last one.
std::vector<double> RampValues(int rate, int bits) {
  // Widened from the same float that ramp() puts in the graph. Writing 0.0101 as a double here
  // would give a slightly different end.
  const double end = kRampEnd;
  // The ranges are symmetric about the silent level, 128 for 8 bits and 0 for 16, so the lowest
  // values, 0 and -32768, are not used.
  const double low = bits == 8 ? 1 : -32767, high = bits == 8 ? 255 : 32767;
  std::vector<double> values;
  int i = 0;
  // The product starts with a double, so no step divides whole numbers. At 22050 per second the
  // end lies at step 222.7, so i runs from 0 to 222 and gives 223 values.
  for (; i / static_cast<double>(rate) < end; ++i) values.push_back(low + (high - low) * i / rate / end);
  // i is now the first step at or past the end. At 22050, step 223 is within half a step of 222.7,
  // so the top value is added and 224 samples result. At 44100 the end is at step 445.4, step 446
  // is too far off, and the count stays at 446.
  if (end + 0.5 / rate >= i / static_cast<double>(rate)) values.push_back(high);
  return values;
}

// Eight-bit samples are unsigned bytes, taken one for one. Sixteen-bit ones are signed with the
// low byte first: the bytes 0x01 0x80 join to 0x8001, which the cast turns into -32767. A single
// byte left over at the end is dropped, so a cut sample shows up as a wrong count or not at all.
std::vector<int> SamplesOf(const std::vector<unsigned char>& bytes, int bits) {
  if (bits == 8) return {bytes.begin(), bytes.end()};
  std::vector<int> samples;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
  return samples;
}

// A sample is its value plus 0.5, truncated toward zero; where that lies
// within float rounding of a whole number, either neighbour will do.
void ExpectRampPlayed(const std::vector<unsigned char>& bytes, int rate, int bits) {
  const std::vector<int> got = SamplesOf(bytes, bits);
  const std::vector<double> values = RampValues(rate, bits);
  // The sizes must agree before the loop indexes both lists together. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(got.size(), values.size()) << rate << " per second, " << bits << " bits";
  for (std::size_t i = 0; i < got.size(); ++i) {
    const double u = values[i] + 0.5;
    // Truncation toward zero is not the same as rounding below zero: the first 16-bit value,
    // -32767, becomes -32766.5 and then -32766, while the first 8-bit value, 1, becomes 1.5 and
    // then 1.
    const int expected = static_cast<int>(std::trunc(u));
    // With u at 57.004 the expected sample is 57, but float arithmetic may land just below the
    // whole number and give 56, so a difference of one passes. Farther than 0.01 from a whole
    // number the match must be exact.
    if (std::fabs(u - std::round(u)) < 0.01) EXPECT_LE(std::abs(got[i] - expected), 1) << "sample " << i;
    else EXPECT_EQ(got[i], expected) << "sample " << i << " of " << values[i];
  }
}

// Base of the sound tests. Each test starts with the main window made by ProgramTest but with no
// boxes or beeps recorded, so a test can compare the whole list of messages.
class PlaySoundTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    rec.boxes.clear();
    rec.beeps.clear();
  }
  // Replaces the whole list; the position in it is the device number. Each entry holds the name,
  // format bits and support flags, then optionally the result of reading them, which is success
  // when left out.
  void devices(std::initializer_list<RecordingPlatform::WaveDevice> list) { rec.waveDevices = list; }
  // y rising from 0 to 1 over the ramp.
  void ramp() { Fill(prog.graph, {P(0, 0), P(kRampEnd, 1)}); }
  // Answers the dialog: clicks the buttons, types the loops, then OK or Cancel.
  void answerDialog(std::vector<int> clicks, const char* loops = nullptr, int end = IDOK) {
    // Captures by value because the script runs later, when a command opens the dialog, and
    // answers every later opening as well. Only the pointer of `loops` is copied, so the text must
    // live on, as a literal does. Dialogs other than PlayBox are left unanswered.
    rec.dialogScript = [=, this](HWND d, const std::string& name) {
      if (name != "PlayBox") return;
      for (int id : clicks) rec.clickDlgItem(d, id);
      if (loops) rec.setDlgItemText(d, kPlayLoops, loops);
      rec.clickDlgItem(d, end);
    };
  }
  // Ends the one open playback and then delivers the posted messages. Both halves are needed: the
  // program releases the header and closes the device in answer to the notice, not at the moment
  // the sound ends. With no device open, or two, the helper stops before touching anything.
  void finish() {
    ASSERT_EQ(rec.openWaves.size(), 1u);
    rec.finishWavePlayback(rec.openWaves.begin()->first);
    rec.dispatchPosted();
  }
  bool menuEnabled(int id) {
    // The program sets the gray state when the menu is about to open, so the state read without
    // this message would be an old one.
    os().sendMessage(hwnd, WM_INITMENU, 0, 0);
    return rec.isMenuItemEnabled(hwnd, id);
  }
};

// Counts the queries since the platform was made: building the main window must not ask for
// devices, which is put off until a menu, the dialog or a play needs them.
TEST_F(PlaySoundTest, StartUpListsNoDevices) { EXPECT_EQ(rec.waveDeviceQueries, 0); }

// The second item is read without another WM_INITMENU, as the first check has just refreshed the
// whole menu. Adding a device afterwards and asking again shows that the device list is looked up
// anew and not remembered from the first time.
TEST_F(PlaySoundTest, WithoutADevicePlayIsGrayAndSaysSo) {
  EXPECT_FALSE(menuEnabled(IDM_PLAYSOUND));
  EXPECT_TRUE(rec.isMenuItemEnabled(hwnd, IDM_SOUNDDEVICE));
  ramp();
  command(IDM_PLAYSOUND);
  ASSERT_EQ(boxTexts(), std::vector<std::string>{"Error: no sound output devices present"});
  EXPECT_EQ(rec.boxes[0].owner, hwnd);
  EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION);
  EXPECT_TRUE(rec.waveOpens.empty());
  devices({{{"Speaker", WAVE_FORMAT_1M08, 0}}});
  EXPECT_TRUE(menuEnabled(IDM_PLAYSOUND));
}

TEST_F(PlaySoundTest, TheFirstPlayAsksForTheDeviceAndACancelTakesTheBestMonoFormat) {
  // The richest format here, 22.05 kHz in 16 bits, is stereo and so must be passed over. Of the
  // two mono ones the higher rate wins, giving 22050 per second in 8 bits.
  devices({{{"Speaker", WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_2S16, 0}}});
  ramp();
  answerDialog({}, nullptr, IDCANCEL);
  command(IDM_PLAYSOUND);
  // The text after << is evaluated only when the check fails, and then the list has at least one
  // entry, so front() is never called on an empty list.
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(prog.wave.getdevnum(), 0);
  EXPECT_EQ(prog.wave.getsamplerate(), 22050);
  EXPECT_EQ(prog.wave.getnumbits(), 8);
  ASSERT_EQ(rec.waveOpens.size(), 2u);
  EXPECT_EQ(rec.waveOpens[0].flags, CALLBACK_WINDOW | WAVE_FORMAT_QUERY);
  EXPECT_EQ(rec.waveOpens[1].flags, CALLBACK_WINDOW);
  EXPECT_EQ(rec.waveOpens[1].callback, hwnd);
  EXPECT_EQ(rec.waveOpens[1].format.wf.nSamplesPerSec, 22050u);
  ASSERT_EQ(rec.waveWrites.size(), 1u);
  ExpectRampPlayed(rec.waveWrites[0].bytes, 22050, 8);
  // Only the loop bits are compared, since the header may carry others as well. One block is both
  // the start and the end of its loop, so both bits must be set for the loop count to apply.
  EXPECT_EQ(rec.waveWrites[0].flags & (WHDR_BEGINLOOP | WHDR_ENDLOOP), WHDR_BEGINLOOP | WHDR_ENDLOOP);
  EXPECT_EQ(rec.waveWrites[0].loops, 1u);
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

// WAVECAPS_SYNC marks a driver that blocks while it plays; waveOutOpen refuses such a device
// unless WAVE_ALLOWSYNC is given, so the flag has to follow from the capabilities.
TEST_F(PlaySoundTest, ASynchronousDriverIsAllowed) {
  devices({{{"Sync", WAVE_FORMAT_1M08, WAVECAPS_SYNC}}});
  ramp();
  command(IDM_PLAYSOUND);
  ASSERT_EQ(rec.waveOpens.size(), 2u);
  EXPECT_EQ(rec.waveOpens[1].flags, CALLBACK_WINDOW | WAVE_ALLOWSYNC);
}

TEST_F(PlaySoundTest, PlayingSortsTheGraphOnScreen) {
  devices({{{"Speaker", kAllFormats, 0}}});
  // The points are out of order in x, and the middle one carries the peak, so the comparison shows
  // that each y moved along with its x.
  Fill(prog.graph, {P(0.01f, 1), P(0, 0), P(0.005f, 3)});
  const int paints = rec.paints;
  command(IDM_PLAYSOUND);
  EXPECT_EQ(PointsOf(prog.graph), (std::vector<Points>{P(0, 0), P(0.005f, 3), P(0.01f, 1)}));
  EXPECT_GT(rec.paints, paints);
}

TEST_F(PlaySoundTest, TheEndOfPlaybackClosesTheDeviceEmptiesTheWaveAndFreesTheBlock) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  ASSERT_NE(prog.hWaveHdr, nullptr);
  EXPECT_GT(prog.wave.numelements(), 0);
  // Kept before the end of playback, because the program sets its own handle to 0 when it closes
  // the device.
  const HWAVEOUT device = prog.hWaveOut;
  finish();
  EXPECT_EQ(rec.waveCloses, std::vector<HWAVEOUT>{device});
  EXPECT_TRUE(rec.openWaves.empty());
  EXPECT_EQ(prog.wave.numelements(), 0);
  EXPECT_EQ(prog.hWaveOut, 0u);
  EXPECT_EQ(prog.hWaveHdr, nullptr);
  EXPECT_TRUE(boxTexts().empty());
}

// One result of releasing the header after playback and the messages it must raise. The name
// becomes the end of the test's name, so it has to be unique in its table and made of letters and
// digits.
struct DoneFailure {
  const char* name;
  MMRESULT result;
  std::vector<std::string> boxes;
};
// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const DoneFailure& c, std::ostream* os) { *os << c.name; }

class DoneFailureTest : public PlaySoundTest, public ::testing::WithParamInterface<DoneFailure> {};

// The result is set once the sound is already playing, so that only the release fails. While the
// header is not released the device may still read the samples, so the wave must stay filled and
// the device open. The unlisted error does the same without a message.
TEST_P(DoneFailureTest, AHeaderThatCannotBeReleasedKeepsTheWave) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  rec.unprepareResult = GetParam().result;
  finish();
  EXPECT_EQ(boxTexts(), GetParam().boxes);
  EXPECT_GT(prog.wave.numelements(), 0);
  EXPECT_TRUE(rec.waveCloses.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoneFailureTest,
    ::testing::Values(DoneFailure{"BadHandle", MMSYSERR_INVALHANDLE, {"Error closing multimedia sound device: invalid sound device handle"}},
                      DoneFailure{"StillPlaying", WAVERR_STILLPLAYING, {"Error closing multimedia sound device: device still playing"}},
                      DoneFailure{"Other", MMSYSERR_ERROR, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first command only stores the choices, the second plays with them. At 44100 per second the
// ramp is 446 samples, or 892 bytes in 16 bits.
TEST_F(PlaySoundTest, LoopsComeFromTheDialog) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  answerDialog({kPlay44kHz, kPlay16Bit}, "3");
  command(IDM_SOUNDDEVICE);
  command(IDM_PLAYSOUND);
  ASSERT_EQ(rec.waveWrites.size(), 1u);
  EXPECT_EQ(rec.waveWrites[0].loops, 3u);
  EXPECT_EQ(rec.waveOpens[1].format.wf.nSamplesPerSec, 44100u);
  EXPECT_EQ(rec.waveOpens[1].format.wBitsPerSample, 16u);
  ExpectRampPlayed(rec.waveWrites[0].bytes, 44100, 16);
}

// Only a device left unchosen takes its best mono format: a lower one
// chosen for device 0 is the one played.
TEST_F(PlaySoundTest, AFormatChosenForDeviceZeroIsKept) {
  // All formats are offered on purpose: if device 0 were mistaken for no choice, the play would go
  // up to a better format than the 22050 and 8 bits picked here.
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  answerDialog({kPlay22kHz, kPlay8Bit});
  command(IDM_SOUNDDEVICE);
  ASSERT_EQ(prog.wave.getdevnum(), 0);
  command(IDM_PLAYSOUND);
  EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
  EXPECT_EQ(prog.wave.getsamplerate(), 22050);
  EXPECT_EQ(prog.wave.getnumbits(), 8);
  ASSERT_EQ(rec.waveOpens.size(), 2u);
  EXPECT_EQ(rec.waveOpens[1].format.wf.nSamplesPerSec, 22050u);
  EXPECT_EQ(rec.waveOpens[1].format.wBitsPerSample, 8u);
  ASSERT_EQ(rec.waveWrites.size(), 1u);
  ExpectRampPlayed(rec.waveWrites[0].bytes, 22050, 8);
}

// Faults mended: the playing samples belong to the playback, and taking
// over the device from this program's own sound stops it and asks once.
TEST_F(PlaySoundTest, PlayAgainWhilePlayingAsksAndNoLeavesTheSoundUntouched) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  // A copy taken while the sound plays, to be compared with what the device holds at the end. The
  // graph and the format are both changed after it, so samples rebuilt in place would differ.
  const std::vector<unsigned char> first = rec.waveWrites.at(0).bytes;
  Fill(prog.graph, {P(0, 5), P(0.02f, -5)});
  answerDialog({kPlay16Bit, kPlay44kHz});
  command(IDM_SOUNDDEVICE);
  rec.answers = {IDNO};
  command(IDM_PLAYSOUND);
  ASSERT_EQ(boxTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(rec.boxes[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(rec.waveWrites.size(), 1u);
  finish();
  EXPECT_EQ(rec.waveWrites[0].bytesAtEnd, first) << "the sound played changed under the device";
}

// Stopping the old sound leaves its notices in the queue while the new one is already playing.
// Exactly one close and one open device show that the old one went and the new one stayed.
TEST_F(PlaySoundTest, YesStopsTheOwnSoundAndPlaysTheNewOne) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  const std::vector<unsigned char> first = rec.waveWrites.at(0).bytes;
  rec.answers = {IDYES};
  command(IDM_PLAYSOUND);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{kQuestion}) << "asked once";
  ASSERT_EQ(rec.waveWrites.size(), 2u);
  EXPECT_EQ(rec.waveWrites[0].bytesAtEnd, first);
  EXPECT_EQ(rec.waveCloses.size(), 1u);
  EXPECT_EQ(rec.openWaves.size(), 1u);
  // Delivers what the old device posted. The program must tell that these notices are not for the
  // new sound, or it would release the new header while it is in use.
  rec.dispatchPosted();
  EXPECT_NE(prog.hWaveHdr, nullptr) << "the old device's close notice freed the new sound";
  finish();
  EXPECT_EQ(prog.hWaveHdr, nullptr);
}

TEST_F(PlaySoundTest, ClosingTheWindowStopsTheSound) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  // Sent while the sound is still playing: the device has to be closed by the program itself, as
  // no end of playback is reported here.
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(rec.openWaves.empty());
  EXPECT_EQ(rec.waveCloses.size(), 1u);
}

TEST_F(PlaySoundTest, EndingTheSessionStopsTheSound) {
  devices({{{"Speaker", kAllFormats, 0}}});
  ramp();
  command(IDM_PLAYSOUND);
  // The answer 1 lets the session end. The sound has to be stopped at this question already,
  // without waiting for a later message.
  EXPECT_EQ(os().sendMessage(hwnd, WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_TRUE(rec.openWaves.empty());
}

// Fault mended: a device opened for nothing is closed again.
struct NothingPlayed {
  // A play that gets as far as an open device but no further: the graph, whether it is given the
  // frequency format, the results of preparing and of writing, where 0 is success, and the
  // messages expected.
  const char* name;
  std::vector<XYZ> graph;
  int frequencyStore;
  MMRESULT prepare, write;
  std::vector<std::string> boxes;
};
void PrintTo(const NothingPlayed& c, std::ostream* os) { *os << c.name; }

class NothingPlayedTest : public PlaySoundTest, public ::testing::WithParamInterface<NothingPlayed> {};

TEST_P(NothingPlayedTest, TheDeviceIsClosedAgain) {
  const NothingPlayed& c = GetParam();
  devices({{{"Speaker", kAllFormats, 0}}});
  for (const XYZ& p : c.graph) prog.graph.addpoint(Points(p.x, p.y, p.z, 0));
  if (c.frequencyStore) prog.graph.setformat(DataType(5, 0, 1, ""));
  rec.prepareResult = c.prepare;
  rec.writeResult = c.write;
  // Answers the large data question, which only the TooLong case raises; the other cases never use
  // the answer.
  declineLargeData();
  command(IDM_PLAYSOUND);
  EXPECT_EQ(boxTexts(), c.boxes);
  EXPECT_TRUE(rec.openWaves.empty());
  // An empty openWaves would also be found if the device had never been opened. The single close
  // proves that it was opened and then given back.
  EXPECT_EQ(rec.waveCloses.size(), 1u);
  EXPECT_EQ(prog.hWaveHdr, nullptr);
}

// TooLong spans 100 seconds, which is 1,102,500 samples even at the lowest rate of 11025. OnePoint
// has no span to play and ends without a message. The remaining cases use a valid ramp of a
// hundredth of a second, so that only the forced result can stop them.
INSTANTIATE_TEST_SUITE_P(
    Cases, NothingPlayedTest,
    ::testing::Values(
        NothingPlayed{"OnePoint", {{0, 1, 0}}, 0, 0, 0, {}},
        NothingPlayed{"FrequencyStore", {{0, 1, 0}, {1, 2, 0}}, 1, 0, 0, {"Internal Error: playing complex data is not implemented yet"}},
        NothingPlayed{"TooLong", {{0, 1, 0}, {100, 2, 0}}, 0, 0, 0, {"Error:  reached memory limit for 80286 code", kLargeDataQuestion}},
        NothingPlayed{"PrepareBadHandle", {{0, 0, 0}, {0.01f, 1, 0}}, 0, MMSYSERR_INVALHANDLE, 0,
                      {"Internal Error: invalid sound device handle during sound header preparation"}},
        NothingPlayed{"PrepareNoMemory", {{0, 0, 0}, {0.01f, 1, 0}}, 0, MMSYSERR_NOMEM, 0,
                      {"Internal Error: not enough memory or handle locked during sound header preparation"}},
        NothingPlayed{"PrepareOther", {{0, 0, 0}, {0.01f, 1, 0}}, 0, MMSYSERR_ERROR, 0,
                      {"Error: error when preparing sound output device; unknown error"}},
        NothingPlayed{"WriteBadHandle", {{0, 0, 0}, {0.01f, 1, 0}}, 0, 0, MMSYSERR_INVALHANDLE, {"Internal Error: invalid sound device handle"}},
        NothingPlayed{"WriteUnprepared", {{0, 0, 0}, {0.01f, 1, 0}}, 0, 0, WAVERR_UNPREPARED, {"Internal Error: sound device header not prepared"}},
        NothingPlayed{"WriteOther", {{0, 0, 0}, {0.01f, 1, 0}}, 0, 0, WAVERR_SYNC,
                      {"Error: error when writing to sound output device; unknown error"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The results are used up in order, one for each opening, so a list of one entry fails at the
// query and a leading 0 lets the query pass and fails the real opening.
struct OpenFailure {
  const char* name;
  std::vector<MMRESULT> results;  // of the query, then of the opening
  std::vector<std::string> boxes;
};
void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

class OpenFailureTest : public PlaySoundTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, NothingPlaysAfterTheMessages) {
  // One mono and one stereo format, so the message that lists what the driver supports has to name
  // two entries and join them.
  devices({{{"Speaker", WAVE_FORMAT_1M08 | WAVE_FORMAT_1S16, 0}}});
  ramp();
  rec.waveOpenResults.assign(GetParam().results.begin(), GetParam().results.end());
  // Used by the one case that asks whether to take over the device; cancelling there must not lead
  // to a second message.
  rec.answers = {IDCANCEL};
  command(IDM_PLAYSOUND);
  EXPECT_EQ(boxTexts(), GetParam().boxes);
  EXPECT_TRUE(rec.waveWrites.empty());
  EXPECT_TRUE(rec.openWaves.empty());
}

// The same result means different things at the two stages. An allocated device at the query
// brings the question, at the real opening only an error. A bad format at the query adds two
// messages, the last listing the driver's formats, while at the opening one message is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailureTest,
    ::testing::Values(
        OpenFailure{"QueryBadDevice", {MMSYSERR_BADDEVICEID}, {"Error: could not open sound output device; bad device ID"}},
        OpenFailure{"QueryNoMemory", {MMSYSERR_NOMEM}, {"Error: not enough memory to support sound output device"}},
        OpenFailure{"QuerySync", {WAVERR_SYNC}, {"Error: sync error for sound output device"}},
        OpenFailure{"QueryOther", {MMSYSERR_ERROR}, {"Error: could not open sound output device; reason unknown"}},
        OpenFailure{"QueryBadFormat",
                    {WAVERR_BADFORMAT},
                    {"Error: bad sound output device format", "Error: sound output device does not support specified format",
                     "The sound driver 'Speaker' supports the following formats: 11.025 kHz, Mono, 8-bit; 11.025 kHz, Stereo, 16-bit"}},
        OpenFailure{"OpenAllocated", {0, MMSYSERR_ALLOCATED}, {"Error: sound output devices already allocated"}},
        OpenFailure{"OpenBadFormat", {0, WAVERR_BADFORMAT}, {"Error: bad sound output device format"}},
        OpenFailure{"AllocatedByAnotherCancelled", {MMSYSERR_ALLOCATED}, {kQuestion}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CapsFailure {
  const char* name;
  RecordingPlatform::WaveDevice device;
  std::string box;
};
void PrintTo(const CapsFailure& c, std::ostream* os) { *os << c.name; }

class CapsFailureTest : public PlaySoundTest, public ::testing::WithParamInterface<CapsFailure> {};

// The device is chosen beforehand, so the failure comes from reading a choice already made. The
// play must fall back to -1, no device, and stop before even the format query. The stereo-only
// device is read without error but is refused too, as the program plays mono.
TEST_P(CapsFailureTest, TheChoiceIsCleared) {
  rec.waveDevices = {GetParam().device};
  prog.wave.setdevnum(0);
  ramp();
  command(IDM_PLAYSOUND);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{GetParam().box});
  EXPECT_EQ(prog.wave.getdevnum(), -1);
  EXPECT_TRUE(rec.waveOpens.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapsFailureTest,
    ::testing::Values(CapsFailure{"NoDriver", {{"X", kAllFormats, 0}, MMSYSERR_NODRIVER}, "Error: could not find driver for sound output device"},
                      CapsFailure{"Unreadable", {{"X", kAllFormats, 0}, MMSYSERR_BADDEVICEID}, "Error: could not get sound output device capabilities"},
                      CapsFailure{"StereoOnly", {{"X", WAVE_FORMAT_1S08 | WAVE_FORMAT_4S16, 0}, 0},
                                  "Error: sound device driver does not support any known monophonic formats"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog.
class PlayDialogTest : public PlaySoundTest {
 protected:
  // Opens the dialog, lets `drive` work it, and gives what it showed.
  void open(const std::function<void(HWND)>& drive) {
    // Holds `drive` by reference, which is enough because the dialog runs to its end inside the
    // command. The script is good only until open() returns, so a later dialog needs a new call.
    // `drive` has to close the dialog itself with OK or Cancel.
    rec.dialogScript = [&](HWND d, const std::string&) { drive(d); };
    command(IDM_SOUNDDEVICE);
  }
};

// Nothing has been chosen yet, so the fields show the starting values: the first device, 11 kHz, 8
// bits, mono and one loop. Stereo stays disabled although the device offers it.
TEST_F(PlayDialogTest, OpensWithTheDevicesAndTheRememberedChoices) {
  devices({{{"Speaker", kAllFormats, 0}}, {{"Headphones (USB)", kAllFormats, 0}}});
  open([&](HWND d) {
    EXPECT_EQ(rec.window(d)->text, "Sound Device Setup");
    EXPECT_EQ(rec.control(d, kPlayDevice)->entries, (std::vector<std::string>{"Speaker", "Headphones (USB)"}));
    EXPECT_EQ(rec.getDlgItemText(d, kPlayDevice), "Speaker") << "the stored driver names no device";
    EXPECT_TRUE(rec.isDlgButtonChecked(d, kPlay11kHz));
    EXPECT_TRUE(rec.isDlgButtonChecked(d, kPlay8Bit));
    EXPECT_TRUE(rec.isDlgButtonChecked(d, kPlayMono));
    EXPECT_FALSE(rec.isDlgItemEnabled(d, kPlayStereo));
    EXPECT_EQ(rec.getDlgItemText(d, kPlayLoops), "1");
    rec.clickDlgItem(d, IDCANCEL);
  });
  EXPECT_EQ(prog.wave.getdevnum(), -1) << "Cancel changes nothing";
}

TEST_F(PlayDialogTest, OkStoresDeviceLoopsRateAndWidthAndTheNameInTheSettings) {
  devices({{{"Speaker", kAllFormats, 0}}, {{"Headphones (USB)", kAllFormats, 0}}});
  const int paints = rec.paints;
  openZoomRecorder();
  open([&](HWND d) {
    rec.chooseListEntry(d, kPlayDevice, 1);
    rec.clickDlgItem(d, kPlay22kHz);
    rec.clickDlgItem(d, kPlay16Bit);
    // The field opens with "1" in it; it is emptied first so that the typed 4 stands alone.
    rec.setDlgItemText(d, kPlayLoops, "");
    rec.typeKeys(d, kPlayLoops, "4");
    rec.clickDlgItem(d, IDOK);
    EXPECT_EQ(rec.window(d)->result, 0);
  });
  EXPECT_EQ(prog.wave.getdevnum(), 1);
  EXPECT_EQ(prog.wave.getreps(), 4);
  EXPECT_EQ(prog.wave.getsamplerate(), 22050);
  EXPECT_EQ(prog.wave.getnumbits(), 16);
  EXPECT_EQ(prog.ini.getsound(), "Headphones (USB)");
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  // Saving shows that OK put the name into the settings themselves, not only into the dialog's
  // fields, and that the spaces and brackets in it are written unchanged.
  command(IDM_SAVESETTINGS);
  const std::string saved = ReadText("quorda.ini");
  EXPECT_NE(saved.find("SoundDriver=Headphones (USB)\r\n"), std::string::npos) << saved;
  // The next opening shows what was chosen.
  open([&](HWND d) {
    EXPECT_EQ(rec.getDlgItemText(d, kPlayDevice), "Headphones (USB)");
    EXPECT_TRUE(rec.isDlgButtonChecked(d, kPlay22kHz));
    EXPECT_TRUE(rec.isDlgButtonChecked(d, kPlay16Bit));
    EXPECT_EQ(rec.getDlgItemText(d, kPlayLoops), "4");
    rec.clickDlgItem(d, IDCANCEL);
  });
}

// With no device chosen, the driver name from the settings is looked up in the list. OK without
// any other click then stores its position, 1, and not the default first entry.
TEST_F(PlayDialogTest, TheFirstOpeningShowsAndChoosesTheStoredDriver) {
  devices({{{"Speaker", kAllFormats, 0}}, {{"Headphones (USB)", kAllFormats, 0}}});
  prog.ini.setsound("Headphones (USB)");
  open([&](HWND d) {
    EXPECT_EQ(rec.getDlgItemText(d, kPlayDevice), "Headphones (USB)");
    rec.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getdevnum(), 1);
}

struct LoopsText {
  const char* name;
  const char* typed;
  std::int32_t reps;
};
void PrintTo(const LoopsText& c, std::ostream* os) { *os << c.name; }

class LoopsTextTest : public PlayDialogTest, public ::testing::WithParamInterface<LoopsText> {};

// Whatever does not give a count of at least 1 becomes 1: zero, a negative number, letters or
// nothing at all. The keys are typed one by one, so the field's limit of five characters applies
// and "1234567" is cut to 12345.
TEST_P(LoopsTextTest, TheFieldGivesTheLoops) {
  devices({{{"Speaker", kAllFormats, 0}}});
  open([&](HWND d) {
    rec.setDlgItemText(d, kPlayLoops, "");
    rec.typeKeys(d, kPlayLoops, GetParam().typed);
    rec.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getreps(), GetParam().reps);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopsTextTest,
                         ::testing::Values(LoopsText{"Three", "3", 3}, LoopsText{"Zero", "0", 1}, LoopsText{"Empty", "", 1},
                                           LoopsText{"NotANumber", "abc", 1}, LoopsText{"Negative", "-2", 1},
                                           LoopsText{"FiveCharactersAtMost", "1234567", 12345}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayDialogTest, ATypedUnknownNameChoosesDeviceZeroAndLeavesTheSetting) {
  devices({{{"Speaker", kAllFormats, 0}}, {{"Headphones (USB)", kAllFormats, 0}}});
  // Starts from device 1 so that the result 0 is a real change: a name that matches no device
  // falls back to the first one, while the stored driver name is kept.
  prog.wave.setdevnum(1);
  prog.ini.setsound("Headphones (USB)");
  open([&](HWND d) {
    rec.setDlgItemText(d, kPlayDevice, "");
    rec.typeKeys(d, kPlayDevice, "Loud");
    EXPECT_EQ(rec.getDlgItemText(d, kPlayDevice), "Loud") << "typing is not wiped key by key";
    rec.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getdevnum(), 0);
  EXPECT_EQ(prog.ini.getsound(), "Headphones (USB)");
}

// Typing without picking a list entry must still choose the device, so the text of the field is
// compared with the device names at OK.
TEST_F(PlayDialogTest, ATypedNameOfADeviceChoosesIt) {
  devices({{{"Speaker", kAllFormats, 0}}, {{"Headphones", kAllFormats, 0}}});
  open([&](HWND d) {
    rec.setDlgItemText(d, kPlayDevice, "");
    rec.typeKeys(d, kPlayDevice, "Headphones");
    rec.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getdevnum(), 1);
  EXPECT_EQ(prog.ini.getsound(), "Headphones");
}

TEST_F(PlayDialogTest, UnreadableAndStereoOnlyDevicesAreListedWithAMessage) {
  devices({{{"Fine", kAllFormats, 0}}, {{"", 0, 0}, MMSYSERR_NODRIVER}, {{"", 0, 0}, MMSYSERR_BADDEVICEID},
           {{"Wide", WAVE_FORMAT_4S16, 0}}});
  open([&](HWND d) {
    EXPECT_EQ(rec.control(d, kPlayDevice)->entries, (std::vector<std::string>{"Fine", "Device #2", "Device #3", "Wide"}));
    rec.clickDlgItem(d, IDCANCEL);
  });
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error: could not find driver for sound output device #2",
                                                  "Error: could not get sound output device capabilities for device #3",
                                                  "Error: sound device driver does not support any known monophonic formats for device #4"}));
  EXPECT_EQ(rec.boxes[0].owner, hwnd);
}

// Help leaves the dialog open, so the script still has to cancel it. HELP_CONTEXT asks for a topic
// by its number, here 4.
TEST_F(PlayDialogTest, HelpOpensThePlaySoundTopic) {
  devices({{{"Speaker", kAllFormats, 0}}});
  open([&](HWND d) {
    rec.clickDlgItem(d, kPlayHelp);
    rec.clickDlgItem(d, IDCANCEL);
  });
  ASSERT_FALSE(rec.help.empty());
  EXPECT_EQ(rec.help.back().command, HELP_CONTEXT);
  EXPECT_EQ(rec.help.back().data, 4u);
}

}  // namespace

namespace {

// The Qt platform with no sound server to reach (the test programs point
// the sound system at a socket nobody listens on and start no server).
TEST(NoSoundServer, PlayIsGrayAndPlayAnywaySaysThereIsNoDevice) {
  ProgramQtPlatform qt;
  std::vector<std::string> boxes;
  // Answers every box at once with OK and keeps its text, so no real message box waits for a user.
  qt.messageBoxScript = [&](const MessageBoxRequest& r) {
    boxes.push_back(r.text);
    return IDOK;
  };
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  // Drops anything shown while the window was being made, so that the final comparison sees only
  // what the play command says.
  boxes.clear();
  qt.sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_FALSE(qt.isMenuItemEnabled(hwnd, IDM_PLAYSOUND));
  EXPECT_TRUE(qt.isMenuItemEnabled(hwnd, IDM_SOUNDDEVICE));
  prog.graph.addpoint(Points(0, 0, 0, 0));
  prog.graph.addpoint(Points(1, 1, 0, 0));
  // Sent straight to the window, past the gray menu item, so the command has to check for a device
  // itself.
  qt.sendMessage(hwnd, WM_COMMAND, IDM_PLAYSOUND, 0);
  EXPECT_EQ(boxes, std::vector<std::string>{"Error: no sound output devices present"});
}

}  // namespace
