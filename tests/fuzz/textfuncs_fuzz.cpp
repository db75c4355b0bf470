// The shared text functions on any line: what each promises of its result.
#include <algorithm>
#include <cctype>

#include "core/textfuncs.h"
#include "files/textformat.h"
#include "fuzz/fuzz_support.h"

namespace {

// One fuzzed line, a delimiter set and a short search string go through the shared text functions,
// and the results are held against plain standard-library scans of the same bytes. Functions that
// edit in place get a fresh copy of the line, so no check sees what another has changed. Where the
// full result is not recomputed, a property of it is required instead. The character predicates
// cast to unsigned char first, because isspace is undefined for other negative values.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool numeric(char c) { return isnum(static_cast<unsigned char>(c)); }

// The line runs to its line feed or zero byte, cut at 511 characters; the
// advance passes over the whole line and its line feed.
void checkLineReading(std::string_view bytes) {
  std::string line;
  const std::int32_t advance = lgetline(line, TextBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  // The explicit length 2 keeps the zero byte in the search set; a plain literal would end before
  // it. With neither byte present, npos is brought down to the size.
  const std::size_t length = std::min(bytes.find_first_of(std::string_view("\n\0", 2)), bytes.size());
  FUZZ_REQUIRE(line == bytes.substr(0, std::min(length, kLineLength)));
  const bool feed = length < bytes.size() && bytes[length] == '\n';
  // "ab\ncd" advances 3, but "ab" before a zero byte advances 2, since that byte is not passed
  // over. A line of 600 characters and a feed advances 601 although only 511 are kept.
  FUZZ_REQUIRE(advance == static_cast<std::int32_t>(length + (feed ? 1 : 0)));
}

// A cleaned line holds numbers and delimiters only, starts and ends with a
// number, and never repeats a delimiter within one run between numbers.
void checkCleanUp(const std::string& input, std::string_view delims) {
  std::string line = input;
  CleanUp(line, delims);
  if (line.empty()) return;
  FUZZ_REQUIRE(numeric(line.front()) && numeric(line.back()));
  // Holds the delimiters seen since the last numeric character. With comma and blank as
  // delimiters, "1, 2" passes, while "1, ,2" fails at the second comma even though the two are not
  // adjacent.
  std::string run;
  for (const char c : line) {
    FUZZ_REQUIRE(numeric(c) || isdelim(c, delims));
    if (numeric(c)) {
      run.clear();
      continue;
    }
    FUZZ_REQUIRE(run.find(c) == std::string::npos);
    run += c;
  }
  // The numbers keep their order: the line is the input's numeric
  // characters with some delimiters between them.
  std::string digits, inputDigits;
  std::copy_if(line.begin(), line.end(), std::back_inserter(digits), numeric);
  std::copy_if(input.begin(), input.end(), std::back_inserter(inputDigits), numeric);
  FUZZ_REQUIRE(digits == inputDigits);
}

void checkRemovals(const std::string& input, std::string_view delims) {
  std::string line = input;
  NoDelims(line, delims);
  FUZZ_REQUIRE(std::none_of(line.begin(), line.end(), [&](char c) { return isBlank(c) || isdelim(c, delims); }));
  line = input;
  NoSpace(line);
  FUZZ_REQUIRE(std::none_of(line.begin(), line.end(), isBlank));
  line = input;
  lstrim(line);
  FUZZ_REQUIRE(line.empty() || !isBlank(line.front()));
  line = input;
  rstrim(line);
  FUZZ_REQUIRE(line.empty() || !isBlank(line.back()));
  line = input;
  Upper(line);
  FUZZ_REQUIRE(std::none_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
  // Longer input is not given to ltrim and rtrim here, so nothing is required of them beyond this
  // length.
  if (input.size() <= kLineLength + 1) {
    Outcome told;
    const std::string left = ltrim(input, told), right = rtrim(input, told);
    FUZZ_REQUIRE(left.empty() || numeric(left.front()));
    FUZZ_REQUIRE(right.empty() || numeric(right.back()));
  }
}

void checkSearches(const std::string& line, const std::string& srch) {
  const std::size_t at = line.find(srch);
  // Positions count from 1, with 0 for not found: "b" in "abc" gives 2. An empty search string
  // needs its own test because find would report it at position 0, which would become 1.
  const std::int32_t expected = (line.empty() || srch.empty() || at == std::string::npos) ? 0 : static_cast<std::int32_t>(at) + 1;
  FUZZ_REQUIRE(index(line, srch) == expected);
  if (!srch.empty()) FUZZ_REQUIRE(Count(line, srch[0]) == std::count(line.begin(), line.end(), srch[0]));
  // An empty line must give 0, since all_of holds on an empty range.
  FUZZ_REQUIRE(IsVerbage(line) == (std::all_of(line.begin(), line.end(), numeric) ? 0 : 1));
}

void checkScanning(const std::string& line) {
  // Three pointers are passed even to formats with fewer conversions; surplus arguments are
  // ignored. Only the range of the returned count is checked, not the numbers read.
  for (const char* format : {"%E %E %E", "%E,%E,%E", "%E\t%E", "%e", "%16.8E %16.8E"}) {
    float x = 0, y = 0, z = 0;
    const int got = lsscanf(line, format, &x, &y, &z);
    FUZZ_REQUIRE(got >= -1 && got <= 3);
  }
  int numcols = 0;
  unsigned char delim = 0;
  std::int32_t ds = 0;
  const TextBytes text(reinterpret_cast<const unsigned char*>(line.data()), line.size());
  if (IsXYZ(text, numcols, delim, ds)) {
    FUZZ_REQUIRE(numcols >= 1 && numcols <= 3);
    // A single column has no delimiter and reports 0; two or three columns must name one from the
    // default set.
    FUZZ_REQUIRE((numcols == 1) == (delim == 0) && (delim == 0 || isdelim(delim, kDelimiters)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const std::string delims = in.PickValueInArray<std::string>({kDelimiters, " ", ",", "\t", ", "});
  // This has to be drawn before the line, which takes all the bytes that remain.
  const std::string srch = in.ConsumeRandomLengthString(8);
  const std::string line = in.ConsumeRemainingBytesAsString();
  checkLineReading(line);
  checkCleanUp(line, delims);
  checkRemovals(line, delims);
  checkSearches(line, srch);
  checkScanning(line);
  return 0;
}
