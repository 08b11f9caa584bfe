// The organisation managers the bridge object reaches.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/MsTimer.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "social/CastleManager.h"
#include "social/FamilyTerritoryManager.h"

// A family notice the rank manager keeps until the main window handles it.
class CFamilyNotice {
public:
    BOOL IsPending() const { return m_bPending; }
    void SetPending(BOOL bPending) { m_bPending = bPending; }
    void MarkHandled() { m_bPending = FALSE; }

private:
    BOOL m_bPending = FALSE;
};

class CDummy;
class CPlayer;

class CFamilyRankManager {
public:
    // The record of the celebrity being viewed, its words in the order the
    // challenge window reads them.
    struct CShownRecord {
        DWORD dwFirst = 0;  // the celebrity id the challenge names
        OBJID idRole = 0;
        char szName[16] = {};
        int nLevel = 0;
        int nRank = -1;  // 0-based; -1 none
        int nBattlePower = 0;
        int nProfession = 0;
        int nLife = 0, nMaxLife = 0, nMana = 0, nMaxMana = 0;
        int nPhysicalAttack = 0, nPhysicalDefence = 0, nMagicAttack = 0, nMagicDefence = 0, nDodge = 0;
        // A creature of the celebrity, from a 64-byte record: the type at 0,
        // the name at 8 (16 bytes), then from 24 the value the tooltip shows
        // in hundredths and eight numbers in the tooltip's order.
        struct CCreature {
            DWORD idType = 0;  // 0: none
            char szName[17] = {};
            int nValue = 0;
            int anValue[8] = {};
        };
        enum { CREATURES = 3 };
        CCreature aCreature[CREATURES] = {};
    };
    const CShownRecord* GetShownRecord() const { return m_shown.idRole ? &m_shown : nullptr; }
    void SetShownRecord(const CShownRecord& record) { m_shown = record; }
    // The preview figure the shown player's equipment goes on.
    static CDummy* GetPreview();
    // Back to the state before login.
    void Reset() { *this = CFamilyRankManager{}; }
    // The notice, or null; its test tells whether it waits.
    CFamilyNotice* GetPendingNotice() { return &m_objNotice; }
    // The word sent with string action 287.
    DWORD* GetRankWord() { return &m_dwRankWord; }
    void SetRankWord(DWORD dwValue) { m_dwRankWord = dwValue; }
    // The fame ranking of message 1143, ranks 0 to MAX_RANKS - 1.
    enum { MAX_RANKS = 1000 };
    struct CFameRecord {
        DWORD idPlayer;
        char szName[16];
        int nRankIndex;
        int nBattlePower;
    };
    void Init() { Clear(); }
    void Release() { Clear(); }
    // Drops the ranking and the timer; no search position.
    void Clear();
    // Replaces the record of the index; other indexes are ignored.
    void AddRankRecord(int nIndex, const CFameRecord* pRecord);
    // The first rank of the player: its index and name.
    bool FindById(char* pszName, int* pIndex, DWORD idPlayer) const;
    const char* GetRankName(int nIndex) const;
    CFameRecord* GetFameRecord(int nIndex);
    // The first rank whose name is the text; -1 for none or an empty text.
    int FindByName(const char* pszName) const;
    // The hall button chosen, 0 to 4; -1 none.
    void SetChosenHall(int nHall) { m_nChosenHall = nHall; }
    int GetChosenHall() const { return m_nChosenHall; }
    // Made on the first request.
    CMsTimer* GetTimer();
    // The cell of a chosen rank's statue; (-1, -1) when none.
    void SetSearchPos(int nPosX, int nPosY) {
        m_nSearchX = nPosX;
        m_nSearchY = nPosY;
    }
    void GetSearchPos(int* pPosX, int* pPosY) const {
        if (pPosX) *pPosX = m_nSearchX;
        if (pPosY) *pPosY = m_nSearchY;
    }
    // Sets the search position from the rank's section of
    // "ini/FameHallSearchPath.ini" when it has both "PosX" and "PosY".
    bool LoadSearchPos(int nRankIndex);
    // The challenger the server shows: its record and its preview role.
    enum { MAX_CHALLENGE_EXTRA = 3, CHALLENGE_EXTRA_SIZE = 64 };
    struct CChallengeRecord {
        DWORD dwFirst;
        OBJID idRole;
        char szName[17];
        WORD usLevel;
        short sValue86;
        DWORD dwValue82;
        WORD usValue34;
        DWORD dwValue[9];
        int nExtra;
        BYTE ucExtra[MAX_CHALLENGE_EXTRA][CHALLENGE_EXTRA_SIZE];
    };
    // The challenge information of message 1144; its first word is the hall
    // statue's role id.
    void SetChallengeInfo(const CChallengeRecord& record) { m_challenge = record; }
    const CChallengeRecord& GetChallengeInfo() const { return m_challenge; }
    // The previous challenger role is released.
    void SetChallengerRole(std::shared_ptr<CPlayer> pRole) { m_pChallenger = std::move(pRole); }
    CPlayer* GetChallengerRole() const { return m_pChallenger.get(); }

private:
    CChallengeRecord m_challenge{};
    std::shared_ptr<CPlayer> m_pChallenger;
    std::map<int, CFameRecord> m_mapRank;
    int m_nChosenHall = -1;
    std::shared_ptr<CMsTimer> m_pTimer;
    int m_nSearchX = -1;
    int m_nSearchY = -1;
    CShownRecord m_shown{};
    DWORD m_dwRankWord = 0;
    CFamilyNotice m_objNotice;
};

CFamilyRankManager* GetFamilyRankManager();
