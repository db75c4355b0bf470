/*
 * Stands in for the screen, the message boxes, the pictures and the serial ports by logging each
 * request and giving an answer the test controls. Requests are logged before they are answered, so
 * refused pictures and cancelled choosers show up too. Window drawing goes through a RecordingDC
 * into one shared log, while bitmap pictures use a log of their own. The serial calls work on the
 * entries of ports, which the test reads and changes directly between calls.
 */
#include "platform/recording/recording.h"

#include <algorithm>

#include "platform/messages.h"

namespace {

// Turns drawing calls into log entries. It holds a reference to the log, which must outlive it;
// the pen, brush and position start afresh with each context.
class RecordingDC : public DeviceContext {
 public:
  explicit RecordingDC(std::vector<RecordedDraw>& log) : log(log) {}
  // The swap leaves the previous pen in the parameter, so the caller gets it back and can restore
  // it later.
  HPEN selectPen(HPEN p) override { std::swap(pen, p); return p; }
  HBRUSH selectBrush(HBRUSH b) override { std::swap(brush, b); return b; }
  HPEN currentPen() const override { return pen; }
  HBRUSH currentBrush() const override { return brush; }
  void setPixel(int x, int y, COLORREF color) override { log.push_back({"pixel", x, y, 0, 0, color, 1}); }
  void moveTo(int x, int y) override { cx = x; cy = y; }
  void lineTo(int x, int y) override {
    // Logged from the current position, which then moves to the end: moveTo(1, 2), lineTo(5, 6),
    // lineTo(9, 6) gives 1,2 to 5,6 and 5,6 to 9,6.
    log.push_back({"line", cx, cy, x, y, penColor(), penWidth()});
    cx = x;
    cy = y;
  }
  void ellipse(int l, int t, int r, int b) override { log.push_back({"ellipse", l, t, r, b, penColor(), penWidth()}); }
  void rectangle(int l, int t, int r, int b) override { log.push_back({"rectangle", l, t, r, b, penColor(), penWidth()}); }
  void drawText(const RECT& box, const std::string& text, COLORREF color) override {
    log.push_back({"text", box.left, box.top, box.right, box.bottom, color, 0, text});
  }

 private:
  COLORREF penColor() const { return pen ? pen->color : 0; }
  // Any style but Solid counts as width 0, though penColor still reports that pen's colour.
  int penWidth() const { return pen && pen->style == PenStyle::Solid ? pen->width : 0; }
  std::vector<RecordedDraw>& log;
  HPEN pen;
  HBRUSH brush;
  int cx = 0, cy = 0;
};

PictureBytes BytesOf(const std::string& text) { return PictureBytes(text.begin(), text.end()); }

std::string SizeText(int cx, int cy) { return std::to_string(cx) + "x" + std::to_string(cy); }

}  // namespace

std::optional<PictureBytes> RecordingPlatform::pngPicture(int cx, int cy, int scale, const std::function<void(DeviceContext&)>& draw) {
  pictureRequests.push_back({"png", cx, cy, scale, 0});
  if (picturesFail) return std::nullopt;
  // Cleared only once the picture is going to be made, so a failed request leaves the previous
  // drawing in the log.
  pictureDrawing.clear();
  RecordingDC dc(pictureDrawing);
  draw(dc);
  return BytesOf("png " + SizeText(cx, cy) + " at " + std::to_string(scale));
}

std::optional<PictureBytes> RecordingPlatform::pdfPicture(const std::vector<MetaRecord>& records, int cx, int cy) {
  pictureRequests.push_back({"pdf", cx, cy, 1, records.size()});
  if (picturesFail) return std::nullopt;
  return BytesOf("pdf " + SizeText(cx, cy) + " of " + std::to_string(records.size()) + " records");
}

