// The document life cycle: New, Open, Save, Save As and Clear, and the
// question before unsaved changes are lost.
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

// "Save current changes: name": IDYES once saved, IDNO, or IDCANCEL (also
// when the save did not write the file).
int AskAboutSave(Program& prog, const std::string& name);

// The document's file read whole into the buffer: located with the open
// chooser, or at `of`; failures are told by the file's name. 1 or 0.
int ReadFile(Program& prog, Strings& sInBuffer, std::string& of, std::string& szFile, int bAskName);
