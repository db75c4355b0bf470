/*
 * Extracts the configuration reply and the position reports from a tablet's byte stream through a
 * ByteReader. BufferReader supplies such a reader over memory, and the two Parse functions run the
 * same reading code on it.
 */
#include "tablet/tabletreader.h"

#include <algorithm>

namespace {

constexpr int kReplyReads = 512;
constexpr int kReadsAfterHash = 4;
constexpr std::size_t kReplyLimit = 511;
// Each hash grants four more reads; a device that keeps sending hashes
// would hold the reading for ever without a limit on them all.
constexpr int kMostReplyReads = kReplyReads + kReadsAfterHash;

}  // namespace

std::string ReadTabletReply(const ByteReader& read) {
  std::string text;
  for (int j = 0, reads = 0; j < kReplyReads && reads < kMostReplyReads; ++j, ++reads) {
    std::uint8_t c = 0;
    // A failed read is skipped like an empty one, but each still uses up one of the reads.
    if (read(&c, 1) != 1 || c == 0) continue;
    if (text.size() < kReplyLimit) text += static_cast<char>(c);
    if (c == '#') {
      text = ".#";
      // The loop's increment takes j from 507 to 508, leaving reads 508 to 511; `reads` is not
      // reset.
      j = kReplyReads - kReadsAfterHash - 1;
    }
  }
  return text;
}

ReportRead ReadTabletReport(const ByteReader& read) {
  std::uint8_t sync = 0;
  const int got = read(&sync, 1);
  if (got < 0) return {true, std::nullopt};
  // One unsuitable byte is dropped per call, so repeated calls work forward to the next
  // synchronisation byte.
  if (got != 1 || sync < 0x80) return {};
  TabletBytes bytes{};
  const int data = read(bytes.data(), static_cast<int>(bytes.size()));
  if (data < 0) return {true, std::nullopt};
  if (data != static_cast<int>(bytes.size())) return {};
  return {false, bytes};
}

Points Tablet2Point(const TabletBytes& b) {
  // b0 = 5 and b1 = 2 give x = 261.
  return Points(static_cast<float>(b[1] * 128 + b[0]), static_cast<float>(b[3] * 128 + b[2]), 0, 0);
}

// The reader shortens the caller's span itself, so that span must outlive it.
ByteReader BufferReader(std::span<const std::uint8_t>& rest) {
  return [&rest](std::uint8_t* buffer, int count) {
    const std::size_t n = std::min(rest.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::copy_n(rest.begin(), n, buffer);
    rest = rest.subspan(n);
    return static_cast<int>(n);
  };
}

std::string ParseTabletReply(std::span<const std::uint8_t> bytes) { return ReadTabletReply(BufferReader(bytes)); }

std::vector<TabletBytes> ParseTabletReports(std::span<const std::uint8_t> bytes) {
  std::vector<TabletBytes> reports;
  const ByteReader read = BufferReader(bytes);
  // Ends because each call takes at least one byte from `bytes`, through the reader's reference to
  // it.
  while (!bytes.empty()) {
    const ReportRead tick = ReadTabletReport(read);
    if (tick.report) reports.push_back(*tick.report);
  }
  return reports;
}
