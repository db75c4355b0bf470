// The processing commands sent to a program on the recording platform, with
// stand-ins for the position box and the zoom window that record what they
// are told.
#pragma once
#include <vector>

#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"

inline void ExpectSameRange(const Rects& got, const Rects& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
  EXPECT_EQ(got.top, want.top);
}

class ProcessingCommandTest : public ProgramWindowTest {
 protected:
  void openBoxRecorders() {
    openZoomRecorder();
    prog.hDlgPosBox = rec.createPopupWindow(hwnd, "Position", 0, 0, 10, 10, [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) posCommands.push_back(w);
      return 0;
    });
    prog.bPosBox = 1;
  }
  void clearNotices() {
    posCommands.clear();
    zoomCommands.clear();
  }
  // Edit mode with these points marked, the last one current.
  void markInEditMode(std::initializer_list<std::int32_t> indices) {
    command(kEditMode);
    for (std::int32_t i : indices) prog.graph.selectpoint(i);
  }
  std::vector<std::int32_t> marked() const {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < prog.graph.numelements(); ++i)
      if (prog.graph.isselected(i)) out.push_back(i);
    return out;
  }

  std::vector<WPARAM> posCommands;
};
