// The clipboard shared with the other programs of the desktop. Each kind of
// data travels under the MIME types other programs look for:
//   text      text/plain (the desktop adds its UTF-8 and legacy X11 targets)
//   bitmap    image/png, and the other image types the toolkit writes
//   wave      audio/wav and audio/x-wav (editors and players ask for either)
//   metafile  image/x-wmf and image/wmf, a placeable Windows metafile: the
//             type the desktop's MIME database names and its common alias
// A paste also takes application/x-wmf and application/x-msmetafile, the
// database's other aliases, and audio/vnd.wave.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/types.h"

enum class ClipFormat { Text, Wave, Metafile };

using ClipBytes = std::vector<unsigned char>;

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // Each call replaces what the clipboard holds. False when the clipboard
  // cannot be taken, and then it is left as it was.
  virtual bool setClipboardData(ClipFormat format, std::span<const unsigned char> bytes) = 0;
  // The window's client area as the user sees it, its child windows (the
  // label buttons) included.
  virtual bool setClipboardBitmap(HWND window) = 0;
  virtual bool isClipboardFormatAvailable(ClipFormat format) const = 0;
  // The bytes held in the format; nothing when the clipboard cannot be read
  // or holds no such data.
  virtual std::optional<ClipBytes> getClipboardData(ClipFormat format) const = 0;
};

ClipboardService& clipboard();
