/*
 * Keeps the parameter fields of one waveform column consistent while one of them is edited.
 * changed stores a text and its number and picks a follow method, which sends dependent values
 * through write and setText back into changed, so one edit runs as nested changes over the shared
 * arrays. The focus keeps that recursion finite: period, rate, count and the derive step act just
 * for the field that has it. Function row, locks, focus and option checks must therefore be up to
 * date before changed is called.
 */
#include "generator/fieldlinks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/textfuncs.h"
#include "generator/grids.h"
#include "generator/notes.h"
#include "generator/shapes.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kMaxText = 80;
constexpr int kNumRows = 9;

// The fields each function row leaves unused, one bit per field index.
constexpr unsigned bit(int k) { return 1u << k; }
constexpr unsigned kCyclesBit = bit(5), kPeakBit = bit(2), kPeriodBit = bit(8), kFreqBit = bit(9);
constexpr unsigned kSweepBits = bit(10) | bit(11), kFwhmBit = bit(12), kOption1Bit = bit(13), kOption2Bit = bit(14);
constexpr unsigned kOptionBits = kOption1Bit | kOption2Bit;
// Indexed by function row and tested with bit(k), so row order and bit numbers must agree with the
// field indexes. A set bit means unused: the sine sets 10, 11, 13 and 14, which leaves it fields 0
// to 9 and 12.
constexpr std::array<unsigned, kNumRows> kUnused{
    kSweepBits | kOptionBits,                                          // sine
    kSweepBits | kOptionBits,                                          // saw tooth
    kSweepBits,                                                        // square
    kSweepBits,                                                        // triangle
    kCyclesBit | kPeriodBit | kFreqBit | kSweepBits | kOptionBits,     // gaussian
    kCyclesBit | kSweepBits | kOptionBits,                             // sinc
    kCyclesBit | kFreqBit | kSweepBits | kFwhmBit | kOption2Bit,       // exponential
    kCyclesBit | kFreqBit | kSweepBits | kFwhmBit,                     // double exp.
    kPeakBit | kPeriodBit | kFreqBit | kFwhmBit | kOptionBits,         // glissando
};

bool isFreqField(int id) { return id == kFieldFreq || id == kFieldFStart || id == kFieldFStop; }

float reciprocal(float x) { return x == 0 ? 1.0f : 1 / x; }

std::string startText(float x) {
  std::string text;
  ftoaS(x, text, kMaxText);
  return text;
}

}  // namespace

const FieldValues& StartFieldValues() {
  static const FieldValues start{0, 1, 0.25f, 1, 0, 1, 0.01f, 101, 1, 1, 0, 1, std::bit_cast<float>(0x3EAAAAAAu), 0, 0};
  return start;
}

int validfields(int row, int k) {
  if (row < 0 || row >= kNumRows || k < 0 || k >= kNumFields) return 0;
  return (kUnused[static_cast<std::size_t>(row)] & bit(k)) ? 0 : 1;
}

// Stores the host without calling it, so the object behind it may still be under construction.
FieldLinks::FieldLinks(FieldLinksHost& host) : host_(host), values_(StartFieldValues()) {
  std::transform(values_.begin(), values_.end(), texts_.begin(), startText);
  setFunction(kSineRow, true);
}

void FieldLinks::setFunction(int row, bool active) {
  row_ = row;
  active_ = active;
  for (int k = 0; k < kNumFields; ++k) enabled_[static_cast<std::size_t>(k)] = validfields(row, k) != 0;
}

// Texts and numbers disagree until the new texts have come through changed; links followed
// meanwhile already calculate with the new numbers.
void FieldLinks::setValues(const FieldValues& values) { values_ = values; }
void FieldLinks::setLocked(int id, bool locked) { locked_[index(id)] = locked && id <= kFieldFwhm; }
void FieldLinks::setFocus(int id) { focus_ = id; }
void FieldLinks::setPitch(int pitch) { pitch_ = pitch; }
void FieldLinks::setFreqField(int id) { freqField_ = id; }

void FieldLinks::setOptionChecks(bool option1, bool option2) {
  option1_ = option1;
  option2_ = option2;
}

