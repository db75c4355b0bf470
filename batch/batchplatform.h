// The tool's platform: the headless model of windows and dialogs, with the
// person in front of it replaced by the command line. Message boxes go to
// standard error (their text and one newline), questions take the answer the
// command line gives, and each dialog is filled in with the step's values and
// its button pressed; the generator box gets its columns' buttons and fields;
// the save chooser's kind buttons are clicked in its extras. What happened
// during a step is tallied for its verdict.
#pragma once
#include <ostream>
#include <string>

#include "batch/steps.h"
#include "platform/headless/headless.h"

// What a step showed and what became of its dialog.
struct StepTally {
  int failures = 0;    // boxes that report a failure
  int iconBoxes = 0;   // boxes with an icon, each sounding its beep first
  int beeps = 0;
  int dialogs = 0;     // the step's dialog came up
  int refused = 0;     // the dialog stayed open after its button
  int strangers = 0;   // dialogs the step has no answers for
  int grayed = 0;      // the step's values named a control the dialog does not offer now (told on standard error)
};

class BatchPlatform : public HeadlessPlatform {
 public:
  explicit BatchPlatform(std::ostream& messages);

  int answer;                     // IDYES or IDNO, for every question

  // A new step: its tally starts at zero; its dialog answers come from `step`.
  void begin(const Step* step);
  const StepTally& tally() const { return counts; }

  // The save chooser's kind and separator buttons (0 for none) clicked in
  // its extras as a user clicks them.
  void chooseKind(HWND extras, int kindButton, int separatorButton);

  // The step's modeless dialog, left open by its command, is answered now.
  void answerModeless();

  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned) override { ++counts.beeps; }

 private:
  void answerDialog(HWND dialog, const std::string& templateName);
  void typeOver(HWND dialog, int field, const std::string& text);
  void answerGenerator(HWND box);
  bool fillColumn(HWND box, const GenColumn& column);
  bool act(HWND box, int column, const GenAction& action);

  std::ostream& messages;
  const Step* step = nullptr;
  StepTally counts;
};
