// The help viewer: a window with the help file's contents, a keyword search
// and the text of one topic, opened by context number.
#pragma once
#include <QWidget>
#include <optional>
#include <string>

#include "platform/helpfile.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  HelpViewer();

  // Carries out one request of the program (context, contents, search,
  // help on help, quit); false when the help file cannot be read.
  bool request(const std::string& helpFile, unsigned command, unsigned long data);

  // What the viewer shows, for tests: the topic on display (0 for none) and
  // whether the search page is in front.
  unsigned long shownContext() const { return shown; }
  bool searching() const;
  QString shownText() const;
  void search(const QString& key);

 private:
  bool load(const std::string& helpFile);
  void showTopic(const HelpTopic& topic);
  void showContents();
  void showUsingHelp();
  void showMissing(unsigned long context);
  void fillContents();

  std::optional<HelpFile> file;
  std::string loadedPath;
  unsigned long shown = 0;
  QTabWidget* tabs;
  QListWidget* contents;
  QLineEdit* searchKey;
  QListWidget* matches;
  QTextBrowser* text;
};

// Where the help file lies: beside the program, else in the current directory.
std::string ResolveHelpPath(const std::string& helpFile);