// Texts set by the links come through here too. The whole text is kept, but the number is read
// from its first 80 characters; an id outside the fields is dropped before it can index the
// arrays.
void FieldLinks::changed(int id, const std::string& text) {
  if (id < kFieldStart || id > kFieldOption2) return;
  texts_[index(id)] = text;
  values_[index(id)] = atof2(std::string_view(text).substr(0, kMaxText));
  switch (id) {
    case kFieldPeak:
    case kFieldAmplitude:
    case kFieldBaseline:
    case kFieldOption2: return;
    case kFieldPeriod: return followPeriod();
    case kFieldOption1: return followOption();
    case kFieldRate:
    case kFieldNumPts: return followGrid(id);
    default: return followChain(id);
  }
}

// Setting a text raises the field's own change at once.
void FieldLinks::setText(int id, const std::string& text) {
  host_.showText(id, text);
  changed(id, text);
}

// A derived value beyond the float range is written as the largest float of
// its sign, an undefined one (an infinite span times a zero frequency) as 0:
// a field never shows INF or NAN, which would read back as 0.
void FieldLinks::write(int id, float x) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  x = std::isnan(x) ? 0.0f : std::clamp(x, -kLargest, kLargest);
  std::string text;
  ftoaS(x, text, kMaxText);
  Collapse2(text);
  setText(id, text);
}

void FieldLinks::lockMessage() const {
  host_.tell(Outcome().fail("Too many fields are locked to allow modification to this field", MB_ICONINFORMATION));
}

bool FieldLinks::dutyShaped() const { return row_ == kSquareRow || row_ == kTriangleRow; }

// The duty cycle the FWHM links use; a duty of zero or less turns "pos/neg"
// on and reads as 0.
float FieldLinks::GetDuty() {
  const std::string text = texts_[index(kFieldOption1)].substr(0, kMaxText);
  if (option2_) return 0.5f;
  float duty = atof2(text);
  // A duty above 1 is read as a percentage: 25 becomes 0.25, while 1 stays the full period.
  if (duty > 1) duty /= 100;
  if (duty > 0) return duty;
  // Setting "0" runs followOption, whose rewrite of the frequency can come back into GetDuty and
  // switch the options there. The comparison with "0" keeps that inner call from setting the text
  // again, and the second test of option2_ avoids switching twice.
  if (text != "0") setText(kFieldOption1, "0");
  if (!option2_) {
    option1_ = false;
    option2_ = true;
    host_.showOptionChecks(option1_, option2_);
  }
  return 0;
}

// The width of a square or triangle pulse is its duty times the period.
float FieldLinks::dutyFactor() {
  // The result lies above 0 and at most at 1, so fwhmFromFrequency can divide by it: a duty of 150
  // reads as 1.5 and is cut to 1, and one of zero or less counts as one half, like "pos/neg".
  if (!dutyShaped()) return 1.0f;
  const float d = GetDuty();
  if (d <= 0) return 0.5f;
  return d <= 1 ? d : 1.0f;
}

// n samples span n - 1 intervals, and the floor of 2 keeps the divisor at 1 or more: 101 samples
// on [0, 1] lie 0.01 apart.
float FieldLinks::spacing() const {
  const std::int32_t n = std::max(trunc32(value(kFieldNumPts)), 2);
  return span() / static_cast<float>(n - 1);
}

// The reverse of spacing, with the fraction cut off: 1 / 0.01 + 1 = 101. A rate not above zero
// counts as 1.
float FieldLinks::samples() const {
  const float r = value(kFieldRate) > 0 ? value(kFieldRate) : 1.0f;
  return static_cast<float>(trunc32(span() / r + 1));
}

// trunc(num pts) - 1, counted beyond 32 bits: a count written back without
// the focus keeps its sign and may be the lowest 32-bit integer.
float FieldLinks::gridIntervals() const {
  return static_cast<float>(static_cast<double>(trunc32(value(kFieldNumPts))) - 1);
}

float FieldLinks::stopFromGrid() const {
  const float rate = value(kFieldRate);
  return rate == 0 ? value(kFieldStart) + 1 : value(kFieldStart) + (value(kFieldNumPts) - 1) * rate;
}

