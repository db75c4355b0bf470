/*
 * Names are matched to picture kinds here, and the plot is drawn for window and pictures alike.
 * DrawPlot paints background, axes and graph in that order; DrawScene adds the labels, and
 * SceneRecords runs DrawScene on a metafile context.
 */
#include "picture/plotpicture.h"

#include "core/graph.h"
#include "files/diskfile.h"
#include "view/draw.h"
#include "view/mapping.h"
#include "view/plotview.h"

std::optional<PictureKind> KindOfName(const std::string& name) {
  const std::string file = FileNamePart(name);
  // The last dot decides: "plot.svg.png" is a Png, and a name without a dot has no kind.
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = LowerCase(file.substr(dot));
  for (PictureKind kind : {PictureKind::Png, PictureKind::Svg, PictureKind::Pdf})
    if (ext == KindExtension(kind)) return kind;
  return std::nullopt;
}

std::string KindExtension(PictureKind kind) {
  switch (kind) {
    case PictureKind::Png: return ".png";
    case PictureKind::Svg: return ".svg";
    case PictureKind::Pdf: return ".pdf";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::vector<PlotLabel> ButtonLabels(const std::array<Button, 4>& buttons) {
  std::vector<PlotLabel> labels;
  for (const Button& b : buttons) labels.push_back(PlotLabel{b.windowRect(), b.gettext()});
  return labels;
}

void DrawPlot(DeviceContext& dc, const Graph& graph, const Grid& grid, const PlotView& view, int cx, int cy, int bCircle) {
  drawbackground(dc, view.wPlot, cx, cy, view.tools);
  grid.draw(dc, view);
  drawgraph(dc, graph, view, bCircle);
}

void DrawScene(DeviceContext& dc, const PlotScene& scene, int bCircle) {
  DrawPlot(dc, scene.graph, scene.grid, scene.view, scene.cx, scene.cy, bCircle);
  const COLORREF color = static_cast<COLORREF>(static_cast<unsigned long>(scene.view.tools.RGBGrid));
  for (const PlotLabel& label : scene.labels) dc.drawText(label.box, label.text, color);
}

MetafileDC SceneRecords(const PlotScene& scene, const TextMetrics& font) {
  MetafileDC dc;
  // Extent and font are set first, so that they are in force for everything DrawScene then
  // records.
  dc.setWindowExt(scene.cx, scene.cy);
  dc.setFont(font.face, font.pixelSize);
  DrawScene(dc, scene, 1);
  return dc;
}
