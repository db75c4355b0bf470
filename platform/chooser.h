// The file chooser, modal over its owner.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

// A chooser returns the name the user accepted; the program applies its own
// rules (default extension, existence, creation) to it. The extras are
// further controls, built from a dialog template and driven by their
// procedure like any dialog's; accepting the chooser first sends that
// procedure the OK command, whether or not the chooser then closes.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string pattern;           // the names listed, e.g. "*.TXT"
  // The filters offered, as "Label (*.a *.b)" or "*.a *.b"; the first is
  // shown at the start.
  std::vector<std::string> filters;
  std::string defaultExtension;  // e.g. ".TXT"
  std::string directory;         // where the chooser starts; empty for the working directory
  std::string extrasTemplate;    // empty for none
  DLGPROC extrasProc;
  unsigned long helpContext = 0;  // the Help button opens this topic of helpFile
  std::string helpFile;
};

struct FileDialogResult {
  bool accepted = false;
  std::string path;
};

class FileChooserService {
 public:
  virtual ~FileChooserService() = default;
  virtual FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) = 0;
  // Shows another of the request's filters in the open chooser that holds
  // these extras.
  virtual void showFilter(HWND extras, int filter) = 0;

  // Answers the chooser instead of a person; the extras dialog (0 when the
  // request has none) is live while it runs, so the script may click its
  // controls. An accepted answer is taken as the chooser's OK.
  std::function<FileDialogResult(const FileDialogRequest&, HWND extras)> fileDialogScript;
};

FileChooserService& fileChooser();
