// The Function Generator as a user works it, without a screen: three columns
// of field values, locks, option checks, a function and a mode each, the
// paste mode, the column the fields show, and the preview waveform made from
// them. Each action is one a user takes in the box (a button pressed, a
// field's text changed); the field links are followed as the box follows
// them, and what is to be seen or told goes to a GeneratorHost at once, in
// the order it happens. The state lives for the whole run, box open or not.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/graph.h"
#include "core/outcome.h"
#include "generator/fieldlinks.h"
#include "generator/waveform.h"
#include "resources/functbox.h"

constexpr int kNumColumns = 3;
constexpr int kNumRows = 9;
constexpr int kNumLocks = 13;

// The first function button of a column (1 ... 3), and the "none" button of
// column 2 or 3, whose "add" and "envelope" follow it.
inline int FirstButtonOf(int column) { return kFirstFunctionButton + 10 * (column - 1); }
inline int NoneOf(int column) { return column == 2 ? kCol2None : kCol3None; }

// What the model shows or tells, for a box that mirrors it. A host that
// shows nothing only hears what is told.
class GeneratorHost {
 public:
  virtual ~GeneratorHost() = default;
  // A field's text was set; the model has followed its links already.
  virtual void showText(int, const std::string&) {}
  virtual void showOptionChecks(bool, bool) {}
  virtual void showLock(int, bool) {}  // lock k (0 ... 12) of the column shown
  // The column shown has a new function: its button instead of `previous`.
  virtual void showFunction(int, int) {}
  virtual void showMode(int) {}   // column 2 or 3: its mode and its function pushed or not
  virtual void showPaste(int) {}  // the paste mode button
  // Something to tell the user, in the middle of an action: shown at once.
  virtual void tell(const Outcome& told) = 0;
};

class GeneratorModel {
 public:
  GeneratorModel();
  GeneratorModel(const GeneratorModel&) = delete;
  GeneratorModel& operator=(const GeneratorModel&) = delete;

  // The host from now on; null for none (what is told then goes unheard).
  void attach(GeneratorHost* host) { host_ = host; }
  GeneratorHost* host() const { return host_; }

  // The box opens: the first time with every column at its start values;
  // then each column's function and mode, and the paste mode, pressed
  // again as they were left.
  void open();
  // The control with the keyboard focus (0 for none), which the links
  // follow by; the box tells it before each action.
  void setFocus(int id);

  // The actions, by the box's buttons and fields.
  void chooseFunction(int button);  // a function button of any column
  void chooseMode(int button);      // none, add or envelope of column 2 or 3
  void choosePaste(int button);     // additive ... interdigitate
  void pressOption(int button);     // kOption1Button or kOption2Button
  void toggleLock(int box);         // a Lock box 361 ... 373
  // A field's text changed to `text` (a key typed, a text pasted or set).
  void changeText(int id, const std::string& text);
  void setPitch(int pitch) { links_.setPitch(pitch); }

  // What the box shows for them.
  int column() const { return column_; }
  int row() const { return fnc_; }                     // the function row of the column shown
  int functionButton() const { return fncstart_ + fnc_; }
  int functionOf(int column) const { return ColFnc[at(column)]; }
  int modeOf(int column) const { return ColMode[at(column)]; }
  // Column 1 always produces a waveform; columns 2 and 3 unless "none".
  bool isActive(int column) const { return column == 1 || modeOf(column) != NoneOf(column); }
  int paste() const { return PasteMode; }
  bool locked(int k) const { return bBoxState[at(column_)][static_cast<std::size_t>(k)]; }
  // Whether a field, its label and Lock box (0 ... 12), or an option's
  // field or button, are offered for the function shown.
  bool offersField(int id) const;
  bool offersLock(int k) const;
  bool offersOption(int button) const;
  // The text an option button shows for the function shown.
  const char* optionLabel(int button) const;
  const FieldLinks& links() const { return links_; }
  FieldLinks& links() { return links_; }

  // The preview: remade from the active columns; what the making tells is
  // returned. On a failure it is left empty.
  Outcome remake(float degree);
  Graph& preview() { return tmpgraph; }

 private:
  class LinksHost : public FieldLinksHost {
   public:
    explicit LinksHost(GeneratorModel& model) : model(model) {}
    void showText(int id, const std::string& text) override;
    void showOptionChecks(bool option1, bool option2) override;
    void pressOption(int button) override { model.pressOption(button); }
    void tell(const Outcome& told) override;

   private:
    GeneratorModel& model;
  };

  static std::size_t at(int column) { return static_cast<std::size_t>(column - 1); }
  const FieldValues& valuesOf(int column) const;
  std::array<bool, 2>& options();
  void firstSetup();
  void replayColumns();
  void showOptions();
  void showLock(int k);
  void showColumn(int column);
  void setText(int id, const std::string& text);
  int rowOf(int column) const { return functionOf(column) - FirstButtonOf(column); }
  WaveParams paramsOf(int column) const;
  Outcome synthesise(Graph& g, int column, const std::vector<float>& range) const;
  std::vector<float> rangeOf() const;
  bool generate(float degree, Outcome& told);

  // Per column (index column - 1). The shown column's values are those of
  // the links; the others wait here.
  std::array<FieldValues, kNumColumns> field{};
  std::array<std::array<bool, kNumLocks>, kNumColumns> bBoxState{};
  std::array<std::array<std::array<bool, 2>, kNumRows>, kNumColumns> RBisset{};
  std::array<int, kNumColumns> ColFnc{FirstButtonOf(1), FirstButtonOf(2), FirstButtonOf(3)};
  std::array<int, kNumColumns> ColMode{0, kCol2None, kCol3None};  // column 1 always produces
  int PasteMode = kPasteInterdigitate;
  int column_ = 1;
  int fnc_ = 0;                          // row of the shown column's function
  int fncstart_ = kFirstFunctionButton;  // first function button of the shown column
  bool setup_ = false;                   // once the box was first set up; field changes wait for it
  Graph tmpgraph, tmpgraph2;             // the waveform previewed, and one column's before mixing

  GeneratorHost* host_ = nullptr;
  LinksHost linksHost_;
  FieldLinks links_;
};
