// Each dialog template is made by a function of its own, in a file named
// after the dialog (resources/aboutbox.cpp, resources/resampbox.cpp, ...);
// resources/dialogs.cpp lists them all for FindDialogTemplate.
#pragma once
#include "platform/templates.h"

// A radio button of the usual height; `first` starts a group of them.
inline ControlTemplate RadioControl(int id, const char* text, int x, int y, int cx, bool first) {
  ControlTemplate c{ControlKind::RadioButton, id, text, x, y, cx, 10};
  c.group = first;
  return c;
}

DialogTemplate AboutBoxTemplate();
DialogTemplate ToolBoxTemplate();
DialogTemplate CalcBoxTemplate();
DialogTemplate ResampBoxTemplate();
DialogTemplate ScaleBoxTemplate();
DialogTemplate ColorBoxTemplate();
DialogTemplate FileSaveTemplate();
DialogTemplate FunctBoxTemplate();
DialogTemplate TableBoxTemplate();
DialogTemplate FindBoxTemplate();
DialogTemplate PlayBoxTemplate();
DialogTemplate PosBoxTemplate();
DialogTemplate AxesBoxTemplate();
DialogTemplate ExportBoxTemplate();
DialogTemplate ChannelBoxTemplate();
