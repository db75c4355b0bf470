#include "platform/recording/recording.h"

#include <algorithm>

#include "platform/messages.h"

namespace {

class RecordingDC : public DeviceContext {
 public:
  explicit RecordingDC(std::vector<RecordedDraw>& log) : log(log) {}
  HPEN selectPen(HPEN p) override { std::swap(pen, p); return p; }
  HBRUSH selectBrush(HBRUSH b) override { std::swap(brush, b); return b; }
  HPEN currentPen() const override { return pen; }
  HBRUSH currentBrush() const override { return brush; }
  void setPixel(int x, int y, COLORREF color) override { log.push_back({"pixel", x, y, 0, 0, color, 1}); }
  void moveTo(int x, int y) override { cx = x; cy = y; }
  void lineTo(int x, int y) override {
    log.push_back({"line", cx, cy, x, y, penColor(), penWidth()});
    cx = x;
    cy = y;
  }
  void ellipse(int l, int t, int r, int b) override { log.push_back({"ellipse", l, t, r, b, penColor(), penWidth()}); }
  void rectangle(int l, int t, int r, int b) override { log.push_back({"rectangle", l, t, r, b, penColor(), penWidth()}); }

 private:
  COLORREF penColor() const { return pen ? pen->color : 0; }
  int penWidth() const { return pen && pen->style == PenStyle::Solid ? pen->width : 0; }
  std::vector<RecordedDraw>& log;
  HPEN pen;
  HBRUSH brush;
  int cx = 0, cy = 0;
};

int FirstButtonAnswer(unsigned style) {
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

constexpr int kControlShift = 12;

}  // namespace

RecordingPlatform::RecordingPlatform() { setPlatform(this); }

RecordingPlatform::~RecordingPlatform() { setPlatform(nullptr); }

int RecordingPlatform::messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
  MessageBoxRequest request{owner, text, caption, style};
  boxes.push_back(request);
  if (messageBoxScript) return messageBoxScript(request);
  if (answers.empty()) return FirstButtonAnswer(style);
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

HCURSOR RecordingPlatform::setCursor(HCURSOR c) {
  std::swap(cursor, c);
  return c;
}

bool RecordingPlatform::isKeyDown(int virtualKey) const {
  auto it = keysDown.find(virtualKey);
  return it != keysDown.end() && it->second;
}

HWND RecordingPlatform::createMainWindow(const std::string& title, const std::string&, WNDPROC proc) {
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.className = "main";
  w.text = title;
  w.proc = std::move(proc);
  w.cx = clientWidth;
  w.cy = clientHeight;
  w.proc(h, WM_CREATE, 0, 0);
  return h;
}

HWND RecordingPlatform::createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) {
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.parent = owner;
  w.className = "popup";
  w.text = title;
  w.x = x; w.y = y; w.cx = cx; w.cy = cy;
  w.proc = std::move(proc);
  w.visible = true;
  w.proc(h, WM_CREATE, 0, 0);
  return h;
}

HWND RecordingPlatform::createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) {
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.parent = parent;
  w.className = className;
  w.text = text;
  w.id = id;
  w.x = x; w.y = y; w.cx = cx; w.cy = cy;
  w.visible = true;
  return h;
}

void RecordingPlatform::destroyWindow(HWND window) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  if (it->second.proc) it->second.proc(window, WM_DESTROY, 0, 0);
  windows.erase(window);
  for (auto child = windows.begin(); child != windows.end();)
    child = child->second.parent == window ? windows.erase(child) : std::next(child);
}

void RecordingPlatform::showWindow(HWND window) {
  if (auto it = windows.find(window); it != windows.end()) it->second.visible = true;
}

void RecordingPlatform::moveWindow(HWND window, int x, int y, int cx, int cy, bool) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  it->second.x = x; it->second.y = y; it->second.cx = cx; it->second.cy = cy;
}

void RecordingPlatform::setWindowText(HWND window, const std::string& text) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  it->second.text = text;
  if (it->second.className == "edit") raiseEditNotices(it->second.parent, it->second.id, window);
}

// Every keystroke in an edit, and every text the program sets into one,
// changed or not: the update notice, then the change notice, at once.
void RecordingPlatform::raiseEditNotices(HWND parent, int id, HWND edit) {
  for (const int code : {EN_UPDATE, EN_CHANGE}) notify(parent, id, edit, code);
}

std::string RecordingPlatform::getWindowText(HWND window) const {
  const Window* w = this->window(window);
  return w ? w->text : std::string();
}

