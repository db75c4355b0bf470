/*
 * A platform held wholly in memory: windows and dialogs are records in one map keyed by handle,
 * and a dialog's controls live inside its record. Constructing the object registers it as the
 * current platform, and destroying it clears that registration. Scripts and the typing, clicking
 * and choosing calls stand in for a person. An action changes the record first and then notifies
 * the owning procedure before it returns, so the procedure reads the new state; posted messages
 * instead wait for dispatchPosted. Since a procedure may destroy windows, records are looked up
 * again after a notice.
 */
#include "platform/headless/headless.h"

#include <algorithm>

#include "platform/messages.h"

int FirstButtonAnswer(unsigned style) {
  // The mask drops the icon and default-button bits, so a yes/no box with a question icon still
  // answers IDYES.
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

namespace {

// How far a dialog's handle is shifted to make room for a control's position in its low bits; see
// getDlgItem.
constexpr int kControlShift = 12;

}  // namespace

HeadlessPlatform::HeadlessPlatform() { setPlatform(this); }

HeadlessPlatform::~HeadlessPlatform() { setPlatform(nullptr); }

int HeadlessPlatform::messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
  // A script takes over the answer completely; the first button is only the answer without one.
  if (messageBoxScript) return messageBoxScript(MessageBoxRequest{owner, text, caption, style});
  return FirstButtonAnswer(style);
}

HCURSOR HeadlessPlatform::setCursor(HCURSOR c) {
  // The swap leaves the former shape in the parameter, which is what WaitCursor needs to restore
  // it.
  std::swap(cursor, c);
  return c;
}

bool HeadlessPlatform::isKeyDown(int virtualKey) const {
  auto it = keysDown.find(virtualKey);
  // A key that was never recorded counts as up.
  return it != keysDown.end() && it->second;
}

HWND HeadlessPlatform::createMainWindow(const std::string& title, const std::string&, WNDPROC proc) {
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.className = "main";
  w.text = title;
  w.proc = std::move(proc);
  w.cx = clientWidth;
  w.cy = clientHeight;
  // Sent only after the record is filled, because the procedure may ask for its text or client
  // size while handling it. The result is not looked at, so creation cannot be refused here.
  w.proc(h, WM_CREATE, 0, 0);
  return h;
}

HWND HeadlessPlatform::createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) {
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

// A child has no procedure of its own: messages sent to it return 0, and its notices go to the
// parent.
HWND HeadlessPlatform::createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) {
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

void HeadlessPlatform::destroyWindow(HWND window) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  // The record still exists during WM_DESTROY, so the procedure can read its window one last time.
  if (it->second.proc) it->second.proc(window, WM_DESTROY, 0, 0);
  // Erased by handle rather than through the iterator, which would be invalid if the procedure had
  // removed the record already.
  windows.erase(window);
  // Whatever names this window as parent goes too, owned popups and dialogs included, but without
  // a WM_DESTROY and without a search for their own children.
  for (auto child = windows.begin(); child != windows.end();)
    child = child->second.parent == window ? windows.erase(child) : std::next(child);
}

void HeadlessPlatform::showWindow(HWND window) {
  if (auto it = windows.find(window); it != windows.end()) it->second.visible = true;
}

void HeadlessPlatform::moveWindow(HWND window, int x, int y, int cx, int cy, bool) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  it->second.x = x; it->second.y = y; it->second.cx = cx; it->second.cy = cy;
}

void HeadlessPlatform::setWindowText(HWND window, const std::string& text) {
  auto it = windows.find(window);
  if (it == windows.end()) return;
  it->second.text = text;
  // Only edits raise notices, and only after the new text is stored, so a handler that reads the
  // text back gets the new one.
  if (it->second.className == "edit") raiseEditNotices(it->second.parent, it->second.id, window);
}

// Every keystroke in an edit, and every text the program sets into one,
// changed or not: the update notice, then the change notice, at once.
void HeadlessPlatform::raiseEditNotices(HWND parent, int id, HWND edit) {
  for (const int code : {EN_UPDATE, EN_CHANGE}) notify(parent, id, edit, code);
}

std::string HeadlessPlatform::getWindowText(HWND window) const {
  const Window* w = this->window(window);
  return w ? w->text : std::string();
}

