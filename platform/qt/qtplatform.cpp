/*
 * Turns window handles, messages and menus into Qt widgets and back. The windows made here are
 * entered in one map under a rising handle, and Qt's clicks, closes, timers and menu choices
 * return as sendMessage calls, which look the handle up and run its procedure. A handle whose
 * widget is gone finds nothing, so late events for it end with the answer 0. Drawing goes into the
 * backing image of a ProcWidget, through beginPaint and endPaint or through getDC, and an update
 * then brings it to the screen. An event filter on the whole application sees keys before the
 * widgets do and serves the key table, the menu bar and help.
 */
#include "platform/qt/qtplatform.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include "platform/messages.h"
#include "platform/qt/childedit.h"
#include "platform/qt/dialogbuilder.h"
#include "platform/qt/filedialog.h"
#include "platform/qt/helpviewer.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/keys.h"
#include "platform/qt/procwidget.h"
#include "platform/qt/qtentry.h"
#include "platform/qt/qtwaveout.h"



namespace {

// A window's frame: closing it asks the window's procedure, which decides.
template <class Base>
class AskingFrame : public Base {
 public:
  // The callback comes first so that the rest can be whatever the base's constructor takes, such
  // as a popup's owner and window flags.
  template <class... Args>
  explicit AskingFrame(std::function<void()> onClose, Args... args) : Base(args...), onClose(std::move(onClose)) {}

 protected:
  // The event is refused before the procedure is asked, so Qt never closes the frame itself. The
  // window goes only if the procedure calls destroyWindow, which deletes the frame later and so
  // leaves it alive while this handler still runs.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    onClose();
  }

 private:
  std::function<void()> onClose;
};

using MainFrame = AskingFrame<QMainWindow>;
using PopupFrame = AskingFrame<QWidget>;

// Wraps a context on a window's image and shows the window's new pixels
// once the caller is done drawing.
class WindowDC : public DeviceContext {
 public:
  WindowDC(QImage& image, QWidget* widget) : inner(MakeImageDC(image)), widget(widget) {}
  ~WindowDC() override {
    // The inner context ends first, so that whatever it does on its way out is in the image before
    // the repaint is asked for. The update only schedules a paint, so several short-lived contexts
    // in a row can share one.
    inner.reset();
    if (widget) widget->update();
  }
  HPEN selectPen(HPEN p) override { return inner->selectPen(std::move(p)); }
  HBRUSH selectBrush(HBRUSH b) override { return inner->selectBrush(std::move(b)); }
  HPEN currentPen() const override { return inner->currentPen(); }
  HBRUSH currentBrush() const override { return inner->currentBrush(); }
  void setPixel(int x, int y, COLORREF c) override { inner->setPixel(x, y, c); }
  void moveTo(int x, int y) override { inner->moveTo(x, y); }
  void lineTo(int x, int y) override { inner->lineTo(x, y); }
  void stampPattern(std::span<const POINT> positions, std::span<const POINT> pattern, COLORREF color) override {
    inner->stampPattern(positions, pattern, color);
  }
  void polylineTo(std::span<const POINT> points) override { inner->polylineTo(points); }
  void ellipse(int l, int t, int r, int b) override { inner->ellipse(l, t, r, b); }
  void rectangle(int l, int t, int r, int b) override { inner->rectangle(l, t, r, b); }
  void drawText(const RECT& box, const std::string& text, COLORREF color) override { inner->drawText(box, text, color); }

 private:
  std::unique_ptr<DeviceContext> inner;
  QPointer<QWidget> widget;
};

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A key event is seen once for every widget it travels up through; this is
// its first stop.
bool IsKeyTarget(QObject* watched) {
  // With neither a focus widget nor an active window the comparison is with null, no widget
  // matches, and the menu bar ignores the key.
  QWidget* focus = QApplication::focusWidget();
  return focus ? watched == focus : watched == QApplication::activeWindow();
}

// A child edit reports to its parent as a dialog's edit does.
void SendEditNotices(Platform& platform, HWND parent, int id, HWND edit) {
  // MAKELONG packs the edit's handle into the low word and the notice code into the high word; the
  // id travels apart in wParam.
  RaiseEditNotices([&](int code) { platform.sendMessage(parent, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(edit, code)); });
}

