// The controls the Export Plot chooser adds to the platform's own: the kind
// of picture, its size in pixels and, for a bitmap, its scale.
#pragma once

constexpr int kExportPng = 201, kExportSvg = 202, kExportPdf = 203;
constexpr int kExportWidth = 211, kExportHeight = 212;
constexpr int kExportScale1 = 221, kExportScale2 = 222, kExportScale4 = 223;
