// The corps war as the role drawing asks about it: the war side's syndicate
// and whether the hero commands it.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CCorpsWarManager {
public:
    // Back to the state before login.
    void Reset() { *this = CCorpsWarManager{}; }
    // The per-frame step.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;
    // FALSE while busy; TRUE when the hero's syndicate is the war side and its
    // rank is 1000, 990 or 980.
    BOOL IsHeroCommander();
    // Role kind 141: the hero's syndicate is the war side; otherwise the
    // hero's syndicate name equals the name (FALSE when either is null).
    BOOL IsSideRole(int nRoleKind, const char* pszName);
    // Nonzero in the low byte for a target of the war.
    int TestTarget(int nRoleKind, const char* pszName) { return IsSideRole(nRoleKind, pszName) ? 1 : 0; }
    DWORD GetWarSynId() const { return m_idWarSyn; }
    void SetWarSynId(DWORD idSyn) { m_idWarSyn = idSyn; }
    void SetBusy(int nBusy) { m_nBusy = nBusy; }
    // The war flag word, 0 while no corps war runs.
    DWORD GetWarFlag() const { return m_dwWarFlag; }
    void SetWarFlag(DWORD dwFlag) { m_dwWarFlag = dwFlag; }
    // The item ids of the hero's dead creatures in a war map.
    void AddDeadCreature(OBJID idItem) {
        if (!IsDeadCreature(idItem)) m_vecDeadCreature.push_back(idItem);
    }
    void RemoveDeadCreature(OBJID idItem) {
        m_vecDeadCreature.erase(std::remove(m_vecDeadCreature.begin(), m_vecDeadCreature.end(), idItem),
                                m_vecDeadCreature.end());
    }
    BOOL IsDeadCreature(OBJID idItem) const {
        return std::find(m_vecDeadCreature.begin(), m_vecDeadCreature.end(), idItem) != m_vecDeadCreature.end();
    }
    // The revive state of the war map and the show flag of its panel.
    void ResetReviveState() { m_nReviveState = 0; ++m_nReviveResets; }
    int GetReviveResets() const { return m_nReviveResets; }
    void SetShowFlag(int nFlag) { m_nShowFlag = nFlag; }
    int GetShowFlag() const { return m_nShowFlag; }
    // The repair of a damaged role of the hero's syndicate: the role is kept
    // and string action 420 asks for it.
    void RequestRepair(OBJID idRole) {
        m_idRepairRole = idRole;
        m_vecStringAction.push_back(420);
    }
    OBJID GetRepairRole() const { return m_idRepairRole; }
    std::vector<int> m_vecStringAction;
    // Set once a counter has warned about the war's end (or its start).
    BOOL GetWarnedFlag() const { return m_bWarned; }
    void SetWarnedFlag(BOOL bWarned) { m_bWarned = bWarned; }
    // The two running prize totals.
    void SetTotal1(UI64 u64Total) { m_u64Total1 = u64Total; }
    void SetTotal2(UI64 u64Total) { m_u64Total2 = u64Total; }
    UI64 GetTotal1() const { return m_u64Total1; }
    UI64 GetTotal2() const { return m_u64Total2; }
    // The war notices composed from the server's show-effect lines, the
    // newest last (at most 32 kept).
    void AddWarNotice(const char* pszNotice);
    const std::deque<std::string>& GetWarNotices() const { return m_deqWarNotice; }
    // The war state: -1 not started, 0 running, 1 ended.
    int GetState() const { return m_nWarState; }
    void SetState(int nState) { m_nWarState = nState; }
    // The marked roles of the war and their cells.
    struct CMarkRecord {
        DWORD idRole;
        DWORD dwValue;
        DWORD dwCellX;
        DWORD dwCellY;
    };
    int GetMarkCount() const { return static_cast<int>(m_vecMark.size()); }
    // The index is taken as an unsigned 16-bit number; null outside.
    const CMarkRecord* GetMark(int nIndex) const {
        const size_t i = static_cast<WORD>(nIndex);
        return i < m_vecMark.size() ? &m_vecMark[i] : nullptr;
    }
    void ClearMarks() { m_vecMark.clear(); }
    void AddMark(const CMarkRecord* pMark) {
        if (pMark) m_vecMark.push_back(*pMark);
    }
    void UpdateMarkPos(DWORD idRole, DWORD dwCellX, DWORD dwCellY) {
        for (CMarkRecord& mark : m_vecMark)
            if (mark.idRole == idRole) {
                mark.dwCellX = dwCellX;
                mark.dwCellY = dwCellY;
            }
    }

    // The war the corps-war message tells: the corps holding the map and the
    // pillar (names kept to 15 characters; an empty name changes nothing),
    // the war state (-1 before a war, 0 running, 1 ended) and its countdown.
    void SetHolderSynId(int nId) { m_nHolderSynId = nId; }
    int GetHolderSynId() const { return m_nHolderSynId; }
    void SetPillarSynId(int nId) { m_nPillarSynId = nId; }
    int GetPillarSynId() const { return m_nPillarSynId; }
    void SetHolderSynName(const char* pszName) { SetWarName(m_szHolderName, pszName); }
    const char* GetHolderSynName() const { return m_szHolderName; }
    void SetPillarSynName(const char* pszName) { SetWarName(m_szPillarName, pszName); }
    const char* GetPillarSynName() const { return m_szPillarName; }
    void SetStartHolderId(int nId) { m_nStartHolderId = nId; }
    int GetStartHolderId() const { return m_nStartHolderId; }
    int GetWarResult() const { return m_nWarResult; }
    // Clears the war's tables and names and runs it (state 0).
    void OnWarStart();
    // State 1; the result is 1 when the holder at the start still holds the
    // map, else 2; posts 3713 with 0.
    void OnWarEnd();
    void SetCountdown(int nSeconds);
    int GetRemainSeconds() const;
    // The entry tables of five (value, name): tower 1 (0), the top table
    // (1), towers 2 and 3 (2, 3). Indexes outside 0..4 and empty names are
    // ignored.
    enum { WAR_TABLES = 4, WAR_ENTRIES = 5 };
    struct CWarEntry {
        int nValue = 0;
        char szName[16] = {};
    };
    void ClearWarTable(int nTable);
    void SetWarEntry(int nTable, int nIndex, int nValue, const char* pszName);
    const CWarEntry* GetWarEntry(int nTable, int nIndex) const;
    void ClearTower1Entries() { ClearWarTable(0); }
    void SetTower1Entry(int nIndex, int nValue, const char* pszName) { SetWarEntry(0, nIndex, nValue, pszName); }
    void ClearTopEntries() { ClearWarTable(1); }
    void SetTopEntry(int nIndex, int nValue, const char* pszName) { SetWarEntry(1, nIndex, nValue, pszName); }
    void ClearTower2Entries() { ClearWarTable(2); }
    void SetTower2Entry(int nIndex, int nValue, const char* pszName) { SetWarEntry(2, nIndex, nValue, pszName); }
    void ClearTower3Entries() { ClearWarTable(3); }
    void SetTower3Entry(int nIndex, int nValue, const char* pszName) { SetWarEntry(3, nIndex, nValue, pszName); }
    // Empties the tower 2 and 3 tables.
    void ClearTowerEntries() {
        ClearWarTable(2);
        ClearWarTable(3);
    }
    void OnTablesChanged() {}
    void SetHeadCounts(int nAttack, int nDefend) {
        m_nAttackCount = nAttack;
        m_nDefendCount = nDefend;
    }
    void GetHeadCounts(int* pAttack, int* pDefend) const {
        if (pAttack) *pAttack = m_nAttackCount;
        if (pDefend) *pDefend = m_nDefendCount;
    }
    void SetWarExp(int nExp) { m_nWarExp = nExp; }
    int GetWarExp() const { return m_nWarExp; }
    // "%d %d %d": person count, counter 2, counter 1.
    void ParseCounters(const char* pszText);
    int GetPersonCount() const { return m_nPersonCount; }
    int GetCounter1() const { return m_nCounter1; }
    int GetCounter2() const { return m_nCounter2; }
    void SetOwnRanking(int nValue) { m_nOwnRanking = nValue; }
    int GetOwnRanking() const { return m_nOwnRanking; }
    // The three towers' names (1..3).
    void SetTowerName(int nTower, const char* pszName) {
        if (nTower >= 1 && nTower <= 3) SetWarName(m_szTowerName[nTower - 1], pszName);
    }
    const char* GetTowerName(int nTower) const { return nTower >= 1 && nTower <= 3 ? m_szTowerName[nTower - 1] : ""; }
    // 1 while the hero's syndicate holds the map.
    int CanDeposit();
    // The progress counts of a corps by id (activity message kind 1).
    struct CProgress {
        DWORD dwCount1;
        DWORD dwCount2;
    };
    void SetProgress(DWORD id, DWORD dwCount1, DWORD dwCount2);
    const CProgress* GetProgress(DWORD id) const;
    // The side list of other players: role id and value, at most five.
    enum { MAX_SIDE_PLAYERS = 5 };
    struct CPlayerEntry {
        OBJID idRole;
        DWORD dwValue;
    };
    void ClearPlayerList() { m_vecPlayer.clear(); }
    // FALSE when the list is full.
    BOOL AddPlayerEntry(OBJID idRole, DWORD dwValue);
    const std::vector<CPlayerEntry>& GetPlayerList() const { return m_vecPlayer; }

    // The three towers of the war sides (string actions 172, 173, 200, 425):
    // key (its full life), value b, current life, name, value, and tower 3's
    // kind.
    struct CTower {
        int nMaxHp = 0;
        int nValueB = 0;
        int nHp = 0;
        int nValue = 0;
        int nKind = 0;
        std::string strName;
    };
    const CTower& GetTower(int nTower) const { return m_tower[nTower >= 1 && nTower <= 3 ? nTower - 1 : 0]; }
    void SetTower1MaxHp(int n) { m_tower[0].nMaxHp = n; }
    void SetTower1ValueB(int n) { m_tower[0].nValueB = n; }
    void SetTower1Hp(int n) { m_tower[0].nHp = n; }
    void SetTower1Name(const char* psz) { m_tower[0].strName = psz ? psz : ""; }
    void SetTower1Value(int n) { m_tower[0].nValue = n; }
    int GetTower1MaxHp() const { return m_tower[0].nMaxHp; }
    void SetTower2MaxHp(int n) { m_tower[1].nMaxHp = n; }
    void SetTower2ValueB(int n) { m_tower[1].nValueB = n; }
    void SetTower2Hp(int n) { m_tower[1].nHp = n; }
    void SetTower2Name(const char* psz) { m_tower[1].strName = psz ? psz : ""; }
    void SetTower2Value(int n) { m_tower[1].nValue = n; }
    int GetTower2MaxHp() const { return m_tower[1].nMaxHp; }
    void SetTower3MaxHp(int n) { m_tower[2].nMaxHp = n; }
    void SetTower3Kind(int n) { m_tower[2].nKind = n; }
    void SetTower3Hp(int n) { m_tower[2].nHp = n; }
    void SetTower3Name(const char* psz) { m_tower[2].strName = psz ? psz : ""; }
    void SetTower3Value(int n) { m_tower[2].nValue = n; }
    int GetTower3MaxHp() const { return m_tower[2].nMaxHp; }
    // The attacker and defender names (at most MAX_SIDE_NAMES each), the
    // defenders' key, value 176, the war text, lists 422 and 423 (at most
    // MAX_WAR_LIST each) and the end time.
    enum { MAX_SIDE_NAMES = 256, MAX_WAR_LIST = 256 };
    void ClearAttackerNames() { m_vecAttacker.clear(); }
    void AddAttackerName(const char* pszName) { AddBounded(m_vecAttacker, pszName, MAX_SIDE_NAMES); }
    void SetDefenderKey(DWORD dwKey) {
        m_dwDefenderKey = dwKey;
        m_vecDefender.clear();
    }
    void AddDefenderName(const char* pszName) { AddBounded(m_vecDefender, pszName, MAX_SIDE_NAMES); }
    const std::vector<std::string>& GetAttackerNames() const { return m_vecAttacker; }
    const std::vector<std::string>& GetDefenderNames() const { return m_vecDefender; }
    DWORD GetDefenderKey() const { return m_dwDefenderKey; }
    void SetValue176(DWORD dwValue) { m_dwValue176 = dwValue; }
    DWORD GetValue176() const { return m_dwValue176; }
    void SetWarText(const char* pszText, DWORD dwValue) {
        m_strWarText = pszText ? pszText : "";
        m_dwWarTextValue = dwValue;
    }
    const char* GetWarText() const { return m_strWarText.c_str(); }
    void ClearList422() { m_vecList422.clear(); }
    void SetList422Value(int nValue) { m_nList422Value = nValue; }
    void AddList422(const char* pszText) { AddBounded(m_vecList422, pszText, MAX_WAR_LIST); }
    void ClearList423() { m_vecList423.clear(); }
    void AddList423(const char* pszText) { AddBounded(m_vecList423, pszText, MAX_WAR_LIST); }
    const std::vector<std::string>& GetList422() const { return m_vecList422; }
    const std::vector<std::string>& GetList423() const { return m_vecList423; }
    int GetList422Value() const { return m_nList422Value; }
    void SetEndTime(DWORD dwTime) { m_dwEndTime = dwTime; }
    DWORD GetEndTime() const { return m_dwEndTime; }
    // The panels read the war again.
    void SetRefresh() { ++m_nRefreshes; }
    int GetRefreshes() const { return m_nRefreshes; }
    // Asks for the attackers (170), the defenders (171) and the sides (200);
    // sends a deposit (421).
    void SendWarQuery170();
    void SendWarQuery171(DWORD dwValue);
    void SendWarQuery200();
    void SendDeposit(int nValue1, int nValue2, int nValue3);

