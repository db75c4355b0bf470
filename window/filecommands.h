// The document life cycle in the window: New, Open, Save, Save As and
// Clear, each around its operation (document/opensave.h).
#pragma once
#include <string>

#include "window/program.h"

// The menu commands; each gives what the command table returns.
LRESULT newroutine(Program& prog);
// With bNeedName the open chooser asks for the file; without it the file
// located last (prog.doc.of) is read.
LRESULT openroutine(Program& prog, int bNeedName);
// 1 when the file was written.
int saveroutine(Program& prog);
int saveasroutine(Program& prog);
LRESULT deleteroutine(Program& prog);
// The file named on the command line, opened without the chooser.
LRESULT OpenNamedFile(Program& prog, const std::string& path);
// The window's part of opening a document once it is read: the caption,
// the position box, the axes fitted to the data, the zoom window.
void ShowOpenedDocument(Program& prog);
