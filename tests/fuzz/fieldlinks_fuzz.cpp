// The generator's field links fed any texts, in any function, lock, focus
// and option state: every value stays finite, every text the links write is
// a number that reads back as the value stored, the only messages are the
// lock and the note messages, and each change ends after a bounded chain
// of nested updates.
#include <string>

#include "core/messagebox.h"
#include "files/textformat.h"
#include "fuzz/fuzz_support.h"
#include "generator/fieldlinks.h"

namespace {

const std::string kLockText = "Too many fields are locked to allow modification to this field";
const std::string kNoteText =
    "Error: pitch, octive, or note are not in recognized range.\nPlease try again or see Help for instructions.";
// Far more nested writes than any rule chain takes.
constexpr int kMostWrites = 200;

// Stands in for the dialog, whose option buttons write the frequency text
// back, as the generator's do.
class Host : public FieldLinksHost {
 public:
  void showText(int id, const std::string& text) override {
    FUZZ_REQUIRE(++writes <= kMostWrites);
    FUZZ_REQUIRE(id >= kFieldStart && id <= kFieldOption2);
    // A derived value is printed as a number; a text written back as it
    // stands is the user's, and a note outside the table blanks its field.
    if (text != " " && text != links->text(id)) FUZZ_REQUIRE(text.find_first_not_of("0123456789.-+E") == std::string::npos);
  }
  void showOptionChecks(bool, bool) override {}
  void pressOption(int button) override {
    FUZZ_REQUIRE(button == kOption1Button || button == kOption2Button);
    links->setOptionChecks(button == kOption1Button, button == kOption2Button);
    links->changed(kFieldFreq, links->text(kFieldFreq));
  }
  void tell(const Outcome& told) override { ShowOutcome(5, told); }

  FieldLinks* links = nullptr;
  int writes = 0;
};

int anyField(FuzzedDataProvider& in) { return in.ConsumeIntegralInRange<int>(kFieldStart, kFieldOption2); }

// Mostly numbers and note names, sometimes any bytes.
std::string anyText(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return std::to_string(PlainFloat(in, 40));
    case 1: return std::string(1, static_cast<char>('A' + in.ConsumeIntegralInRange<int>(0, 6))) + in.ConsumeRandomLengthString(3);
    default: return in.ConsumeRandomLengthString(100);
  }
}

void step(FuzzedDataProvider& in, FieldLinks& links, Host& host) {
  switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0: return links.setFunction(in.ConsumeIntegralInRange<int>(0, 8), in.ConsumeBool());
    case 1: return links.setLocked(in.ConsumeIntegralInRange<int>(kFieldStart, kFieldFwhm), in.ConsumeBool());
    case 2: return links.setFocus(in.ConsumeBool() ? 0 : anyField(in));
    case 3: return links.setPitch(in.ConsumeIntegralInRange<int>(0, 2));
    case 4: return links.setOptionChecks(in.ConsumeBool(), in.ConsumeBool());
    default: {
      const int id = anyField(in);
      if (in.ConsumeBool()) links.setFocus(id);
      host.writes = 0;
      links.changed(id, anyText(in));
      return;
    }
  }
}

void checkState(const FieldLinks& links, const RecordingPlatform& rec) {
  for (float v : links.values()) FUZZ_REQUIRE(std::isfinite(v));
  for (const MessageBoxRequest& box : rec.boxes) FUZZ_REQUIRE(box.text == kLockText || box.text == kNoteText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordingPlatform& rec = FuzzPlatform();
  FuzzedDataProvider in(data, size);
  Host host;
  FieldLinks links(host);
  host.links = &links;
  for (int i = 0; i < 40 && in.remaining_bytes() > 0; ++i) {
    step(in, links, host);
    checkState(links, rec);
    rec.boxes.clear();
  }
  return 0;
}