QMessageBox::Icon IconOf(unsigned style) {
  // The icon is a number within the style, not a set of flags: exclamation (0x30) holds the bits
  // of both hand (0x10) and question (0x20), so the field is masked out and compared whole.
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A message box stands centred on the main window, whoever owns it; the
// centre is taken once the box has its final size, just before it shows.
class CentredBox : public QMessageBox {
 public:
  CentredBox(Icon icon, const QString& caption, const QString& text, QWidget* owner, QWidget* centre)
      : QMessageBox(icon, caption, text, NoButton, owner), centre(centre) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // A main frame at x 100 and 800 wide has its centre at 499; a box 300 wide then starts at 499
    // - 150 = 349. Without a main window the box stays where Qt put it.
    if (centre) move(centre->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  }

 private:
  QPointer<QWidget> centre;
};

// Pairs the button Qt shows with the answer the program expects for it.
struct BoxButton {
  QMessageBox::StandardButton button;
  int answer;
};

// The order carries meaning for messageBox: the first button is the usual default, the second the
// one MB_DEFBUTTON2 picks, and the last decides what closing the box answers. An unknown type
// falls back to a lone OK, so the list is never empty.
std::vector<BoxButton> ButtonsOf(unsigned style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions, QObject* owner,
                  const std::function<void(int)>& command);

// The owner holds the action and is also the context of the connection, so both end with it. Qt
// switches a checkable action before it raises triggered, so the procedure already finds the new
// state when the command arrives.
QAction* MakeAction(const MenuItem& item, QObject* owner, const std::function<void(int)>& command) {
  auto* action = new QAction(FromUtf8(item.text), owner);
  // Plain items start uncheckable; checkMenuItem makes one checkable when the program first sets
  // its check.
  action->setCheckable(item.checked || item.radio);
  action->setChecked(item.checked);
  action->setEnabled(!item.grayed);
  action->setData(item.id);
  // Copied out, since the item is only a reference and the choice may come long after this call.
  const int id = item.id;
  QObject::connect(action, &QAction::triggered, owner, [command, id] { command(id); });
  return action;
}

void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions, QObject* owner,
                  const std::function<void(int)>& command) {
  QActionGroup* choice = nullptr;  // the radio items met last, one after another
  for (const MenuItem& item : items) {
    // Any other item ends the run, so A, B, separator, C, D gives two choices, {A, B} and {C, D}.
    if (!item.radio) choice = nullptr;
    if (item.separator) {
      menu->addSeparator();
    } else if (item.isPopup()) {
      // A submenu fills the same map, so its commands are found by number however deep they lie.
      // The submenu's own title gets no entry there.
      AddMenuItems(menu->addMenu(FromUtf8(item.text)), item.items, actions, owner, command);
    } else {
      QAction* action = MakeAction(item, owner, command);
      if (item.radio) {
        // Optional: the program may leave every item of a choice unchecked.
        if (!choice) choice = new QActionGroup(owner);
        choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        choice->addAction(action);
      }
      menu->addAction(action);
      // If a number occurs twice, the later item takes the place of the earlier one, and the
      // check, enable and text calls reach that one.
      actions[item.id] = action;
    }
  }
}

}  // namespace

