// Editing with the left mouse button: insert mode adds a point per press
// (and per move while Shift is held down), edit mode chooses, extends or
// toggles the selection and drags the current point, line mode ignores the
// button. Nothing reacts while mouse input is off.
#pragma once
#include "platform/types.h"

struct Program;

LRESULT OnLeftButtonDown(Program& prog, WPARAM wParam, LPARAM lParam);
LRESULT OnMouseMove(Program& prog, WPARAM wParam, LPARAM lParam);
LRESULT OnLeftButtonUp(Program& prog);