private:
    std::map<DWORD, CProgress> m_mapProgress;
    std::vector<CPlayerEntry> m_vecPlayer;
    static void SetWarName(char* pszField, const char* pszName);
    static void AddBounded(std::vector<std::string>& list, const char* pszText, size_t nMax) {
        if (pszText && list.size() < nMax) list.emplace_back(pszText);
    }
    CTower m_tower[3];
    std::vector<std::string> m_vecAttacker;
    std::vector<std::string> m_vecDefender;
    DWORD m_dwDefenderKey = 0;
    DWORD m_dwValue176 = 0;
    std::string m_strWarText;
    DWORD m_dwWarTextValue = 0;
    std::vector<std::string> m_vecList422;
    std::vector<std::string> m_vecList423;
    int m_nList422Value = 0;
    DWORD m_dwEndTime = 0;
    int m_nRefreshes = 0;
    int m_nHolderSynId = 0;
    int m_nPillarSynId = 0;
    char m_szHolderName[16] = {};
    char m_szPillarName[16] = {};
    int m_nStartHolderId = -1;
    int m_nWarState = -1;
    int m_nWarResult = 0;
    int m_nCountdownSeconds = 0;
    DWORD m_dwCountdownStart = 0;
    CWarEntry m_entry[WAR_TABLES][WAR_ENTRIES];
    int m_nAttackCount = 0;
    int m_nDefendCount = 0;
    int m_nWarExp = 0;
    int m_nPersonCount = 0;
    int m_nCounter1 = 0;
    int m_nCounter2 = 0;
    int m_nOwnRanking = 0;
    char m_szTowerName[3][16] = {};
    DWORD m_dwWarFlag = 0;
    std::vector<OBJID> m_vecDeadCreature;
    int m_nReviveState = 0;
    int m_nReviveResets = 0;
    int m_nShowFlag = 1;
    OBJID m_idRepairRole = 0;
    BOOL m_bWarned = FALSE;
    DWORD m_idWarSyn = 0;
    int m_nBusy = 0;
    UI64 m_u64Total1 = 0;
    UI64 m_u64Total2 = 0;
    std::deque<std::string> m_deqWarNotice;
    std::vector<CMarkRecord> m_vecMark;
};

CCorpsWarManager* GetCorpsWarManager();