LRESULT RecordingPlatform::sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = windows.find(window);
  if (it == windows.end()) return 0;
  // A procedure may destroy its own window: it runs on a copy.
  if (it->second.dlgproc) {
    const DLGPROC proc = it->second.dlgproc;
    return proc(window, msg, wParam, lParam);
  }
  if (it->second.proc) {
    const WNDPROC proc = it->second.proc;
    return proc(window, msg, wParam, lParam);
  }
  return 0;
}

void RecordingPlatform::postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  posted.push_back({window, msg, wParam, lParam});
}

void RecordingPlatform::dispatchPosted() {
  while (!posted.empty()) {
    const Posted p = posted.front();
    posted.pop_front();
    sendMessage(p.window, p.msg, p.wParam, p.lParam);
  }
}

void RecordingPlatform::invalidate(HWND window, bool) {
  if (auto it = windows.find(window); it != windows.end()) it->second.invalid = true;
}

void RecordingPlatform::updateWindow(HWND window) {
  auto it = windows.find(window);
  if (it == windows.end() || !it->second.invalid) return;
  sendMessage(window, WM_PAINT, 0, 0);
}

void RecordingPlatform::clientSize(HWND window, int& cx, int& cy) const {
  const Window* w = this->window(window);
  cx = w ? w->cx : 0;
  cy = w ? w->cy : 0;
}

int RecordingPlatform::messageLoop() {
  dispatchPosted();
  return quitCode < 0 ? 0 : quitCode;
}

std::unique_ptr<DeviceContext> RecordingPlatform::beginPaint(HWND window) {
  ++paints;
  if (auto it = windows.find(window); it != windows.end()) it->second.invalid = false;
  return std::make_unique<RecordingDC>(drawing);
}

void RecordingPlatform::endPaint(HWND) {}

std::unique_ptr<DeviceContext> RecordingPlatform::getDC(HWND) { return std::make_unique<RecordingDC>(drawing); }

void RecordingPlatform::setBackground(HWND window, COLORREF color) {
  if (auto it = windows.find(window); it != windows.end()) it->second.background = color;
}

void RecordingPlatform::checkMenuItem(HWND window, int id, bool checked) { windows[window].menuChecked[id] = checked; }

void RecordingPlatform::enableMenuItem(HWND window, int id, bool enabled) { windows[window].menuEnabled[id] = enabled; }

bool RecordingPlatform::isMenuItemChecked(HWND window, int id) const {
  const Window* w = this->window(window);
  if (!w) return false;
  auto it = w->menuChecked.find(id);
  return it != w->menuChecked.end() && it->second;
}

bool RecordingPlatform::isMenuItemEnabled(HWND window, int id) const {
  const Window* w = this->window(window);
  if (!w) return false;
  auto it = w->menuEnabled.find(id);
  return it == w->menuEnabled.end() || it->second;
}

void RecordingPlatform::setAccelerators(HWND window, const std::string& tableName, bool translate) {
  windows[window].accelerators = translate ? tableName : std::string();
}

HWND RecordingPlatform::makeDialog(HWND owner, const std::string& templateName, DLGPROC proc) {
  const DialogTemplate* t = dialogTemplate(templateName);
  if (!t) return 0;
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.parent = owner;
  w.className = "dialog";
  w.text = t->caption;
  w.templateName = t->name;
  w.dlgproc = std::move(proc);
  w.visible = true;
  for (const ControlTemplate& c : t->controls)
    w.controls.push_back(Control{c.kind, c.id, c.text, false, !c.disabled, {}, -1});
  w.dlgproc(h, WM_INITDIALOG, 0, 0);
  return h;
}

int RecordingPlatform::dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) {
  const HWND h = makeDialog(owner, templateName, std::move(proc));
  if (!h) return -1;
  if (dialogScript && !windows[h].ended) dialogScript(h, windows[h].templateName);
  const int result = windows[h].ended ? windows[h].result : IDCANCEL;
  windows.erase(h);
  return result;
}

HWND RecordingPlatform::createDialog(HWND owner, const std::string& templateName, DLGPROC proc) {
  return makeDialog(owner, templateName, std::move(proc));
}

void RecordingPlatform::endDialog(HWND dialog, int result) {
  auto it = windows.find(dialog);
  if (it == windows.end()) return;
  it->second.ended = true;
  it->second.result = result;
  it->second.visible = false;
}

const RecordingPlatform::Window* RecordingPlatform::window(HWND h) const {
  auto it = windows.find(h);
  return it == windows.end() ? nullptr : &it->second;
}

RecordingPlatform::Control* RecordingPlatform::control(HWND dialog, int id) {
  auto it = windows.find(dialog);
  if (it == windows.end()) return nullptr;
  for (Control& c : it->second.controls)
    if (c.id == id) return &c;
  return nullptr;
}

