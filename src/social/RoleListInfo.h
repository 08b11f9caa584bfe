// A player of the tutor lists (message 2038): the hero's tutor, apprentices,
// the school and the invitations, with the details the list carries.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct ProfessionInfo;

struct CRoleListInfo {
    virtual ~CRoleListInfo() = default;

    enum { KIND_TUTOR = 4, KIND_APPRENTICE = 8, KIND_INVITE = 16, KIND_SECT = 64, KIND_256 = 256 };
    // The kind of a relation index 0..5 sent by the server (0 for any other).
    static DWORD KindOfIndex(unsigned nIndex);

    OBJID idRole = 0;
    BYTE ucOnline = 0;
    DWORD dwKind = 0;
    char szName[16] = {};
    char szSecondName[16] = {};
    BYTE ucLevel = 0;
    BYTE ucProfession = 0;
    WORD usValue = 0;
    BYTE ucValue8 = 0;
    DWORD idSyn = 0;
    WORD usSynRank = 0;
    DWORD dwLook = 0;
    DWORD dwFace = 0;
    BYTE ucValueA = 0;
    BYTE ucSynType = 0;  // the 8-bit value after it tells a joined relation
    BYTE ucValueB = 0;
    DWORD dwPair[2] = {};
    DWORD dwDate = 0;  // year * 10000 + month * 100 + day
    WORD usDateValue = 0;
    DWORD dwTriple[3] = {};
    DWORD dwPairThird = 0;
    int nRelationLevel = 0;
    DWORD dwValue = 0;
    DWORD dwValueNext = 0;
    BYTE ucLast = 0;
    // What the radar keeps for a role in view: a flag, a status word and
    // the role's cell.
    BYTE ucViewFlag = 0;
    WORD usViewStatus = 0;
    int nCellX = 0;
    int nCellY = 0;

    BOOL IsOnline() const { return ucOnline != 0; }
    BYTE GetValue8() const { return ucValue8; }
    BOOL IsRelation(DWORD dwRelation) const { return dwKind == dwRelation; }
    DWORD GetLookFace() const { return dwLook + 10000 * dwFace; }
    // The look and face of a look-face code.
    void SetLookFace(DWORD dwCode) {
        dwLook = dwCode % 10000;
        dwFace = dwCode / 10000 % 1000;
    }
    // The relation's title: 230059 + level (tutor), 230079 + level
    // (apprentice), 230099 + level (invitation), else 230123.
    const char* GetRelationTitle() const;
    // Text 161211 with the year, month and day of the date.
    std::string FormatDate() const;
    void GetPair(DWORD& a, DWORD& b) const {
        a = dwPair[0];
        b = dwPair[1];
    }
    void SetPair(DWORD a, DWORD b, DWORD c) {
        dwPair[0] = a;
        dwPair[1] = b;
        dwPairThird = c;
    }
    void SetTriple(DWORD a, DWORD b, DWORD c) {
        dwTriple[0] = a;
        dwTriple[1] = b;
        dwTriple[2] = c;
    }
    DWORD GetValue() const { return dwValue; }
    void SetValue(DWORD dw) { dwValue = dw; }
    const ProfessionInfo* GetProfessionInfo() const;
    const char* GetSynName() const;
    const char* GetRankName() const;
    // The values of the record that the tutor windows show: the 16-bit value
    // is the battle power, the fifth byte the nobility rank, the seventh the
    // PK value and the fourth the flag byte (bit 0: the god's blessing).
    int GetBattlePower() const { return usValue; }
    int GetNobilityRank() const { return ucValueA; }
    int GetPkValue() const { return ucValueB; }
    BOOL HasGodBlessing() const { return (ucValue8 & 1) != 0; }
    DWORD GetFaceCode() const { return GetLookFace(); }
    // The relation level as text: 230059 + level for class 1, 230079 + level
    // for class 2, 230099 + level for class 3; 230123 otherwise.
    static const char* GetTutorLevelText(int nClass, int nLevel);
    void GetPos(int& nX, int& nY) const {
        nX = nCellX;
        nY = nCellY;
    }
};

// The values of one relation record as the tutor list carries them.
struct CRoleListValues {
    OBJID idRole = 0;
    BYTE ucOnline = 0;
    const char* pszName = nullptr;
    unsigned nRelationIndex = 0;
    const char* pszSecondName = nullptr;
    BYTE ucLevel = 0;
    BYTE ucProfession = 0;
    WORD usValue = 0;
    BYTE ucValue8 = 0;
    DWORD idSyn = 0;
    DWORD dwLookFace = 0;
    BYTE ucValueA = 0;
    WORD usSynRank = 0;
    BYTE ucSynType = 0;
    BYTE ucValueB = 0;
    DWORD dwDate = 0;
    WORD usDateValue = 0;
    BYTE ucLast = 0;
};

// A new record of the values (the caller owns it); the role in view of
// that id takes the kind as its relation mark.
CRoleListInfo* CreateRoleListInfo(const CRoleListValues& values);
// The record takes the values (its name and second name cut to 15 bytes).
void FillRoleListInfo(CRoleListInfo& info, const CRoleListValues& values);
