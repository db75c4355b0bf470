#include "platform/qt/filedialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "platform/messages.h"
#include "platform/qt/qtplatform.h"

namespace {

QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The extras learn of every OK first: they set what they stand for even
// when the chooser then stays open (a folder was chosen, say). Return and
// Escape inside them act for the whole chooser.
class Chooser : public QFileDialog {
 public:
  Chooser(QtPlatform& platform, QWidget* owner, HWND extras) : QFileDialog(owner), platform(platform), extras(extras) {}

  void accept() override {
    if (extras) platform.sendMessage(extras, WM_COMMAND, IDOK, 0);
    QFileDialog::accept();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QFileDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Escape: reject(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: accept(); return true;
      default: return QFileDialog::eventFilter(watched, event);
    }
  }

 private:
  QtPlatform& platform;
  HWND extras;
};

QStringList NameFilters(const FileDialogRequest& request) {
  QStringList filters;
  for (const std::string& filter : request.filters) filters << QString::fromStdString(filter);
  return filters;
}

// The name column takes what the size, type and date columns leave over,
// and those show their whole texts.
void ShowWholeColumns(Chooser& chooser) {
  chooser.resize(chooser.sizeHint().expandedTo(QSize(820, 520)));
  auto* view = chooser.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void Configure(Chooser& chooser, const FileDialogRequest& request) {
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setOption(QFileDialog::DontConfirmOverwrite);  // the program asks itself
  chooser.setFileMode(QFileDialog::AnyFile);              // the program checks existence itself
  chooser.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setWindowTitle(QString::fromStdString(request.title));
  chooser.setNameFilters(NameFilters(request));
  chooser.setDirectory(request.directory.empty() ? QDir::currentPath() : FromPath(request.directory));
  ShowWholeColumns(chooser);
}

void AddHelpButton(Chooser& chooser, QtPlatform& platform, HWND owner, const FileDialogRequest& request) {
  auto* buttons = chooser.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!buttons) return;
  buttons->addButton(QDialogButtonBox::Help);
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, &chooser, [&platform, owner, request] {
    platform.winHelp(owner, request.helpFile, HELP_CONTEXT, request.helpContext);
  });
}

// The extras go below the chooser's own controls, across its whole width.
void Embed(Chooser& chooser, QWidget* extras) {
  extras->setParent(&chooser, Qt::Widget);
  extras->installEventFilter(&chooser);
  if (auto* grid = qobject_cast<QGridLayout*>(chooser.layout())) grid->addWidget(extras, grid->rowCount(), 0, 1, grid->columnCount());
  else chooser.layout()->addWidget(extras);
  extras->show();
}

// A script answers once the chooser is up, through the chooser's own OK;
// what it leaves open is cancelled.
void ScheduleScript(Chooser& chooser, QtPlatform& platform, const FileDialogRequest& request, HWND extras) {
  QTimer::singleShot(0, &chooser, [&chooser, &platform, request, extras] {
    const FileDialogResult answer = platform.fileDialogScript(request, extras);
    if (answer.accepted) {
      chooser.selectFile(FromPath(answer.path));
      chooser.accept();
    }
    if (chooser.isVisible()) chooser.reject();
  });
}

}  // namespace

FileDialogResult RunFileDialog(QtPlatform& platform, HWND owner, const FileDialogRequest& request, const ExtrasBuilder& buildExtras) {
  const HWND extras = request.extrasTemplate.empty() ? 0 : buildExtras(owner, request.extrasTemplate, request.extrasProc);
  Chooser chooser(platform, platform.topLevel(owner), extras);
  chooser.setWindowModality(Qt::WindowModal);  // its Help opens a viewer that must stay usable
  Configure(chooser, request);
  AddHelpButton(chooser, platform, owner, request);
  if (extras) {
    Embed(chooser, platform.widget(extras));
    platform.sendMessage(extras, WM_INITDIALOG, 0, 0);
  }
  if (platform.fileDialogScript) ScheduleScript(chooser, platform, request, extras);
  FileDialogResult result;
  result.accepted = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  if (result.accepted) result.path = ToPath(chooser.selectedFiles().first());
  if (extras) platform.destroyWindow(extras);  // while the chooser still holds the extras' widgets
  return result;
}

void ShowChooserFilter(QWidget* extras, int filter) {
  for (QWidget* w = extras; w; w = w->parentWidget()) {
    if (auto* chooser = qobject_cast<QFileDialog*>(w)) {
      const QStringList filters = chooser->nameFilters();
      if (filter >= 0 && filter < filters.size()) chooser->selectNameFilter(filters[filter]);
      return;
    }
  }
}
