/*
 * Carries out the new, open, save, save-as and delete commands on prog.graph, with the choosers
 * and file access they need. Opening runs from a chosen or preset path through ReadFile into
 * prog.sTextBuf and by Text2Graph into a separate graph; saving runs from a copy of the graph
 * through Graph2Text into the same buffer and on to WriteFile. doc.of and doc.szFileName hold the
 * last choice, while realPath and szRealFileName name the current document and take that choice
 * over only once a read or write has succeeded.
 */
#include "files/openflow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "core/messagebox.h"
#include "core/program.h"
#include "core/refresh.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "platform/messages.h"
#include "process/sort.h"

namespace {

constexpr const char* szUntitled = "(untitled)";
constexpr unsigned long kOpenHelpContext = 2;
constexpr unsigned long kSaveHelpContext = 12;

// Runs a menu command through the window and returns its result, which AskAboutSave and
// saveroutine take as the success of a save.
LRESULT Send(Program& prog, WPARAM command) { return os().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

void Exclaim(HWND hwnd, const char* text) { MessageBoxBeep(hwnd, text, szAppName, MB_ICONEXCLAMATION); }

// format must hold exactly one %s; a text longer than 511 bytes is cut.
int Ask(HWND hwnd, const char* format, const std::string& name, unsigned buttons) {
  char text[512];
  std::snprintf(text, sizeof text, format, name.c_str());
  return MessageBoxBeep(hwnd, text, szAppName, MB_ICONQUESTION | buttons);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// ---- the choosers -------------------------------------------------------

FileDialogRequest ChooserRequest(bool save, const std::string& helpFile, const std::string& pattern,
                                 const std::string& defExt, const std::string& lastPath, unsigned long helpContext) {
  FileDialogRequest request;
  request.save = save;
  request.title = save ? "Save File As..." : "Open File";
  request.pattern = pattern;
  request.defaultExtension = defExt;
  request.directory = DirectoryPart(lastPath);
  request.helpContext = helpContext;
  request.helpFile = helpFile;
  return request;
}

// The file an open name stands for: itself, or itself with the default
// extension as given or in lower case (names here tell the cases apart);
// empty when none exists.
std::string LocateForReading(const std::string& path, const std::string& szDefExt) {
  std::string lower = szDefExt;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The order decides when several exist: "run" with ".TXT" tries "run", then "run.TXT", then
  // "run.txt".
  for (const std::string& candidate : {path, path + szDefExt, path + lower})
    if (IsRegularFile(candidate)) return candidate;
  return {};
}

// The path is made absolute at once, so that a later change of the working folder cannot redirect
// it; the name comes from the normalised path, so "a/../b.txt" shows as "b.txt".
void ChooseFile(const std::string& path, std::string& szFileName, std::string& of) {
  of = AbsolutePath(path);
  szFileName = FileNamePart(of);
}

bool ValidSaveName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && !HasWildcards(name);
}

// Whether the save name can be written: 1 an existing file, 0 created new
// (empty), -1 neither.
int SaveNameStatus(const std::string& path) {
  if (IsRegularFile(path) && ::access(path.c_str(), W_OK) == 0) return 1;
  // O_EXCL makes this fail for whatever already stands at the path, so a file without write
  // permission gives -1 and keeps its contents.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  ::close(fd);
  return 0;
}

// The save chooser's answer as the name to write; false when the chooser
// is to ask again, in the folder chosen or listing every name.
bool TakeSaveName(const std::string& typed, const std::string& szDefExt, FileDialogRequest& request,
                  std::uint16_t& wStatus, std::string& szFileName, std::string& of) {
  // Set before any refusal, because the caller reuses the request: the next round opens in this
  // folder.
  request.directory = IsDirectory(typed) ? typed : DirectoryPart(typed);
  if (IsDirectory(typed)) return false;
  if (!ValidSaveName(FileNamePart(typed))) {
    os().messageBeep(0);
    request.pattern = "*.*";
    return false;
  }
  // The extension is added before the test, so the status is that of the name really written:
  // "/d/run" with ".TXT" tests "/d/run.TXT".
  const std::string path = WithDefaultExtension(typed, szDefExt);
  const int status = SaveNameStatus(path);
  if (status < 0) {
    os().messageBeep(0);
    return false;
  }
  // wStatus, szFileName and of change only here, on acceptance; a refused or cancelled chooser
  // leaves the former choice.
  wStatus = static_cast<std::uint16_t>(status);
  ChooseFile(path, szFileName, of);
  return true;
}

// ---- writing --------------------------------------------------------------

// A symbolic link is followed, so that the file it names is replaced and
// the link stays.
std::string ReplacementTarget(const std::string& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

// A new file beside the target, in the same folder so that it can be
// renamed over it; -1 when the folder takes no new file.
int CreateBeside(const std::string& target, std::string& temp) {
  const std::string folder = DirectoryPart(target);
  const std::string stem = (folder.empty() ? std::string() : folder + "/") + "." + FileNamePart(target) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process number keeps two running programs apart and the attempt number steps past
    // leftovers: "/d/run.txt" in process 123 gives "/d/.run.txt.123-0.tmp" first.
    temp = stem + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The replacement keeps the owner and permissions of the file it replaces;
// one that cannot be given back to its owner drops the set-id bits.
void TakeOverAttributes(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return;
  const bool owned = ::fchown(fd, st.st_uid, st.st_gid) == 0;
  ::fchmod(fd, st.st_mode & (owned ? 07777 : 0777));
}

void SyncFolder(const std::string& target) {
  const std::string folder = DirectoryPart(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool FillAndClose(int fd, const Strings& str) {
  // An empty buffer skips the write and counts as written, so it yields an empty file.
  const bool written = (str.size() <= 0 || WriteBlock(fd, str)) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

// ---- saving ---------------------------------------------------------------

// Writes a copy of the graph, so that the sorting and resampling of the
// writer never reach the graph on screen.
int SaveGraphTo(Program& prog, const std::string& path, const std::string& name) {
  Graph tmp;
  prog.sTextBuf.empty();
  int built = 0;
  {
    const Hourglass wait(prog);
    tmp = prog.graph;
    if (prog.bAutoSort) sortpoints(tmp);
    built = Graph2Text(tmp, prog.sTextBuf, prog.wave, prog.hwnd);
  }
  int written = 0;
  // Without a complete text WriteFile is not called, so the file on disk stays as it was.
  if (!built) Exclaim(prog.hwnd, "Error when writing to output file");
  else written = WriteFile(prog.hwnd, prog.sTextBuf, path, name);
  // After a failure bNeedSave stays as it was, so unsaved changes are still asked about before the
  // graph is given up.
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

// ---- the save chooser's buttons -------------------------------------------

constexpr int kKindFirst = 101, kKindLast = 106;
constexpr int kColsFirst = 111, kColsLast = 113;

SaveDlgState InitialSaveState(const DataType& frmt) {
  SaveDlgState s;
  ExtractFormat(frmt, &s.format, &s.numcols);
  // A SIG or WAV graph starts as if its kind had been clicked, so that
  // choosing a text kind brings its column count back.
  s.bSig = frmt.IsSig() || frmt.IsWAV();
  s.shownCols = s.bSig ? 0 : s.numcols;
  // For a three-column comma table 113 and 105 are shown; for a one-column table 111 alone, with
  // format still remembered; for a WAV graph 103 alone.
  s.shownKind = (!s.bSig && s.numcols == kColsFirst) ? 0 : s.format;
  return s;
}

void ShowSaveButtons(HWND hDlg, const SaveDlgState& s) {
  os().checkRadioButton(hDlg, kKindFirst, kKindLast, s.shownKind);
  os().checkRadioButton(hDlg, kColsFirst, kColsLast, s.shownCols);
}

// numcols is left alone, which is what lets ClickTextKind bring the column button back.
void ClickSampledKind(SaveDlgState& s, int id) {
  s.shownCols = 0;
  s.bSig = 1;
  s.format = s.shownKind = id;
}

// With 113 chosen, a click on 101 clears the column button and one on 105 then shows 113 again.
// Coming from a sampled kind with numcols 111, two columns (112) are taken instead, because a
// delimiter needs a second column.
void ClickTextKind(SaveDlgState& s, int id) {
  if (s.numcols == kColsFirst) {
    if (!s.bSig) return;  // one column has no delimiter to choose
    s.numcols = 112;
  }
  if (s.bSig) s.shownCols = s.numcols;
  s.bSig = 0;
  s.format = s.shownKind = id;
}

// One column hides the kind but keeps format: with 105 chosen, 111 shows no kind and 112 shows 105
// again. While a sampled kind is chosen the column count does not change.
void ClickColumns(SaveDlgState& s, int id) {
  s.shownKind = id == kColsFirst ? 0 : s.format;
  if (!s.bSig) s.numcols = s.shownCols = id;
}

// A later button overrides an earlier one, so a SIG or WAV kind wins over
// a column count.
void ApplyChosenFormat(HWND hDlg, Graph& graph) {
  // The space holds unless button 104 or 105 is checked, so also for one column and the sampled
  // kinds.
  unsigned char delim = ' ';
  if (os().isDlgButtonChecked(hDlg, 104)) delim = '\t';
  if (os().isDlgButtonChecked(hDlg, 105)) delim = ',';
  int kind = 0;
  // Pairs of button and kind code, read in order: 113 alone gives 3, 113 with 102 gives 5, none
  // gives 0.
  const int kinds[][2] = {{111, 1}, {112, 2}, {113, 3}, {101, 4}, {102, 5}, {103, 6}};
  for (const auto& [id, code] : kinds)
    if (os().isDlgButtonChecked(hDlg, id)) kind = code;
  // Sets the format on the graph itself, from where SaveGraphTo's later copy takes it.
  graph.setformat(DetermineFormat(graph.getformat(), DataType(kind, 0, 0, ""), delim));
}

// OK reads the buttons as they stand, while a click only moves the state and redraws both groups
// from it. Other ids return 0 as unhandled.
BOOL SaveDlgCommand(Graph& graph, SaveDlgState& s, HWND hDlg, WPARAM id) {
  if (id == IDOK) {
    ApplyChosenFormat(hDlg, graph);
    return 1;
  }
  if (id >= 101 && id <= 103) ClickSampledKind(s, id);
  else if (id >= 104 && id <= 106) ClickTextKind(s, id);
  else if (id >= kColsFirst && id <= kColsLast) ClickColumns(s, id);
  else return 0;
  ShowSaveButtons(hDlg, s);
  return 1;
}

}  // namespace

// ---- name rules -----------------------------------------------------------

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool HasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

std::string DefaultExtensionOf(const std::string& pattern) {
  // The first character is dropped and four are kept: "*.DAT" gives ".DAT", "*.html" gives ".htm",
  // and "*.*" gives none.
  const std::string ext = pattern.size() > 1 ? pattern.substr(1, 4) : std::string();
  return HasWildcards(ext) ? std::string() : ext;
}

std::string WithDefaultExtension(const std::string& path, const std::string& szDefExt) {
  return FileNamePart(path).find('.') == std::string::npos ? path + szDefExt : path;
}

// ---- the menu commands ----------------------------------------------------

LRESULT newroutine(Program& prog) {
  if (prog.bNeedSave && AskConfirmation(prog.hwnd) != IDYES) return 0;
  DoCaption(prog.hwnd, "");
  // doc.of is not cleared, so the next chooser still starts in the last folder.
  prog.doc.szFileName.clear();
  prog.doc.szRealFileName.clear();
  prog.doc.realPath.clear();
  // The check mark of the old mode goes first, while graph.mode() still tells which item it is on.
  os().checkMenuItem(prog.hwnd, static_cast<int>(prog.graph.mode()), false);
  prog.wMode = prog.oldwMode = kInsertMode;
  prog.graph.empty();
  prog.graph.setmode(kInsertMode);
  os().checkMenuItem(prog.hwnd, kInsertMode, true);
  os().checkMenuItem(prog.hwnd, 43, false);
  prog.bAutoSort = 0;
  prog.bNeedSave = 0;
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, 148);
  return 0;
}

// The file is read and recognised into a graph of its own first: a
// cancelled choice, a failed read or contents that are not data leave the
// graph on screen as it was.
LRESULT openroutine(Program& prog, int bNeedName) {
  DocumentState& doc = prog.doc;
  // No goes on without saving; a save that fails or is cancelled comes back as IDCANCEL too and
  // keeps the graph.
  if (prog.bNeedSave && AskAboutSave(prog, doc.szRealFileName) == IDCANCEL) return 0;
  // With bNeedName 0 no chooser opens, and doc.of and doc.szFileName must already be set, as
  // OpenNamedFile does.
  if (!ReadFile(prog, prog.sTextBuf, doc.of, doc.szFileName, bNeedName)) return 0;
  Graph loaded;
  const int recognised = Text2Graph(prog.sTextBuf, loaded, prog.hwnd);
  prog.sTextBuf.empty();
  if (!recognised) {
    Exclaim(prog.hwnd, "Cannot determine data format of input file");
    return 0;
  }
  prog.graph.empty();
  prog.graph = loaded;
  prog.bNeedSave = 0;
  // Reached only with a recognised graph in place, so after a failed open Save still writes to the
  // former document.
  BecomeDocument(prog, doc.szFileName, doc.of);
  if (prog.bAutoSort) {
    const Hourglass wait(prog);
    sortpoints(prog.graph);
  }
  if (prog.bPosBox) os().sendMessage(prog.hDlgPosBox, WM_COMMAND, 149, 0);
  Send(prog, 70);
  ZoomUpdate(prog, 148);
  return 0;
}

LRESULT OpenNamedFile(Program& prog, const std::string& path) {
  prog.doc.of = AbsolutePath(path);
  prog.doc.szFileName = FileNamePart(path);
  // Clearing the flag first keeps openroutine from asking about a save, so unsaved changes must be
  // settled before this call.
  prog.bNeedSave = 0;
  return openroutine(prog, 0);
}

int AskAboutSave(Program& prog, const std::string& name) {
  switch (Ask(prog.hwnd, "Save current changes: %s", name.empty() ? szUntitled : name, MB_YESNOCANCEL)) {
    case IDYES: return Send(prog, 3) ? IDYES : IDCANCEL;
    case IDNO: return IDNO;
    default: return IDCANCEL;
  }
}

int saveroutine(Program& prog) {
  prog.sTextBuf.empty();
  // An untitled document has no path to write to, so the save goes to command 12, and its result
  // is passed back.
  if (prog.doc.szRealFileName.empty()) return static_cast<int>(Send(prog, 12));
  return SaveGraphTo(prog, prog.doc.realPath, prog.doc.szRealFileName);
}

int saveasroutine(Program& prog) {
  DocumentState& doc = prog.doc;
  prog.sTextBuf.empty();
  if (!DoFileSaveDlg(prog, doc.szFileSpec, doc.szDefExt, doc.wStatus, doc.szFileName, doc.of)) return 0;
  // Status 0 means the chooser has just created the file, so there is nothing to confirm; after No
  // the document keeps its name.
  if (doc.wStatus == 1 && Ask(prog.hwnd, "Replace existing '%s'", doc.szFileName, MB_YESNO) == IDNO) return 0;
  if (!SaveGraphTo(prog, doc.of, doc.szFileName)) return 0;
  BecomeDocument(prog, doc.szFileName, doc.of);
  return 1;
}

LRESULT deleteroutine(Program& prog) {
  Graph& graph = prog.graph;
  if (graph.mode() != kEditMode || !graph.isselected()) {
    os().messageBeep(0);
    return 0;
  }
  // The points are erased from the window before deletesel, while their indices and selection
  // still exist. Without a device context only the drawing is skipped.
  if (const auto dc = os().getDC(prog.hwnd)) {
    const PlotView view = prog.plotView();
    for (std::int32_t i = 0; i < graph.numelements(); ++i)
      if (graph.isselected(i)) graph.erasesel(*dc, view, i);
  }
  graph.deletesel();
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, 148);
  prog.bNeedSave = 1;
  return 0;
}

// ---- whole files ----------------------------------------------------------

int ReadFile(Program& prog, Strings& sInBuffer, std::string& of, std::string& szFile, int bAskName) {
  const HWND hwnd = prog.hwnd;
  if (bAskName) {
    if (!DoFileOpenDlg(hwnd, prog.szHelpFileName, prog.doc.szFileSpec, prog.doc.szDefExt, szFile, of)) return 0;
  } else if (!IsRegularFile(of)) {
    OkMessageBox(hwnd, "Cannot locate or open file '%s' for reading", szFile.c_str());
    return 0;
  }
  const int fd = ::open(of.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    OkMessageBox(hwnd, "Cannot open file '%s'", szFile.c_str());
    return 0;
  }
  const long long length = FileLength(fd);
  sInBuffer.empty();
  int result = 0;
  // The limit is tested before the cast to 32 bits, which a larger length would not survive: above
  // 2147483645 this branch is taken, as it is for a length that cannot be told.
  if (length < 0 || length > std::numeric_limits<std::int32_t>::max() - 2 || !sInBuffer.Resize(static_cast<std::int32_t>(length)))
    OkMessageBox(hwnd, "Cannot allocate memory for file '%s'", szFile.c_str());
  else if (length > 0 && !ReadBlock(fd, sInBuffer, static_cast<std::int32_t>(length)))
    OkMessageBox(hwnd, "Cannot read file '%s' from disk", szFile.c_str());
  else
    result = 1;
  ::close(fd);
  return result;
}

int WriteFile(HWND hwnd, const Strings& str, const std::string& path, const std::string& szFile) {
  const std::string target = ReplacementTarget(path);
  std::string temp;
  // A file its user may not write is not replaced, though its folder would take a new one.
  const bool writable = !IsRegularFile(target) || ::access(target.c_str(), W_OK) == 0;
  const int fd = writable ? CreateBeside(target, temp) : -1;
  if (fd < 0) {
    OkMessageBox(hwnd, "Cannot create file '%s'", szFile.c_str());
    return 0;
  }
  TakeOverAttributes(fd, target);
  // The order matters: data flushed and closed, then renamed. The target is untouched until the
  // rename, and a failure at either step removes the temporary file.
  if (!FillAndClose(fd, str) || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    OkMessageBox(hwnd, "Cannot write file '%s' to disk", szFile.c_str());
    return 0;
  }
  SyncFolder(target);
  return 1;
}

long long FileLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

int ReadBlock(int fd, Strings& str, std::int32_t count) {
  const std::int32_t room = std::min(count, str.capacity());
  std::int32_t got = 0;
  while (got < room) {
    const ssize_t n = ::read(fd, str.offset(got), static_cast<std::size_t>(room - got));
    if (n < 0 && errno == EINTR) continue;
    // 0 is the end of the file: one that shrank since its length was taken stops here, numpoints
    // holds what arrived and the result is 0.
    if (n <= 0) break;
    got += static_cast<std::int32_t>(n);
  }
  str.numpoints = got;
  return got == count;
}

int WriteBlock(int fd, const Strings& str) {
  const std::int32_t count = str.size();
  std::int32_t put = 0;
  while (put < count) {
    const ssize_t n = ::write(fd, str.data() + put, static_cast<std::size_t>(count - put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += static_cast<std::int32_t>(n);
  }
  return put == count;
}

// ---- the choosers -----------------------------------------------------------

int DoFileOpenDlg(HWND hwnd, const std::string& helpFile, std::string& szFileSpec, std::string& szDefExt,
                  std::string& szFileName, std::string& of) {
  // One request serves all rounds, so the folder and pattern typed last stay for the next.
  FileDialogRequest request = ChooserRequest(false, helpFile, szFileSpec, szDefExt, of, kOpenHelpContext);
  for (;;) {
    const FileDialogResult answer = os().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    request.directory = DirectoryPart(answer.path);
    if (HasWildcards(FileNamePart(answer.path))) {
      // A typed pattern lists those names from now on.
      szFileSpec = request.pattern = FileNamePart(answer.path);
      // After "*.DAT" a typed "run" is also tried as "run.DAT"; after "*.*" there is no extension
      // to add.
      szDefExt = request.defaultExtension = DefaultExtensionOf(szFileSpec);
      continue;
    }
    const std::string found = LocateForReading(answer.path, szDefExt);
    if (!found.empty()) {
      ChooseFile(found, szFileName, of);
      return 1;
    }
    os().messageBeep(0);
  }
}

int DoFileSaveDlg(Program& prog, const std::string& szFileSpec, const std::string& szDefExt, std::uint16_t& wStatus,
                  std::string& szFileName, std::string& of) {
  FileDialogRequest request = ChooserRequest(true, prog.szHelpFileName, szFileSpec, szDefExt, of, kSaveHelpContext);
  request.extrasTemplate = "FileSave";
  SaveDlgState state;
  // state is captured by reference and outlives each dialog of the loop; WM_INITDIALOG fills it
  // anew from the graph's format.
  request.extrasProc = [&prog, &state](HWND h, UINT m, WPARAM w, LPARAM l) { return FileSaveDlgProc(prog.graph, state, h, m, w, l); };
  for (;;) {
    const FileDialogResult answer = os().fileDialog(prog.hwnd, request);
    if (!answer.accepted) return 0;
    if (TakeSaveName(answer.path, szDefExt, request, wStatus, szFileName, of)) return 1;
  }
}

// Sets only what it recognises, so both targets need a value beforehand. Of the delimiters the
// last match wins: a format with comma and blank gives 105, one with a tab gives 104 whatever else
// it holds.
void ExtractFormat(const DataType& frmt, int* format, int* numcols) {
  if (frmt.IsY()) *numcols = 111;
  if (frmt.IsXY()) *numcols = 112;
  if (frmt.IsXYZ()) *numcols = 113;
  if (frmt.IsTS()) *format = 101;
  if (frmt.IsFS()) *format = 102;
  if (frmt.IsWAV()) *format = 103;
  if (frmt.IsSig() || frmt.IsWAV()) return;  // their blanks separate numbers, not table columns
  const std::string line = frmt.getformat();
  if (line.find(' ') != std::string::npos) *format = 106;
  if (line.find(',') != std::string::npos) *format = 105;
  if (line.find('\t') != std::string::npos) *format = 104;
}

BOOL FileSaveDlgProc(Graph& graph, SaveDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    state = InitialSaveState(graph.getformat());
    ShowSaveButtons(hDlg, state);
    return 1;
  }
  if (message == WM_COMMAND) return SaveDlgCommand(graph, state, hDlg, wParam);
  return 0;
}