// Every size drawn at build time, so that the title bar, the task list and
// the About box each take the one that fits.
QIcon ProgramIcon() {
  QIcon icon;
  // Subdirectories are searched because an icon theme keeps each size in a directory of its own;
  // QIcon then picks among the files by the size asked for.
  QDirIterator sizes(QStringLiteral(":/icons/hicolor"), {QStringLiteral("quorda.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

// Below this the four axis labels (a dozen characters each, as limits
// usually print, and the three more a label button is wide) pile onto each
// other and onto the data.
QSize MinimumClientSize() {
  const QFontMetrics metrics(QApplication::font());
  return {56 * metrics.averageCharWidth(), 14 * metrics.height()};
}

// The QApplication must exist before this runs, since the icon, the font and the event filter all
// rest on it.
QtPlatform::QtPlatform() : help(std::make_unique<HelpViewer>()) {
  QApplication::setWindowIcon(ProgramIcon());
  setPlatform(this);
  qApp->installEventFilter(this);
}

QtPlatform::~QtPlatform() {
  // The filter goes first, so that events of the dying widgets don't come back into a platform
  // that is being taken down.
  qApp->removeEventFilter(this);
  // Children and controls are left out because their Qt parents delete them. A popup may already
  // have gone with its owner; its QPointer is then null, and deleting null does nothing.
  for (auto& [handle, e] : windows)
    if (e->kind == Entry::Main || e->kind == Entry::Popup || e->kind == Entry::Dialog) delete (e->frame ? e->frame : e->widget);
  windows.clear();
  setPlatform(nullptr);
}

// Takes the number that the create functions have already read from nextHandle and built into
// their callbacks. Nothing else may be added between that reading and this call, or the callbacks
// would name the wrong window. Entries sit behind a unique_ptr, so an entry's address holds while
// others come and go.
HWND QtPlatform::add(Entry e) {
  const HWND handle = nextHandle++;
  windows[handle] = std::make_unique<Entry>(std::move(e));
  return handle;
}

// Has to run before the window's first message: sendMessage would find no entry and WM_CREATE
// would be lost.
HWND QtPlatform::addWindow(bool main, QWidget* client, QWidget* frame, WNDPROC proc, HWND owner) {
  Entry e;
  e.kind = main ? Entry::Main : Entry::Popup;
  e.widget = client;
  e.frame = frame;
  e.proc = std::move(proc);
  e.parent = owner;
  return add(std::move(e));
}

// A handle is dead as soon as Qt has deleted its widget, even while its entry is still in the map,
// so a result that isn't null has a live widget. Don't keep the pointer across a sendMessage: the
// procedure may destroy the window and its entry with it.
QtPlatform::Entry* QtPlatform::entry(HWND window) {
  auto it = windows.find(window);
  return (it == windows.end() || !it->second->widget) ? nullptr : it->second.get();
}

const QtPlatform::Entry* QtPlatform::entry(HWND window) const {
  return const_cast<QtPlatform*>(this)->entry(window);
}

QWidget* QtPlatform::widget(HWND window) const {
  const Entry* e = entry(window);
  return e ? e->widget.data() : nullptr;
}

// Tests the frame itself, as entries can outlast their widgets. Null means that no main window
// stands, and callers must allow for it.
QWidget* QtPlatform::mainFrame() const {
  for (const auto& [handle, e] : windows)
    if (e->kind == Entry::Main && e->frame) return e->frame;
  return nullptr;
}

// An entry without a frame asks Qt for the window its widget stands in, so the handle of a child
// edit leads to the window around it.
QWidget* QtPlatform::topLevel(HWND window) const {
  const Entry* e = entry(window);
  if (!e) return nullptr;
  return e->frame ? e->frame.data() : e->widget->window();
}

int QtPlatform::messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
  // A script, when one is set, answers in place of the user, and no box is made.
  if (messageBoxScript) return messageBoxScript(MessageBoxRequest{owner, text, caption, style});
  QWidget* main = mainFrame();
  // The owner's window becomes the parent, or the main frame if the owner is 0 or gone; the place
  // goes by the main frame in either case.
  CentredBox box(IconOf(style), FromUtf8(caption), FromUtf8(text), topLevel(owner) ? topLevel(owner) : main, main);
  const std::vector<BoxButton> buttons = ButtonsOf(style);
  for (const BoxButton& b : buttons) box.addButton(b.button);
  // MB_OKCANCEL with MB_DEFBUTTON2 gives index 1, Cancel. A lone OK stays at 0, where index 1
  // would run past the list.
  const std::size_t defaultIndex = (style & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
  box.setDefaultButton(buttons[defaultIndex].button);
  // Runs an event loop of its own: timers and posted messages still reach the procedures while the
  // box is open, so the program's state may have changed on return.
  const int chosen = box.exec();
  for (const BoxButton& b : buttons)
    if (b.button == chosen) return b.answer;
  // Closed without a button: the answer a user means by closing.
  return buttons.size() == 1 ? buttons[0].answer : (buttons.back().answer == IDCANCEL ? IDCANCEL : IDNO);
}

void QtPlatform::messageBeep(unsigned) { QApplication::beep(); }

// Children and controls are passed over because a widget without a cursor of its own shows its
// parent's.
void QtPlatform::showCursor(bool show) {
  for (auto& [handle, e] : windows) {
    if (e->kind == Entry::Child || e->kind == Entry::Control) continue;
    QWidget* w = e->frame ? e->frame.data() : e->widget.data();
    if (!w) continue;
    if (show) w->unsetCursor();
    else w->setCursor(Qt::BlankCursor);
  }
}

// Qt stacks override cursors, so the stack is emptied first and at most one is left on it. An
// arrow is no override at all: each widget's own cursor shows again.
HCURSOR QtPlatform::setCursor(HCURSOR cursor) {
  const HCURSOR previous = QApplication::overrideCursor() ? CursorShape::Wait : CursorShape::Arrow;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (cursor == CursorShape::Wait) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (cursor == CursorShape::Cross) QApplication::setOverrideCursor(Qt::CrossCursor);
  return previous;
}

// The modifiers are asked of the system at this moment; other keys come from the set that
// eventFilter keeps from presses and releases.
bool QtPlatform::isKeyDown(int virtualKey) const {
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  if (virtualKey == VK_SHIFT) return mods & Qt::ShiftModifier;
  if (virtualKey == VK_CONTROL) return mods & Qt::ControlModifier;
  if (virtualKey == VK_MENU) return mods & Qt::AltModifier;
  return keysDown.count(virtualKey) > 0;
}

HWND QtPlatform::createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) {
  // Read ahead but not yet taken: the close callback and the ProcWidget need the number now, and
  // addWindow then gives out this same one.
  const HWND handle = nextHandle;
  auto* frame = new MainFrame([this, handle] { sendMessage(handle, WM_CLOSE, 0, 0); });
  frame->setWindowTitle(FromUtf8(title));
  auto* client = new ProcWidget(*this, handle, frame);
  frame->setCentralWidget(client);
  addWindow(true, client, frame, std::move(proc), 0);
  buildMenu(handle, menuName);
  frame->resize(800, 600);
  client->setMinimumSize(MinimumClientSize());
  // Placed before it shows, so that the boxes of start-up already stand
  // where the window will be.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) frame->move(screen->availableGeometry().center() - frame->rect().center());
  // When the session ends, an answer of 0 from the procedure stops the logout, but only if the
  // session manager lets the program talk to the user. The release hands that right on to the next
  // program. With the frame as context, the connection ends with the window.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, frame, [this, handle](QSessionManager& manager) {
    if (manager.allowsInteraction() && sendMessage(handle, WM_QUERYENDSESSION, 0, 0) == 0) manager.cancel();
    manager.release();
  });
  // Sent after the menu is built, so the procedure can already check and enable items. The frame
  // stays hidden until showWindow.
  sendMessage(handle, WM_CREATE, 0, 0);
  return handle;
}

// Works only for a main window that has been added: the entry is used untested and its frame is
// taken for a QMainWindow. A menu name without a template leaves the window without a menu.
void QtPlatform::buildMenu(HWND window, const std::string& menuName) {
  Entry* e = entry(window);
  auto* frame = static_cast<QMainWindow*>(e->frame.data());
  const MenuTemplate* found = menuTemplate(menuName);
  if (!found) return;
  const MenuTemplate& menu = *found;
  auto command = [this, window](int id) { sendMessage(window, WM_COMMAND, static_cast<WPARAM>(id), 0); };
  auto* rightBar = new QMenuBar(frame);
  for (const MenuItem& popup : menu.popups) {
    // A leading backspace marks a popup for the right end: "\bHelp" loses the mark and goes as
    // "Help" into the second bar, which sits in the corner of the first.
    const bool atRightEnd = !popup.text.empty() && popup.text[0] == '\b';
    const QString title = FromUtf8(atRightEnd ? popup.text.substr(1) : popup.text);
    QMenu* qmenu = atRightEnd ? rightBar->addMenu(title) : frame->menuBar()->addMenu(title);
    AddMenuItems(qmenu, popup.items, e->actions, frame, command);
    // Lets the procedure bring checks and grayed items up to date just before the user sees them.
    // It is sent for each popup that opens, not once for the bar.
    QObject::connect(qmenu, &QMenu::aboutToShow, frame, [this, window] { sendMessage(window, WM_INITMENU, 0, 0); });
  }
  frame->menuBar()->setCornerWidget(rightBar, Qt::TopRightCorner);
}

HWND QtPlatform::createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) {
  const HWND handle = nextHandle;
  // As a tool window of its owner's frame, the popup stays above it and is deleted with it.
  auto* frame = new PopupFrame([this, handle] { sendMessage(handle, WM_CLOSE, 0, 0); }, topLevel(owner), Qt::Window | Qt::Tool);
  frame->setWindowTitle(FromUtf8(title));
  auto* client = new ProcWidget(*this, handle, frame);
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(client);
  addWindow(false, client, frame, std::move(proc), owner);
  // The procedure hears of the window before it has its place and size; showing comes last, so
  // that the first paint meets a procedure that is set up.
  sendMessage(handle, WM_CREATE, 0, 0);
  frame->move(x, y);
  frame->resize(cx, cy);
  frame->show();
  return handle;
}

