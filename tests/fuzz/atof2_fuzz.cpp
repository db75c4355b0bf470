// atof2, the parser of every typed number and SIG header value: any text is
// read without harm and gives a finite float; a well-formed number whose
// written and normalised exponents lie in -35 ... 35 reads within one unit
// in the last place of what strtod gives. (A written exponent beyond ±36 is
// clamped before the mantissa is normalised, as the parser has always done.)
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/numtext.h"
#include "fuzz/fuzz_support.h"

namespace {

std::string Digits(FuzzedDataProvider& in, int most) {
  std::string s;
  const int n = in.ConsumeIntegralInRange<int>(0, most);
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + in.ConsumeIntegralInRange<int>(0, 9));
  return s;
}

// [sign] digits [. digits] [E|e [sign] digits], at most 36 characters.
std::string WellFormed(FuzzedDataProvider& in) {
  std::string s = in.PickValueInArray<std::string>({"", "+", "-"});
  s += Digits(in, 12);
  if (in.ConsumeBool()) s += "." + Digits(in, 12);
  if (in.ConsumeBool()) {
    s += in.ConsumeBool() ? "E" : "e";
    s += in.PickValueInArray<std::string>({"", "+", "-"});
    s += std::to_string(in.ConsumeIntegralInRange<int>(0, 35));
  }
  return s;
}

bool withinOneUlp(float got, double exact) {
  const auto nearest = static_cast<float>(exact);
  return got == nearest || got == std::nextafter(nearest, INFINITY) || got == std::nextafter(nearest, -INFINITY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FUZZ_REQUIRE(std::isfinite(atof2(BytesOf(data, size))));
  FuzzedDataProvider in(data, size);
  const std::string text = WellFormed(in);
  const float got = atof2(text);
  FUZZ_REQUIRE(std::isfinite(got));
  const double exact = std::strtod(text.c_str(), nullptr);
  if (exact == 0 || text.size() > 36) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(exact))));
  if (exponent < -35 || exponent > 35) return 0;
  if (!withinOneUlp(got, exact)) std::fprintf(stderr, "atof2(\"%s\") = %.9g, strtod: %.17g\n", text.c_str(), got, exact);
  FUZZ_REQUIRE(withinOneUlp(got, exact));
  return 0;
}
