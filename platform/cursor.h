// The mouse cursor: its shape (the hourglass during long work) and whether
// there is a mouse at all.
#pragma once

enum class CursorShape { Arrow, Wait, Cross };
using HCURSOR = CursorShape;

class CursorService {
 public:
  virtual ~CursorService() = default;
  // Returns the shape in effect before.
  virtual HCURSOR setCursor(HCURSOR cursor) = 0;
  virtual bool mousePresent() const = 0;
  // Hides the mouse cursor over the program's windows, or shows it again.
  virtual void showCursor(bool show) = 0;
};

CursorService& cursors();

// The hourglass for the life of the object; the cursor in use before comes
// back at its end, also on an early return.
class WaitCursor {
 public:
  WaitCursor() : previous(cursors().setCursor(CursorShape::Wait)) {}
  ~WaitCursor() { cursors().setCursor(previous); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  HCURSOR before() const { return previous; }

 private:
  HCURSOR previous;
};
