/*
 * Reads and writes whole files through a byte buffer and turns each outcome into a result or a
 * message. The two outcome functions do the work without telling the user anything; the two
 * by-name functions wrap them and report failures through one message helper. Writing goes through
 * a temporary file that takes the target's place only once its bytes are complete.
 */
#include "settings/wholefile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include "core/messagebox.h"

namespace fs = std::filesystem;

namespace {

// Links are followed, so that the rename replaces the file the user keeps.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path target = fs::weakly_canonical(path, error);
  return error ? path : target;
}

fs::path temporaryBeside(const fs::path& target) {
  std::random_device random;
  fs::path temp = target;
  // The suffix is joined to the name, not the folder, so the temporary file shares the target's
  // folder and the rename stays within one directory.
  temp += ".tmp-" + std::to_string(random()) + std::to_string(random());
  return temp;
}

bool writeBytes(const fs::path& path, const Strings& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Closing flushes the last bytes, so a full disk can show up only here; a check before the close
  // would miss it.
  out.close();
  return !out.fail();
}

void keepPermissions(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const fs::file_status status = fs::status(from, error);
  // A target that does not exist yet leaves the new file its default permissions, and a failed
  // change is ignored.
  if (!error && fs::exists(status)) fs::permissions(to, status.permissions(), error);
}

}  // namespace

int FileMessage(const char* format, const std::string& name) {
  OkMessageBox(0, format, name.c_str());
  return 0;
}

ReadOutcome ReadWholeFile(const std::string& path, Strings& buffer) {
  buffer.empty();
  std::error_code error;
  if (!fs::exists(path, error)) return ReadOutcome::Missing;
  std::ifstream in(path, std::ios::binary);
  // A folder or device counts as length 0 here and is refused by the next test as CannotOpen.
  const std::uintmax_t length = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
  if (!in || error || !fs::is_regular_file(path, error)) return ReadOutcome::CannotOpen;
  constexpr std::uintmax_t kLargest = std::numeric_limits<std::int32_t>::max();
  // The cap keeps the cast from turning a huge length into a small or negative size.
  if (!buffer.Resize(static_cast<std::int32_t>(std::min(length, kLargest)))) return ReadOutcome::NoMemory;
  if (length == 0) return ReadOutcome::Read;
  in.read(reinterpret_cast<char*>(buffer.start()), static_cast<std::streamsize>(length));
  buffer.numpoints = static_cast<std::int32_t>(in.gcount());
  return static_cast<std::uintmax_t>(buffer.numpoints) == length ? ReadOutcome::Read : ReadOutcome::ShortRead;
}

WriteOutcome WriteWholeFile(const std::string& path, const Strings& bytes) {
  const fs::path target = resolved(path);
  std::error_code error;
  // The error is not looked at: a folder that could not be made shows up as a temporary file that
  // cannot be opened.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  const fs::path temp = temporaryBeside(target);
  if (!writeBytes(temp, bytes)) {
    // Asked before the removal: a file that exists was opened but not filled, while none at all
    // means it could not be created.
    const bool created = fs::exists(temp, error);
    fs::remove(temp, error);
    return created ? WriteOutcome::CannotWrite : WriteOutcome::CannotCreate;
  }
  // Done before the rename, so the file takes its final name with the former permissions already
  // copied.
  keepPermissions(target, temp);
  fs::rename(temp, target, error);
  if (!error) return WriteOutcome::Written;
  fs::remove(temp, error);
  return WriteOutcome::CannotCreate;
}

int ReadFileByName(const std::string& path, Strings& buffer) {
  switch (ReadWholeFile(path, buffer)) {
    case ReadOutcome::Read: return 1;
    case ReadOutcome::Missing: return FileMessage("Cannot locate or open file '%s' for reading", path);
    case ReadOutcome::CannotOpen: return FileMessage("Cannot open file '%s'", path);
    case ReadOutcome::NoMemory: return FileMessage("Cannot allocate memory for file '%s'", path);
    case ReadOutcome::ShortRead: return FileMessage("Cannot read file '%s' from disk", path);
  }
  return 0;
}

int WriteFileByName(const std::string& path, const Strings& bytes) {
  switch (WriteWholeFile(path, bytes)) {
    case WriteOutcome::Written: return 1;
    case WriteOutcome::CannotCreate: return FileMessage("Cannot create file '%s'", path);
    case WriteOutcome::CannotWrite: return FileMessage("Cannot write file '%s' to disk", path);
  }
  return 0;
}
