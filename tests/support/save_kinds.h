// The DataType the Save File As chooser's OK gives for the kind and column
// buttons checked: one table that the rule and the chooser are both held to.
#pragma once
#include <vector>

#include "core/datatype.h"
#include "resources/filedialogs.h"

struct SaveKindCase {
  const char* name;
  DataType start;    // the graph's kind before the chooser
  int kindButton;    // the kind button checked, 0 for none
  int columnButton;  // the column button checked, 0 for none
  int kind;          // the DataType's kind that OK gives
  const char* format;
};

// The start and step of `start` are to stay whatever the buttons.
inline std::vector<SaveKindCase> SaveKindCases() {
  const DataType blanks(2, 0, 1, "%E %E\r\n");
  const DataType commas(3, 0, 1, "%E,%E,%E\r\n");
  const DataType timeStore(4, 2.5f, 0.5f, "%16.8E\r\n");
  return {
      {"tab, two columns", blanks, kSaveTab, kSaveTwoColumns, 2, "%E\t%E\r\n"},
      {"comma, three columns", blanks, kSaveComma, kSaveThreeColumns, 3, "%E,%E,%E\r\n"},
      {"blanks, two columns", commas, kSaveSpace, kSaveTwoColumns, 2, "%E %E\r\n"},
      {"one column without a kind", blanks, 0, kSaveOneColumn, 1, "%E\r\n"},
      {"one column has no separator", commas, kSaveComma, kSaveOneColumn, 1, "%E\r\n"},
      {"a time store wins over a column count", blanks, kSaveTimeStore, kSaveThreeColumns, 4, "%16.8E\r\n"},
      {"a frequency store keeps start and step", timeStore, kSaveFreqStore, 0, 5, "%16.8E %16.8E\r\n"},
      {"a text table keeps start and step", timeStore, kSaveTab, kSaveTwoColumns, 2, "%E\t%E\r\n"},
      {"WAV over two columns", timeStore, kSaveWav, kSaveTwoColumns, 6, ""},
      {"no button at all", blanks, 0, 0, 0, ""},
      {"a separator without a column count", blanks, kSaveTab, 0, 0, ""},
  };
}
