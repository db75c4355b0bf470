// The document life cycle: New, Open, Save, Save As and Clear, the question
// before unsaved changes are lost, the two file choosers (the save one also
// chooses the kind of file to write), and whole-file reading and writing.
#pragma once
#include <cstdint>
#include <string>

#include "platform/types.h"

struct Program;
class DataType;
class Graph;
class Strings;

// The names the open and save flow keeps for the whole run. Paths use '/';
// a "name" is the file-name part shown in the caption.
struct DocumentState {
  std::string szFileName;      // the name chosen last in a chooser, or given on the command line
  std::string szRealFileName;  // the current document's name; empty while untitled
  std::string szFileSpec = "*.TXT";  // the pattern both choosers list
  std::string szDefExt = ".TXT";     // appended to a name without a period
  std::uint16_t wStatus = 0;   // the save chooser's name: 1 an existing file, 0 created new
  std::string of;              // the full path of the file last located
  std::string realPath;        // the full path of the current document: Save writes here
};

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

// Whole files. ReadFile locates the file (with the chooser, or at `of`),
// then reads all of it into the buffer; WriteFile replaces the file at
// `path` with the buffer so that a failure leaves the former file whole.
// Both report their failures by the file's name and give 1 or 0.
int ReadFile(Program& prog, Strings& sInBuffer, std::string& of, std::string& szFile, int bAskName);
int WriteFile(HWND hwnd, const Strings& str, const std::string& path, const std::string& szFile);
// The file's length in bytes, -1 when it cannot be told.
long long FileLength(int fd);
// 1 when exactly `count` bytes were read into the buffer; never more than
// its capacity is read. str.numpoints is the count read.
int ReadBlock(int fd, Strings& str, std::int32_t count);
int WriteBlock(int fd, const Strings& str);

// The choosers: 1 with the chosen name (file-name part) and its full path.
// A typed pattern becomes the pattern (and default extension) from then on.
int DoFileOpenDlg(HWND hwnd, const std::string& helpFile, std::string& szFileSpec, std::string& szDefExt,
                  std::string& szFileName, std::string& of);
int DoFileSaveDlg(Program& prog, const std::string& szFileSpec, const std::string& szDefExt, std::uint16_t& wStatus,
                  std::string& szFileName, std::string& of);

// The save chooser's kind and column buttons.
struct SaveDlgState {
  int format = 104;   // the kind button chosen: 101 to 106
  int numcols = 112;  // the column button chosen: 111 to 113
  int bSig = 0;       // a SIG or WAV kind is chosen
  int shownKind = 0;  // the kind button checked, 0 for none
  int shownCols = 0;  // the column button checked, 0 for none
};
// The buttons that show a DataType.
void ExtractFormat(const DataType& frmt, int* format, int* numcols);
// The extras' procedure; its OK gives the graph the chosen DataType.
BOOL FileSaveDlgProc(Graph& graph, SaveDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Name rules.
std::string FileNamePart(const std::string& path);
std::string DirectoryPart(const std::string& path);
bool HasWildcards(const std::string& name);
// The pattern without its first character, at most 4 characters; none when
// that still holds a wildcard.
std::string DefaultExtensionOf(const std::string& pattern);
// The path with the default extension when its file-name part has no period.
std::string WithDefaultExtension(const std::string& path, const std::string& szDefExt);