// Every class name but "edit" makes a push button. A parent that is gone gives 0, and nothing is
// made.
HWND QtPlatform::createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) {
  QWidget* parentWidget = widget(parent);
  if (!parentWidget) return 0;
  const HWND handle = nextHandle;
  QWidget* child = nullptr;
  if (className == "edit") {
    auto* edit = new QLineEdit(FromUtf8(text), parentWidget);
    // Only the user's typing raises textEdited; for text set by the program, setWindowText sends
    // the notices itself.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, parent, id, handle] { SendEditNotices(*this, parent, id, handle); });
    child = edit;
  } else {
    auto* button = new QPushButton(FromUtf8(text), parentWidget);
    // A click must not take the keyboard away from the window or edit that has it.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, [this, parent, id, handle] {
      sendMessage(parent, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(handle, BN_CLICKED));
    });
    child = button;
  }
  return addChild(child, parent, id, QRect(x, y, cx, cy));
}

// Shows the child itself, because Qt leaves a child hidden when it is added to a parent that is
// already visible.
HWND QtPlatform::addChild(QWidget* child, HWND parent, int id, const QRect& place) {
  child->setGeometry(place);
  child->show();
  Entry e;
  e.kind = Entry::Child;
  e.widget = child;
  e.parent = parent;
  e.id = id;
  return add(std::move(e));
}