LRESULT HeadlessPlatform::sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = windows.find(window);
  // An unknown handle is answered with 0, which also disposes of posted messages whose window has
  // gone in the meantime.
  if (it == windows.end()) return 0;
  // The procedure may destroy its own window: it runs from a copy.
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

void HeadlessPlatform::postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  posted.push_back({window, msg, wParam, lParam});
}

void HeadlessPlatform::dispatchPosted() {
  // Messages posted by a handler join the end of the queue and are delivered in this same call; a
  // handler that always posts another keeps the loop running.
  while (!posted.empty()) {
    // Copied and removed before sending, since the handler may post and so change the queue.
    const Posted p = posted.front();
    posted.pop_front();
    sendMessage(p.window, p.msg, p.wParam, p.lParam);
  }
}

void HeadlessPlatform::invalidate(HWND window, bool) {
  if (auto it = windows.find(window); it != windows.end()) it->second.invalid = true;
}

void HeadlessPlatform::updateWindow(HWND window) {
  auto it = windows.find(window);
  // A window that is not invalid gets no WM_PAINT. The flag is cleared in beginPaint, so a
  // procedure that skips beginPaint is sent WM_PAINT again at the next update.
  if (it == windows.end() || !it->second.invalid) return;
  sendMessage(window, WM_PAINT, 0, 0);
}

void HeadlessPlatform::clientSize(HWND window, int& cx, int& cy) const {
  const Window* w = this->window(window);
  cx = w ? w->cx : 0;
  cy = w ? w->cy : 0;
}

// Does not wait for input: it delivers what is queued and returns. A negative quitCode means no
// exit code was set and gives 0.
int HeadlessPlatform::messageLoop() {
  dispatchPosted();
  return quitCode < 0 ? 0 : quitCode;
}

std::unique_ptr<DeviceContext> HeadlessPlatform::beginPaint(HWND window) {
  ++paints;
  if (auto it = windows.find(window); it != windows.end()) it->second.invalid = false;
  // There is no surface to draw on, so painting code must cope with a null context; the paint is
  // still counted and the window made valid.
  return nullptr;
}

void HeadlessPlatform::setBackground(HWND window, COLORREF color) {
  if (auto it = windows.find(window); it != windows.end()) it->second.background = color;
}

void HeadlessPlatform::checkMenuItem(HWND window, int id, bool checked) { windows[window].menuChecked[id] = checked; }

void HeadlessPlatform::enableMenuItem(HWND window, int id, bool enabled) { windows[window].menuEnabled[id] = enabled; }

bool HeadlessPlatform::isMenuItemChecked(HWND window, int id) const {
  const Window* w = this->window(window);
  if (!w) return false;
  auto it = w->menuChecked.find(id);
  return it != w->menuChecked.end() && it->second;
}

bool HeadlessPlatform::isMenuItemEnabled(HWND window, int id) const {
  const Window* w = this->window(window);
  if (!w) return false;
  auto it = w->menuEnabled.find(id);
  // An item never set counts as enabled, whereas in isMenuItemChecked an item never set counts as
  // unchecked.
  return it == w->menuEnabled.end() || it->second;
}

std::string HeadlessPlatform::menuItemText(HWND window, int id) const {
  const Window* w = this->window(window);
  if (!w) return {};
  auto it = w->menuText.find(id);
  return it == w->menuText.end() ? std::string() : it->second;
}

void HeadlessPlatform::setAccelerators(HWND window, const std::string& tableName, bool translate) {
  // Switching translation off clears the stored table name.
  windows[window].accelerators = translate ? tableName : std::string();
}

HWND HeadlessPlatform::makeDialog(HWND owner, const std::string& templateName, DLGPROC proc) {
  const DialogTemplate* t = dialogTemplate(templateName);
  // An unknown template yields 0 before a handle is used or a record made.
  if (!t) return 0;
  const HWND h = nextHandle++;
  Window& w = windows[h];
  w.parent = owner;
  w.className = "dialog";
  w.text = t->caption;
  w.templateName = t->name;
  w.dlgproc = std::move(proc);
  w.visible = true;
  // Controls keep the template's order, so one index fits both lists; clickDlgItem relies on this
  // to find group flags.
  for (const ControlTemplate& c : t->controls)
    w.controls.push_back(Control{c.kind, c.id, c.text, false, !c.disabled, false, {}, -1});
  // Comes after the controls are in place, so the procedure can fill them. It may already call
  // endDialog here.
  w.dlgproc(h, WM_INITDIALOG, 0, 0);
  return h;
}

