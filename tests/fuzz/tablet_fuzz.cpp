// The tablet's byte stream: the configuration reply and the position
// reports, read from any bytes. The reply reader ends within 512 reads and
// the four a last hash grants, even when the device never stops sending; the reports are exactly those a
// walk over the bytes finds, five bytes from each synchronisation byte.
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tablet/tabletreader.h"

namespace {

constexpr int kReplyReads = 512;
constexpr int kMostReads = kReplyReads + 4;

// A device that sends the input again and again, never running dry.
void checkEndlessReply(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  int reads = 0;
  std::size_t at = 0;
  const std::string reply = ReadTabletReply([&](std::uint8_t* buffer, int count) {
    ++reads;
    FUZZ_REQUIRE(count == 1 && reads <= kMostReads);
    buffer[0] = bytes[at++ % bytes.size()];
    return 1;
  });
  FUZZ_REQUIRE(reply.size() <= 511);
}

void checkReply(std::span<const std::uint8_t> bytes) {
  const std::string reply = ParseTabletReply(bytes);
  FUZZ_REQUIRE(reply.size() <= 511 && reply.find('\0') == std::string::npos);
  // What a "#" leaves: ".#" and at most four more characters.
  const std::size_t hash = reply.find('#');
  if (hash != std::string::npos) FUZZ_REQUIRE(hash == 1 && reply[0] == '.' && reply.size() <= 6);
  // Without a "#", the first 512 bytes but their NULs.
  std::string plain;
  for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), kReplyReads); ++i)
    if (bytes[i] != 0) plain += static_cast<char>(bytes[i]);
  if (plain.find('#') == std::string::npos) FUZZ_REQUIRE(reply == plain.substr(0, 511));
}

void checkReports(std::span<const std::uint8_t> bytes) {
  std::vector<TabletBytes> expected;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i++] < 0x80) continue;
    if (bytes.size() - i < 4) break;
    expected.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    i += 4;
  }
  const std::vector<TabletBytes> reports = ParseTabletReports(bytes);
  FUZZ_REQUIRE(reports == expected);
  for (const TabletBytes& r : reports) {
    const Points p = Tablet2Point(r);
    FUZZ_REQUIRE(p.x == r[1] * 128.0f + r[0] && p.y == r[3] * 128.0f + r[2] && p.z == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const std::vector<std::uint8_t> copy(data, data + size);
  const std::span<const std::uint8_t> bytes(copy);
  checkReply(bytes);
  checkEndlessReply(bytes);
  checkReports(bytes);
  return 0;
}