float FieldLinks::startFromGrid() const {
  const float rate = value(kFieldRate);
  return rate == 0 ? value(kFieldStop) - 1 : value(kFieldStop) - (value(kFieldNumPts) - 1) * rate;
}

float FieldLinks::meanFreq() const {
  return static_cast<float>(value(kFieldFStart) + (value(kFieldFStop) - value(kFieldFStart)) / 2.0);
}

// Cycles over frequency give the length: start 1, 3 cycles and frequency 2 stop at 2.5. A sweep
// uses its mean frequency, and a shape without cycles takes its length from the sample grid.
float FieldLinks::stopFromCycles() const {
  const float start = value(kFieldStart), cycles = value(kFieldCycles);
  if (enabled(kFieldFreq) && enabled(kFieldCycles))
    return value(kFieldFreq) == 0 ? start + 1 : start + cycles / value(kFieldFreq);
  if (enabled(kFieldCycles) && enabled(kFieldFStart) && enabled(kFieldFStop))
    return meanFreq() == 0 ? start + 1 : start + cycles / meanFreq();
  return start + gridIntervals() * value(kFieldRate);
}

float FieldLinks::cyclesFromSpan() const {
  if (enabled(kFieldFreq)) return span() * value(kFieldFreq);
  if (enabled(kFieldFStart) && enabled(kFieldFStop)) return span() * meanFreq();
  return 1.0f;
}

// A period written by periodFromFrequency lacks the focus and stops here; otherwise period and
// frequency would go on rewriting each other.
void FieldLinks::followPeriod() {
  if (!has(kFieldPeriod)) return;
  if (locked(kFieldFreq)) return lockMessage();
  write(kFieldFreq, reciprocal(value(kFieldPeriod)));
}

void FieldLinks::followOption() {
  setText(kFieldFreq, text(kFieldFreq));  // recomputes the FWHM with the new duty
  if (value(kFieldOption1) > 0 && !option1_) host_.pressOption(kOption1Button);
  else if (value(kFieldOption1) <= 0 && !option2_) host_.pressOption(kOption2Button);
}

// Rate and count give way to each other first, so the window stays: a typed rate of 0.02 on [0, 1]
// gives 51 samples. With the partner locked the stop moves, and failing that the start.
void FieldLinks::followGrid(int id) {
  if (!has(id)) return;
  if (id == kFieldNumPts) values_[index(id)] = std::fabs(value(id));
  if (id == kFieldRate && !locked(kFieldNumPts)) write(kFieldNumPts, samples());
  else if (id == kFieldNumPts && !locked(kFieldRate)) write(kFieldRate, spacing());
  else if (!locked(kFieldStop)) write(kFieldStop, stopFromGrid());
  else if (!locked(kFieldStart)) write(kFieldStart, startFromGrid());
  else lockMessage();
}

// The order counts: a note name must become a frequency before the FWHM, the period and derive use
// it, and a typed FWHM must have set the frequency before derive takes the stop from it. Start and
// stop reach followWindow even without the focus, so a derived stop also moves the grid.
void FieldLinks::followChain(int id) {
  if (isFreqField(id) && has(id)) readNote(id);
  if (id != kFieldFwhm && !has(kFieldFwhm) && enabled(kFieldFwhm) && active_) fwhmFromFrequency();
  if (id == kFieldFwhm && has(id) && enabled(kFieldFreq) && active_) frequencyFromFwhm();
  if (id == kFieldFreq && !has(kFieldPeriod)) periodFromFrequency();
  if (has(id)) {
    if (id == kFieldCycles) values_[index(id)] = std::fabs(value(id));
    if (!derive(id) && !(id == kFieldFwhm && !enabled(kFieldFreq))) lockMessage();
  }
  if (id == kFieldStart || id == kFieldStop) followWindow(id);
}

void FieldLinks::readNote(int id) {
  freqField_ = id;
  float f = FindFreq(pitch_, text(id));
  if (f < 0 && value(id) >= 0) {
    host_.tell(Outcome().fail(
        "Error: pitch, octive, or note are not in recognized range.\nPlease try again or see Help for instructions."));
    setText(id, " ");
    f = 0;
  }
  // Stored last, because the change raised by the blank text has put its own reading there.
  values_[index(id)] = f;
}

