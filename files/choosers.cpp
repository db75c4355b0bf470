/*
 * Decides what the open and save choosers offer and accept. A graph's DataType becomes button
 * states through ExtractFormat and InitialSaveState, ClickSaveButton moves those states, and
 * SaveKind turns the checked buttons back into a DataType. The name checks query the file system
 * and create nothing. Button ids are compared as ranges, so their numeric order matters.
 */
#include "files/choosers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/diskfile.h"
#include "files/textformat.h"

namespace {

void ClickSampledKind(SaveDlgState& s, int id) {
  s.shownCols = 0;
  s.bSig = 1;
  s.format = s.shownKind = id;
}

// A separator needs at least two columns. Coming from a sampled kind with one column remembered,
// the count becomes two; with one text column already chosen the click does nothing.
void ClickTextKind(SaveDlgState& s, int id) {
  if (s.numcols == kSaveOneColumn) {
    if (!s.bSig) return;  // one column has no delimiter to choose
    s.numcols = kSaveTwoColumns;
  }
  if (s.bSig) s.shownCols = s.numcols;
  s.bSig = 0;
  s.format = s.shownKind = id;
}

void ClickColumns(SaveDlgState& s, int id) {
  // format survives a one-column click, so going back to two or three columns checks the same
  // separator again.
  s.shownKind = id == kSaveOneColumn ? 0 : s.format;
  if (!s.bSig) s.numcols = s.shownCols = id;
}

unsigned char SeparatorOf(int kindButton) {
  if (kindButton == kSaveTab) return '\t';
  return kindButton == kSaveComma ? ',' : ' ';
}

// The DataType kind a button stands for: the column counts 1 to 3, the
// sampled kinds 4 to 6; 0 for a separator or no button.
int KindCode(int button) {
  // Needs consecutive ids in this order: the third column button gives 2 + 1 = 3, kSaveWav gives 2
  // + 4 = 6.
  if (button >= kSaveOneColumn && button <= kSaveThreeColumns) return button - kSaveOneColumn + 1;
  if (button >= kSaveTimeStore && button <= kSaveWav) return button - kSaveTimeStore + 4;
  return 0;
}

// Each extension in both cases, as the other filters list theirs.
constexpr const char* kSoundFilesFilter =
    "Sound files (*.wav *.WAV *.flac *.FLAC *.aif *.AIF *.aiff *.AIFF *.ogg *.OGG *.opus *.OPUS *.w64 *.W64 "
    "*.rf64 *.RF64 *.caf *.CAF)";

}  // namespace

std::string SaveNameRefusal(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a writable regular file is accepted.
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return "Not a regular file";
    return ::access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  // Kept now because the lstat below may overwrite errno.
  const int error = errno;
  // The name itself is there, as a link that leads nowhere or round in a loop.
  if (::lstat(path.c_str(), &st) == 0) return error == ENOENT ? "A symbolic link to a missing file" : std::strerror(error);
  if (error != ENOENT) return std::strerror(error);
  const std::string folder = DirectoryPart(path);
  // A bare name has no folder part and is checked against the working directory.
  const char* const where = folder.empty() ? "." : folder.c_str();
  if (::access(where, W_OK | X_OK) != 0) return std::strerror(errno);
  // pathconf gives -1 on error or when there is no fixed limit; the length test is then skipped.
  const long longest = ::pathconf(where, _PC_NAME_MAX);
  if (longest > 0 && FileNamePart(path).size() > static_cast<std::size_t>(longest)) return std::strerror(ENAMETOOLONG);
  return IsDirectory(where) ? "" : std::strerror(ENOTDIR);
}

int SaveNameStatus(const std::string& path) {
  if (!SaveNameRefusal(path).empty()) return -1;
  return IsRegularFile(path) ? 1 : 0;
}

std::string KindExtension(const DataType& frmt) {
  if (frmt.IsWAV()) return ".wav";
  return frmt.IsSig() ? ".sig" : ".txt";
}

std::vector<std::string> ChooserFilters(const std::string& pattern, bool sound) {
  const std::string lower = LowerCase(pattern);
  // Avoids listing one pattern twice: "*.TXT" becomes "*.TXT *.txt", while "*.dat" stays single.
  const std::string names = lower == pattern ? pattern : pattern + " " + lower;
  // FilterOfKind returns places in this list, so the first three must keep their order.
  std::vector<std::string> filters = {pattern == kStartPattern ? "Text tables (" + names + " *.csv *.tsv)" : names,
                                      "WAV sound files (*.wav *.WAV)", "SIG files (*.sig *.SIG)"};
  if (sound) filters.push_back(kSoundFilesFilter);
  filters.push_back("All files (*)");
  return filters;
}

// Writes only what matches and leaves the rest, so the caller must set both values beforehand.
void ExtractFormat(const DataType& frmt, int* format, int* numcols) {
  if (frmt.IsY()) *numcols = kSaveOneColumn;
  if (frmt.IsXY()) *numcols = kSaveTwoColumns;
  if (frmt.IsXYZ()) *numcols = kSaveThreeColumns;
  if (frmt.IsTS()) *format = kSaveTimeStore;
  if (frmt.IsFS()) *format = kSaveFreqStore;
  if (frmt.IsWAV()) *format = kSaveWav;
  if (frmt.IsSig() || frmt.IsWAV()) return;  // their blanks separate numbers, not table columns
  const std::string line = frmt.getformat();
  // The last match wins: a line holding both a comma and a space gives kSaveComma.
  if (line.find(' ') != std::string::npos) *format = kSaveSpace;
  if (line.find(',') != std::string::npos) *format = kSaveComma;
  if (line.find('\t') != std::string::npos) *format = kSaveTab;
}

SaveDlgState InitialSaveState(const DataType& frmt) {
  SaveDlgState s;
  ExtractFormat(frmt, &s.format, &s.numcols);
  // A SIG or WAV graph starts as if its kind had been clicked, so that
  // choosing a text kind brings its column count back.
  s.bSig = frmt.IsSig() || frmt.IsWAV();
  s.shownCols = s.bSig ? 0 : s.numcols;
  s.shownKind = (!s.bSig && s.numcols == kSaveOneColumn) ? 0 : s.format;
  return s;
}

bool ClickSaveButton(SaveDlgState& s, int id) {
  if (id >= kSaveTimeStore && id <= kSaveWav) ClickSampledKind(s, id);
  else if (id >= kSaveTab && id <= kSaveSpace) ClickTextKind(s, id);
  else if (id >= kSaveOneColumn && id <= kSaveThreeColumns) ClickColumns(s, id);
  else return false;
  return true;
}

int FilterOfKind(int format) {
  if (format == kSaveWav) return 1;
  return format <= kSaveFreqStore ? 2 : 0;
}

DataType SaveKind(const DataType& current, int kindButton, int columnButton) {
  // Comma with two columns gives 0, then 2 from the column; WAV gives 6 whatever the column.
  const int kind = KindCode(kindButton) ? KindCode(kindButton) : KindCode(columnButton);
  return DetermineFormat(current, DataType(kind, 0, 0, ""), SeparatorOf(kindButton));
}
