/*
 * Holds the state of a three-column waveform generator and turns it into a graph. The shown
 * column's values live in links_ and the others in field, with showColumn moving them between the
 * two, while functions, modes, option states and locks are kept per column. Button presses change
 * this state and pass it on to the links and, if one is set, the host. open has to run before
 * edits are followed, as it sets setup_; remake then synthesises column 1 and mixes the other
 * active columns into it.
 */
#include "generator/generatormodel.h"

#include <vector>

#include "core/numtext.h"
#include "generator/grids.h"
#include "generator/shapes.h"
#include "generator/waveform.h"
#include "process/calc.h"

namespace {

constexpr std::size_t kMaxText = 80;

// The option buttons per function row: their texts, the state every column
// starts with, and whether the user may switch them.
struct OptionRow {
  const char* label[2];
  bool set[2];
  bool changeable[2];
};

OptionRow OptionsOf(int row) {
  switch (row) {
    case kSquareRow:
    case kTriangleRow: return {{"pos., duty cycle", "pos/neg"}, {false, true}, {true, true}};
    case kExpRow: return {{"   decay time", "not used"}, {true, false}, {false, false}};
    case kDoubleExpRow: return {{"     alpha", "     beta"}, {true, true}, {false, false}};
    default: return {{"not used", "not used"}, {false, false}, {false, false}};
  }
}

// Function buttons are numbered ten apart per column, so the one 12 after the first belongs to
// column 2.
int ColumnOf(int button) { return (button - kFirstFunctionButton) / 10 + 1; }
std::size_t OptionIndex(int button) { return static_cast<std::size_t>(button - kOption1Button); }

std::string StartText(float x) {
  std::string text;
  ftoaS(x, text, kMaxText);
  return text;
}

}  // namespace

void GeneratorModel::LinksHost::showText(int id, const std::string& text) {
  if (model.host_) model.host_->showText(id, text);
}

void GeneratorModel::LinksHost::showOptionChecks(bool option1, bool option2) {
  if (model.host_) model.host_->showOptionChecks(option1, option2);
}

void GeneratorModel::LinksHost::tell(const Outcome& told) {
  if (model.host_) model.host_->tell(told);
}

// links_ keeps a reference to linksHost_, through which its texts reach the host. Its constructor
// does not call back, so the half-built model is not used.
GeneratorModel::GeneratorModel() : linksHost_(*this), links_(linksHost_) {}

const FieldValues& GeneratorModel::valuesOf(int column) const {
  // For the shown column, field is out of date until showColumn saves the links' values into it.
  return column == column_ ? links_.values() : field[at(column)];
}

// Option states are kept per column and function, so going back to a function brings back its own
// buttons.
std::array<bool, 2>& GeneratorModel::options() { return RBisset[at(column_)][static_cast<std::size_t>(fnc_)]; }

void GeneratorModel::setFocus(int id) { links_.setFocus(id); }

// A text the model sets is shown, then followed as the box follows what it
// is told of its fields: only once it is set up.
void GeneratorModel::setText(int id, const std::string& text) {
  if (host_) host_->showText(id, text);
  if (setup_) links_.changed(id, text);
}

void GeneratorModel::changeText(int id, const std::string& text) {
  if (setup_) links_.changed(id, text);
}

void GeneratorModel::showOptions() {
  const auto& set = options();
  if (host_) host_->showOptionChecks(set[0], set[1]);
  links_.setOptionChecks(set[0], set[1]);
}

void GeneratorModel::showLock(int k) {
  const bool on = locked(k);
  if (host_) host_->showLock(k, on);
  links_.setLocked(kFieldStart + k, on);
}

// The fields show another column: its locks, then its values, each text
// followed as it arrives.
void GeneratorModel::showColumn(int column) {
  // The old values must be saved before column_ changes. Locks and values go to the links before
  // the first text, because once set up each text is followed at once and its links read them. The
  // texts are made from field, which those links do not alter.
  field[at(column_)] = links_.values();
  column_ = column;
  for (int k = 0; k < kNumLocks; ++k) showLock(k);
  links_.setValues(field[at(column)]);
  for (int k = 0; k < kNumFields; ++k) setText(kFieldStart + k, StartText(field[at(column)][static_cast<std::size_t>(k)]));
}