HWND QtPlatform::createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) {
  QWidget* parentWidget = widget(parent);
  if (!parentWidget) return 0;
  const HWND handle = nextHandle;
  auto* edit = new ChildEdit(FromUtf8(text), style, [this, parent, id, handle] { SendEditNotices(*this, parent, id, handle); },
                             parentWidget);
  addChild(edit, parent, id, QRect(x, y, cx, cy));
  // Sent once the edit is in the map, so that the procedure can already use the handle, for
  // instance to set its colours with setControlColors.
  sendMessage(parent, WM_CTLCOLOR, 0, MAKELONG(handle, CTLCOLOR_EDIT));
  return handle;
}

void QtPlatform::setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) {
  if (auto* edit = qobject_cast<ChildEdit*>(widget(control))) edit->setColors(ToQColor(text), ToQColor(textBackground), ToQColor(background));
}

// Takes the entries of the window's direct children and owned popups along, but leaves dialogs
// theirs. Only the map changes here; the widgets are destroyWindow's business.
void QtPlatform::forget(HWND window) {
  for (auto it = windows.begin(); it != windows.end();)
    it = (it->second->parent == window && it->second->kind != Entry::Dialog) ? windows.erase(it) : std::next(it);
  windows.erase(window);
}

void QtPlatform::destroyWindow(HWND window) {
  Entry* e = entry(window);
  if (!e) return;
  // Taken before the procedure runs, since the entry won't be there to ask afterwards. The
  // QPointer notices if the widget is deleted in the meantime.
  QPointer<QWidget> doomed = e->frame ? e->frame : e->widget;
  if (e->proc) e->proc(window, WM_DESTROY, 0, 0);
  // Looked up afresh, because the procedure may have destroyed the window itself while handling
  // the message.
  if (entry(window)) forget(window);
  if (doomed) {
    // Hidden at once but deleted only from the event loop, as the call often comes from within one
    // of the widget's own handlers, such as its close event.
    doomed->hide();
    doomed->deleteLater();
  }
}

bool QtPlatform::isWindow(HWND window) const { return entry(window) != nullptr; }

void QtPlatform::showWindow(HWND window) {
  if (QWidget* w = topLevel(window)) w->show();
}

// A framed window is moved by its frame, a child by its own widget in its parent's coordinates.
// Qt's setGeometry leaves the title bar out of the rectangle, whereas the move in
// createPopupWindow places the frame with its title bar.
void QtPlatform::moveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) {
  QWidget* w = widget(window);
  if (!w) return;
  (w->isWindow() ? w : (entry(window)->frame ? entry(window)->frame.data() : w))->setGeometry(x, y, cx, cy);
  if (repaint) w->update();
}

void QtPlatform::setWindowText(HWND window, const std::string& text) {
  Entry* e = entry(window);
  if (!e) return;
  if (e->kind == Entry::Main || e->kind == Entry::Popup || e->kind == Entry::Dialog)
    topLevel(window)->setWindowTitle(FromUtf8(text));
  else if (auto* button = qobject_cast<QAbstractButton*>(e->widget.data()))
    button->setText(FromUtf8(text));
  else if (auto* edit = qobject_cast<QLineEdit*>(e->widget.data())) {
    // setText doesn't raise textEdited, so the notices are sent by hand and the parent hears of
    // this text as it does of typed text.
    edit->setText(FromUtf8(text));
    SendEditNotices(*this, e->parent, e->id, window);
  } else if (auto* childEdit = qobject_cast<ChildEdit*>(e->widget.data())) {
    childEdit->setText(FromUtf8(text));
    SendEditNotices(*this, e->parent, e->id, window);
  }
}

