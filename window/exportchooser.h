// The chooser of File Export Plot...: the platform's save chooser with the
// picture's kind, size and scale below it.
#pragma once
#include <string>

#include "picture/exportchooser.h"
#include "platform/types.h"

// The extras' procedure: it shows the choice, and the chooser's OK takes
// the kind, the size and the scale into it; `valid` tells whether the size
// typed is one ValidExport takes.
BOOL ExportDlgProc(ExportChoice& choice, bool& valid, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// 1 with the chosen picture and the full path of its file; `path` also
// holds the last path, where the chooser starts. A name with the extension
// of a kind is a picture of that kind; a name without an extension takes
// the chosen kind's. A folder opens it, a name that cannot be a file's or a
// size that cannot be made beeps and asks again.
int DoExportDlg(HWND hwnd, const std::string& helpFile, ExportChoice& choice, std::string& path);
