// The current set-up record of the hero's settings. So far: the font the
// chat areas take at game start and the text values the framework edits
// draw with.
#pragma once

#include "platform/core/Types.h"

struct CSetupRecord {
    int nFontHeight = 24;
    char szFontName[32] = "";
    int nTextValue = 0;
    int nTextStyle = 0;
    DWORD dwTextEffectColor = 0xff000000;
};

CSetupRecord& GetCurrentSetupRecord();
