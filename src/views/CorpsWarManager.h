// The corps war as the client sees it: who holds the war map and the pillar,
// the war state and countdown, head counts and counters, the three towers,
// the entry tables, lists and rankings, the marked roles, the notices, the
// queued notices for the main window and the revive requests of the war map.
// The messages fill it; the dialogs, the panel, the radar, the role drawing
// and the hero read it; the main window draws its overlay every frame.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CGameEffectSet;

class CCorpsWarManager {
public:
    enum { TABLE_ENTRIES = 5, MAX_NOTICES = 15, NAME_SIZE = 16, MAX_MARKS = 5 };
    struct CEntry {
        int nValue = 0;
        std::string strName;
    };
    // "%d %s %s %d": head number, first word, second word, tail number.
    struct CRank {
        int nTail = 0;
        int nHead = 0;
        std::string strFirst;
        std::string strSecond;
    };
    struct CMarkRecord {
        DWORD idRole;
        DWORD dwValue;
        DWORD dwCellX;
        DWORD dwCellY;
    };
    // A line of the overlay.
    struct CLine {
        int nX;
        int nY;
        DWORD dwColour;
        std::string strText;
    };

    CCorpsWarManager();
    ~CCorpsWarManager();
    CCorpsWarManager(const CCorpsWarManager&) = delete;
    CCorpsWarManager& operator=(const CCorpsWarManager&) = delete;

