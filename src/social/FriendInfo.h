// A friend of the hero as the friend messages give it, and the relation
// records of the mentor and partner lists.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CFriendInfo {
    OBJID idRole;
    char szName[16];
    int nScore;
    DWORD dwThird;
    DWORD dwLocation;      // the value the location code starts from
    DWORD dwLocationHigh;  // counted in tens of thousands
    int nState = 0;        // 0 a settled friendship; the trade checks read it
    // A value plus 10,000 times a second value.
    DWORD GetLocationCode() const { return dwLocation + 10000 * dwLocationHigh; }
    // The experience shared with the hero.
    I64 i64ShareExp = 0;
    void SetShareExp(I64 i64Exp) { i64ShareExp = i64Exp; }

    // What the friend messages keep: the look's portrait kind, face and half
    // face, level, online flag and time, the key of the second name's table.
    DWORD dwPortrait = 0;
    DWORD dwFace = 0;
    DWORD dwHalfFace = 0;
    BYTE ucLevel = 0;
    BYTE ucOnline = 0;
    DWORD dwOnlineTime = 0;
    DWORD dwKey = 0;
    char szSecondName[16] = {};
    DWORD dwValue = 0;  // the second list's friendship value
    BOOL bTeamMate = FALSE;
    // The details of one friend (message 2033).
    BYTE ucProfession = 0;
    short sValue = 0;
    DWORD idSyn = 0;
    BYTE ucValue = 0;
    DWORD dwFlags = 0;
    WORD usSynRank = 0;
    BYTE ucSynKind = 0;
    DWORD dwValue2 = 0;
    char szThirdName[16] = {};
    BYTE ucMark = 0;
    // The 52-byte detail record of the relation record list.
    BYTE ucDetail[52] = {};

    // A record of id, name (at most 15 bytes), look and online flag.
    static CFriendInfo Create(OBJID idRole, const char* pszName, DWORD dwLook, BYTE ucOnline, DWORD dwValue = 0);
    // Portrait kind (look / 10000) mod 1000, face look mod nFaceMod and half
    // face (look mod 10000 + 1) / 2.
    void SetLook(DWORD dwLook, DWORD dwFaceMod = 10000);
    // The key and the second name it gives (client data table 32; empty
    // without a record).
    void SetKey(DWORD dwNewKey);
};

// A record of the mentor and partner relations.
struct CMentorInfo : CFriendInfo {
    static CMentorInfo Create(OBJID idRole, const char* pszName, DWORD dwLook, BYTE ucOnline, DWORD dwValue = 0) {
        CMentorInfo info;
        static_cast<CFriendInfo&>(info) = CFriendInfo::Create(idRole, pszName, dwLook, ucOnline, dwValue);
        return info;
    }
};
