// The whole program on the real Qt platform, offscreen, with a client area
// of a fixed size, for the benchmarks that go through the window procedure.
#pragma once
#include <QApplication>
#include <QWidget>
#include <cmath>

#include "platform/qt/qtplatform.h"
#include "window/program.h"

constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 800;

// A damped oscillation of n points that fills the plot.
inline void FillDamped(Graph& graph, int n) {
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / 100;
    graph.addpoint(Points(t, std::exp(-t / 300) * std::cos(t), 0, 0));
  }
}

// Sizes the frame so that the client area is exactly kBenchWidth x kBenchHeight.
inline void SizeClient(QtPlatform& qt, HWND hwnd) {
  QWidget* frame = qt.topLevel(hwnd);
  QWidget* client = qt.widget(hwnd);
  frame->show();
  const QSize wanted(kBenchWidth, kBenchHeight);
  for (int attempt = 0; attempt < 3 && client->size() != wanted; ++attempt) {
    frame->resize(frame->size() + wanted - client->size());
    QApplication::processEvents();
  }
}

inline bool ClientHasBenchSize(const Program& prog) {
  return prog.cxClient == kBenchWidth && prog.cyClient == kBenchHeight;
}