void GeneratorModel::chooseFunction(int button) {
  const int previous = functionButton();
  links_.setFreqField(0);
  const int column = ColumnOf(button);
  if (column != column_) showColumn(column);
  fncstart_ = FirstButtonOf(column);
  ColFnc[at(column)] = button;
  fnc_ = button - fncstart_;
  // Comes after fnc_ is set, since chooseMode hands it to the links, and before isActive is asked,
  // since switching the mode on changes the answer.
  if (column > 1 && modeOf(column) == NoneOf(column)) chooseMode(NoneOf(column) + 1);
  links_.setFunction(fnc_, isActive(column));
  if (host_) host_->showFunction(previous, button);
  showOptions();
}

void GeneratorModel::chooseMode(int button) {
  const int column = button < kCol3None ? 2 : 3;
  ColMode[at(column)] = button;
  if (host_) host_->showMode(column);
  if (column == column_) links_.setFunction(fnc_, isActive(column));
}

void GeneratorModel::choosePaste(int button) {
  PasteMode = button;
  if (host_) host_->showPaste(button);
}

void GeneratorModel::pressOption(int button) {
  const std::size_t r = OptionIndex(button);
  const OptionRow row = OptionsOf(fnc_);
  auto& set = options();
  // Two switchable buttons work as a pair, one on and the other off. A fixed button keeps its
  // state, and showOptions puts that state back on the screen. It also gives the links the new
  // options before the frequency text below makes them recompute.
  if (row.changeable[r]) {
    set[r] = true;
    if (row.changeable[1 - r]) set[1 - r] = false;
  }
  showOptions();
  // The FWHM follows the new duty.
  if (setup_) setText(kFieldFreq, links_.text(kFieldFreq));
}

// Period and frequency lock together.
void GeneratorModel::toggleLock(int box) {
  const int k = box - kFirstLockBox;
  auto& locks = bBoxState[at(column_)];
  const bool on = !locks[static_cast<std::size_t>(k)];
  locks[static_cast<std::size_t>(k)] = on;
  const int period = kFieldPeriod - kFieldStart, frequency = kFieldFreq - kFieldStart;
  // Each is the reciprocal of the other, so one left open could not change without the locked one.
  if (k == period || k == frequency) locks[period] = locks[frequency] = on;
  for (int j : {k, period, frequency}) showLock(j);
}

bool GeneratorModel::offersField(int id) const {
  const int k = id - kFieldStart;
  // Index 14 serves both the second option button and its field: square and triangle use the
  // button, but the field is offered for the double exponential alone.
  if (id == kFieldOption2 && fnc_ != kDoubleExpRow) return false;
  return validfields(fnc_, k) != 0;
}

bool GeneratorModel::offersLock(int k) const { return validfields(fnc_, k) != 0; }

bool GeneratorModel::offersOption(int button) const {
  return validfields(fnc_, kNumLocks + static_cast<int>(OptionIndex(button))) != 0;
}

const char* GeneratorModel::optionLabel(int button) const {
  return offersOption(button) ? OptionsOf(fnc_).label[OptionIndex(button)] : "not used";
}

void GeneratorModel::firstSetup() {
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int row = 0; row < kNumRows; ++row) {
      const OptionRow options = OptionsOf(row);
      RBisset[at(c)][static_cast<std::size_t>(row)] = {options.set[0], options.set[1]};
    }
    field[at(c)] = StartFieldValues();
    bBoxState[at(c)] = {};
  }
  for (int k = 0; k < kNumFields; ++k) setText(kFieldStart + k, StartText(StartFieldValues()[static_cast<std::size_t>(k)]));
  links_.setFreqField(0);
}

