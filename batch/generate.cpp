/*
 * Turns the FIELDS words of the command line into a list of user actions, and later plays that
 * list on the document's generator model. ParseColumn fills a GenColumn without touching a
 * document, so it checks what the text alone can tell. GenerateStep opens the model, works through
 * the columns in order and then calls Generate. Whether the chosen function offers a field is
 * known only at that point, so it is checked there, action by action, and the first message told
 * ends the step.
 */
#include "batch/generate.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "batch/words.h"
#include "document/document.h"
#include "document/generating.h"
#include "generator/fieldlinks.h"
#include "generator/generatormodel.h"

namespace {

// The function rows, top to bottom, by the labels beside their buttons.
const std::vector<std::string> kFunctions = {"sine",  "saw-tooth",   "square",     "triangle", "gaussian",
                                             "sinc",  "exponential", "double-exp", "glissando"};

// One table serves both the parser and the help text. The label is printed in the help and, for an
// option field, is also compared with the text its button shows when the action is carried out.
struct FieldKey {
  const char* key;
  int control;
  const char* label;       // the field's label, or the text of its option button
  bool note = false;       // a frequency: a note name is typed as well as a number
  bool option = false;     // its label is that of the option button, which changes with the function
  const char* use = "";    // for --help: the functions it belongs to, where few
};

// duty-cycle, decay-time and alpha share the control kFieldOption1, so the label alone tells them
// apart later. GenAction keeps these label pointers, which stay valid because they point to string
// literals.
const std::vector<FieldKey>& FieldKeys() {
  static const std::vector<FieldKey> keys = {
      {"start", kFieldStart, "start"},
      {"stop", kFieldStop, "stop"},
      {"peak", kFieldPeak, "peak"},
      {"amplitude", kFieldAmplitude, "amplitude"},
      {"baseline", kFieldBaseline, "baseline"},
      {"cycles", kFieldCycles, "# cycles"},
      {"sample-rate", kFieldRate, "sample rate"},
      {"num-pts", kFieldNumPts, "num pts"},
      {"period", kFieldPeriod, "period"},
      {"frequency", kFieldFreq, "frequency", true},
      {"start-freq", kFieldFStart, "start freq.", true, false, " (glissando)"},
      {"stop-freq", kFieldFStop, "stop freq.", true, false, " (glissando)"},
      {"fwhm", kFieldFwhm, "FWHM"},
      {"duty-cycle", kFieldOption1, "pos., duty cycle", false, true, " (square, triangle; 0 for pos/neg)"},
      {"decay-time", kFieldOption1, "decay time", false, true, " (exponential)"},
      {"alpha", kFieldOption1, "alpha", false, true, " (double-exp)"},
      {"beta", kFieldOption2, "beta", false, true, " (double-exp)"},
  };
  return keys;
}

const FieldKey* FindField(const std::string& key) {
  for (const FieldKey& f : FieldKeys())
    if (key == f.key) return &f;
  return nullptr;
}

int IndexOf(const std::vector<std::string>& words, const std::string& word) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i] == word) return static_cast<int>(i);
  return -1;
}

// Plain decimal numbers only: the field reads nothing else as a number.
bool IsNumber(const std::string& text) {
  // The character filter is needed because strtod would also take hexadecimal, inf, nan and
  // leading blanks. The end check then refuses 1e, where strtod stops at the e, and the range
  // check refuses 1e39, which fits a double but is beyond FLT_MAX.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(v) && std::fabs(v) <= FLT_MAX;
}

// A letter A ... G, then perhaps # or b, then perhaps the octave's digit.
bool IsNoteName(const std::string& text) {
  // Each part that matches moves i on, and the name is good if i reaches the end: Bb3 takes it to
  // 1, 2 and 3, while A10 stops at 2 of its 3 characters.
  std::size_t i = 0;
  if (text.empty() || !std::strchr("ABCDEFGabcdefg", text[i++])) return false;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) ++i;
  if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i == text.size();
}

// Actions are queued in the order given, since a typed field can change others through the links.
// Function and mode are stored apart, because Fill applies them before the actions wherever they
// stand in the list.
class ColumnReader {
 public:
  ColumnReader(int column, GenColumn& into, std::string& error) : c(into), error(error) {
    // A function of -1 means that none was named, and Fill then keeps the model's own. Columns 2
    // and 3 start in add mode, so naming a column is enough to switch it on; column 1 has no mode
    // button, hence 0.
    c = GenColumn{column, -1, column == 1 ? 0 : column == 2 ? kCol2Add : kCol3Add, {}};
  }

