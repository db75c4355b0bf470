/*
 * Reads the command line into Options and builds the text of --help. Reader goes through the words
 * once: word() tells options from names, and a handler takes its value from the next word, stores
 * it and checks what can be checked on its own. Rules that link several options wait until all
 * words are read, so those options may come in any order. --column and --merge are different, as
 * they add to the generator step just before them. A refusal ends the reading with its reason in
 * error.
 */
#include "batch/options.h"

#include <cstdlib>
#include <map>

#include "files/diskfile.h"
#include "picture/plotpicture.h"
#include "resources/filedialogs.h"

namespace {

// The buttons of the Save As chooser's "FileSave" extras.
const std::map<std::string, int> kKindButtons = {
    {"y", kSaveOneColumn}, {"xy", kSaveTwoColumns}, {"xyz", kSaveThreeColumns},
    {"ts", kSaveTimeStore}, {"fs", kSaveFreqStore}, {"wav", kSaveWav}, {"flac", 0}};
const std::map<std::string, SoundKind> kWavFormats = {
    {"u8", SoundKind::WavU8}, {"s16", SoundKind::WavS16}, {"s24", SoundKind::WavS24}, {"f32", SoundKind::WavF32}};
const std::map<std::string, int> kSeparatorButtons = {{"tab", kSaveTab}, {"comma", kSaveComma}, {"space", kSaveSpace}};

// An empty kind means that OUT is written as IN was read, which may be a table, so a separator is
// let through here.
bool TakesSeparator(const std::string& kind) { return kind.empty() || kind == "xy" || kind == "xyz"; }

bool EndsInFlac(const std::string& name) {
  return name.size() > 5 && LowerCase(name.substr(name.size() - 5)) == ".flac";
}

// Accepts 1 to 1000000 and leaves value untouched otherwise. 12x is refused because strtol stops
// at the x, and a number too large for a long comes back as LONG_MAX, which fails the upper limit.
bool WholeNumber(const std::string& text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || v <= 0 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

// The command line read word by word; an option's value is the next word.
class Reader {
 public:
  Reader(const std::vector<std::string>& args, Options& options, std::string& error)
      : args(args), o(options), error(error) {}

  // The help flag is looked at after all words are read: a bad word still fails a line that asks
  // for help, but a missing input or output does not.
  bool read() {
    for (i = 0; i < args.size(); ++i)
      if (!(optionsEnded ? name(args[i]) : word(args[i]))) return false;
    if (o.help) return true;
    if (o.in.empty() && o.steps.empty()) return fail("no input file given");
    if (o.out.empty() && o.plot.empty()) return fail("no output file given (-o OUT or --plot OUT.svg)");
    if (!separator.empty() && !TakesSeparator(kind)) return fail("--separator applies to the kinds xy and xyz");
    // Must come before the kind's button is chosen, since that depends on o.sound.
    if (!soundFile()) return false;
    // A kind written through o.sound needs no button of the chooser. at() finds its key here and
    // below, because choice() let in only words of the same maps.
    if (!kind.empty() && !o.sound) o.kindButton = kKindButtons.at(kind);
    if (!separator.empty()) o.separatorButton = kSeparatorButtons.at(separator);
    return true;
  }

 private:
  bool fail(const std::string& reason) {
    error = reason;
    return false;
  }

  static bool set(bool& flag, bool on) {
    flag = on;
    return true;
  }

  // Moving i on makes the loop in read() skip the word used as a value. That word is taken
  // whatever it starts with, which lets "-o -" name standard output.
  bool value(const std::string& option, std::string& into) {
    if (i + 1 >= args.size()) return fail(option + " needs a value");
    into = args[++i];
    return true;
  }

  // Stores the word itself, and read() looks up its button later. The option must begin with two
  // dashes, as substr(2) drops them for the message: --kind gives "unknown kind".
  bool choice(const std::string& option, const std::map<std::string, int>& choices, std::string& into) {
    if (!value(option, into)) return false;
    return choices.count(into) ? true : fail("unknown " + option.substr(2) + " '" + into + "'");
  }

  bool wavFormatChoice(const std::string& option) {
    if (!value(option, sampleFormat)) return false;
    return kWavFormats.count(sampleFormat) ? true : fail("unknown wav-format '" + sampleFormat + "' (u8, s16, s24 or f32)");
  }

  bool number(const std::string& option, int& into) {
    std::string text;
    if (!value(option, text)) return false;
    return WholeNumber(text, into) ? true : fail(option + " needs a positive whole number");
  }

  // 0 stands for an option not given, so this can run after either of the two and pass the one
  // that has not come yet.
  bool wavFormat() {
    if (o.rate && o.rate != 11025 && o.rate != 22050 && o.rate != 44100) return fail("--rate must be 11025, 22050 or 44100");
    if (o.bits && o.bits != 8 && o.bits != 16) return fail("--bits must be 8 or 16");
    return true;
  }

  // The options of sound files hold only with Large Data; without it a
  // name ending in .flac is refused rather than given a text.
  bool soundFile() {
    // The ending of OUT decides only where neither --kind nor --wav-format was given: --kind wav
    // with an OUT named a.flac is not taken as FLAC.
    const bool flac = kind == "flac" || (kind.empty() && sampleFormat.empty() && EndsInFlac(o.out));
    const std::string asked = soundOption(flac);
    if (asked.empty()) return true;
    if (!o.large) return fail(asked + " reads or writes sound files with Large Data only: add --large");
    // This also keeps --kind flac and --wav-format from meeting further down, so at most one of
    // them sets o.sound.
    if (!sampleFormat.empty() && !kind.empty() && kind != "wav") return fail("--wav-format applies to the kind wav");
    if ((flac || !sampleFormat.empty()) && (o.bits || o.rate)) return fail("--bits and --rate apply to WAV files written without --wav-format");
    if (flac) o.sound = SoundKind::Flac16;
    else if (!sampleFormat.empty()) o.sound = kWavFormats.at(sampleFormat);
    return true;
  }

  // The first option that asks for a sound file, as the refusal names it.
  std::string soundOption(bool flac) const {
    if (!sampleFormat.empty()) return "--wav-format";
    if (flac) return kind == "flac" ? "--kind flac" : "an OUT ending in .flac";
    return channelGiven ? "--channel" : "";
  }

  // Channels count from 1 on the command line and from 0 in o.channel, so 2 is stored as 1.
  // channelGiven records that the option was used at all, so that even --channel 1 calls for
  // --large.
  bool channel(const std::string& option) {
    std::string text;
    if (!value(option, text)) return false;
    channelGiven = true;
    if (text == "mean") return set(o.channel, kMeanOfChannels);
    int number = 0;
    if (!WholeNumber(text, number)) return fail(option + " takes a channel number from 1, or mean");
    return set(o.channel, number - 1);
  }

  static bool set(int& into, int value) {
    into = value;
    return true;
  }

  bool svgName() {
    return KindOfName(o.plot) == PictureKind::Svg ? true : fail("--plot writes SVG only: its file must end in .svg");
  }

  // The generator step that --column and --merge belong to: the step just before.
  Generation* lastGeneration(const std::string& option) {
    // The row is compared by address, so a generator step must hold the very row that
    // GenerateRow() returns. The pointer handed back leads into o.steps and is good until another
    // step is added; the callers are done with it before that.
    if (!o.steps.empty() && o.steps.back().row == &GenerateRow()) return &o.steps.back().generation;
    fail(option + " belongs after --generate");
    return nullptr;
  }

  bool generate(const std::string& option) {
    std::string fields;
    if (!value(option, fields)) return false;
    // The step is built aside and stored once its fields parse. From then on o.steps is not empty
    // and name() takes a plain word for a step, so IN has to come before --generate.
    Step step{&GenerateRow(), {}, {}};
    step.generation.columns.emplace_back();
    if (!ParseColumn(fields, 1, step.generation.columns.back(), error)) return fail(option + ": " + error);
    o.steps.push_back(step);
    return true;
  }

  bool column(const std::string& option) {
    Generation* g = lastGeneration(option);
    std::string number, fields;
    // When g is null the reason is already in error, and the short circuit keeps value() from
    // replacing it.
    if (!g || !value(option, number) || !value(option, fields)) return false;
    if (number != "2" && number != "3") return fail(option + " takes column 2 or 3 (column 1 is --generate's)");
    const int n = number[0] - '0';
    for (const GenColumn& c : g->columns)
      if (c.column == n) return fail("column " + number + " given twice");
    GenColumn c;
    // The column is parsed into a local one, so the generator step gains nothing from fields that
    // fail.
    if (!ParseColumn(fields, n, c, error)) return fail(option + " " + number + ": " + error);
    g->columns.push_back(c);
    return true;
  }

  bool merge(const std::string& option) {
    Generation* g = lastGeneration(option);
    std::string mode;
    if (!g || !value(option, mode)) return false;
    // PasteButton gives 0 for an unknown word, so a paste other than 0 means that this generator
    // step already has its merge mode. A later --generate starts again from 0.
    if (g->paste) return fail(option + " given twice");
    g->paste = PasteButton(mode);
    return g->paste ? true : fail("unknown merge mode '" + mode + "' (additive, replace, insert or interdigitate)");
  }

  bool word(const std::string& w) {
    if (w == "--help" || w == "-h") return set(o.help, true);
    if (w == "-o" || w == "--output") return value(w, o.out);
    if (w == "--plot") return value(w, o.plot) && svgName();
    if (w == "--kind") return choice(w, kKindButtons, kind);
    if (w == "--wav-format") return wavFormatChoice(w);
    if (w == "--channel") return channel(w);
    if (w == "--separator") return choice(w, kSeparatorButtons, separator);
    if (w == "--rate") return number(w, o.rate) && wavFormat();
    if (w == "--bits") return number(w, o.bits) && wavFormat();
    if (w == "--yes") return set(o.yes, true);
    if (w == "--no") return set(o.yes, false);
    if (w == "--no-clobber") return set(o.noClobber, true);
    if (w == "--sync") return set(o.sync, true);
    if (w == "--large") return set(o.large, true);
    if (w == "--generate") return generate(w);
    if (w == "--column") return column(w);
    if (w == "--merge") return merge(w);
    if (w == "--") return set(optionsEnded, true);
    // A lone "-" is one character long, so it passes this test and goes to name(), where it can
    // stand for standard input.
    if (w.size() > 1 && w[0] == '-') return fail("unknown option '" + w + "'");
    return name(w);
  }

  // The input file first, then the steps.
  bool name(const std::string& w) {
    if (o.in.empty() && o.steps.empty()) {
      o.in = w;
      return true;
    }
    const std::optional<Step> step = ParseStep(w, error);
    if (step) o.steps.push_back(*step);
    return step.has_value();
  }

  const std::vector<std::string>& args;
  Options& o;
  std::string& error;
  std::size_t i = 0;
  bool optionsEnded = false;  // after "--" every word is a name, even one that starts with '-'
  std::string kind, separator, sampleFormat;
  bool channelGiven = false;
};

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  return Reader(args, options, error).read();
}

// The step lines come from StepTable() and the generator's part from GenerateHelp(), so a new row
// or key appears by itself. The options are written out by hand and must be kept in line with
// word().
std::string HelpText() {
  std::string text =
      "Usage: quorda-batch IN [STEP...] -o OUT [OPTION...]\n"
      "       quorda-batch IN [STEP...] --plot OUT.svg [OPTION...]\n"
      "       quorda-batch [IN] --generate FIELDS [--column N FIELDS] [--merge MODE] [STEP...] -o OUT\n"
      "Reads IN as File Open does, takes the steps in order, each as its menu command,\n"
      "and writes OUT as Save As does. '-' is standard input or output. Without IN\n"
      "the steps, the first of them --generate, start from an empty graph.\n"
      "\n"
      "Options:\n"
      "  -o, --output OUT     the file to write, or to replace (a name without a\n"
      "                       period gets the kind's extension: .txt, .sig or .wav)\n"
      "  --plot OUT.svg       also (or only) the plot as an SVG drawing, as File\n"
      "                       Export Plot... draws it, at 640x480 pixels\n"
      "  --kind KIND          y, xy, xyz (text tables), ts, fs (SIG), wav, flac\n"
      "                       (with --large); default: as read, or flac for an OUT\n"
      "                       ending in .flac (with --large)\n"
      "  --separator SEP      tab, comma or space, for xy and xyz tables\n"
      "  --rate RATE          WAV samples per second: 11025, 22050 or 44100\n"
      "  --bits BITS          WAV sample width: 8 or 16\n"
      "  --wav-format FORMAT  with --large: OUT is a WAV file of the graph's samples,\n"
      "                       at the rate it was read at, as u8 (8-bit), s16\n"
      "                       (16-bit), s24 (24-bit) or f32 (32-bit float); the\n"
      "                       values are written as read (below), clipped to the\n"
      "                       format's range. A FLAC OUT is 16-bit\n"
      "  --channel N|mean     with --large: the channel of a sound file to read,\n"
      "                       from 1, or the mean of them all (default 1)\n"
      "  --no-clobber         keep an existing OUT and fail (status 1) instead of\n"
      "                       replacing it; without it OUT is replaced, the former\n"
      "                       file kept whole until the new one is complete; it\n"
      "                       keeps its owner, mode, ACLs and extended attributes,\n"
      "                       and the name written leaves its other hard links,\n"
      "                       which keep the former contents\n"
      "  --yes, --no          the answer to any other question (default --no)\n"
      "  --large              Large Data: the graph, the sound and the text buffers\n"
      "                       grow until memory runs out, and files of any size\n"
      "                       are read; so are sound files of every kind (WAV of\n"
      "                       any width or channels, FLAC, AIFF, Ogg...), as their\n"
      "                       stored samples: 8-bit s as s - 128, 16-bit and\n"
      "                       24-bit as the integer stored (-32768..32767,\n"
      "                       -8388608..8388607), float as stored (-1..1)\n"
      "  --sync               flush a new OUT to the disk before ending, as a file\n"
      "                       that OUT replaces always is\n"
      "  -h, --help           this text\n"
      "  --                   the end of the options: every later word is IN or a\n"
      "                       step, even one that starts with '-'\n"
      "\n"
      "Steps:\n";
  for (const StepRow& row : StepTable()) {
    std::string name = row.name;
    if (!row.fields.empty()) name += std::string("=") + row.values;
    // The help starts after 21 characters: two blanks and a name padded to 19. A name of 8 gets 11
    // blanks, while one of 24 has its help on the next line behind 21 blanks. Testing the length
    // first keeps 19 - name.size() from wrapping round.
    if (name.size() > 19) name += "\n" + std::string(21, ' ');
    else name += std::string(19 - name.size(), ' ');
    text += "  " + name + row.help + "\n";
  }
  text += "\n" + GenerateHelp();
  text +=
      "\n"
      "The program's messages go to standard error. Exit status: 0 when every step\n"
      "succeeded and OUT was written, 1 when a step failed, only beeped or left no\n"
      "points, or OUT could not be written, with the reason (then nothing is\n"
      "written), 2 for a command line that cannot be run.\n";
  return text;
}
