// The links between the generator's parameter fields: typing into one field
// recomputes the fields that describe the same waveform in other terms
// (stop time and cycles, frequency and period, frequency and FWHM, sample
// spacing and count), skipping locked fields, and says so when nothing may
// change. Pure logic over the current column's fields; the dialog drives it
// and mirrors it through a FieldLinksHost.
#pragma once
#include <array>
#include <string>

#include "core/outcome.h"
#include "resources/functbox.h"

constexpr int kNumFields = 15;

using FieldValues = std::array<float, kNumFields>;

// The values every column starts with: sin(2 pi t) on [0, 1] in 101 samples.
const FieldValues& StartFieldValues();
// 1 when function row `row` (0 sine ... 8 glissando) uses field k (0 ... 14).
int validfields(int row, int k);

// What the links ask of the dialog that shows them.
class FieldLinksHost {
 public:
  virtual ~FieldLinksHost() = default;
  // The links set a field's text. The host shows it; the change it reports
  // back is not to be passed on, as the links have already followed it.
  virtual void showText(int id, const std::string& text) = 0;
  // The links checked an option button on screen (the option state itself
  // follows when the dialog's option handling runs).
  virtual void showOptionChecks(bool option1, bool option2) = 0;
  // Act as if option button 356 or 357 had been pressed.
  virtual void pressOption(int button) = 0;
  // The links have something to tell the user. They say it in the middle
  // of an edit, between the texts they set, so the host shows it at once.
  virtual void tell(const Outcome& told) = 0;
};

class FieldLinks {
 public:
  // Starts with the start values, their texts as the dialog first shows
  // them, the sine's fields enabled, nothing locked and no focus.
  explicit FieldLinks(FieldLinksHost& host);
  FieldLinks(const FieldLinks&) = delete;
  FieldLinks& operator=(const FieldLinks&) = delete;

  // A field reported a change of its text (typed, pasted or set by the
  // dialog): the value is stored and the links followed. Texts the links set
  // themselves are followed at once, nested, before the writer goes on.
  void changed(int id, const std::string& text);

  // The column shown: its function row, and whether the column produces a
  // waveform (column 1, or a column not in mode "none"). Enables the fields
  // the row uses.
  void setFunction(int row, bool active);
  // Loads a column's values without following any link (their texts arrive
  // through changed as the dialog writes them).
  void setValues(const FieldValues& values);
  void setLocked(int id, bool locked);  // 381 ... 393
  void setFocus(int id);                // the control with the keyboard focus, 0 for none
  void setOptionChecks(bool option1, bool option2);
  void setPitch(int pitch);
  void setFreqField(int id);

  float value(int id) const { return values_[index(id)]; }
  const std::string& text(int id) const { return texts_[index(id)]; }
  bool enabled(int id) const { return enabled_[index(id)]; }
  bool locked(int id) const { return locked_[index(id)]; }
  bool optionChecked(int button) const { return button == kOption1Button ? option1_ : option2_; }
  const FieldValues& values() const { return values_; }
  // The frequency field last typed into: 0, 390, 391 or 392.
  int wFreqField() const { return freqField_; }

 private:
  static std::size_t index(int id) { return static_cast<std::size_t>(id - kFieldStart); }
  bool has(int id) const { return focus_ == id; }
  bool untouched(int id) const { return !has(id) && !locked(id); }  // neither focus nor lock
  bool dutyShaped() const;
  float span() const { return value(kFieldStop) - value(kFieldStart); }
  float spacing() const;
  float samples() const;
  float gridIntervals() const;
  float stopFromGrid() const;
  float startFromGrid() const;
  float stopFromCycles() const;
  float cyclesFromSpan() const;
  float meanFreq() const;

  void setText(int id, const std::string& text);
  void write(int id, float x);
  void lockMessage() const;
  float GetDuty();
  float dutyFactor();

  void followPeriod();
  void followOption();
  void followGrid(int id);
  void followChain(int id);
  void readNote(int id);
  void fwhmFromFrequency();
  void frequencyFromFwhm();
  void periodFromFrequency();
  bool derive(int id);
  void followWindow(int id);

  FieldLinksHost& host_;
  FieldValues values_{};
  std::array<std::string, kNumFields> texts_;
  std::array<bool, kNumFields> enabled_{};
  std::array<bool, kNumFields> locked_{};
  int row_ = 0;
  bool active_ = true;
  int focus_ = 0;
  bool option1_ = false, option2_ = false;
  int pitch_ = 0;
  int freqField_ = 0;
};