int HeadlessPlatform::dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) {
  const HWND h = makeDialog(owner, templateName, std::move(proc));
  if (!h) return -1;
  // A dialog that ended itself during WM_INITDIALOG is not handed to the script.
  if (dialogScript && !windows[h].ended) dialogScript(h, windows[h].templateName);
  // If neither the procedure nor the script ended the dialog, it counts as cancelled.
  const int result = windows[h].ended ? windows[h].result : IDCANCEL;
  windows.erase(h);
  return result;
}

HWND HeadlessPlatform::createDialog(HWND owner, const std::string& templateName, DLGPROC proc) {
  return makeDialog(owner, templateName, std::move(proc));
}

// Only marks the record as ended and hides it. The record has to stay, because dialogBox reads the
// result from it before erasing it.
void HeadlessPlatform::endDialog(HWND dialog, int result) {
  auto it = windows.find(dialog);
  if (it == windows.end()) return;
  it->second.ended = true;
  it->second.result = result;
  it->second.visible = false;
}

const HeadlessPlatform::Window* HeadlessPlatform::window(HWND h) const {
  auto it = windows.find(h);
  return it == windows.end() ? nullptr : &it->second;
}

// The pointer is good only while the dialog exists. A notice may destroy the dialog, so fetch the
// control again after raising one. With duplicate ids the first control is found.
HeadlessPlatform::Control* HeadlessPlatform::control(HWND dialog, int id) {
  auto it = windows.find(dialog);
  if (it == windows.end()) return nullptr;
  for (Control& c : it->second.controls)
    if (c.id == id) return &c;
  return nullptr;
}

const HeadlessPlatform::Control* HeadlessPlatform::control(HWND dialog, int id) const {
  // The cast is harmless because the other overload changes nothing.
  return const_cast<HeadlessPlatform*>(this)->control(dialog, id);
}

HWND HeadlessPlatform::findDialog(const std::string& templateName) const {
  HWND found = 0;
  for (const auto& [h, w] : windows)
    if (w.className == "dialog" && w.templateName == templateName) found = h;
  return found;
}

HWND HeadlessPlatform::getDlgItem(HWND dialog, int id) const {
  const Window* w = window(dialog);
  if (!w) return 0;
  // The handle is computed, not stored, so the same control gives the same value each time and
  // handles can be compared. The third control of dialog 5 gets 5 * 4096 + 3 = 20483.
  for (std::size_t i = 0; i < w->controls.size(); ++i)
    if (w->controls[i].id == id) return static_cast<HWND>((dialog << kControlShift) | static_cast<HWND>(i + 1));
  return 0;
}

// A dialog that has ended hears no more of its controls.
void HeadlessPlatform::notify(HWND parent, int id, HWND control, int code) {
  const Window* w = window(parent);
  if (!w || w->ended) return;
  // The id travels in wParam; the control's handle and the notice code share lParam.
  sendMessage(parent, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, code));
}

namespace {

bool TakesText(const HeadlessPlatform::Control& c) { return c.kind == ControlKind::Edit || c.kind == ControlKind::ComboBox; }

}  // namespace

void HeadlessPlatform::setDlgItemText(HWND dialog, int id, const std::string& text) {
  Control* c = control(dialog, id);
  if (!c) return;
  c->text = text;
  // Buttons and other controls without typed text change silently. The control pointer is not used
  // after this call.
  if (TakesText(*c)) raiseEditNotices(dialog, id, getDlgItem(dialog, id));
}

void HeadlessPlatform::typeKeys(HWND dialog, int id, const std::string& keys) {
  if (control(dialog, id)) focus = getDlgItem(dialog, id);
  for (const char key : keys) {
    // Looked up for each key, because the handler of the previous one may have disabled the
    // control or destroyed the dialog.
    Control* c = control(dialog, id);
    if (!c || !c->enabled || !TakesText(*c)) return;
    // A full edit drops the key without a notice: at a limit of 3, typing "12345" into an empty
    // edit leaves "123". The loop goes on, since a handler may have shortened the text. A limit of
    // 0 or less means none, and setDlgItemText is not bound by it.
    if (c->limit > 0 && c->text.size() >= static_cast<std::size_t>(c->limit)) continue;
    c->text += key;
    raiseEditNotices(dialog, id, getDlgItem(dialog, id));
  }
}