std::string QtPlatform::getWindowText(HWND window) const {
  const Entry* e = entry(window);
  if (!e) return {};
  if (e->kind == Entry::Main || e->kind == Entry::Popup || e->kind == Entry::Dialog)
    return topLevel(window)->windowTitle().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(e->widget.data())) return button->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(e->widget.data())) return edit->text().toStdString();
  if (auto* edit = qobject_cast<ChildEdit*>(e->widget.data())) return edit->text().toStdString();
  return {};
}

void QtPlatform::setFocus(HWND window) {
  if (QWidget* w = widget(window)) w->setFocus();
}

// Runs the procedure at once, within the caller, and returns its answer. Handles that are gone,
// and children without a procedure, answer 0.
LRESULT QtPlatform::sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  Entry* e = entry(window);
  if (!e) return 0;
  if (e->dlgproc) {
    DLGPROC proc = e->dlgproc;  // the procedure may end and forget its own dialog
    return proc(window, msg, wParam, lParam);
  }
  if (e->proc) {
    // Copied for the same reason as above: WM_CLOSE may lead to destroyWindow, which erases the
    // entry and would take the running function with it.
    WNDPROC proc = e->proc;
    return proc(window, msg, wParam, lParam);
  }
  return 0;
}

void QtPlatform::postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The event loop makes the call after the current handler has returned, and the window is looked
  // up only then, so one destroyed in between gets nothing. A key press ignores the window named
  // here.
  QMetaObject::invokeMethod(
      this,
      [this, window, msg, wParam, lParam] {
        if (msg == WM_KEYDOWN) {
          PostKeyToActivePopup(wParam);  // keys go to whatever has the keyboard: an open menu first
          return;
        }
        sendMessage(window, msg, wParam, lParam);
      },
      Qt::QueuedConnection);
}

// Queued so that the handlers running now, and messages posted earlier, finish first. It also
// works before messageLoop has started, when a direct exit would have no effect.
void QtPlatform::postQuitMessage(int exitCode) {
  QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

// Only marks the window and schedules a paint; the procedure isn't called here. The erase flag has
// no effect, since beginPaint erases the background each time.
void QtPlatform::invalidate(HWND window, bool) {
  Entry* e = entry(window);
  if (!e) return;
  if (auto* client = qobject_cast<ProcWidget*>(e->widget.data())) {
    client->invalid = true;
    client->update();
  }
}

void QtPlatform::updateWindow(HWND window) {
  Entry* e = entry(window);
  if (!e) return;
  auto* client = qobject_cast<ProcWidget*>(e->widget.data());
  // The mark is cleared in beginPaint, so a procedure that handles WM_PAINT without calling it is
  // sent the message again by the next updateWindow.
  if (client && client->invalid) sendMessage(window, WM_PAINT, 0, 0);
}

void QtPlatform::clientSize(HWND window, int& cx, int& cy) const {
  const QWidget* w = widget(window);
  cx = w ? w->width() : 0;
  cy = w ? w->height() : 0;
}

TextMetrics QtPlatform::systemFontMetrics() const {
  const QFont font = QApplication::font();
  const QFontMetrics metrics(font);
  // QFontInfo names the font Qt really found, where the QFont would only repeat what was asked
  // for.
  const QFontInfo actual(font);
  return TextMetrics{metrics.averageCharWidth(), metrics.height(), actual.family().toStdString(), actual.pixelSize()};
}

int QtPlatform::messageLoop() { return QApplication::exec(); }

std::unique_ptr<DeviceContext> QtPlatform::beginPaint(HWND window) {
  Entry* e = entry(window);
  auto* client = e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr;
  if (!client) return nullptr;
  // Cleared before the drawing starts, so that an invalidate made while painting counts as a new
  // request. The painting mark stays set until endPaint, which has to follow.
  client->invalid = false;
  client->painting = true;
  client->eraseBackground();
  return MakeImageDC(client->backing());
}

void QtPlatform::endPaint(HWND window) {
  Entry* e = entry(window);
  if (auto* client = e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr) {
    client->painting = false;
    client->update();
  }
}

// Erases nothing and leaves the invalid and painting marks alone, so the caller draws over what
// the image already holds.
std::unique_ptr<DeviceContext> QtPlatform::getDC(HWND window) {
  Entry* e = entry(window);
  auto* client = e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr;
  if (!client) return nullptr;
  return std::make_unique<WindowDC>(client->backing(), client);
}

// Only stores the colour; pixels already drawn keep theirs until the background is next erased.
void QtPlatform::setBackground(HWND window, COLORREF color) {
  Entry* e = entry(window);
  if (auto* client = e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr) client->background = color;
}

ProcWidget* QtPlatform::procWidget(HWND window) const {
  const Entry* e = entry(window);
  return e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr;
}

// Drawn through a piece of the source's size, so that what lies outside the
// source window comes out in its background, not stretched edge pixels.
void QtPlatform::stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) {
  ProcWidget* src = procWidget(from);
  ProcWidget* dst = procWidget(to);
  if (!src || !dst) return;
  // An empty or reversed source still gives a piece one pixel wide or high, since a QImage without
  // a size can't be painted on.
  QImage piece(QSize(std::max(1, source.right - source.left), std::max(1, source.bottom - source.top)), QImage::Format_RGB32);
  piece.fill(ToQColor(src->background));
  {
    // The inner block ends this painter before the piece is read as a picture below.
    QPainter painter(&piece);
    // With source.left at 20, column 20 of the window lands in column 0 of the piece; with -5, the
    // first five columns keep the background.
    painter.drawImage(QPoint(-source.left, -source.top), src->backing());
  }
  QPainter painter(&dst->backing());
  painter.drawImage(QRect(target.left, target.top, target.right - target.left, target.bottom - target.top), piece);
  dst->update();
}