    void SetHolderSynId(int nId) { m_nHolderSynId = nId; }
    int GetHolderSynId() const { return m_nHolderSynId; }
    BOOL IsReviveReady() const { return m_ucReviveReady; }
    void SetReviveReady(BOOL bReady) { m_ucReviveReady = bReady ? 1 : 0; }
    // Null or empty names change nothing; at most 15 bytes are kept.
    void SetHolderSynName(const char* pszName) { SetName(m_szHolderName, pszName); }
    const char* GetHolderSynName() const { return m_szHolderName; }
    void SetPillarSynName(const char* pszName) { SetName(m_szPillarName, pszName); }
    const char* GetPillarSynName() const { return m_szPillarName; }
    void SetPillarSynId(int nId) { m_nPillarSynId = nId; }
    int GetPillarSynId() const { return m_nPillarSynId; }
    // Asks to enter the war zone (not from a region of type 0x8000).
    void SendZoneRequest();
    void OnWarStart();
    // State 1; the result is 1 when the start holder still holds the map, else 2.
    void OnWarEnd();
    // The overlay on corps-war maps, once per frame.
    void Show();
    void SetTower1Entry(int nIndex, int nValue, const char* pszName) { SetEntry(m_entryTower1, nIndex, nValue, pszName); }
    void SendStatusQuery();
    // An id not yet queued queues notice {1844, id} and posts 1845.
    void QueuePendingId(int nId);
    void PostNextPending();
    void RemovePendingId(int nId);
    // Form 1 sends action 8 with the id, form 0 action 9; both end the queue.
    void SendRevive(int nForm, int nId);
    // Form 1 sends action 6 with the id, form 0 action 7; both end the queue.
    void SendReviveEx(int nForm, int nId);
    BOOL IsPendingEmpty() const { return m_deqPending.empty(); }
    // The join answer of the death choice: its three values, and the time of the first.
    void SetJoinFlag(int nValue, int nA, int nB);
    const int* GetJoinFlag() const { return m_aJoinFlag; }
    int m_aJoinFlag[3] = {};
    DWORD m_dwJoinFlagTime = 0;
    void Reset();
    // -1 not started, 0 running, 1 ended.
    int GetState() const { return m_nWarState; }
    // The war flag word the hero, the shell and the items read: 1 while a
    // war runs, 0 before the first and after the end of one.
    int GetWarFlag() const { return m_nWarState == 0 ? 1 : 0; }
    void ClearTower1Entries() { ClearTable(m_entryTower1); }
    // The revive the hero asks for: a creature's while alive, its own while dead.
    BOOL RequestRevive();
    void ProcessDelayedRevive();
    void StartDelayedRevive(int nId, bool bKind, bool bVariant);
    void SetMarkedSynId(int nId) { m_nMarkedSynId = nId; }
    int GetMarkedSynId() const { return m_nMarkedSynId; }
    void SetTotal1(UI64 u64Total) { m_u64Total1 = u64Total; }
    void SetTotal2(UI64 u64Total) { m_u64Total2 = u64Total; }
    UI64 GetTotal1() const { return m_u64Total1; }
    UI64 GetTotal2() const { return m_u64Total2; }
    const char* GetLeaderName() const { return m_strLeaderName.c_str(); }
    int GetLeaderPower() const { return m_nLeaderPower; }
    int GetPersonCount() const { return m_nPersonCount; }
    void SetPersonCount(int nCount) { m_nPersonCount = nCount; }
    void GetHeadCounts(int* pAttack, int* pDefend) const {
        if (pAttack) *pAttack = m_nAttackCount;
        if (pDefend) *pDefend = m_nDefendCount;
    }
    void SetHeadCounts(int nAttack, int nDefend) {
        m_nAttackCount = nAttack;
        m_nDefendCount = nDefend;
    }
    // The bonus time of the war, in the millisecond clock.
    DWORD GetBonus() const { return m_dwBonus; }
    void SetBonus(DWORD dwTime) { m_dwBonus = dwTime; }
    DWORD m_dwBonus = 0;
    int GetWarExp() const { return m_nWarExp; }
    void SetWarExp(int nExp) { m_nWarExp = nExp; }
    void SetTower1Funds(int nFunds) { m_nFunds[0] = nFunds; }
    void SetTower2Funds(int nFunds) { m_nFunds[1] = nFunds; }
    // Both written; the limit is also returned.
    int GetTower1Funds(int* pFunds, int* pLimit) const { return GetFunds(0, pFunds, pLimit); }
    int GetTower2Funds(int* pFunds, int* pLimit) const { return GetFunds(1, pFunds, pLimit); }
    void SetListATotal(int nTotal) { m_nListATotal = nTotal; }
    int GetListATotal() const { return m_nListATotal; }
    int GetListACount() const { return static_cast<int>(m_vecListA.size()); }
    void ClearListA() { m_vecListA.clear(); }
    void AddListA(const char* pszText) { AddText(m_vecListA, pszText); }
    const char* GetListA(int nIndex) const { return TextAt(m_vecListA, nIndex); }
    int GetListBCount() const { return static_cast<int>(m_vecListB.size()); }
    void ClearListB() { m_vecListB.clear(); }
    void AddListB(const char* pszText) { AddText(m_vecListB, pszText); }
    const char* GetListB(int nIndex) const { return TextAt(m_vecListB, nIndex); }
    // The first entry of the hero's corps, its index set (null and 0 when none).
    const CEntry* FindOwnTower1Entry(int* pIndex) const { return FindOwn(m_entryTower1, OwnSynName(), pIndex); }
    const CEntry* GetTower1Entry(int nIndex) const { return EntryAt(m_entryTower1, nIndex); }
    void SetTopEntry(int nIndex, int nValue, const char* pszName) { SetEntry(m_entryTop, nIndex, nValue, pszName); }
    void ClearTopEntries() { ClearTable(m_entryTop); }
    // The first entry of the hero's name.
    const CEntry* FindOwnTopEntry(int* pIndex) const;
    const CEntry* GetTopEntry(int nIndex) const { return EntryAt(m_entryTop, nIndex); }
    // A null or empty name keeps both the name and the power.
    void SetLeader(const char* pszName, int nPower);
    void SendLeaderQuery();
    void SetCountdown(int nSeconds);
    // Never negative.
    int GetRemainSeconds() const;
    // Page 0 starts list A again.
    void SendListAQuery(int nPage);
    void SendListBQuery();
    void SendRankingQuery();
    int GetWarResult() const { return m_nWarResult; }
    // -1 without a war state; otherwise asks for the head counts, the
    // counters and the leader.
    int SendFullQuery();
    void ClearNotices() { m_deqNotice.clear(); }
    // At most 15 lines: the oldest goes first.
    void AddNotice(const char* pszText);
    const std::deque<std::string>& GetNotices() const { return m_deqNotice; }
    void SetOwnRanking(int nValue) { m_nOwnRanking = nValue; }
    int GetOwnRanking() const { return m_nOwnRanking; }
    void SetStartHolderId(int nId) { m_nStartHolderId = nId; }
    int GetStartHolderId() const { return m_nStartHolderId; }
    void OnTablesChanged() {}
    int GetOverlayMode() const { return m_nOverlayMode; }
    void SetOverlayMode(int nMode) { m_nOverlayMode = nMode; }
    void SendTowerQuery();
    // Keeps the tower for a deposit and asks for its repair (string action 420).
    void SelectTower(int idRole);
    // The chosen tower alone, nothing sent (0 when leaving a war map).
    void SetSelection(int idRole) { m_idSelectedTower = idRole; }
    // TRUE while the war runs, the hero's corps holds the map and the hero
    // ranks 1000, 990 or 980 in it.
    BOOL CanDeposit() const;
    void SendDeposit(int nAmount, bool bFlag);
    double GetSelectedRepairCost() const;
    // The money the missing durability of the selected tower costs: its
    // missing share of life times its price, taken as its maximum life (no
    // message carries another price), truncated; 0 without the role or its
    // maximum life.
    int GetRepairCost() const;
    // Kind 141: the hero's corps holds the map; otherwise the hero's corps
    // name equals the name.
    BOOL IsOwnSide(int nKind, const char* pszName) const;
    int GetMarkCount() const { return static_cast<int>(m_vecMark.size()); }
    // The index is taken as an unsigned 16-bit number.
    const CMarkRecord* GetMark(int nIndex) const {
        const size_t i = static_cast<WORD>(nIndex);
        return i < m_vecMark.size() ? &m_vecMark[i] : nullptr;
    }
    void ClearMarks() { m_vecMark.clear(); }
    void AddMark(const CMarkRecord* pMark) {
        if (pMark) m_vecMark.push_back(*pMark);
    }
    void UpdateMarkPos(DWORD idRole, DWORD dwCellX, DWORD dwCellY);
    int CancelDelayedRevive();
    // Once per hero step.
    void Process();
    void ApplyMarkEffects();
    void SetNextExpTick(DWORD dwTick) { m_dwNextExpTick = dwTick; }
    DWORD GetNextExpTick() const { return m_dwNextExpTick; }
    void SetThirdValue(int nValue) { m_nThirdValue = nValue; }
    // The limit is text 220172, 200000000 when it reads 0.
    void GetThirdValue(int* pValue, int* pLimit) const;
    void StartCounterFlash() { m_ucFlash = 1; }
    // "%d %d %d": person count, counter 2, counter 1.
    void ParseCounters(const char* pszText);
    void SetTower2Entry(int nIndex, int nValue, const char* pszName) { SetEntry(m_entryTower2, nIndex, nValue, pszName); }
    void ClearTower2Entries() { ClearTable(m_entryTower2); }
    const CEntry* GetTower2Entry(int nIndex) const { return EntryAt(m_entryTower2, nIndex); }
    const CEntry* FindOwnTower2Entry(int* pIndex) const { return FindOwn(m_entryTower2, OwnSynName(), pIndex); }
    void SetTower3Entry(int nIndex, int nValue, const char* pszName) { SetEntry(m_entryTower3, nIndex, nValue, pszName); }
    void ClearTower3Entries() { ClearTable(m_entryTower3); }
    const CEntry* GetTower3Entry(int nIndex) const { return EntryAt(m_entryTower3, nIndex); }
    const CEntry* FindOwnTower3Entry(int* pIndex) const { return FindOwn(m_entryTower3, OwnSynName(), pIndex); }
    int GetCounter1() const { return m_nCounter1; }
    int GetCounter2() const { return m_nCounter2; }
    int GetRankCount() const { return static_cast<int>(m_vecRank1.size()); }
    // FALSE (nothing added) for an empty text or a word over 63 bytes.
    BOOL AddRank(const char* pszText) { return AddRankTo(m_vecRank1, pszText); }
    void ClearRanks() { m_vecRank1.clear(); }
    const CRank* GetRank(int nIndex) const { return RankAt(m_vecRank1, nIndex); }
    int GetRank2Count() const { return static_cast<int>(m_vecRank2.size()); }
    BOOL AddRank2(const char* pszText) { return AddRankTo(m_vecRank2, pszText); }
    void ClearRanks2() { m_vecRank2.clear(); }
    const CRank* GetRank2(int nIndex) const { return RankAt(m_vecRank2, nIndex); }
    void SetTower3Funds(int nFunds) { m_nFunds[2] = nFunds; }
    int GetTower3Funds(int* pFunds, int* pLimit) const { return GetFunds(2, pFunds, pLimit); }
    // A name other than the held one first empties the tower's entry table.
    void SetTower1Name(const char* pszName) { SetTowerName(0, pszName); }
    void SetTower2Name(const char* pszName) { SetTowerName(1, pszName); }
    void SetTower3Name(const char* pszName) { SetTowerName(2, pszName); }
    const char* GetTower1Name() const { return m_szTowerName[0]; }
    const char* GetTower2Name() const { return m_szTowerName[1]; }
    const char* GetTower3Name() const { return m_szTowerName[2]; }
    void SetTower1Hp(int nHp) { m_nTowerHp[0] = nHp; }
    void SetTower2Hp(int nHp) { m_nTowerHp[1] = nHp; }
    void SetTower3Hp(int nHp) { m_nTowerHp[2] = nHp; }
    int GetTower1Hp() const { return m_nTowerHp[0]; }
    int GetTower2Hp() const { return m_nTowerHp[1]; }
    int GetTower3Hp() const { return m_nTowerHp[2]; }
    void SetTower1RoleId(int idRole) { m_idTowerRole[0] = idRole; }
    void SetTower2RoleId(int idRole) { m_idTowerRole[1] = idRole; }
    void SetTower3RoleId(int idRole) { m_idTowerRole[2] = idRole; }
    int GetTower1RoleId() const { return m_idTowerRole[0]; }
    int GetTower2RoleId() const { return m_idTowerRole[1]; }
    int GetTower3RoleId() const { return m_idTowerRole[2]; }
    void SetTower1Rate(int nRate) { m_nTowerRate[0] = nRate; }
    void SetTower2Rate(int nRate) { m_nTowerRate[1] = nRate; }
    void SetTower3Rate(int nRate) { m_nTowerRate[2] = nRate; }
    int GetTower1Rate() const { return m_nTowerRate[0]; }
    int GetTower2Rate() const { return m_nTowerRate[1]; }
    int GetTower3Rate() const { return m_nTowerRate[2]; }
    void SendTowerValue(int nData, int nValue);
    // Empties the three tower tables (not the top table).
    void ClearTowerEntries() {
        ClearTower1Entries();
        ClearTower2Entries();
        ClearTower3Entries();
    }
    void SetGeneralValue(int nValue) { m_nGeneralValue = nValue; }
    int GetGeneralValue() const { return m_nGeneralValue; }
    // One panel background and every line so far.
    void DrawPanel(int nBottom, int nX0, int nTop, const std::vector<CLine>& vecLine, int nWidth);
    // The first called-out creature whose item may be revived; its item id.
    BOOL FindRevivableCreature(OBJID* pIdItem) const;

