// Windows and messages. A window or dialog is driven only through its
// procedure: sendMessage calls it at once and returns its answer,
// postMessage queues the call for the event loop.
#pragma once
#include <string>

#include "platform/types.h"

// The font of the window's controls.
struct TextMetrics {
  int aveCharWidth = 8;
  int height = 16;         // from one line to the next
  std::string face = "sans-serif";
  int pixelSize = 12;      // the character height
};

class WindowService {
 public:
  virtual ~WindowService() = default;
  virtual HWND createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) = 0;
  virtual HWND createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) = 0;
  virtual HWND createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) = 0;
  // A child edit without a border, with the edit styles of platform/messages.h
  // (ES_...). Multi-line, it takes Enter as a line break in its text. Each
  // change a user types raises EN_UPDATE and then EN_CHANGE to the parent.
  // The parent is sent WM_CTLCOLOR (lParam: the edit, CTLCOLOR_EDIT) and may
  // answer with setControlColors.
  virtual HWND createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) = 0;
  // A child control's colours: its text, the cells behind the text, the rest.
  virtual void setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) = 0;
  virtual void destroyWindow(HWND window) = 0;
  virtual bool isWindow(HWND window) const = 0;
  virtual void showWindow(HWND window) = 0;
  virtual void moveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) = 0;
  virtual void setWindowText(HWND window, const std::string& text) = 0;
  virtual std::string getWindowText(HWND window) const = 0;
  virtual void setFocus(HWND window) = 0;
  virtual LRESULT sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual void postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual void postQuitMessage(int exitCode) = 0;
  // Marks the client area for repainting; updateWindow paints at once what is marked.
  virtual void invalidate(HWND window, bool erase) = 0;
  virtual void updateWindow(HWND window) = 0;
  virtual void clientSize(HWND window, int& cx, int& cy) const = 0;
  virtual TextMetrics systemFontMetrics() const = 0;
  // Runs the event loop until the quit message; returns its code.
  virtual int messageLoop() = 0;
};

WindowService& windowing();
