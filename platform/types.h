// The handful of value types through which the program speaks to its
// platform: window handles, message parameters, colours, integer points and
// rectangles. They keep the shapes of the 16-bit desktop API the program was
// designed around (16-bit word parameters, 32-bit long parameters), so that
// packed mouse positions and command notifications travel unchanged.
#pragma once
#include <cstdint>
#include <functional>

using HWND = std::int32_t;       // 0 means no window
using UINT = std::uint32_t;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using BOOL = int;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
using DLGPROC = std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>;

struct POINT {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

struct RECT {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

constexpr LPARAM MAKELONG(int low, int high) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                             ((static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}
constexpr int LOWORD(LPARAM l) { return static_cast<std::uint32_t>(l) & 0xFFFF; }
constexpr int HIWORD(LPARAM l) { return (static_cast<std::uint32_t>(l) >> 16) & 0xFFFF; }
