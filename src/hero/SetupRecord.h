// The current set-up record of the hero's settings: the font the chat areas
// take at game start and the text values the framework edits draw with, read
// from the client data's current set-up row.
#pragma once

#include "platform/core/Types.h"

struct CSetupRecord {
    int nFontHeight = 12;
    char szFontName[32] = "";
    int nTextValue = 0;
    int nTextStyle = 0;
    DWORD dwTextEffectColor = 0xff000000;
};

// The defaults above stand where the client data has no set-up row (or a
// row without a size).
CSetupRecord GetCurrentSetupRecord();
