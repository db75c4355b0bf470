// A device context that draws into a QImage with antialiasing off, so that
// every pixel pattern lands exactly where the drawing routines put it. The
// program draws in pixels; an image of a higher device pixel ratio gets each
// pixel as the block of device pixels it covers.
#pragma once
#include <QImage>
#include <memory>

#include "platform/dc.h"

std::unique_ptr<DeviceContext> MakeImageDC(QImage& image);
QColor ToQColor(COLORREF color);
