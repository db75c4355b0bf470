// The clipboard commands: the four File "Copy to Clipboard" forms, and Edit
// Cut, Copy and Paste.
#pragma once
#include "window/program.h"

LRESULT copyBitmapCommand(Program& prog);    // 31
LRESULT copyWaveCommand(Program& prog);      // 33
LRESULT copyMetafileCommand(Program& prog);  // 34
LRESULT copyTextCommand(Program& prog, unsigned char separator);  // 75, 76, 77: tab, comma, space
LRESULT cutCommand(Program& prog);    // 17
LRESULT copyCommand(Program& prog);   // 18
LRESULT pasteroutine(Program& prog);  // 19

// Whether the clipboard holds text, wave data or a metafile.
bool ClipboardPasteable();
