// The edit boxes over the four axis-limit labels: typing a limit of the
// visible range. A box is a borderless, multi-line child edit, so that Enter
// arrives in its text as a line break, sized to its text as the user types.
#pragma once
#include <string>

#include "core/points.h"
#include "platform/types.h"

// The edit styles of a label's box: multi-line, centred, scrolling both ways.
constexpr unsigned kLabelEditStyle = 0x00C5;
// How far the box sits right of and below the label's corner.
constexpr float kLabelEditOffset = 8;

// Sets limit k of the range (0 x minimum, 1 x maximum, 2 y minimum, 3 y
// maximum) to x, keeping the two limits of its axis different: a value equal
// to the other limit is moved away by 1 % and, if still equal, by 1. A
// minimum above its maximum stays as typed.
void SetAxisLimit(Rects& axis, int k, float x);
float AxisLimit(const Rects& axis, int k);

// The text up to its first line feed and its first carriage return.
std::string FirstLine(std::string text);
// Whether the text holds a line break (Enter was pressed); if so, deletes
// its first line feed and then its first carriage return.
bool TakeLineBreak(std::string& text);

// The size a box needs for the text: one character more than it has, one
// character high, in the display font.
Rects geteditextent(const std::string& text);
// Makes the box on the parent at the location, sized to the text; 0 when
// no box could be made.
HWND makeedit(HWND parent, int id, const std::string& text, const Points& location);
// Moves the box to the location at the text's size and returns the size.
// The box already holds the text: setting it again would move the caret to
// the end and report a change from inside the change notice.
Rects resizeedit(HWND edit, const std::string& text, const Points& location);
