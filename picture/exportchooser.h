// What the chooser of File Export Plot... decides: the picture's kind, size
// and scale, and whether they can be made.
#pragma once
#include <string>
#include <vector>

#include "picture/plotpicture.h"

// The largest side of a picture, in pixels; a bitmap's side at its scale
// may not exceed it either.
constexpr int kMaxPictureSide = 8192;

struct ExportChoice {
  PictureKind kind = PictureKind::Png;
  int cx = 0, cy = 0;  // the picture's size in pixels
  int scale = 1;       // device pixels to a pixel, for a bitmap: 1, 2 or 4
};

// Whether the picture's size and scale can be made.
bool ValidExport(const ExportChoice& choice);

// Takes the typed width and height into the choice and tells whether
// ValidExport takes it. A text that is no whole number of pixels from 1 to
// kMaxPictureSide leaves the size as it was and is refused.
bool TakeExportSize(ExportChoice& choice, const std::string& width, const std::string& height);

// The filters the chooser offers: one per kind, in the order of the kinds, and all files.
std::vector<std::string> ExportFilters();