const RecordingPlatform::Control* RecordingPlatform::control(HWND dialog, int id) const {
  return const_cast<RecordingPlatform*>(this)->control(dialog, id);
}

HWND RecordingPlatform::findDialog(const std::string& templateName) const {
  HWND found = 0;
  for (const auto& [h, w] : windows)
    if (w.className == "dialog" && w.templateName == templateName) found = h;
  return found;
}

HWND RecordingPlatform::getDlgItem(HWND dialog, int id) const {
  const Window* w = window(dialog);
  if (!w) return 0;
  for (std::size_t i = 0; i < w->controls.size(); ++i)
    if (w->controls[i].id == id) return static_cast<HWND>((dialog << kControlShift) | static_cast<HWND>(i + 1));
  return 0;
}

// A dialog that has ended hears no more of its controls.
void RecordingPlatform::notify(HWND parent, int id, HWND control, int code) {
  const Window* w = window(parent);
  if (!w || w->ended) return;
  sendMessage(parent, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, code));
}

namespace {

bool TakesText(const RecordingPlatform::Control& c) { return c.kind == ControlKind::Edit || c.kind == ControlKind::ComboBox; }

}  // namespace

void RecordingPlatform::setDlgItemText(HWND dialog, int id, const std::string& text) {
  Control* c = control(dialog, id);
  if (!c) return;
  c->text = text;
  if (TakesText(*c)) raiseEditNotices(dialog, id, getDlgItem(dialog, id));
}

void RecordingPlatform::typeKeys(HWND dialog, int id, const std::string& keys) {
  for (const char key : keys) {
    Control* c = control(dialog, id);
    if (!c || !c->enabled || !TakesText(*c)) return;
    c->text += key;
    raiseEditNotices(dialog, id, getDlgItem(dialog, id));
  }
}

std::string RecordingPlatform::getDlgItemText(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? c->text : std::string();
}

void RecordingPlatform::checkDlgButton(HWND dialog, int id, bool checked) {
  if (Control* c = control(dialog, id)) c->checked = checked;
}

bool RecordingPlatform::isDlgButtonChecked(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c && c->checked;
}

void RecordingPlatform::checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) checkDlgButton(dialog, id, id == checkId);
}

void RecordingPlatform::enableDlgItem(HWND dialog, int id, bool enabled) {
  if (Control* c = control(dialog, id)) c->enabled = enabled;
}

bool RecordingPlatform::isDlgItemEnabled(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c && c->enabled;
}

void RecordingPlatform::setDlgItemFocus(HWND dialog, int id) { focus = getDlgItem(dialog, id); }

void RecordingPlatform::clickDlgItem(HWND dialog, int id) {
  Control* c = control(dialog, id);
  if (!c || !c->enabled) return;
  if (c->kind == ControlKind::CheckBox) c->checked = !c->checked;
  if (c->kind == ControlKind::RadioButton) {
    // Radio buttons in one group share a dialog: clear the others of the group.
    Window& w = windows[dialog];
    const DialogTemplate* t = dialogTemplate(w.templateName);
    std::size_t index = static_cast<std::size_t>(c - w.controls.data());
    std::size_t first = index, last = index;
    while (first > 0 && t && !t->controls[first].group && w.controls[first - 1].kind == ControlKind::RadioButton) --first;
    while (last + 1 < w.controls.size() && w.controls[last + 1].kind == ControlKind::RadioButton && !(t && t->controls[last + 1].group)) ++last;
    for (std::size_t i = first; i <= last; ++i) w.controls[i].checked = (i == index);
  }
  notify(dialog, id, getDlgItem(dialog, id), BN_CLICKED);
}

void RecordingPlatform::listResetContent(HWND dialog, int id) {
  if (Control* c = control(dialog, id)) {
    c->entries.clear();
    c->cursel = -1;
  }
}

int RecordingPlatform::listAddString(HWND dialog, int id, const std::string& text) {
  Control* c = control(dialog, id);
  if (!c) return -1;
  c->entries.push_back(text);
  return static_cast<int>(c->entries.size()) - 1;
}

int RecordingPlatform::listGetCount(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? static_cast<int>(c->entries.size()) : 0;
}

int RecordingPlatform::listGetCurSel(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? c->cursel : -1;
}

void RecordingPlatform::listSetCurSel(HWND dialog, int id, int index) {
  Control* c = control(dialog, id);
  if (!c) return;
  c->cursel = (index >= 0 && index < static_cast<int>(c->entries.size())) ? index : -1;
  if (c->cursel >= 0 && c->kind == ControlKind::ComboBox) c->text = c->entries[static_cast<std::size_t>(c->cursel)];
}

