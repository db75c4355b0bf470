// A platform that shows nothing and remembers everything: on the headless
// model of windows, menus and dialogs it answers message boxes from a queue
// and records every box, beep, help request, drawing call and file chooser,
// so that unit tests can drive the program's message flow and read back what
// a user would have seen.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

struct RecordedDraw {
  std::string op;  // "pixel", "line", "ellipse", "rectangle", "text" (a to d its box)
  int a = 0, b = 0, c = 0, d = 0;
  COLORREF color = 0;  // the pixel's colour, the text's, or the pen's
  int width = 0;       // the pen's width (0 for a null pen)
  std::string text = {};
};

struct HelpRequest {
  std::string file;
  unsigned command = 0;
  unsigned long data = 0;
};

struct StretchCopy {
  HWND from = 0;
  RECT source;
  HWND to = 0;
  RECT target;
};

// A serial port that exists only here: the test fills its input, reads
// what the program sent, and may make it refuse to open or fail.
struct RecordedPort {
  int openError = 0;  // what openComm answers instead of opening, when set
  bool open = false;
  bool failed = false;  // reads report a failed device
  bool refusesSettings = false;
  CommSettings settings;
  std::deque<std::uint8_t> input;
  std::string sent;  // everything written or transmitted, in order
};

class RecordingPlatform : public HeadlessPlatform {
 public:
  // What the program showed or asked for.
  std::vector<MessageBoxRequest> boxes;
  std::vector<unsigned> beeps;
  std::vector<HelpRequest> help;
  std::vector<RecordedDraw> drawing;
  std::vector<FileDialogRequest> fileDialogs;  // every file chooser asked for, in order
  std::vector<int> shownFilters;               // every filter the open chooser was told to show
  std::vector<StretchCopy> stretchCopies;
  std::array<RecordedPort, 4> ports;  // COM1 ... COM4
  std::vector<bool> cursorShows;  // every showCursor, in order

  // Answers for message boxes, taken in order; when empty, a box is answered
  // with its first button (OK or Yes).
  std::deque<int> answers;

  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned type) override { beeps.push_back(type); }
  std::unique_ptr<DeviceContext> beginPaint(HWND window) override;
  std::unique_ptr<DeviceContext> getDC(HWND window) override;
  bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) override;
  // Without a fileDialogScript the chooser is cancelled.
  FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) override;
  void showFilter(HWND, int filter) override { shownFilters.push_back(filter); }
  void showCursor(bool show) override;
  void stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) override;

  int openComm(const std::string& name, int inQueue, int outQueue) override;
  int setCommState(int id, const CommSettings& settings) override;
  int flushComm(int id, int queue) override;
  int transmitCommChar(int id, char byte) override;
  int writeComm(int id, const void* bytes, int count) override;
  int readComm(int id, void* bytes, int count) override;
  int closeComm(int id) override;

  // Wave output: the devices a test sets up, and what the program did with them.
  struct WaveDevice {
    WaveOutCaps caps;
    MMRESULT capsResult = MMSYSERR_NOERROR;  // what reading the capabilities gives
  };
  std::vector<WaveDevice> waveDevices;
  int waveDeviceQueries = 0;             // calls that read the device list
  std::deque<MMRESULT> waveOpenResults;  // taken in order by the open calls (queries too); 0 lets the device answer
  MMRESULT prepareResult = MMSYSERR_NOERROR, writeResult = MMSYSERR_NOERROR, unprepareResult = MMSYSERR_NOERROR;
  struct WaveOpen {
    unsigned device = 0;
    PcmWaveFormat format;
    HWND callback = 0;
    unsigned flags = 0;
    MMRESULT result = MMSYSERR_NOERROR;
  };
  std::vector<WaveOpen> waveOpens;
  struct WaveWrite {
    HWAVEOUT device = 0;
    std::vector<unsigned char> bytes;       // the buffer as written
    std::vector<unsigned char> bytesAtEnd;  // the buffer as the device last read it
    std::uint32_t flags = 0, loops = 0;
  };
  std::vector<WaveWrite> waveWrites;
  std::vector<HWAVEOUT> waveCloses;
  struct OpenWave {
    unsigned device = 0;
    HWND callback = 0;
    WaveHdr* playing = nullptr;
    std::size_t write = 0;  // its entry in waveWrites
  };
  std::map<HWAVEOUT, OpenWave> openWaves;
  // The device has played the buffer `reps` times: it posts the done notice
  // (dispatchPosted delivers it).
  void finishWavePlayback(HWAVEOUT device);

  unsigned waveOutGetNumDevs() override;
  MMRESULT waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) override;
  MMRESULT waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags) override;
  MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutWrite(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutReset(HWAVEOUT device) override;
  MMRESULT waveOutClose(HWAVEOUT device) override;

  // Pictures: every one asked for, and what the drawing of the last bitmap
  // drew. A picture's bytes name its kind and size ("png 640x480 at 2",
  // "pdf 640x480 of 12 records"); with picturesFail none is made.
  struct PictureRequest {
    std::string kind;  // "png" or "pdf"
    int cx = 0, cy = 0, scale = 1;
    std::size_t records = 0;
  };
  std::vector<PictureRequest> pictureRequests;
  std::vector<RecordedDraw> pictureDrawing;
  bool picturesFail = false;
  std::optional<PictureBytes> pngPicture(int cx, int cy, int scale, const std::function<void(DeviceContext&)>& draw) override;
  std::optional<PictureBytes> pdfPicture(const std::vector<MetaRecord>& records, int cx, int cy) override;

 private:
  HWAVEOUT nextWave = 1;
  RecordedPort* openPort(int id);
  void stopWave(OpenWave& open);
};