std::string HeadlessPlatform::getDlgItemText(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? c->text : std::string();
}

void HeadlessPlatform::checkDlgButton(HWND dialog, int id, bool checked) {
  if (Control* c = control(dialog, id)) c->checked = checked;
}

bool HeadlessPlatform::isDlgButtonChecked(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c && c->checked;
}

void HeadlessPlatform::checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  // Every id in the range is visited, gaps are passed over, and no click notice is raised.
  for (int id = firstId; id <= lastId; ++id) checkDlgButton(dialog, id, id == checkId);
}

void HeadlessPlatform::enableDlgItem(HWND dialog, int id, bool enabled) {
  if (Control* c = control(dialog, id)) c->enabled = enabled;
}

bool HeadlessPlatform::isDlgItemEnabled(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c && c->enabled;
}

// An id the dialog does not have leaves the focus at 0, in no control.
void HeadlessPlatform::setDlgItemFocus(HWND dialog, int id) { focus = getDlgItem(dialog, id); }

void HeadlessPlatform::limitDlgItemText(HWND dialog, int id, int characters) {
  if (Control* c = control(dialog, id)) c->limit = characters;
}

int HeadlessPlatform::getDlgItemFocus(HWND dialog) const {
  const Window* w = window(dialog);
  // One focus handle serves all dialogs, so a focus held elsewhere matches no control here and
  // gives 0.
  if (!w || focus == 0) return 0;
  for (const Control& c : w->controls)
    if (c.id >= 0 && getDlgItem(dialog, c.id) == focus) return c.id;
  return 0;
}

void HeadlessPlatform::setDlgButtonPushed(HWND dialog, int id, bool pushed) {
  if (Control* c = control(dialog, id)) c->pushed = pushed;
}

bool HeadlessPlatform::isDlgButtonPushed(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c && c->pushed;
}

void HeadlessPlatform::clickDlgItem(HWND dialog, int id) {
  Control* c = control(dialog, id);
  if (!c || !c->enabled) return;
  if (c->kind == ControlKind::CheckBox) c->checked = !c->checked;
  if (c->kind == ControlKind::RadioButton) {
    // Radio buttons in one group share a dialog: clear the others of the group.
    Window& w = windows[dialog];
    const DialogTemplate* t = dialogTemplate(w.templateName);
    // The control's distance from the start of the list is its index, in the template as well.
    std::size_t index = static_cast<std::size_t>(c - w.controls.data());
    // The group grows both ways over neighbouring radio buttons: back to the one with the group
    // flag, forward to just before the next flag. With radio buttons at 2 to 4 and the flag on 2,
    // a click on 3 spans 2 to 4 and leaves only 3 checked.
    std::size_t first = index, last = index;
    while (first > 0 && t && !t->controls[first].group && w.controls[first - 1].kind == ControlKind::RadioButton) --first;
    while (last + 1 < w.controls.size() && w.controls[last + 1].kind == ControlKind::RadioButton && !(t && t->controls[last + 1].group)) ++last;
    for (std::size_t i = first; i <= last; ++i) w.controls[i].checked = (i == index);
  }
  // Raised last, so the procedure already reads the new check state.
  notify(dialog, id, getDlgItem(dialog, id), BN_CLICKED);
}

void HeadlessPlatform::listResetContent(HWND dialog, int id) {
  if (Control* c = control(dialog, id)) {
    c->entries.clear();
    // The old index would point into entries that are gone; -1 stands for no selection.
    c->cursel = -1;
  }
}

int HeadlessPlatform::listAddString(HWND dialog, int id, const std::string& text) {
  Control* c = control(dialog, id);
  if (!c) return -1;
  c->entries.push_back(text);
  return static_cast<int>(c->entries.size()) - 1;
}

int HeadlessPlatform::listGetCount(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? static_cast<int>(c->entries.size()) : 0;
}

int HeadlessPlatform::listGetCurSel(HWND dialog, int id) const {
  const Control* c = control(dialog, id);
  return c ? c->cursel : -1;
}

void HeadlessPlatform::listSetCurSel(HWND dialog, int id, int index) {
  Control* c = control(dialog, id);
  if (!c) return;
  // An index out of range clears the selection, though a combo box keeps its text. No notice is
  // raised, unlike in chooseListEntry.
  c->cursel = (index >= 0 && index < static_cast<int>(c->entries.size())) ? index : -1;
  if (c->cursel >= 0 && c->kind == ControlKind::ComboBox) c->text = c->entries[static_cast<std::size_t>(c->cursel)];
}