  bool item(const std::string& text) {
    const std::size_t equals = text.find('=');
    const std::string key = text.substr(0, equals);
    const bool hasValue = equals != std::string::npos;
    const std::string value = hasValue ? text.substr(equals + 1) : "";
    if (key == "pos-neg") return hasValue ? fail("'pos-neg' takes no value") : press(key);
    if (!hasValue) return fail(key.empty() ? "an empty item" : "'" + key + "' needs a value: " + key + "=...");
    if (key == "function") return function(value);
    if (key == "mode") return mode(value);
    if (key == "lock" || key == "unlock") return lock(key, value);
    if (const FieldKey* f = FindField(key)) return field(*f, value);
    return fail("unknown generator field '" + key + "'");
  }

 private:
  bool fail(const std::string& reason) {
    error = reason;
    return false;
  }

  bool function(const std::string& name) {
    if (c.function >= 0) return fail("'function' given twice");
    c.function = IndexOf(kFunctions, name);
    return c.function >= 0 ? true : fail("unknown function '" + name + "'");
  }

  bool mode(const std::string& name) {
    if (c.column == 1) return fail("column 1 has no mode: it always generates");
    const int none = NoneOf(c.column);
    // The offsets 1 and 2 rely on the add and envelope buttons being numbered directly after the
    // column's none button.
    if (name == "add") c.mode = none + 1;
    else if (name == "envelope") c.mode = none + 2;
    else return fail("unknown mode '" + name + "' (add or envelope)");
    return true;
  }

  bool lock(const std::string& key, const std::string& name) {
    const FieldKey* f = FindField(name);
    if (!f || f->option) return fail("'" + name + "' has no Lock box");
    c.actions.push_back({key == "lock" ? GenAction::Lock : GenAction::Unlock, name, f->control, "", nullptr, 0});
    return true;
  }

  bool press(const std::string& key) {
    // The second option button changes its meaning with the function, so its expected text goes
    // along and Offered can refuse the press when the button shows something else.
    c.actions.push_back({GenAction::Press, key, kOption2Button, "", "pos/neg", kOption2Button});
    return true;
  }

  bool field(const FieldKey& f, const std::string& value) {
    if (!IsNumber(value) && !(f.note && IsNoteName(value)))
      return fail("bad value '" + value + "' for '" + f.key + "': " + (f.note ? "a number or a note name such as A4" : "a number"));
    const int button = f.control == kFieldOption2 ? kOption2Button : kOption1Button;
    c.actions.push_back({GenAction::Type, f.key, f.control, value, f.option ? f.label : nullptr, f.option ? button : 0});
    return true;
  }

  GenColumn& c;
  std::string& error;
};

// What the generator tells during a step, gathered in order; the host it
// had before comes back after.
class Gathering : public GeneratorHost {
 public:
  // Attaching here and detaching in the destructor gives the model its former host back on every
  // return from GenerateStep, before this object is gone.
  explicit Gathering(GeneratorModel& model) : model(model), before(model.host()) { model.attach(this); }
  ~Gathering() override { model.attach(before); }
  Gathering(const Gathering&) = delete;
  Gathering& operator=(const Gathering&) = delete;
  void tell(const Outcome& told) override { outcome.append(told); }
  bool quiet() const { return outcome.messages.empty(); }

  Outcome outcome;

 private:
  GeneratorModel& model;
  GeneratorHost* before;
};

