#include "window/filecommands.h"

#include "core/commands.h"

#include <cstdio>

#include "core/messagebox.h"
#include "core/outcome.h"
#include "window/filechoosers.h"
#include "files/diskfile.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "platform/boxes.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/sort.h"
#include "view/draw.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

constexpr const char* szUntitled = "(untitled)";

LRESULT Send(Program& prog, WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

int Ask(HWND hwnd, const char* format, const std::string& name, unsigned buttons) {
  char text[512];
  std::snprintf(text, sizeof text, format, name.c_str());
  return MessageBoxBeep(hwnd, text, szAppName, MB_ICONQUESTION | buttons);
}

// The writer sorts a WAV's points and resamples a SIG's, and Autosort sorts
// what is written: then a copy is written, so that none of it reaches the
// graph on screen. Any other graph is written as it stands, uncopied.
bool WritingChangesTheGraph(const Program& prog) {
  const DataType kind = prog.graph.getformat();
  return kind.IsWAV() || kind.IsSig() || (prog.bAutoSort && !prog.graph.issorted(kX));
}

int SaveGraphTo(Program& prog, const std::string& path, const std::string& name) {
  Graph tmp;
  prog.sTextBuf.empty();
  int built = 0;
  {
    const Hourglass wait(prog);
    Graph* written = &prog.graph;
    if (WritingChangesTheGraph(prog)) {
      tmp = prog.graph;
      if (prog.bAutoSort) ShowOutcome(prog.hwnd, sortpoints(tmp));
      written = &tmp;
    }
    built = Shown(prog.hwnd, Graph2Text(*written, prog.sTextBuf, prog.wave));
  }
  int written = 0;
  if (!built) ExclamationBox(prog.hwnd, "Error when writing to output file");
  else written = Shown(prog.hwnd, WriteFile(prog.sTextBuf, path, name));
  if (written) prog.bNeedSave = 0;
  tmp.empty();
  prog.sTextBuf.empty();
  return written;
}

void BecomeDocument(Program& prog, const std::string& name, const std::string& path) {
  prog.doc.szRealFileName = name;
  prog.doc.realPath = path;
  DoCaption(prog.hwnd, name.c_str());
}

}  // namespace

LRESULT newroutine(Program& prog) {
  if (prog.bNeedSave && AskConfirmation(prog.hwnd) != IDYES) return 0;
  DoCaption(prog.hwnd, "");
  prog.doc.szFileName.clear();
  prog.doc.szRealFileName.clear();
  prog.doc.realPath.clear();
  menus().checkMenuItem(prog.hwnd, static_cast<int>(prog.graph.mode()), false);
  prog.wMode = prog.oldwMode = kInsertMode;
  prog.graph.empty();
  prog.graph.setmode(kInsertMode);
  menus().checkMenuItem(prog.hwnd, kInsertMode, true);
  menus().checkMenuItem(prog.hwnd, IDM_AUTOSORT, false);
  prog.bAutoSort = 0;
  prog.bNeedSave = 0;
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}

// The file is read and recognised into a graph of its own first: a
// cancelled choice, a failed read or contents that are not data leave the
// graph on screen as it was.
LRESULT openroutine(Program& prog, int bNeedName) {
  DocumentState& doc = prog.doc;
  if (prog.bNeedSave && AskAboutSave(prog, doc.szRealFileName) == IDCANCEL) return 0;
  if (!ReadFile(prog, prog.sTextBuf, doc.of, doc.szFileName, bNeedName)) return 0;
  Graph loaded;
  const int recognised = Shown(prog.hwnd, Text2Graph(prog.sTextBuf, loaded));
  prog.sTextBuf.empty();
  if (!recognised) {
    ExclamationBox(prog.hwnd, "Cannot determine data format of input file");
    return 0;
  }
  prog.graph.empty();
  prog.graph = loaded;
  prog.bNeedSave = 0;
  BecomeDocument(prog, doc.szFileName, doc.of);
  if (prog.bAutoSort) {
    const Hourglass wait(prog);
    ShowOutcome(prog.hwnd, sortpoints(prog.graph));
  }
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NOCURRENT, 0);
  Send(prog, IDM_RESCALE);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}

LRESULT OpenNamedFile(Program& prog, const std::string& path) {
  prog.doc.of = AbsolutePath(path);
  prog.doc.szFileName = FileNamePart(path);
  prog.bNeedSave = 0;
  return openroutine(prog, 0);
}

int AskAboutSave(Program& prog, const std::string& name) {
  switch (Ask(prog.hwnd, "Save current changes: %s", name.empty() ? szUntitled : name, MB_YESNOCANCEL)) {
    case IDYES: return Send(prog, IDM_SAVE) ? IDYES : IDCANCEL;
    case IDNO: return IDNO;
    default: return IDCANCEL;
  }
}

int saveroutine(Program& prog) {
  prog.sTextBuf.empty();
  if (prog.doc.szRealFileName.empty()) return static_cast<int>(Send(prog, IDM_SAVEAS));
  const int saved = SaveGraphTo(prog, prog.doc.realPath, prog.doc.szRealFileName);
  if (saved) NoteSaved(prog);
  return saved;
}

int saveasroutine(Program& prog) {
  DocumentState& doc = prog.doc;
  prog.sTextBuf.empty();
  if (!DoFileSaveDlg(prog.hwnd, prog.szHelpFileName, prog.graph, doc.szFileSpec, doc.szDefExt, doc.wStatus, doc.szFileName, doc.of)) return 0;
  if (doc.wStatus == 1 && Ask(prog.hwnd, "Replace existing '%s'", doc.szFileName, MB_YESNO) == IDNO) return 0;
  if (!SaveGraphTo(prog, doc.of, doc.szFileName)) return 0;
  BecomeDocument(prog, doc.szFileName, doc.of);
  NoteSaved(prog);
  return 1;
}

LRESULT deleteroutine(Program& prog) {
  Graph& graph = prog.graph;
  if (graph.mode() != kEditMode || !graph.isselected()) {
    messageBoxes().messageBeep(0);
    return 0;
  }
  if (const auto dc = drawing().getDC(prog.hwnd)) {
    const PlotView view = prog.plotView();
    for (std::int32_t i = 0; i < graph.numelements(); ++i)
      if (graph.isselected(i)) erasesel(*dc, graph, view, i);
  }
  graph.deletesel();
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  prog.bNeedSave = 1;
  return 0;
}

// ---- whole files ----------------------------------------------------------

int ReadFile(Program& prog, Strings& sInBuffer, std::string& of, std::string& szFile, int bAskName) {
  const HWND hwnd = prog.hwnd;
  if (bAskName) {
    if (!DoFileOpenDlg(hwnd, prog.szHelpFileName, prog.doc.szFileSpec, prog.doc.szDefExt, szFile, of)) return 0;
  }
  return Shown(hwnd, ReadNamedFile(of, szFile, sInBuffer));
}