void FieldLinks::fwhmFromFrequency() {
  const float w = FindFwhm(row_, value(kFieldFreq) / dutyFactor());
  if (!(w > 0)) return;
  if (locked(kFieldFwhm)) return lockMessage();
  write(kFieldFwhm, w);
}

void FieldLinks::frequencyFromFwhm() {
  // Undoes fwhmFromFrequency with the same function, the duty now a factor instead of a divisor.
  // This round trip needs a FindFwhm that is its own inverse for the row, as c / x is.
  const float q = FindFwhm(row_, value(kFieldFwhm)) * dutyFactor();
  if (!(q > 0)) return;
  if (locked(kFieldFreq)) return lockMessage();
  write(kFieldFreq, q);
}

void FieldLinks::periodFromFrequency() {
  if (locked(kFieldPeriod)) return lockMessage();
  write(kFieldPeriod, reciprocal(value(kFieldFreq)));
}

// Writes the first field the typed one determines that is free to change;
// false when none is.
bool FieldLinks::derive(int id) {
  // Neither the typed field nor a locked one is a target. The branches rank the stop first, then
  // cycles, the frequencies, the start and, for a typed start or stop, the grid. One branch runs
  // per call, and the links of the field it writes are followed before derive returns.
  const auto open = [&](int target) { return target != id && !locked(target); };
  const auto openEnabled = [&](int target) { return open(target) && enabled(target); };
  const float cycles = value(kFieldCycles);
  const bool window = id == kFieldStart || id == kFieldStop;
  if (open(kFieldStop)) {
    write(kFieldStop, stopFromCycles());
  } else if (openEnabled(kFieldCycles) && (enabled(kFieldFreq) || enabled(kFieldFStart) || enabled(kFieldFStop))) {
    write(kFieldCycles, cyclesFromSpan());
  } else if (openEnabled(kFieldFreq)) {
    write(kFieldFreq, span() == 0 ? 1.0f : cycles / span());
  } else if (openEnabled(kFieldFStop)) {
    // Solves cycles = span * (fstart + fstop) / 2: with span 2, fstart 1 and 6 cycles, fstop is 1
    // + (6 - 2) / 1 = 5, a mean of 3 over a span of 2.
    const float fstart = value(kFieldFStart);
    write(kFieldFStop, span() == 0 ? fstart : static_cast<float>(fstart + (cycles - fstart * span()) / (span() / 2.0)));
  } else if (openEnabled(kFieldFStart)) {
    // cycles = span * (fstart + fstop) / 2, solved for the start frequency
    const float fstop = value(kFieldFStop);
    write(kFieldFStart, span() == 0 ? fstop : static_cast<float>(2.0 * cycles / span() - fstop));
  } else if (open(kFieldStart)) {
    const float stop = value(kFieldStop), freq = value(kFieldFreq);
    if (enabled(kFieldFreq) && enabled(kFieldCycles)) write(kFieldStart, freq == 0 ? stop - 1 : stop - cycles / freq);
    else write(kFieldStart, stop - gridIntervals() * value(kFieldRate));
  } else if (window && open(kFieldRate)) {
    write(kFieldRate, spacing());
  } else if (window && open(kFieldNumPts)) {
    write(kFieldNumPts, samples());
  } else {
    return false;
  }
  return true;
}

// A new window moves the sample grid with it.
void FieldLinks::followWindow(int id) {
  // The count is kept and the spacing changed if possible. With both locked or in use, an end of
  // the window moves instead; an end that a link has just written is left as it is, which also
  // ends the recursion.
  if (untouched(kFieldRate)) write(kFieldRate, spacing());
  else if (untouched(kFieldNumPts)) write(kFieldNumPts, samples());
  else if (untouched(kFieldStop)) { if (id != kFieldStop) write(kFieldStop, stopFromGrid()); }
  else if (untouched(kFieldStart)) { if (id != kFieldStart) write(kFieldStart, startFromGrid()); }
  else lockMessage();
}