void RecordingPlatform::chooseListEntry(HWND dialog, int id, int index) {
  Control* c = control(dialog, id);
  if (!c || !c->enabled || index < 0 || index >= static_cast<int>(c->entries.size())) return;
  listSetCurSel(dialog, id, index);
  notify(dialog, id, getDlgItem(dialog, id), c->kind == ControlKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
}

std::string RecordingPlatform::listGetText(HWND dialog, int id, int index) const {
  const Control* c = control(dialog, id);
  if (!c || index < 0 || index >= static_cast<int>(c->entries.size())) return {};
  return c->entries[static_cast<std::size_t>(index)];
}

bool RecordingPlatform::winHelp(HWND, const std::string& helpFile, unsigned command, unsigned long data) {
  help.push_back({helpFile, command, data});
  return true;
}

FileDialogResult RecordingPlatform::fileDialog(HWND owner, const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  fileDialogs.back().extrasProc = nullptr;  // it may not outlive this chooser
  if (!fileDialogScript) return {};
  const HWND extras = request.extrasTemplate.empty() ? 0 : makeDialog(owner, request.extrasTemplate, request.extrasProc);
  const FileDialogResult result = fileDialogScript(request, extras);
  if (result.accepted && extras) sendMessage(extras, WM_COMMAND, IDOK, 0);
  if (extras) windows.erase(extras);
  return result;
}

void RecordingPlatform::showCursor(bool show) {
  cursorShown = show;
  cursorShows.push_back(show);
}

HWND RecordingPlatform::createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) {
  if (!isWindow(parent)) return 0;
  const HWND h = createChild(parent, "edit", text, id, x, y, cx, cy);
  windows[h].style = style;
  sendMessage(parent, WM_CTLCOLOR, 0, MAKELONG(h, CTLCOLOR_EDIT));
  return h;
}

void RecordingPlatform::setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) {
  auto it = windows.find(control);
  if (it == windows.end()) return;
  it->second.colored = true;
  it->second.textColor = text;
  it->second.textBackground = textBackground;
  it->second.controlBackground = background;
}

void RecordingPlatform::typeInto(HWND edit, const std::string& keys) {
  for (const char key : keys) {
    auto it = windows.find(edit);
    if (it == windows.end()) return;
    it->second.text += key;
    raiseEditNotices(it->second.parent, it->second.id, edit);
  }
}

void RecordingPlatform::stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) {
  stretchCopies.push_back({from, source, to, target});
}

bool RecordingPlatform::setTimer(HWND, int id, int milliseconds) {
  if (timersUnavailable.count(id)) return false;
  timers[id] = milliseconds;
  return true;
}

RecordedPort* RecordingPlatform::openPort(int id) {
  if (id < 0 || id >= static_cast<int>(ports.size()) || !ports[static_cast<std::size_t>(id)].open) return nullptr;
  return &ports[static_cast<std::size_t>(id)];
}

int RecordingPlatform::openComm(const std::string& name, int, int) {
  const int number = CommPortNumber(name);
  if (number == 0) return IE_BADID;
  RecordedPort& port = ports[static_cast<std::size_t>(number - 1)];
  if (port.openError) return port.openError;
  if (port.open) return IE_OPEN;
  port.open = true;
  return number - 1;
}

int RecordingPlatform::setCommState(int id, const CommSettings& settings) {
  RecordedPort* port = openPort(id);
  if (!port || port->refusesSettings) return -1;
  port->settings = settings;
  return 0;
}

int RecordingPlatform::flushComm(int id, int queue) {
  RecordedPort* port = openPort(id);
  if (!port) return -1;
  if (queue == 1) port->input.clear();
  return 0;
}

int RecordingPlatform::transmitCommChar(int id, char byte) { return writeComm(id, &byte, 1) == 1 ? 0 : -1; }

int RecordingPlatform::writeComm(int id, const void* bytes, int count) {
  RecordedPort* port = openPort(id);
  if (!port || port->failed) return -1;
  port->sent.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
  return count;
}

int RecordingPlatform::readComm(int id, void* bytes, int count) {
  RecordedPort* port = openPort(id);
  if (!port || port->failed) return -1;
  auto* out = static_cast<std::uint8_t*>(bytes);
  int n = 0;
  for (; n < count && !port->input.empty(); ++n) {
    out[n] = port->input.front();
    port->input.pop_front();
  }
  return n;
}

int RecordingPlatform::closeComm(int id) {
  RecordedPort* port = openPort(id);
  if (!port) return -1;
  port->open = false;
  port->failed = false;
  port->input.clear();
  return 0;
}
