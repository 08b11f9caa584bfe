// The corps war as the role drawing asks about it: the war side's syndicate
// and whether the hero commands it.
#pragma once

#include <deque>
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

private:
    DWORD m_dwWarFlag = 0;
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
    int m_nWarState = -1;
    std::vector<CMarkRecord> m_vecMark;
};

CCorpsWarManager* GetCorpsWarManager();
