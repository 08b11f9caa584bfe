// A chat text drawn with face icons ("#" and two digits).
#pragma once

#include "platform/core/Types.h"

class IDataIcon;

void ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int nFaceWidth,
                  int nFaceHeight, int nA, int nFontSize, int nB, int nC);
