// The plot as a picture file: the kinds of file, and what each is drawn
// from. A bitmap is drawn as the window draws itself; the vector kinds are
// made from the drawing records a metafile context takes, with the points
// as filled circles, as the clipboard's metafile has them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/metafile.h"
#include "platform/windows.h"
#include "view/button.h"

class Graph;
class Grid;
struct PlotView;

enum class PictureKind { Png, Svg, Pdf };

// The kind a name's extension stands for, in either case; nothing for any other.
std::optional<PictureKind> KindOfName(const std::string& name);
// ".png", ".svg" or ".pdf".
std::string KindExtension(PictureKind kind);

// A label button's text and its place in the client area.
struct PlotLabel {
  RECT box;
  std::string text;
};
std::vector<PlotLabel> ButtonLabels(const std::array<Button, 4>& buttons);

// Everything a picture shows, laid out for its size.
struct PlotScene {
  const Graph& graph;
  const Grid& grid;
  const PlotView& view;
  int cx = 0, cy = 0;
  std::vector<PlotLabel> labels;
};

// The background, the axes and the graph, with its points as pixel
// patterns or, with bCircle, as filled circles.
void DrawPlot(DeviceContext& dc, const Graph& graph, const Grid& grid, const PlotView& view, int cx, int cy, int bCircle);
// The plot and, on top, the labels' texts in the axes' colour: the window's
// buttons are not part of a picture, their texts are.
void DrawScene(DeviceContext& dc, const PlotScene& scene, int bCircle);
// The records the vector pictures are made from, the texts in the font.
MetafileDC SceneRecords(const PlotScene& scene, const TextMetrics& font);
