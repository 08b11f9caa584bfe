// The current set-up record of the hero's settings. So far: the font the
// chat areas take at game start.
#pragma once

struct CSetupRecord {
    int nFontHeight = 24;
    char szFontName[32] = "";
};

CSetupRecord& GetCurrentSetupRecord();
