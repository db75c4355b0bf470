// Button: one of the four push buttons that carry the limits of the visible
// data range as text. It owns its child window on the main window.
#pragma once
#include <cstdint>
#include <string>

#include "core/points.h"
#include "platform/types.h"

// The control numbers of the four labels: x minimum, x maximum, y minimum,
// y maximum. Each is also the command the label sends when pressed.
constexpr std::uint16_t kButtonIds[4] = {151, 153, 155, 157};

class Button {
 public:
  Button() = default;
  Button(const Button&) = delete;  // the window belongs to one button
  Button& operator=(const Button&) = delete;
  ~Button();

  // Takes the control number and the text; with a parent, creates the window.
  void show(HWND thehwnd, std::uint16_t thewParam, const std::string& thetext);
  void show() { draw(); }
  // Makes the window anew at the extent, when the button has a parent.
  void draw();
  void hide();
  bool IsActive() const { return hwndButton != 0; }

  // Stores the collapsed text, shows it and resizes the button to fit.
  void settext(const std::string& thetext);
  // Stores and shows the text as it is, without collapsing or resizing.
  void changetext(const std::string& thetext);
  std::string gettext() const { return text; }

  // The size a text needs: three characters more than it has, and 7/4 of
  // the character height.
  Rects getbuttonextent(const std::string& thetext) const;
  // Gives the extent the size of the collapsed text, keeping its corner.
  Points calcextent(const std::string& thetext);
  Points getsize() const { return Points(extent.width(), extent.height(), 0, 0); }
  Rects getextent() const { return extent; }
  // The window's place in the parent's client area, in whole pixels.
  RECT windowRect() const;
  // Puts the extent's corner at the point; the window stays where it is.
  void config(const Points& thepoint);
  // Moves the window to the extent, without repainting.
  void move();
  // Gives the extent and the window the new size.
  void enlarge(const Rects& newsize);

  HWND window() const { return hwndButton; }
  std::uint16_t id() const { return wParamG; }

  friend int deletebutton(Button& button);

 private:
  void moveWindow(bool repaint);
  void resize(float width, float height);

  HWND hwndButton = 0;
  HWND hwndG = 0;
  std::uint16_t wParamG = kButtonIds[0];
  std::string text;
  Rects extent;  // (left, bottom) is the window's x and y in the parent
};

// Destroys the button's window if it has one; returns 1.
int deletebutton(Button& button);
