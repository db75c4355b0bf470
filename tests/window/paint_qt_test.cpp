// The plot on a scaled screen (QT_SCALE_FACTOR; the suite runs these once
// more at 2): the backing image has the screen's device pixel ratio, a point
// covers that many times the device pixels in each direction that it covers
// unscaled, and a line of width 1 is that many device pixels thick.
#include "core/commands.h"
#include "platform/qt/imagedc.h"
#include "tests/support/picture_files.h"
#include "tests/support/plot_window.h"
#include "tests/support/program_fixture.h"
#include "window/exportcommands.h"
#include "view/draw.h"

namespace {

int ScaleOfScreen() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1; }

// The extent of the pixels of one colour inside a square around a device pixel.
QRect ExtentOf(const QImage& image, QPoint centre, int reach, QRgb colour) {
  QRect found;
  for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
    for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
      if (image.valid(x, y) && image.pixel(x, y) == colour) found |= QRect(x, y, 1, 1);
  return found;
}

class ScaledPlot : public PlotWindowTest {
 protected:
  QRgb colourOf(const ColorRefs& c) const {
    const COLORREF rgb = static_cast<COLORREF>(static_cast<unsigned long>(c));
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  }
};

TEST_F(ScaledPlot, TheBackingImageIsAtTheScreensResolution) {
  RepaintNow(prog);
  const QImage image = qt.clientImage(hwnd);
  const int scale = ScaleOfScreen();
  EXPECT_EQ(image.devicePixelRatio(), scale);
  EXPECT_EQ(image.width(), prog.cxClient * scale);
  EXPECT_EQ(image.height(), prog.cyClient * scale);
}

TEST_F(ScaledPlot, APointCoversTheScaleTimesItsUnscaledPixelsEachWay) {
  const int scale = ScaleOfScreen();
  for (WPARAM size : {IDM_POINTSIZE1, IDM_POINTSIZE3, IDM_POINTSIZE5, IDM_POINTSIZE7}) {
    command(size);
    // The same point drawn unscaled, as the drawing routines put it.
    QImage plain(40, 40, QImage::Format_RGB32);
    plain.fill(Qt::black);
    drawpoint(*MakeImageDC(plain), Points(20, 20, 0, 0), prog.tools.RGBPoint, prog.tools.wPointSize, 0, prog.tools);
    const QRect unscaled = ExtentOf(plain, QPoint(20, 20), 15, colourOf(prog.tools.RGBPoint));
    ASSERT_FALSE(unscaled.isEmpty()) << size;

    prog.graph.empty();
    prog.graph.addpoint(Points(50, 50, 0, 0));
    RepaintNow(prog);
    const QRect shown = ExtentOf(qt.clientImage(hwnd), pixelOf(Points(50, 50, 0, 0)) * scale, 15 * scale, colourOf(prog.tools.RGBPoint));
    EXPECT_EQ(shown.width(), unscaled.width() * scale) << size;
    EXPECT_EQ(shown.height(), unscaled.height() * scale) << size;
    EXPECT_EQ(shown.topLeft(), (pixelOf(Points(50, 50, 0, 0)) + unscaled.topLeft() - QPoint(20, 20)) * scale) << size;
  }
}

TEST_F(ScaledPlot, ALineOfWidthOneIsTheScaleThickAndMeetsItsPoints) {
  const int scale = ScaleOfScreen();
  command(IDM_POINTSIZE1);
  command(IDM_LINEWIDTH1);
  for (float x : {20.0f, 80.0f}) prog.graph.addpoint(Points(x, 50, 0, 0));
  command(kLineMode);
  RepaintNow(prog);
  const QImage image = qt.clientImage(hwnd);
  const QPoint middle = pixelOf(Points(50, 50, 0, 0)) * scale;
  const QRgb line = colourOf(prog.tools.RGBLine);
  int thickness = 0;
  for (int y = middle.y() - 10 * scale; y <= middle.y() + 10 * scale; ++y) thickness += image.pixel(middle.x(), y) == line;
  EXPECT_EQ(thickness, scale);
  // The line runs through the rows of its points' device pixels.
  const int row = pixelOf(Points(20, 50, 0, 0)).y() * scale;
  for (int y = row; y < row + scale; ++y) EXPECT_EQ(image.pixel(middle.x(), y), line) << y;
}

// Exported at the screen's scale, the PNG is what the window shows, pixel
// for pixel, with the label texts where the buttons are.
TEST_F(ScaledPlot, APngAtTheScreensScaleIsTheWindowsImageWithTheLabelTexts) {
  for (float x : {10.0f, 35.0f, 60.0f, 85.0f}) prog.graph.addpoint(Points(x, x / 2 + 20, 0, 0));
  command(IDM_POINTSIZE7);
  RepaintNow(prog);
  const QImage expected = WindowWithLabels(qt.clientImage(hwnd), prog);
  const std::string dir = MakeTempFolder(), file = dir + "/window.png";
  ASSERT_EQ(ExportPlotFile(prog, ExportChoice{PictureKind::Png, prog.cxClient, prog.cyClient, ScaleOfScreen()}, file), 1);
  const QImage png(QString::fromStdString(file));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(png.size(), expected.size());
  EXPECT_EQ(PixelsDiffering(png, expected, 0), 0);
  EXPECT_NE(Rgb(png), Rgb(qt.clientImage(hwnd))) << "the label texts are drawn";
}

}  // namespace
