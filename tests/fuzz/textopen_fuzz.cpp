// The road of File Open: any bytes through Text2Graph. A recognised buffer
// is emptied and gives points of its kind; an unrecognised one leaves the
// buffer and the graph as they were.
#include <algorithm>

#include "files/textformat.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const std::string_view bytes = BytesOf(data, size);
  Strings text = BufferOf(bytes);
  Graph g;
  g.addpoint(Points(9, 8, 7, 0));
  g.setformat(DataType(3, 0, 1, "%E %E %E\r\n"));
  if (!Text2Graph(text, g)) {
    FUZZ_REQUIRE(text.size() == static_cast<std::int32_t>(size));
    FUZZ_REQUIRE(g.numelements() == 1 && g.getpoint(0) == Points(9, 8, 7, 0) && g.getformat().IsXYZ());
    return 0;
  }
  const DataType kind = g.getformat();
  FUZZ_REQUIRE(kind.dtype >= 1 && kind.dtype <= 6);
  FUZZ_REQUIRE(text.size() == 0);
  // A text kind gives at most a point a line; WAV at most one a byte.
  const auto lines = static_cast<std::int32_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  FUZZ_REQUIRE(g.numelements() <= (kind.IsWAV() ? static_cast<std::int32_t>(size) : lines));
  for (std::int32_t i = 0; i < g.numelements(); ++i) {
    const Points p = g.getpoint(i);
    FUZZ_REQUIRE(p.w == 0);
    if (kind.IsY()) FUZZ_REQUIRE(p.x == static_cast<float>(i));
    if (kind.IsY() || kind.IsXY() || kind.IsTS() || kind.IsWAV()) FUZZ_REQUIRE(p.z == 0);
  }
  return 0;
}
