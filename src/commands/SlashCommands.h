// The game masters' chat commands (CMyShellDlg::ProcessSlashCmd): the display
// switches they set, and the bulk coordinate conversions: pairs of numbers
// read from a text file in the client folder, written converted to a file
// beside it whose name is then said on the public channel.
#pragma once

#include <string>

#include "platform/core/Types.h"

// The focus and title displays, and the texture mix of the drawing code.
extern BOOL g_bFocusDisplay;
extern BOOL g_bTitleDisplay;
extern int g_nTextureMix;

// "ini\CoordinateInput.txt" through the current map's coordinate file into
// "ini\CoordinateOutput.txt"; FALSE when a file could not be opened.
BOOL ConvertCoordinateFile();
// A given file: mode 1 converts server-grid positions to cells, other modes
// go through the coordinate file. The output name has every "." made
// "_output."; FALSE when nothing was converted.
BOOL ConvertCellFile(int nMode, const char* pszFile);
// The output name of an input file ("" when the name has no ".").
std::string CellOutputName(const char* pszFile);
