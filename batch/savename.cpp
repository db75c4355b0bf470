/*
 * Checks a save name without creating or opening anything: the typed name first, then whatever
 * stands at the final path, and the folder only when that path is free.
 */
#include "batch/savename.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/diskfile.h"

std::string SaveNameRefusal(const std::string& typed, const std::string& path) {
  if (IsDirectory(typed)) return std::strerror(EISDIR);
  if (!ValidFileName(FileNamePart(typed))) return "Not a name a file can have";
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return "Not a regular file";
    return ::access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  // Kept now because the lstat below can overwrite errno.
  const int error = errno;
  // The name itself is there, as a link that leads nowhere or round in a loop.
  if (::lstat(path.c_str(), &st) == 0) return error == ENOENT ? "A symbolic link to a missing file" : std::strerror(error);
  if (error != ENOENT) return std::strerror(error);
  // A name without a folder part is checked against the current directory.
  const std::string folder = DirectoryPart(path);
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno);
}
