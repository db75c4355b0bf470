// The entry point of the benchmarks that draw with the real Qt platform:
// offscreen, in a fresh folder that holds the default settings file, so a
// run neither stops at the first-run message nor touches the user's files.
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "settings/inifile.h"

inline int RunOffscreenBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QDir::setCurrent(home.path());
  QApplication app(argc, argv);
  if (!MakeDefINIFile("quorda.ini")) return 2;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
