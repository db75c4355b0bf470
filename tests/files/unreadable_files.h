// Files that exist but cannot be read whole: one longer than any byte buffer
// may be, and one whose reported size is more than it gives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/strings.h"

// A kernel file that reports a whole page as its size but gives only a few
// bytes.
inline constexpr const char* kShortFile = "/sys/devices/system/cpu/online";

// Whether reading the file gives fewer bytes than its size says.
inline bool ReadsShort(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !error && in && bytes.size() < size;
}

// Makes a file one byte longer than a byte buffer may be, without the disk
// space: its length is set, nothing is written.
inline void MakeTooLargeFile(const std::string& path) {
  std::ofstream{path};
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(kStringsByteLimit) + 1);
}