    // The lines the overlay drew in its last frame, for its tests.
    const std::vector<CLine>& GetShownLines() const { return m_vecShownLines; }
    BOOL IsRevivePending() const { return m_ucRevivePending; }
    DWORD GetFlashColour() const { return m_dwFlashColour; }
    int GetFlashPhase() const { return m_nFlashPhase; }

private:
    using CTable = CEntry[TABLE_ENTRIES];
    static void SetName(char (&szField)[NAME_SIZE], const char* pszName);
    static void SetEntry(CTable& table, int nIndex, int nValue, const char* pszName);
    static void ClearTable(CTable& table);
    static const CEntry* EntryAt(const CTable& table, int nIndex);
    static const CEntry* FindOwn(const CTable& table, const char* pszName, int* pIndex);
    static const char* OwnSynName();
    static void AddText(std::vector<std::string>& vec, const char* pszText);
    static const char* TextAt(const std::vector<std::string>& vec, int nIndex);
    static BOOL AddRankTo(std::vector<CRank>& vec, const char* pszText);
    static const CRank* RankAt(const std::vector<CRank>& vec, int nIndex);
    int GetFunds(int nTower, int* pFunds, int* pLimit) const;
    void SetTowerName(int nTower, const char* pszName);
    void SendActivity(WORD usAction, const DWORD* pValue = nullptr);
    void ShowCounterBlock(std::vector<CLine>& vecLine, int nX, int& nY, int nStep);
    void ShowBigCounters(int nX, int nY);
    void ShowReviveBox();

