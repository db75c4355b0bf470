// A whole program on the recording platform, driven through its window
// procedure, with a stand-in zoom window that records what it is told.
#pragma once
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "tests/process/graphs.h"
#include "window/program.h"
#include "window/wndproc.h"

class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { hwnd = CreateMainWindow(prog, ""); }

  LRESULT command(WPARAM id) { return os().sendMessage(hwnd, WM_COMMAND, id, 0); }

  void openZoomRecorder() {
    prog.hwndZoom = rec.createPopupWindow(hwnd, "Zoom Box", 40, 40, 100, 120, [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) zoomCommands.push_back(w);
      return 0;
    });
    prog.bZoomBox = 1;
  }

  std::int32_t current() const { return prog.graph.isselected() ? prog.graph.getselected() : -1; }

  RecordingPlatform rec;
  Program prog;
  HWND hwnd = 0;
  std::vector<WPARAM> zoomCommands;
};
