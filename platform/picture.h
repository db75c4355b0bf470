// Pictures of the plot as files. A bitmap is drawn by the routines that draw
// the window, on a surface like the window's; a PDF page is played from the
// drawing records of a metafile context. (An SVG drawing needs nothing of
// the desktop: platform/svgpicture.h.)
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/dc.h"
#include "platform/metafile.h"

using PictureBytes = std::vector<unsigned char>;

class PictureService {
 public:
  virtual ~PictureService() = default;
  // A PNG image of cx x cy pixels at `scale` device pixels to a pixel, of
  // what `draw` draws on it: at a scale above 1 lines and texts are drawn
  // finer, as on a screen of that resolution. Nothing when none can be made.
  virtual std::optional<PictureBytes> pngPicture(int cx, int cy, int scale, const std::function<void(DeviceContext&)>& draw) = 0;
  // A PDF document of one page of cx x cy pixels, at 96 pixels to the inch,
  // showing the records; nothing when none can be made.
  virtual std::optional<PictureBytes> pdfPicture(const std::vector<MetaRecord>& records, int cx, int cy) = 0;
};

PictureService& pictures();
