// Text and wave data from the clipboard: the text part ends before the
// first zero byte, and either kind reads as the same bytes read from a file.
// The copy buffer is empty afterwards; a refused paste leaves no points
// behind, so the main graph stays as it was.
#include <algorithm>

#include "clipboard/pastedata.h"
#include "files/textformat.h"
#include "fuzz/fuzz_support.h"

namespace {

bool samePoints(const Graph& a, const Graph& b) {
  if (a.numelements() != b.numelements()) return false;
  for (std::int32_t i = 0; i < a.numelements(); ++i) {
    const Points p = a.getpoint(i), q = b.getpoint(i);
    // Bit for bit: the same reader over the same bytes.
    for (auto f : {&Points::x, &Points::y, &Points::z})
      if (std::bit_cast<std::uint32_t>(p.*f) != std::bit_cast<std::uint32_t>(q.*f)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  if (size == 0) return 0;
  const bool asText = data[0] & 1;
  const std::vector<unsigned char> clip(data + 1, data + size);
  std::span<const unsigned char> bytes(clip);
  if (asText) {
    bytes = TextPart(bytes);
    FUZZ_REQUIRE(bytes.data() == clip.data() && std::find(bytes.begin(), bytes.end(), 0) == bytes.end());
    FUZZ_REQUIRE(bytes.size() == clip.size() || clip[bytes.size()] == 0);
  }
  Graph main;
  main.addpoint(Points(1, 2, 3, 0));
  Strings sTextBuf;
  Graph newgraph;
  newgraph.addpoint(Points(7, 7, 7, 0));
  Outcome told;
  const PasteResult result = ReadPastedData(bytes, sTextBuf, newgraph, told);
  FUZZ_REQUIRE(result != PasteResult::NoMemory && sTextBuf.size() == 0);
  if (result == PasteResult::Pasted) main += newgraph;
  else FUZZ_REQUIRE(newgraph.numelements() == 0);
  FUZZ_REQUIRE(main.getpoint(0) == Points(1, 2, 3, 0));
  Strings file = BufferOf(BytesOf(bytes.data(), bytes.size()));
  Graph fromFile;
  const bool read = Text2Graph(file, fromFile).ok;
  FUZZ_REQUIRE((read != 0) == (result == PasteResult::Pasted));
  if (read) FUZZ_REQUIRE(samePoints(fromFile, newgraph) && main.numelements() == 1 + fromFile.numelements());
  else FUZZ_REQUIRE(main.numelements() == 1);
  return 0;
}
