#include "platform/recording/recording.h"

#include <algorithm>

#include "platform/messages.h"

namespace {

class RecordingDC : public DeviceContext {
 public:
  explicit RecordingDC(std::vector<RecordedDraw>& log) : log(log) {}
  HPEN selectPen(HPEN p) override { std::swap(pen, p); return p; }
  HBRUSH selectBrush(HBRUSH b) override { std::swap(brush, b); return b; }
  HPEN currentPen() const override { return pen; }
  HBRUSH currentBrush() const override { return brush; }
  void setPixel(int x, int y, COLORREF color) override { log.push_back({"pixel", x, y, 0, 0, color, 1}); }
  void moveTo(int x, int y) override { cx = x; cy = y; }
  void lineTo(int x, int y) override {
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
  if (messageBoxScript || answers.empty()) return HeadlessPlatform::messageBox(owner, text, caption, style);
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::unique_ptr<DeviceContext> RecordingPlatform::beginPaint(HWND window) {
  HeadlessPlatform::beginPaint(window);
  return std::make_unique<RecordingDC>(drawing);
}

std::unique_ptr<DeviceContext> RecordingPlatform::getDC(HWND) { return std::make_unique<RecordingDC>(drawing); }

bool RecordingPlatform::winHelp(HWND, const std::string& helpFile, unsigned command, unsigned long data) {
  help.push_back({helpFile, command, data});
  return true;
}

FileDialogResult RecordingPlatform::fileDialog(HWND owner, const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  fileDialogs.back().extrasProc = nullptr;  // it may not outlive this chooser
  return HeadlessPlatform::fileDialog(owner, request);
}
