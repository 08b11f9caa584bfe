// A contact of the hero: a player kept beside the friends, with the details
// its query answers.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CRoleListInfo {
    OBJID idRole = 0;
    char szName[16] = {};
    BYTE ucOnline = 0;
    DWORD dwValue = 0;
    int nState = 0;
    // The details (message 1037).
    DWORD dwPortrait = 0;
    DWORD dwFace = 0;
    BYTE ucLevel = 0;
    BYTE ucProfession = 0;
    short sValue = 0;
    DWORD dwSynWord = 0;
    BYTE ucValue[2] = {};
    WORD usRank = 0;
    char szSecondName[16] = {};

    // FALSE for a missing or empty name.
    static BOOL Create(CRoleListInfo& info, OBJID idRole, const char* pszName, BYTE ucOnline, DWORD dwValue);
    void SetState(int nNewState) { nState = nNewState; }
};