    int m_nGeneralValue = 0;
    BYTE m_ucReviveReady = 0;
    int m_nHolderSynId = 0;
    int m_nPillarSynId = 0;
    char m_szHolderName[NAME_SIZE] = {};
    char m_szPillarName[NAME_SIZE] = {};
    int m_nWarState = -1;
    std::vector<int> m_vecPendingId;
    std::deque<std::pair<int, int>> m_deqPending;
    CTable m_entryTower1;
    DWORD m_dwReviveStart = 0;
    BYTE m_ucRevivePending = 0;
    BYTE m_ucReviveVariant = 0;
    BYTE m_ucReviveKind = 0;
    int m_idRevive = 0;
    int m_nMarkedSynId = 0;
    UI64 m_u64Total1 = 0;
    UI64 m_u64Total2 = 0;
    std::vector<CMarkRecord> m_vecMark;
    int m_nFunds[3] = {};
    CTable m_entryTop;
    std::string m_strLeaderName;
    int m_nLeaderPower = 0;
    int m_nPersonCount = 0;
    int m_nWarExp = 0;
    int m_nAttackCount = 0;
    int m_nDefendCount = 0;
    std::vector<std::string> m_vecListA;
    std::vector<std::string> m_vecListB;
    int m_nListATotal = 0;
    int m_nCountdownSeconds = 0;
    DWORD m_dwCountdownStart = 0;
    int m_nWarResult = 0;
    std::deque<std::string> m_deqNotice;
    int m_nOwnRanking = 0;
    int m_nStartHolderId = -1;
    DWORD m_dwLastStatusQuery = 0;
    int m_nOverlayMode = 0;
    int m_idSelectedTower = 0;
    DWORD m_dwNextExpTick = 0;
    int m_nThirdValue = 0;
    std::unique_ptr<CGameEffectSet> m_pEffect;
    BYTE m_ucFlash = 0;
    DWORD m_dwFlashStart = 0;
    int m_nFlashPhase = -1;
    DWORD m_dwFlashColour = 0xffffff;
    int m_nCounter2 = 0;
    int m_nCounter1 = 0;
    CTable m_entryTower2;
    CTable m_entryTower3;
    std::vector<CRank> m_vecRank1;
    std::vector<CRank> m_vecRank2;
    char m_szTowerName[3][NAME_SIZE] = {};
    int m_nTowerHp[3] = {};
    DWORD m_dwLastTowerQuery = 0;
    int m_idTowerRole[3] = {};
    int m_nTowerRate[3] = {};
    std::vector<CLine> m_vecShownLines;
};

// Made on first call; freed at exit (or by a test for a fresh one).
CCorpsWarManager* GetCorpsWarManager();
void ReleaseCorpsWarManager();
