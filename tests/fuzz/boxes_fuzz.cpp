// The texts typed into the position box and the axis-limit boxes: a
// coordinate is read only when the text holds a finite number, the first
// line is the text before any line break, and a limit typed into an axis
// keeps the axis's two limits finite and apart.
#include <string>

#include "core/numtext.h"
#include "fuzz/fuzz_support.h"
#include "interact/labeledit.h"
#include "interact/posbox.h"

namespace {

void checkCoordinate(const std::string& text) {
  float value = 12345;
  if (ReadCoordinate(text, value)) FUZZ_REQUIRE(std::isfinite(value));
  else FUZZ_REQUIRE(value == 12345);
}

void checkLimit(FuzzedDataProvider& in, const std::string& text) {
  const std::string line = FirstLine(text);
  FUZZ_REQUIRE(text.rfind(line, 0) == 0 && line.find_first_of("\r\n") == std::string::npos);
  FUZZ_REQUIRE(line.size() == text.size() || text[line.size()] == '\r' || text[line.size()] == '\n');
  Rects axis(GraphValue(in), GraphValue(in), GraphValue(in), GraphValue(in));
  const int k = in.ConsumeIntegralInRange<int>(0, 3);
  const int other = k ^ 1;
  const float before = AxisLimit(axis, other);
  // Typed, or the other limit's own value, which must be moved away from.
  SetAxisLimit(axis, k, in.ConsumeBool() ? before : atof2(line));
  FUZZ_REQUIRE(AxisLimit(axis, other) == before);
  FUZZ_REQUIRE(std::isfinite(AxisLimit(axis, k)) && AxisLimit(axis, k) != before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const std::string text = in.ConsumeRandomLengthString(40);
  checkCoordinate(text);
  checkLimit(in, text);
  return 0;
}
