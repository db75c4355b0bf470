// The program-wide state: everything the main window owns for the whole run.
// One object, made fresh for every run and every test, reached by reference.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/graph.h"
#include "document/document.h"
#include "core/messagebox.h"
#include "core/points.h"
#include "files/choosers.h"
#include "files/strings.h"
#include "interact/posbox.h"
#include "interact/zoom.h"
#include "picture/exportchooser.h"
#include "platform/cursor.h"
#include "settings/colors.h"
#include "settings/inifile.h"
#include "settings/inis.h"
#include "sound/wave.h"
#include "tablet/tablet.h"
#include "undo/undo.h"
#include "view/button.h"
#include "view/mapping.h"
#include "view/plotview.h"
#include "view/tools.h"
#include "window/sounddialog.h"

struct FunctGenState;  // window/generatordialog.h

// The data half is the Document; the rest is the window's.
struct Program : Document {
  // Handles and the command line.
  HWND hwnd = 0;
  std::string lpGszCmdLine;

  ColorState colors;  // the accepted colour choices

  // Sound output: the device playing, the block that holds its header and
  // samples until the device is closed, and the sound dialog's choices.
  HWAVEOUT hWaveOut = 0;
  std::unique_ptr<WaveBlock> hWaveHdr;
  PlayDlgState playDlg;
  int soundChannel = 0;  // the channel question's last answer: an index from 0, or kMeanOfChannels

  // View.
  DrawingTools tools;
  Rects axisrect{0, 1, 0, 1};
  RECT screenrect{};
  Grid grid;
  std::array<Button, 4> button;
  RECT tabletrect{};
  std::uint16_t wPlot = kRectPlot;

  // Flags and boxes.
  int bPosBox = 0, bZoomBox = 0, bFunctBox = 0;
  int AccelStatus = 1;
  int bIniReady = 0;
  HWND hDlgPosBox = 0, hDlgFunctBox = 0, hDlgAxesBox = 0, hwndZoom = 0;
  HCURSOR hCold = CursorShape::Arrow;
  std::shared_ptr<FunctGenState> functGen;  // the generator box, its note table and finder, kept while it is closed

  // Window-procedure state.
  std::uint16_t wMode = kInsertMode;
  std::uint16_t oldwMode = kInsertMode;
  bool firstMessage = true;
  int commandDepth = 0;  // commands under way: the ones a command sends run inside it
  int bMouse = 0;
  int bTab = 0;
  int bStillDown = 0;
  int bShift = 0, bControl = 0, bNew = 0;  // keys at the last press; the last edit press moved the current point
  std::int32_t oldpointnum = 0;  // the current point before a plain edit-mode press
  int bF1pressed = 0;
  int cxClient = 0, cyClient = 0;
  Strings sBuff, sTmpBuff;

  // Files.
  std::string szHelpFileName = "quorda.hlp";
  std::string szINIFileName = "quorda.ini";
  IniFileAccess iniAccess = IniFileAccess::ReadWrite;  // ReadOnly: the run leaves the user's settings file as it finds it
  std::string szRGBFileName = "quorda.rgb";
  std::string szSystemRGBFileName = "/usr/share/X11/rgb.txt";  // the colour names offered when there is no szRGBFileName
  ExportChoice exportChoice;  // the picture's kind and scale chosen last
  std::string exportPath;     // the picture written last

  // The four axis-limit edit boxes; while one is open the plot is not painted.
  std::array<HWND, 4> hwndBtnEdit{};
  Rects editrect;  // the size of the box laid out last
  bool labelEditOpen() const { return hwndBtnEdit[0] || hwndBtnEdit[1] || hwndBtnEdit[2] || hwndBtnEdit[3]; }

  PositionBoxState posbox;
  ZoomState zoom;
  TabletState tablet;

  PlotView plotView() const { return PlotView{tools, axisrect, screenrect, wPlot, wData, degree, hwnd, ShowOutcome}; }
};
