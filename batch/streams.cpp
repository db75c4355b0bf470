/*
 * Moves whole buffers through the given descriptors; an empty string returned means success,
 * otherwise it holds the failure in words.
 */
#include "batch/streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "files/diskfile.h"
#include "files/strings.h"

namespace {

std::string Failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

}  // namespace

std::string ReadStandardInput(int in, std::vector<unsigned char>& bytes) {
  constexpr std::size_t kBlock = 64 << 10;
  // Every file is read whole into one buffer.
  const auto longest = static_cast<std::size_t>(StringsLengthLimit());
  bytes.clear();
  // Reads up to one byte past the limit, so input that is too long shows by its size: with a limit
  // of 100000, reads of at most 65536 bytes stop at 100001.
  while (bytes.size() < longest + 1) {
    const std::size_t at = bytes.size();
    bytes.resize(std::min(at + kBlock, longest + 1));
    const ssize_t got = ::read(in, bytes.data() + at, bytes.size() - at);
    const int error = errno;
    // Cuts the block back to what arrived; a failed read counts as 0, so a retry after EINTR
    // resumes at the same place.
    bytes.resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && error == EINTR) continue;
    if (got < 0) return Failure("cannot read standard input", error);
    if (got == 0) break;
  }
  return {};
}

std::string WriteStandardOutput(std::span<const unsigned char> bytes, int out) {
  if (WriteAll(out, bytes)) return {};
  const int error = errno;
  return Failure("cannot write standard output", error);
}
