// The command numbers by name. The menu, the key tables, the command table,
// the menu-state rules, the replay of the settings at start-up and every
// command the program sends itself use these names; the numbers themselves
// are kept, for they double as help context numbers and as the stored form
// of the modes, plot and data types, point sizes and line widths.
#pragma once
#include <cstdint>

enum Command : std::uint16_t {
  // File.
  IDM_NEW = 1,
  IDM_OPEN = 2,
  IDM_SAVE = 3,
  IDM_PLAYSOUND = 4,
  IDM_EXIT = 5,
  IDM_DELETEKEY = 6,  // Clear by its key
  IDM_SAVEAS = 12,
  IDM_COPYBITMAP = 31,
  IDM_COPYWAVE = 33,
  IDM_COPYMETAFILE = 34,
  IDM_COPYTEXTTAB = 75,
  IDM_COPYTEXTCOMMA = 76,
  IDM_COPYTEXTSPACE = 77,
  IDM_EXPORTPLOT = 35,
  // Numbers that are taken but do nothing.
  IDM_UNUSED7 = 7,
  IDM_UNUSED8 = 8,
  IDM_UNUSED9 = 9,
  // Edit.
  IDM_UNDO = 16,
  IDM_REDO = 27,
  IDM_CUT = 17,
  IDM_COPY = 18,
  IDM_PASTE = 19,
  IDM_CLEAR = 20,
  IDM_SCALETO = 74,
  IDM_FLIPX = 231,
  IDM_FLIPY = 232,
  IDM_FLIPZ = 233,
  IDM_SWAPXY = 236,
  IDM_SWAPXZ = 237,
  IDM_SWAPYZ = 238,
  // Utility.
  IDM_ZOOMBOX = 40,
  IDM_POSBOX = 41,
  IDM_AUTOSORT = 43,
  IDM_POLAR2RECT = 49,
  IDM_RECT2POLAR = 50,
  IDM_RAD2DEG = 52,
  IDM_DEG2RAD = 53,
  IDM_RESAMPLEMIN = 67,
  IDM_RESAMPLEDELTA = 68,
  IDM_SMOOTH = 69,
  IDM_RESCALE = 70,
  IDM_UNSMOOTH = 71,
  IDM_FUNCTBOX = 72,
  // Mode.
  IDM_INSERTMODE = 24,
  IDM_EDITMODE = 25,
  IDM_LINEMODE = 26,
  IDM_DEGREES = 44,
  IDM_RADIANS = 46,
  IDM_RECTPLOT = 54,
  IDM_POLARPLOT = 55,
  IDM_RECTDATA = 56,
  IDM_POLARDATA = 57,
  // Analysis.
  IDM_XLESS = 21,
  IDM_XEQUAL = 22,
  IDM_DUPLICATES = 23,
  IDM_GLOBALMAX = 161,
  IDM_GLOBALMIN = 162,
  IDM_NEXTMAX = 163,
  IDM_NEXTMIN = 164,
  // Setup.
  IDM_SAVESETTINGS = 47,
  IDM_SOUNDDEVICE = 170,
  IDM_COLORS = 171,
  IDM_POINTSIZE1 = 172,
  IDM_POINTSIZE3 = 173,
  IDM_POINTSIZE5 = 174,
  IDM_POINTSIZE7 = 175,
  IDM_LINEWIDTH1 = 176,
  IDM_LINEWIDTH2 = 177,
  IDM_LINEWIDTH3 = 178,
  IDM_LINEWIDTH4 = 179,
  IDM_LARGEDATA = 180,
  // Source.
  IDM_MOUSE = 10,
  IDM_COM1 = 81,
  IDM_COM2 = 82,
  IDM_COM3 = 83,
  IDM_COM4 = 84,
  // Help.
  IDM_CONTEXTHELP = 14,
  IDM_ABOUT = 15,
  IDM_HELPCONTENTS = 78,
  IDM_HELPONHELP = 79,
  IDM_HELPSEARCH = 80,
  // Not in the menu.
  IDM_TOOLBOX = 51,
  IDM_CALCBOX = 73,
  // The keyboard cursor: plain, with Shift, with Ctrl.
  IDM_CURSORNEXT = 61,  // Right or Up
  IDM_CURSORPREV = 62,  // Left or Down
  IDM_CURSORHOME = 63,
  IDM_CURSOREND = 64,
  IDM_CURSORPAGEUP = 65,
  IDM_CURSORPAGEDOWN = 66,
  IDM_EXTENDNEXT = 241,
  IDM_EXTENDPREV = 242,
  IDM_EXTENDHOME = 243,
  IDM_EXTENDEND = 244,
  IDM_EXTENDPAGEUP = 245,
  IDM_EXTENDPAGEDOWN = 246,
  IDM_CTRLNEXT = 251,
  IDM_CTRLPREV = 252,
  IDM_CTRLHOME = 253,
  IDM_CTRLEND = 254,
  IDM_CTRLPAGEUP = 255,
  IDM_CTRLPAGEDOWN = 256,
  // The axis-limit label buttons and their edit boxes: x min, x max, y min, y max.
  IDM_LABELXMIN = 151,
  IDM_EDITXMIN = 152,
  IDM_LABELXMAX = 153,
  IDM_EDITXMAX = 154,
  IDM_LABELYMIN = 155,
  IDM_EDITYMIN = 156,
  IDM_LABELYMAX = 157,
  IDM_EDITYMAX = 158,
};

// What the main window tells the position box and the zoom window.
enum BoxNotice : std::uint16_t {
  BOX_SHOWAGAIN = 141,   // the current point moved or was recomputed
  BOX_NEWCURRENT = 148,  // a point became current
  BOX_NOCURRENT = 149,   // no current point, or not in edit mode
  BOX_RELABEL = 150,     // the data type changed
};

// A point size travels as its command number; the drawing keeps its place
// in the menu, 1 to 4.
constexpr int PointSizeIndex(unsigned command) { return static_cast<int>(command) - IDM_POINTSIZE1 + 1; }
// A line width travels as its command number; the pen is 1 to 4 pixels wide.
constexpr int LineWidthPixels(unsigned command) { return static_cast<int>(command) - IDM_LINEWIDTH1 + 1; }
