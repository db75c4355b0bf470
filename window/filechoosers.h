// The two file choosers of the open and save flow on the platform's file
// dialog: they ask again, with a beep, until a name fits or the user cancels.
#pragma once
#include <cstdint>
#include <string>

#include "core/graph.h"
#include "files/choosers.h"
#include "platform/types.h"

// The choosers: 1 with the chosen name (file-name part) and its full path.
// A typed pattern becomes the pattern (and default extension) from then on.
int DoFileOpenDlg(HWND hwnd, const std::string& helpFile, std::string& szFileSpec, std::string& szDefExt,
                  std::string& szFileName, std::string& of);
int DoFileSaveDlg(HWND hwnd, const std::string& helpFile, Graph& graph, const std::string& szFileSpec, const std::string& szDefExt, std::uint16_t& wStatus,
                  std::string& szFileName, std::string& of);

// The extras' procedure; its OK gives the graph the chosen DataType.
BOOL FileSaveDlgProc(Graph& graph, SaveDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