// Pressing a function of a column that is "none" switches it on, so the
// mode is pressed after it.
void GeneratorModel::replayColumns() {
  for (int column : {3, 2}) {
    // Read first, because chooseFunction would turn "none" into the mode after it. Column 1 is
    // replayed last and so stays the one shown.
    const int mode = modeOf(column);
    chooseFunction(functionOf(column));
    chooseMode(mode);
  }
  chooseFunction(functionOf(1));
  choosePaste(PasteMode);
}

void GeneratorModel::open() {
  if (!setup_) firstSetup();
  replayColumns();
  tmpgraph.empty();
  showOptions();
  // Set last, so that on the first opening the texts are shown without being followed; the links
  // already hold the start values.
  setup_ = true;
}

// Every active column's grid: all columns sample the union of them.
std::vector<float> GeneratorModel::rangeOf() const {
  std::vector<float> range;
  for (int column = 1; column <= kNumColumns; ++column) {
    if (!isActive(column)) continue;
    const FieldValues& v = valuesOf(column);
    // Three numbers per active column, in the order start, rate, count: column 1 alone with the
    // start values gives 0, 0.01, 101.
    for (int id : {kFieldStart, kFieldRate, kFieldNumPts}) range.push_back(v[static_cast<std::size_t>(id - kFieldStart)]);
  }
  return range;
}

WaveParams GeneratorModel::paramsOf(int column) const {
  const FieldValues& v = valuesOf(column);
  const auto& options = RBisset[at(column)][static_cast<std::size_t>(rowOf(column))];
  const auto value = [&](int id) { return v[static_cast<std::size_t>(id - kFieldStart)]; };
  WaveParams w;
  w.start = value(kFieldStart);
  w.stop = value(kFieldStop);
  w.peak = value(kFieldPeak);
  w.amp = value(kFieldAmplitude);
  w.base = value(kFieldBaseline);
  w.rate = value(kFieldRate);
  w.numpoints = trunc32(value(kFieldNumPts));
  w.freq = value(kFieldFreq);
  w.fstart = value(kFieldFStart);
  w.fstop = value(kFieldFStop);
  w.fwhm = value(kFieldFwhm);
  // An option that is not checked passes 0 whatever its field holds, so a square wave set to
  // "pos/neg" gets no duty.
  w.field1 = options[0] ? value(kFieldOption1) : 0;
  w.field2 = options[1] ? value(kFieldOption2) : 0;
  return w;
}

Outcome GeneratorModel::synthesise(Graph& g, int column, const std::vector<float>& range) const {
  // Counts on the waveform codes following kSine in the order of the function rows.
  return waveform(g, kSine + rowOf(column), paramsOf(column), range);
}

// A column past the memory limit has said so once: the others are not
// tried. Columns 2 and 3 are mixed into column 1's waveform as they come.
bool GeneratorModel::generate(float degree, Outcome& told) {
  const std::vector<float> range = rangeOf();
  if (!told.passes(synthesise(tmpgraph, 1, range))) return false;
  for (int column : {2, 3}) {
    if (!isActive(column)) continue;
    tmpgraph2.empty();
    const bool made = told.passes(synthesise(tmpgraph2, column, range));
    const std::int32_t n = tmpgraph2.numelements();
    // An empty graph has no first and last point to take the mixing range from.
    if (made && n > 0) {
      // The mode right after "none" adds the column; otherwise it serves as an envelope.
      const char* how = modeOf(column) == NoneOf(column) + 1 ? "ADD" : "ENVELOPE";
      calc(how, tmpgraph, tmpgraph2, tmpgraph2.getpoint(0).x, tmpgraph2.getpoint(n - 1).x, 0, kX, degree, told);
    }
    tmpgraph2.empty();
    if (!made) return false;
  }
  return true;
}

// Nothing half-made is kept.
Outcome GeneratorModel::remake(float degree) {
  tmpgraph.empty();
  tmpgraph.setmode(kLineMode);
  Outcome told;
  if (!generate(degree, told)) {
    tmpgraph.empty();
    // Set here so that the failure does not depend on what generate left in told.
    told.ok = false;
  }
  return told;
}