void HeadlessPlatform::chooseListEntry(HWND dialog, int id, int index) {
  Control* c = control(dialog, id);
  // A user cannot pick from a disabled list or a missing entry, so the selection stays as it was.
  if (!c || !c->enabled || index < 0 || index >= static_cast<int>(c->entries.size())) return;
  listSetCurSel(dialog, id, index);
  notify(dialog, id, getDlgItem(dialog, id), c->kind == ControlKind::ComboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
}

std::string HeadlessPlatform::listGetText(HWND dialog, int id, int index) const {
  const Control* c = control(dialog, id);
  if (!c || index < 0 || index >= static_cast<int>(c->entries.size())) return {};
  return c->entries[static_cast<std::size_t>(index)];
}

FileDialogResult HeadlessPlatform::fileDialog(HWND owner, const FileDialogRequest& request) {
  // Without a script nobody can choose, and the default result is not accepted.
  if (!fileDialogScript) return {};
  const HWND extras = request.extrasTemplate.empty() ? 0 : makeDialog(owner, request.extrasTemplate, request.extrasProc);
  const FileDialogResult result = fileDialogScript(request, extras);
  // Sent while the extras' record still exists, so their procedure can read its controls before
  // they are erased.
  if (result.accepted && extras) sendMessage(extras, WM_COMMAND, IDOK, 0);
  if (extras) windows.erase(extras);
  return result;
}

bool HeadlessPlatform::setClipboardData(ClipFormat format, std::span<const unsigned char> bytes) {
  // Tested before anything is cleared, so a refused call leaves the old contents.
  if (clipboardBusy) return false;
  // All formats go, so at most one is held at a time. Empty bytes still make their format
  // available.
  clipboardFormats.clear();
  clipboardBitmapWidth = clipboardBitmapHeight = 0;
  clipboardFormats[format].assign(bytes.begin(), bytes.end());
  return true;
}

bool HeadlessPlatform::setClipboardBitmap(HWND window) {
  if (clipboardBusy) return false;
  clipboardFormats.clear();
  // Only the bitmap's size is kept; an unknown window gives 0 by 0 and still succeeds.
  clientSize(window, clipboardBitmapWidth, clipboardBitmapHeight);
  return true;
}

bool HeadlessPlatform::isClipboardFormatAvailable(ClipFormat format) const { return clipboardFormats.count(format) > 0; }

std::optional<ClipBytes> HeadlessPlatform::getClipboardData(ClipFormat format) const {
  const auto it = clipboardFormats.find(format);
  // A busy clipboard yields nothing even for a format that isClipboardFormatAvailable reports.
  if (clipboardBusy || it == clipboardFormats.end()) return std::nullopt;
  return it->second;
}

bool HeadlessPlatform::setTimer(HWND, int id, int milliseconds) {
  // Ids listed here make the call fail, so that a caller's handling of a missing timer can be
  // exercised.
  if (timersUnavailable.count(id)) return false;
  // Keyed by id alone, whatever the window: setting an id again replaces its interval.
  timers[id] = milliseconds;
  return true;
}

HWND HeadlessPlatform::createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) {
  if (!isWindow(parent)) return 0;
  const HWND h = createChild(parent, "edit", text, id, x, y, cx, cy);
  windows[h].style = style;
  // The parent is asked for colours once the edit exists, so it can answer with setControlColors
  // on the handle, before the caller of createEdit has received it.
  sendMessage(parent, WM_CTLCOLOR, 0, MAKELONG(h, CTLCOLOR_EDIT));
  return h;
}

void HeadlessPlatform::setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) {
  auto it = windows.find(control);
  if (it == windows.end()) return;
  it->second.colored = true;
  it->second.textColor = text;
  it->second.textBackground = textBackground;
  it->second.controlBackground = background;
}

void HeadlessPlatform::typeInto(HWND edit, const std::string& keys) {
  for (const char key : keys) {
    // Searched again for each key, because a change handler may destroy the edit; the remaining
    // keys are then dropped. Unlike typeKeys, no limit applies here.
    auto it = windows.find(edit);
    if (it == windows.end()) return;
    it->second.text += key;
    raiseEditNotices(it->second.parent, it->second.id, edit);
  }
}