// Reads the image without making one, so a window that has none yet gives a null image. The result
// is a copy that later drawing doesn't change.
QImage QtPlatform::clientImage(HWND window) const {
  const Entry* e = entry(window);
  auto* client = e ? qobject_cast<ProcWidget*>(e->widget.data()) : nullptr;
  return client ? client->image : QImage();
}

// Separators, submenu titles and unknown numbers give null, and the calls below then do nothing or
// answer false or empty.
QAction* QtPlatform::menuAction(HWND window, int id) const {
  const Entry* e = entry(window);
  if (!e) return nullptr;
  auto it = e->actions.find(id);
  return it == e->actions.end() ? nullptr : it->second;
}

void QtPlatform::checkMenuItem(HWND window, int id, bool checked) {
  if (QAction* action = menuAction(window, id)) {
    action->setCheckable(true);
    // Setting the check from here raises no triggered signal, so no WM_COMMAND goes back to the
    // procedure.
    action->setChecked(checked);
  }
}

void QtPlatform::enableMenuItem(HWND window, int id, bool enabled) {
  if (QAction* action = menuAction(window, id)) action->setEnabled(enabled);
}

bool QtPlatform::isMenuItemChecked(HWND window, int id) const {
  QAction* action = menuAction(window, id);
  return action && action->isChecked();
}

bool QtPlatform::isMenuItemEnabled(HWND window, int id) const {
  QAction* action = menuAction(window, id);
  return action && action->isEnabled();
}

void QtPlatform::setMenuItemText(HWND window, int id, const std::string& text) {
  if (QAction* action = menuAction(window, id)) action->setText(FromUtf8(text));
}

std::string QtPlatform::menuItemText(HWND window, int id) const {
  QAction* action = menuAction(window, id);
  return action ? action->text().toStdString() : std::string();
}

void QtPlatform::setAccelerators(HWND window, const std::string& tableName, bool translate) {
  // A window of 0 turns off more than the table: helpKeyInMenu and menuBarKey start from the same
  // handle. One window at a time has the keys, the one set last.
  acceleratorWindow = translate ? window : 0;
  acceleratorTable = tableName;
}

void QtPlatform::setContextMenu(HWND window, const std::vector<MenuItem>& items) {
  if (Entry* e = entry(window)) e->contextMenu = items;
}

void QtPlatform::showContextMenu(HWND window, const QPoint& at) {
  Entry* e = entry(window);
  if (!e || e->contextMenu.empty()) return;
  // Built anew for each showing and owner of its own actions, so all of it goes on return. The map
  // is there only because AddMenuItems fills one.
  QMenu menu(e->widget);
  std::map<int, QAction*> actions;
  AddMenuItems(&menu, e->contextMenu, actions, &menu,
               [this, window](int id) { sendMessage(window, WM_SYSCOMMAND, static_cast<WPARAM>(id), 0); });
  // Blocks until the menu closes; the chosen command reaches the procedure as WM_SYSCOMMAND from
  // within this call.
  menu.exec(at);
}

// Called twice for a key: without execute, only to tell whether the table binds it, then with
// execute to send the command. Focus in another window, another active window or an open popup
// leaves the key alone.
bool QtPlatform::translateAccelerator(QKeyEvent* key, bool execute) {
  const Entry* e = entry(acceleratorWindow);
  if (!e || !e->frame) return false;
  QWidget* focus = QApplication::focusWidget();
  QWidget* active = QApplication::activeWindow();
  if ((focus && focus->window() != e->frame) || (active && active != e->frame) || QApplication::activePopupWidget())
    return false;
  const AcceleratorTable* table = keyTable(acceleratorTable);
  const int command = table ? CommandForKey(*table, key) : 0;
  if (command == 0) return false;
  // The 1 in the high word marks a command that came from the keyboard; buildMenu sends 0 there
  // for a menu choice.
  if (execute) sendMessage(acceleratorWindow, WM_COMMAND, static_cast<WPARAM>(command), MAKELONG(0, 1));
  return true;
}