bool Given(const Generation& g, int column) {
  for (const GenColumn& c : g.columns)
    if (c.column == column) return true;
  return false;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// What the user finds gray, or an option button naming another value, is
// not there for the column's function.
bool Offered(const GeneratorModel& m, const GenAction& a) {
  // alpha and decay-time lead to the same field, so the field being there proves nothing: while
  // the button reads "decay time", alpha is refused.
  if (a.label && Trimmed(m.optionLabel(a.labelControl)) != a.label) return false;
  switch (a.kind) {
    case GenAction::Type: return m.offersField(a.control);
    case GenAction::Press: return m.offersOption(a.control);
    default: return m.offersLock(a.control - kFieldStart);
  }
}

// A user replacing a field's contents: the field focused and its text
// selected, the first key replaces it and the others follow, each after
// whatever the links made of the text before it.
void TypeOver(GeneratorModel& m, int field, const std::string& text) {
  m.setFocus(field);
  m.changeText(field, text.substr(0, 1));
  // The text is read back before each further key because a link may have rewritten it. If none
  // does, 440 arrives as three changes: 4, 44 and 440.
  for (std::size_t i = 1; i < text.size(); ++i) m.changeText(field, m.links().text(field) + text[i]);
}

bool Act(GeneratorModel& m, int column, const GenAction& a, Outcome& told) {
  if (!Offered(m, a)) {
    told.fail("generate: column " + std::to_string(column) + ": the function chosen has no '" + a.key + "'");
    return false;
  }
  // toggleLock takes the box's control number, locked its index from 0. A box already in the state
  // asked for is left alone, as a toggle would reverse it.
  const int lockBox = kFirstLockBox + a.control - kFieldStart;
  if (a.kind == GenAction::Type) TypeOver(m, a.control, a.text);
  else if (a.kind == GenAction::Press) m.pressOption(a.control);
  else if (m.locked(lockBox - kFirstLockBox) != (a.kind == GenAction::Lock)) m.toggleLock(lockBox);
  return true;
}

// Its mode first, which pushes its function again; then that function, or
// the one asked for, makes the column's fields the ones shown. Stops at the
// first thing told.
bool Fill(GeneratorModel& m, const GenColumn& c, Gathering& told) {
  if (c.mode) m.chooseMode(c.mode);
  m.chooseFunction(c.function < 0 ? m.functionOf(c.column) : FirstButtonOf(c.column) + c.function);
  // The test before each action catches what the mode or function button told, and the one after
  // the loop catches what the last action told.
  for (const GenAction& a : c.actions)
    if (!told.quiet() || !Act(m, c.column, a, told.outcome)) return false;
  return told.quiet();
}

}  // namespace

Outcome GenerateStep(Document& document, const Generation& generation) {
  GeneratorModel& m = document.generator;
  // Attached before the model is touched, so that messages from open() and the mode changes are
  // gathered too.
  Gathering told(m);
  m.setFocus(0);
  m.open();
  for (int column : {2, 3})
    if (!Given(generation, column)) m.chooseMode(NoneOf(column));
  for (const GenColumn& c : generation.columns)
    if (!Fill(m, c, told)) {
      // Generate is not reached on this way out. ok is cleared by hand, so the step fails whatever
      // the gathered outcome says.
      m.preview().empty();
      told.outcome.ok = false;
      return told.outcome;
    }
  if (generation.paste) m.choosePaste(generation.paste);
  const Outcome generated = Generate(document, m);
  Outcome result = told.outcome;
  result.append(generated);
  result.ok = generated.ok && result.messages.empty();  // whatever the generator tells ends the tool's run
  return result;
}

bool ParseColumn(const std::string& fields, int column, GenColumn& into, std::string& error) {
  // The constructor sets the column's defaults, so it must run before the test for empty fields:
  // an empty word is accepted and gives a column with no function named and no actions.
  ColumnReader reader(column, into, error);
  if (fields.empty()) return true;
  for (const std::string& item : SplitAtCommas(fields))
    if (!reader.item(item)) return false;
  return true;
}

int PasteButton(const std::string& word) {
  // The words must follow the numbering of the paste buttons: insert is at 2 and gives
  // kPasteAdditive + 2.
  const int i = IndexOf({"additive", "replace", "insert", "interdigitate"}, word);
  return i < 0 ? 0 : kPasteAdditive + i;
}

std::string GenerateHelp() {
  std::string fields;
  for (const FieldKey& f : FieldKeys()) {
    std::string line = std::string("    ") + f.key + "=V";
    // Pads to 22 characters: sample-rate makes 17 with its indent and "=V", and gets 5 blanks. A
    // key of more than 16 characters would make the unsigned subtraction wrap round.
    line += std::string(22 - line.size(), ' ') + "\"" + f.label + "\"" + f.use;
    if (f.note) line += ", or a note name (A4)";
    fields += line + "\n";
  }
  return "Generator (the Function Generator box, filled in and OK pressed):\n"
         "  --generate FIELDS    column 1: KEY=VALUE,... typed in the order given, each\n"
         "                       field's links followed as in the box; keys not given\n"
         "                       keep what the box shows (its start values at first)\n"
         "  --column N FIELDS    column 2 or 3 of that step as well; columns not given\n"
         "                       are switched to none\n"
         "  --merge MODE         additive, replace, insert or interdigitate (the box's\n"
         "                       paste mode; it keeps the last one, interdigitate at first)\n"
         "  FIELDS keys:\n"
         "    function=NAME     sine (at first), saw-tooth, square, triangle, gaussian,\n"
         "                      sinc, exponential, double-exp, glissando\n"
         "    mode=MODE         columns 2 and 3: add (\"add(mix)\", the default) or envelope\n"
         "    lock=FIELD        checks the Lock box of a field; unlock=FIELD clears it\n"
         "    pos-neg           presses \"pos/neg\" (square, triangle)\n"
         "  fields, by the box's labels:\n" + fields;
}