int RecordingPlatform::messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
  const MessageBoxRequest request{owner, text, caption, style};
  boxes.push_back(request);
  // A messageBoxScript takes precedence over the queue, and the queued answers then stay unused
  // for later boxes.
  if (messageBoxScript || answers.empty()) return HeadlessPlatform::messageBox(owner, text, caption, style);
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::unique_ptr<DeviceContext> RecordingPlatform::beginPaint(HWND window) {
  // The context this returns is dropped at once; the caller draws on the recording one instead.
  HeadlessPlatform::beginPaint(window);
  return std::make_unique<RecordingDC>(drawing);
}

// Appends to the same log as beginPaint, so both kinds of drawing appear in call order.
std::unique_ptr<DeviceContext> RecordingPlatform::getDC(HWND) { return std::make_unique<RecordingDC>(drawing); }

bool RecordingPlatform::winHelp(HWND, const std::string& helpFile, unsigned command, unsigned long data) {
  help.push_back({helpFile, command, data});
  return true;
}

FileDialogResult RecordingPlatform::fileDialog(HWND owner, const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  // Cleared only in the stored copy; the chooser below still gets the request with its extrasProc.
  fileDialogs.back().extrasProc = nullptr;  // it may not outlive this chooser
  return HeadlessPlatform::fileDialog(owner, request);
}

void RecordingPlatform::showCursor(bool show) {
  cursorShown = show;
  cursorShows.push_back(show);
}

void RecordingPlatform::stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) {
  stretchCopies.push_back({from, source, to, target});
}

// Null for an id out of range and for a port that isn't open, so the calls below treat both alike.
RecordedPort* RecordingPlatform::openPort(int id) {
  if (id < 0 || id >= static_cast<int>(ports.size()) || !ports[static_cast<std::size_t>(id)].open) return nullptr;
  return &ports[static_cast<std::size_t>(id)];
}

int RecordingPlatform::openComm(const std::string& name, int, int) {
  const int number = CommPortNumber(name);
  if (number == 0) return IE_BADID;
  // Port numbers start at 1 and ids at 0, so number 2 uses ports[1] and returns id 1. The number
  // must not exceed the size of ports.
  RecordedPort& port = ports[static_cast<std::size_t>(number - 1)];
  // A set openError wins even when the port is already open.
  if (port.openError) return port.openError;
  if (port.open) return IE_OPEN;
  port.open = true;
  return number - 1;
}

int RecordingPlatform::setCommState(int id, const CommSettings& settings) {
  RecordedPort* port = openPort(id);
  if (!port || port->refusesSettings) return -1;
  port->settings = settings;
  return 0;
}

int RecordingPlatform::flushComm(int id, int queue) {
  RecordedPort* port = openPort(id);
  if (!port) return -1;
  // Only queue 1, the input, is emptied; for any other queue sent is kept, so the test still sees
  // everything written.
  if (queue == 1) port->input.clear();
  return 0;
}

int RecordingPlatform::transmitCommChar(int id, char byte) { return writeComm(id, &byte, 1) == 1 ? 0 : -1; }

int RecordingPlatform::writeComm(int id, const void* bytes, int count) {
  RecordedPort* port = openPort(id);
  if (!port || port->failed) return -1;
  port->sent.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
  return count;
}

// Takes what is waiting and never blocks: with 3 bytes queued and a count of 8 it returns 3, and
// with none 0. Only a closed or failed port gives -1.
int RecordingPlatform::readComm(int id, void* bytes, int count) {
  RecordedPort* port = openPort(id);
  if (!port || port->failed) return -1;
  auto* out = static_cast<std::uint8_t*>(bytes);
  int n = 0;
  for (; n < count && !port->input.empty(); ++n) {
    out[n] = port->input.front();
    port->input.pop_front();
  }
  return n;
}

int RecordingPlatform::closeComm(int id) {
  RecordedPort* port = openPort(id);
  if (!port) return -1;
  // Closing also clears failed and the unread input, so the port can be opened again; sent,
  // settings, openError and refusesSettings carry over.
  port->open = false;
  port->failed = false;
  port->input.clear();
  return 0;
}
