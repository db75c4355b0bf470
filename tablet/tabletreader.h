// Reading the tablet's byte stream: its answer to the configuration, and
// its 5-byte position reports. Both read through a plain reader function
// (one call per read of the port), so they run the same over a serial port
// and over a buffer of bytes.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/points.h"

// One read: up to `count` bytes into the buffer; how many came, or negative
// when the device has failed.
using ByteReader = std::function<int(std::uint8_t* buffer, int count)>;

// The only answer a configured tablet gives.
inline const std::string kTabletReply = ".#B9E8";
// The four data bytes of a report: b0, b1 (x) and b2, b3 (y), 7 bits each.
using TabletBytes = std::array<std::uint8_t, 4>;

// The configuration reply, read one byte at a time, at most 512 reads: NUL
// bytes and reads that bring nothing are skipped; a "#" restarts the text as
// ".#" with four reads left, and the reading ends after 516 reads in all,
// however many hashes come. At most 511 characters are kept.
std::string ReadTabletReply(const ByteReader& read);

struct ReportRead {
  bool failed = false;                // the device failed
  std::optional<TabletBytes> report;  // nothing when no whole report was there
};
// One report: a synchronisation byte (bit 7 set) and four data bytes. A
// byte without bit 7 is dropped, and so are the bytes of a report that has
// not fully arrived; the next read looks for a synchronisation byte again.
ReportRead ReadTabletReport(const ByteReader& read);

// The tablet position of a report: (b1 x 128 + b0, b3 x 128 + b2).
Points Tablet2Point(const TabletBytes& bytes);

// The same readers over bytes held in memory.
ByteReader BufferReader(std::span<const std::uint8_t>& rest);
std::string ParseTabletReply(std::span<const std::uint8_t> bytes);
// The reports the program would take from the bytes, one per tick, until a
// tick reads nothing.
std::vector<TabletBytes> ParseTabletReports(std::span<const std::uint8_t> bytes);
