// The data the program works on, apart from the window that shows it: the
// graph and the graphs beside it, the sample buffer, the settings, how the
// data is read (polar or rectangular, the angle unit, Autosort), the
// document's name and path, whether it needs saving, the undo history and
// the Function Generator's columns.
// The operations below the window take this, and the window's Program is
// built on it; the command-line tool holds one of its own.
#pragma once
#include <cstdint>

#include "core/graph.h"
#include "files/choosers.h"
#include "files/strings.h"
#include "generator/generatormodel.h"
#include "settings/inis.h"
#include "sound/wave.h"
#include "undo/undo.h"
#include "view/mapping.h"

struct Document {
  Graph graph, newgraph, nullgraph;
  Strings sTextBuf;
  Wave wave;  // sound buffer and playback format
  Inis ini;   // all settings

  std::uint16_t wData = kRectData;
  float degree = kDegree;
  int bAutoSort = 0;
  int bNeedSave = 0;

  DocumentState doc;  // the current document's name and path, the choosers' pattern
  UndoRecorder undo;  // the steps Undo and Redo walk, and the step being taken
  GeneratorModel generator;  // the Function Generator's columns, kept for the whole run
};
