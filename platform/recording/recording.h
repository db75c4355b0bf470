// A platform that shows nothing and remembers everything: on the headless
// model of windows, menus and dialogs it answers message boxes from a queue
// and records every box, beep, help request, drawing call and file chooser,
// so that unit tests can drive the program's message flow and read back what
// a user would have seen.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

struct RecordedDraw {
  std::string op;  // "pixel", "line", "ellipse", "rectangle"
  int a = 0, b = 0, c = 0, d = 0;
  COLORREF color = 0;  // the pixel's colour, or the pen's
  int width = 0;       // the pen's width (0 for a null pen)
};

struct HelpRequest {
  std::string file;
  unsigned command = 0;
  unsigned long data = 0;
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
};