bool QtPlatform::helpKeyInMenu(QKeyEvent* key) {
  if (key->key() != Qt::Key_F1 || !qobject_cast<QMenu*>(QApplication::activePopupWidget())) return false;
  if (!entry(acceleratorWindow)) return false;
  // The message Windows sends while a menu waits for input. The key stops here whatever the
  // procedure answers, so the menu never sees it.
  sendMessage(acceleratorWindow, WM_ENTERIDLE, MSGF_MENU, 0);
  return true;
}

// A lone Alt, or F10, opens the menu bar from the keyboard: the Alt
// letters themselves belong to the key table first.
bool QtPlatform::menuBarKey(QKeyEvent* key) {
  const bool press = key->type() == QEvent::KeyPress;
  // Any other press clears the mark. Alt down, Alt up opens the bar; Alt down, X down, X up, Alt
  // up doesn't. It is kept up to date before the window tests below, so that a press made
  // elsewhere counts as well.
  if (press) altAlone = key->key() == Qt::Key_Alt;
  const bool opens = (press && key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) ||
                     (!press && key->key() == Qt::Key_Alt && altAlone);
  if (!press && key->key() == Qt::Key_Alt) altAlone = false;
  const Entry* e = entry(acceleratorWindow);
  if (!opens || !e || !e->frame || QApplication::activeWindow() != e->frame || QApplication::activePopupWidget()) return false;
  QMenuBar* bar = static_cast<QMainWindow*>(e->frame.data())->menuBar();
  if (bar->actions().isEmpty()) return false;
  bar->setActiveAction(bar->actions().first());
  return true;
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key repeats as pairs of release and press, which would make it seem up for moments.
    // The same event may pass several objects, which a set takes without harm.
    if (!key->isAutoRepeat() && VirtualKeyOf(key) != 0) {
      if (type == QEvent::KeyPress) keysDown.insert(VirtualKeyOf(key));
      else keysDown.erase(VirtualKeyOf(key));
    }
  }
  // Key events also pass through objects that aren't widgets; those count for the keys held down
  // and for nothing more.
  if (!watched->isWidgetType()) return false;
  if (type == QEvent::KeyRelease && IsKeyTarget(watched) && menuBarKey(static_cast<QKeyEvent*>(event))) return true;
  // Qt asks this before it tries its own shortcuts. Accepting makes the key arrive as a plain
  // press, and only that press runs the command, so it runs once.
  if (type == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (translateAccelerator(key, false)) {
      key->accept();
      return true;
    }
  }
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (helpKeyInMenu(key)) return true;
    // Comes before the key table, so that a press the table takes still clears the mark of a lone
    // Alt.
    if (IsKeyTarget(watched) && menuBarKey(key)) return true;
    if (translateAccelerator(key, true)) return true;
  }
  return false;
}

// A QTimer can always be made.
bool QtPlatform::setTimer(HWND window, int id, int milliseconds) {
  // Setting a timer that already runs replaces it, so one window and number never tick twice over.
  killTimer(window, id);
  auto* timer = new QTimer(this);
  timer->setInterval(milliseconds);
  QObject::connect(timer, &QTimer::timeout, this, [this, window, id] { sendMessage(window, WM_TIMER, static_cast<WPARAM>(id), 0); });
  timer->start();
  timers[{window, id}] = timer;
  return true;
}

void QtPlatform::killTimer(HWND window, int id) {
  auto it = timers.find({window, id});
  if (it == timers.end()) return;
  it->second->stop();
  // The procedure may kill the timer while handling its WM_TIMER, that is, inside the timer's own
  // signal, so deletion waits for the event loop; the stop above ends the ticking at once.
  it->second->deleteLater();
  timers.erase(it);
}

bool QtPlatform::winHelp(HWND, const std::string& helpFile, unsigned command, unsigned long data) {
  return help->request(helpFile, command, data);
}

FileDialogResult QtPlatform::fileDialog(HWND owner, const FileDialogRequest& request) {
  return RunFileDialog(*this, owner, request, [this](HWND o, const std::string& name, DLGPROC proc) { return buildDialog(o, name, std::move(proc), false); });
}

void QtPlatform::showFilter(HWND extras, int filter) { ShowChooserFilter(widget(extras), filter); }
