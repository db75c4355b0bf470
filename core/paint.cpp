// Painting and sizing the main window.
#include "core/wndproc.h"

void OnPaint(Program& prog) {
  std::unique_ptr<DeviceContext> dc = os().beginPaint(prog.hwnd);
  dc.reset();
  os().endPaint(prog.hwnd);
}

void OnSize(Program& prog, LPARAM lParam) {
  prog.cxClient = LOWORD(lParam);
  prog.cyClient = HIWORD(lParam);
}
