// The zoom window: the main window's pixels around the mouse, magnified 2,
// 4, 8 or 16 times, chosen from its right-click menu. It shows a new picture
// only when told (141 or 148), never by itself.
#include "core/commands.h"
#include "interact/zoom.h"
#include "platform/drawing.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/interaction.h"

namespace {

constexpr unsigned long kZoomBoxHelp = IDM_ZOOMBOX;

std::vector<MenuItem> ZoomMenu() {
  auto item = [](const char* text, int id) {
    MenuItem m;
    m.text = text;
    m.id = id;
    return m;
  };
  MenuItem separator;
  separator.separator = true;
  return {item("2 X", kZoom2X), item("4 X", kZoom2X + 1), item("8 X", kZoom2X + 2), item("16 X", kZoom16X), separator,
          item("Help...", IDM_CONTEXTHELP)};
}

// A position of exactly (0, 0) counts as none: the last one is shown again.
void ShowNeighbourhood(Program& prog, HWND zoom, LPARAM position) {
  if (position != 0) prog.zoom.oldmousepos = position;
  int cx = 0, cy = 0;
  windowing().clientSize(zoom, cx, cy);
  RECT target;
  target.right = static_cast<std::int16_t>(cx);
  target.bottom = static_cast<std::int16_t>(cy);
  drawing().stretchCopy(prog.hwnd, ZoomSource(cx, cy, prog.zoom.factor, prog.zoom.oldmousepos), zoom, target);
}

void MenuCommand(Program& prog, HWND zoom, WPARAM item) {
  if (item >= kZoom2X && item <= kZoom16X) {
    prog.zoom.factor = item - kZoom2X;
    windowing().sendMessage(zoom, WM_COMMAND, BOX_SHOWAGAIN, 0);
  } else if (item == IDM_CONTEXTHELP) {
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, kZoomBoxHelp);
  }
}

// Closed by itself or by its toggle: the setting and the check mark follow.
void CloseZoom(Program& prog, HWND zoom) {
  prog.bZoomBox = 0;
  prog.hwndZoom = 0;
  prog.ini.setzoombox(0);
  menus().checkMenuItem(prog.hwnd, IDM_ZOOMBOX, false);
  windowing().destroyWindow(zoom);
}

LRESULT ZoomWndProc(Program& prog, HWND zoom, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      menus().setContextMenu(zoom, ZoomMenu());
      windowing().invalidate(zoom, false);
      return 0;
    case WM_SYSCOMMAND: MenuCommand(prog, zoom, wParam); return 0;
    case WM_CLOSE: CloseZoom(prog, zoom); return 0;
    case WM_COMMAND:
      if (wParam == IDCANCEL || wParam == IDM_ZOOMBOX) windowing().sendMessage(zoom, WM_CLOSE, 0, 0);
      if (wParam == BOX_SHOWAGAIN || wParam == BOX_NEWCURRENT) ShowNeighbourhood(prog, zoom, lParam);
      return 0;
    default: return 0;
  }
}

}  // namespace

HWND OpenZoomBox(Program& prog) {
  prog.hwndZoom = windowing().createPopupWindow(prog.hwnd, "Zoom Box", 40, 40, 100, 120,
                                                [&prog](HWND h, UINT m, WPARAM w, LPARAM l) { return ZoomWndProc(prog, h, m, w, l); });
  if (prog.hwndZoom) {
    windowing().showWindow(prog.hwndZoom);
    windowing().updateWindow(prog.hwndZoom);
  }
  return prog.hwndZoom;
}
