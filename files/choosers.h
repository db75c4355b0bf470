// What the two file choosers of the open and save flow decide (the save one
// also chooses the kind of file to write through its buttons), and the names
// the flow keeps between them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/datatype.h"
#include "resources/filedialogs.h"

// Until the user types another pattern, a saved name without extension
// takes its kind's extension.
inline constexpr const char* kStartPattern = "*.TXT";

// The names the open and save flow keeps for the whole run. Paths use '/';
// a "name" is the file-name part shown in the caption.
struct DocumentState {
  std::string szFileName;      // the name chosen last in a chooser, or given on the command line
  std::string szRealFileName;  // the current document's name; empty while untitled
  std::string szFileSpec = kStartPattern;  // the pattern both choosers list
  std::string szDefExt = ".TXT";     // tried on an open name without a period; after a typed pattern also given to a saved one
  std::uint16_t wStatus = 0;   // the save chooser's name: 1 an existing file, 0 a new one
  std::string of;              // the full path of the file last located
  std::string realPath;        // the full path of the current document: Save writes here
};

// Why the save chooser does not take `path` (the name with its extension)
// to write, in the system's words where it has some; empty when it does.
std::string SaveNameRefusal(const std::string& path);
// Whether the save name can be written: 1 an existing file, 0 a new name
// its folder takes, -1 neither. A new name is not created here: a save that
// then fails must leave nothing behind.
int SaveNameStatus(const std::string& path);
// The lower-case extension of the kind a DataType writes: ".wav", ".sig",
// or ".txt" for a text table.
std::string KindExtension(const DataType& frmt);
// What the choosers offer: the pattern's names in either case, WAV files,
// SIG files, with `sound` the sound files libsndfile reads, everything.
// The sound files come last but one, so the others keep their places.
std::vector<std::string> ChooserFilters(const std::string& pattern, bool sound = false);

// The save chooser's kind and column buttons.
struct SaveDlgState {
  int format = kSaveTab;          // the kind button chosen: kSaveTimeStore to kSaveSpace
  int numcols = kSaveTwoColumns;  // the column button chosen: kSaveOneColumn to kSaveThreeColumns
  int bSig = 0;       // a SIG or WAV kind is chosen
  int shownKind = 0;  // the kind button checked, 0 for none
  int shownCols = 0;  // the column button checked, 0 for none
};
// The buttons that show a DataType.
void ExtractFormat(const DataType& frmt, int* format, int* numcols);
// The buttons as the chooser first shows them for a graph of this kind.
SaveDlgState InitialSaveState(const DataType& frmt);
// A click on button `id` moves the buttons; false for a button that is
// neither a kind nor a column count.
bool ClickSaveButton(SaveDlgState& state, int id);
// The place of a kind button's files among ChooserFilters.
int FilterOfKind(int format);
// The DataType the chooser's OK gives a graph of kind `current` with the
// kind button `kindButton` and the column button `columnButton` checked
// (0 for none): the separator of a text kind, the column count, or a
// sampled kind, which wins over a column count. The start and step stay.
DataType SaveKind(const DataType& current, int kindButton, int columnButton);

