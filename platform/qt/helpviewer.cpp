/*
 * Shows a help file in a window with a topic list and a word search on the left and the topic's
 * text on the right. Requests come in through request, which loads the file when needed and then
 * chooses a topic, the search page or a fixed text. List items carry only a topic's context
 * number; a click or activation looks it up in the loaded file. An optional holds the file, so an
 * empty one means that the last load failed.
 */
#include "platform/qt/helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/messages.h"

namespace {

constexpr int kContextRole = Qt::UserRole + 1;

QString TopicHtml(const HelpTopic& topic) {
  // Escaped, so that signs with a meaning in HTML show as they were written.
  QString html = "<h2>" + QString::fromStdString(topic.title).toHtmlEscaped() + "</h2>";
  for (const std::string& p : topic.paragraphs) html += "<p>" + QString::fromStdString(p).toHtmlEscaped() + "</p>";
  return html;
}

QListWidgetItem* TopicItem(const HelpTopic& topic) {
  auto* item = new QListWidgetItem(QString::fromStdString(topic.title));
  // Widened to match toULongLong, which reads it back when the item is opened.
  item->setData(kContextRole, static_cast<qulonglong>(topic.context));
  return item;
}

}  // namespace

// Installed, the help file is in the program's share folder; in a build
// folder it lies beside the program.
std::string ResolveHelpPath(const std::string& helpFile) {
  const QString name = QString::fromStdString(helpFile);
  const QString programFolder = QCoreApplication::applicationDirPath();
  // The share folder is tried first, so it wins when both places hold the file.
  for (const QString& path : {programFolder + "/../share/quorda/" + name, programFolder + "/" + name})
    if (QFileInfo::exists(path)) return QDir::cleanPath(path).toStdString();
  // Found in neither place, the name goes back unchanged for the load to try as it stands.
  return helpFile;
}

HelpViewer::HelpViewer()
    : tabs(new QTabWidget), contents(new QListWidget), searchKey(new QLineEdit), matches(new QListWidget), text(new QTextBrowser) {
  setWindowTitle("Quorda Help");
  resize(720, 480);
  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(new QLabel("Type a word to find the topics about it:"));
  searchLayout->addWidget(searchKey);
  searchLayout->addWidget(matches);
  tabs->addTab(contents, "Contents");
  tabs->addTab(searchPage, "Search");
  auto* splitter = new QSplitter;
  splitter->addWidget(tabs);
  splitter->addWidget(text);
  // The text pane takes the extra width when the window grows.
  splitter->setStretchFactor(1, 2);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter);
  auto open = [this](QListWidgetItem* item) {
    if (!file) return;
    // Looked up afresh at each click, since loading another file replaces the topics and would
    // leave a stored pointer dangling.
    if (const HelpTopic* topic = file->find(item->data(kContextRole).toULongLong())) showTopic(*topic);
  };
  connect(contents, &QListWidget::itemActivated, this, open);
  connect(contents, &QListWidget::itemClicked, this, open);
  connect(matches, &QListWidget::itemActivated, this, open);
  connect(matches, &QListWidget::itemClicked, this, open);
  connect(searchKey, &QLineEdit::textChanged, this, &HelpViewer::search);
}

bool HelpViewer::load(const std::string& helpFile) {
  const std::string path = ResolveHelpPath(helpFile);
  // The same path is read only once, but a failed load leaves the file empty, so the next request
  // tries again.
  if (file && path == loadedPath) return true;
  file = LoadHelpFile(path);
  loadedPath = path;
  // Runs after a failure too, which clears out the old file's topics.
  fillContents();
  return file.has_value();
}

void HelpViewer::fillContents() {
  contents->clear();
  if (!file) return;
  for (const HelpTopic& topic : file->topics) contents->addItem(TopicItem(topic));
}

bool HelpViewer::request(const std::string& helpFile, unsigned command, unsigned long data) {
  // Comes before the load, so that closing help never needs a readable file.
  if (command == HELP_QUIT) {
    hide();
    return true;
  }
  if (!load(helpFile)) {
    text->setHtml("<p>The help file " + QString::fromStdString(helpFile).toHtmlEscaped() + " cannot be read.</p>");
    // The window opens even on failure, to show the message; false tells the caller.
    show();
    return false;
  }
  if (command == HELP_CONTEXT) {
    if (const HelpTopic* topic = file->find(data)) showTopic(*topic);
    else showMissing(data);
  } else if (command == HELP_PARTIALKEY || command == HELP_KEY) {
    tabs->setCurrentIndex(1);
    searchKey->clear();
    // Clearing a field that is already empty emits no textChanged, so the search is run by hand to
    // fill the list from the file now loaded.
    search(QString());
    searchKey->setFocus();
  } else if (command == HELP_HELPONHELP) {
    showUsingHelp();
  } else {
    // Any other command lands on the contents.
    showContents();
  }
  show();
  raise();
  return true;
}

void HelpViewer::showTopic(const HelpTopic& topic) {
  shown = topic.context;
  text->setHtml(TopicHtml(topic));
}

void HelpViewer::showMissing(unsigned long context) {
  // Zero stands for no topic on show, here and in showUsingHelp.
  shown = 0;
  text->setHtml("<p>There is no help topic for this item (" + QString::number(context) + ").</p>");
}

void HelpViewer::showContents() {
  tabs->setCurrentIndex(0);
  // A file without topics leaves the text pane as it was.
  if (file && !file->topics.empty()) showTopic(file->topics.front());
}

void HelpViewer::showUsingHelp() {
  shown = 0;
  text->setHtml(
      "<h2>How to Use Help</h2>"
      "<p>The <b>Contents</b> page lists every topic; click one to read it.</p>"
      "<p>The <b>Search</b> page finds topics by a word: type the first letters and pick a topic from the list.</p>"
      "<p>From the program, F1 opens help for the program as a whole; pressing F1 while a menu item is "
      "highlighted opens the topic of that item instead of carrying it out. Shift+F1 opens the contents.</p>");
}

bool HelpViewer::searching() const { return isVisible() && tabs->currentIndex() == 1; }

QString HelpViewer::shownText() const { return text->toPlainText(); }

// Runs at each change of the search field and builds the match list anew; without a file the list
// stays empty.
void HelpViewer::search(const QString& key) {
  matches->clear();
  if (!file) return;
  for (const HelpTopic* topic : file->search(key.toStdString())) matches->addItem(TopicItem(*topic));
}
