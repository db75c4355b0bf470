// The exported pictures on the real platform: a PNG is the window's image
// (drawn anew at a finer scale), the SVG holds the plot's shapes in their
// colours and renders, with librsvg, as the drawing records painted with
// filled circles do, and so does the PDF with poppler, which also finds the
// four limits as text in it.
#include <map>
#include <sstream>

#include "core/commands.h"
#include "platform/qt/recordpainter.h"
#include "tests/support/picture_files.h"
#include "tests/support/plot_window.h"
#include "tests/support/program_fixture.h"
#include "window/exportcommands.h"

namespace {

// Renderers smooth edges each their own way: a channel may differ by this
// much, and a few pixels by more.
constexpr int kTolerance = 48;
constexpr long kStrayPixels = 10;

class ExportedPicture : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string write(PictureKind kind, const std::string& name, int scale = 1, int cx = 0, int cy = 0) {
    const std::string file = dir + "/" + name;
    const ExportChoice choice{kind, cx ? cx : prog.cxClient, cy ? cy : prog.cyClient, scale};
    EXPECT_EQ(ExportPlotFile(prog, choice, file), 1) << name;
    return file;
  }
  void points(std::initializer_list<Points> ps) {
    prog.graph.empty();
    for (const Points& p : ps) prog.graph.addpoint(p);
  }
  // The SVG's elements, one line each, as python's xml module reads them.
  std::vector<std::string> svgElements(const std::string& file) {
    std::string out;
    EXPECT_TRUE(RunCommand("python3 " QUORDA_SOURCE_DIR "/tests/support/svg_summary.py " + file, out)) << out;
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The drawing records painted smoothly, with the points as filled circles.
  QImage reference() const {
    const PlotView view = prog.plotView();
    const PlotScene scene{prog.graph, prog.grid, view, prog.cxClient, prog.cyClient, ButtonLabels(prog.button)};
    QImage image(prog.cxClient, prog.cyClient, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintRecords(painter, SceneRecords(scene, windowing().systemFontMetrics()).records());
    return image;
  }
  // The label boxes, a little larger: every renderer sets its text a little differently.
  std::vector<QRect> labelBoxes() const {
    std::vector<QRect> boxes;
    for (const Button& b : prog.button) {
      const RECT r = b.windowRect();
      boxes.push_back(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).adjusted(-3, -3, 3, 3));
    }
    return boxes;
  }
  // Points in edit mode, two of them marked, and a line-mode run with a marked segment.
  void markedPoints() {
    points({Points(10, 10, 0, 0), Points(30, 70, 0, 1), Points(50, 40, 0, 0), Points(70, 90, 0, 1), Points(90, 20, 0, 0)});
    command(IDM_EDITMODE);
    command(IDM_POINTSIZE5);
  }

  std::string dir;
};

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(ExportedPicture, APngAtTwiceTheScaleIsTwiceTheSizeAndDrawnAtThatScale) {
  points({Points(10, 10, 0, 0), Points(40, 35, 0, 0), Points(90, 60, 0, 0)});
  command(IDM_LINEMODE);
  QImage one(QString::fromStdString(write(PictureKind::Png, "one.png"))), two(QString::fromStdString(write(PictureKind::Png, "two.png", 2)));
  ASSERT_FALSE(one.isNull());
  ASSERT_FALSE(two.isNull());
  EXPECT_EQ(two.size(), one.size() * 2);
  // A slanted line drawn at the scale lights half blocks: a 1x image
  // blown up would only ever have whole 2 x 2 blocks of one colour.
  int partial = 0;
  one = Rgb(one);
  two = Rgb(two);
  for (int y = 0; y + 1 < one.height(); ++y)
    for (int x = 0; x + 1 < one.width(); ++x) {
      const QRgb c = two.pixel(2 * x, 2 * y);
      if (two.pixel(2 * x + 1, 2 * y) != c || two.pixel(2 * x, 2 * y + 1) != c || two.pixel(2 * x + 1, 2 * y + 1) != c) ++partial;
    }
  EXPECT_GT(partial, 50);
}

TEST_F(ExportedPicture, APngPointIsItsPatternAtTheScale) {
  points({Points(50, 50, 0, 0)});
  const QImage two = Rgb(QImage(QString::fromStdString(write(PictureKind::Png, "two.png", 2))));
  const QPoint p = pixelOf(Points(50, 50, 0, 0));
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(two.pixel(2 * p.x() + dx, 2 * p.y() + dy), qRgb(255, 255, 255)) << dx << "," << dy;
}

TEST_F(ExportedPicture, TheSvgHoldsOneCirclePerPointInItsColourTheLabelsAndTheAxes) {
  markedPoints();
  const std::vector<std::string> svg = svgElements(write(PictureKind::Svg, "points.svg"));
  ASSERT_FALSE(svg.empty());
  EXPECT_EQ(svg[0], "size " + std::to_string(prog.cxClient) + " " + std::to_string(prog.cyClient));
  // Point size 5 is a circle of radius 3; edit points red, marked ones green.
  EXPECT_EQ(Count(svg, "circle #ff0000 3"), 3);
  EXPECT_EQ(Count(svg, "circle #00ff00 3"), 2);
  EXPECT_EQ(Count(svg, "polyline #ffffff 1 2"), 2) << "the two axes";
  EXPECT_EQ(Count(svg, "rect #000000"), 1) << "the background";
  std::vector<std::string> texts, labels;
  for (const std::string& line : svg)
    if (line.rfind("text ", 0) == 0) texts.push_back(line.substr(5));
  for (const Button& b : prog.button) labels.push_back(b.gettext());
  std::sort(texts.begin(), texts.end());
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(texts, labels);
}

TEST_F(ExportedPicture, EachRunOfTheLineBecomesOnePolylineInItsPen) {
  points({Points(0, 0, 0, 0), Points(20, 50, 0, 0), Points(40, 10, 0, 1), Points(60, 80, 0, 1), Points(80, 30, 0, 0), Points(100, 60, 0, 0)});
  command(IDM_LINEMODE);
  command(IDM_LINEWIDTH3);
  const std::vector<std::string> svg = svgElements(write(PictureKind::Svg, "lines.svg"));
  // 0-1-2 in the line pen, 2-3 between two marked points in the selection
  // pen, 3-4-5 in the line pen again.
  EXPECT_EQ(Count(svg, "polyline #ffffff 3 3"), 2);
  EXPECT_EQ(Count(svg, "polyline #00ff00 3 2"), 1);
  EXPECT_EQ(Count(svg, "polyline #ffffff 1 2"), 2) << "the two axes";
  EXPECT_EQ(std::count_if(svg.begin(), svg.end(), [](const std::string& l) { return l.rfind("circle", 0) == 0; }), 0);
}

TEST_F(ExportedPicture, RsvgRendersTheSvgAsTheRecordsPaintedWithFilledCircles) {
  markedPoints();
  const std::string svg = write(PictureKind::Svg, "plot.svg"), png = dir + "/rsvg.png";
  std::string out;
  ASSERT_TRUE(RunCommand("rsvg-convert -o " + png + " " + svg + " 2>&1", out)) << out;
  const QImage rendered(QString::fromStdString(png));
  ASSERT_EQ(rendered.size(), QSize(prog.cxClient, prog.cyClient));
  EXPECT_LE(PixelsDiffering(rendered, reference(), kTolerance, labelBoxes()), kStrayPixels);
  // The comparison sees one point of radius 3 in another place.
  prog.graph.setpoint(0, Points(60, 60, 0, 0));
  EXPECT_GT(PixelsDiffering(rendered, reference(), kTolerance, labelBoxes()), 40);
}

TEST_F(ExportedPicture, ThePdfRendersAsTheRecordsAndHoldsTheFourLimitsAsText) {
  markedPoints();
  const std::string pdf = write(PictureKind::Pdf, "plot.pdf");
  std::string out;
  ASSERT_TRUE(RunCommand("pdftoppm -r 96 -png -singlefile " + pdf + " " + dir + "/page 2>&1", out)) << out;
  const QImage page(QString::fromStdString(dir + "/page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), prog.cxClient, 1);
  EXPECT_NEAR(page.height(), prog.cyClient, 1);
  EXPECT_LE(PixelsDiffering(page, reference(), kTolerance, labelBoxes()), kStrayPixels);
  ASSERT_TRUE(RunCommand("pdftotext " + pdf + " -", out));
  for (const Button& b : prog.button) EXPECT_NE(out.find(b.gettext()), std::string::npos) << b.gettext() << " in " << out;
}

TEST_F(ExportedPicture, AnotherSizeIsLaidOutForItselfAndTheWindowKeepsItsLabels) {
  markedPoints();
  std::vector<RECT> before;
  for (const Button& b : prog.button) before.push_back(b.windowRect());
  const std::vector<std::string> svg = svgElements(write(PictureKind::Svg, "small.svg", 1, 300, 200));
  EXPECT_EQ(svg[0], "size 300 200");
  EXPECT_EQ(Count(svg, "circle #ff0000 3") + Count(svg, "circle #00ff00 3"), 5);
  for (std::size_t i = 0; i < 4; ++i) {
    const RECT r = prog.button[i].windowRect();
    EXPECT_EQ(r.left, before[i].left) << i;
    EXPECT_EQ(r.top, before[i].top) << i;
  }
  // Every point inside the small picture's frame.
  const std::string text = ReadText(dir + "/small.svg");
  for (std::size_t at = text.find("<circle cx=\""); at != std::string::npos; at = text.find("<circle cx=\"", at + 1)) {
    const double cx = std::stod(text.substr(at + 12));
    EXPECT_GT(cx, 0);
    EXPECT_LT(cx, 300);
  }
}

}  // namespace
