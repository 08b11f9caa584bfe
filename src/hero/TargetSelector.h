// The hero's selected target: a click selects a role, the tab key steps to
// the next suitable role nearby (nearest first), the target portrait picks
// the nearest monster. Players, player-like roles and creatures are
// confirmed by the server before the selection effect shows.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CPlayer;
class CRole;

class CTargetSelector {
public:
    CTargetSelector() = default;
    virtual ~CTargetSelector() = default;

    // Kind bits of the tab step.
    enum {
        KIND_PLAYER = 0x1,
        KIND_CREATURE = 0x2,
        KIND_MONSTER = 0x4,
        KIND_OTHER141 = 0x8,
        KIND_MARKED = 0x40,     // only roles under status bit 68 or 70
        KIND_NOT_TEAM = 0x80,   // not the hero's team members (nor their creatures)
        KIND_NOT_SYN = 0x100,   // not the hero's syndicate (nor their creatures)
    };
    // The kind mask of a PK mode.
    static DWORD MaskOfPkMode(int nPkMode);
    // The range past which the tab step never chooses a role.
    static constexpr int kMaxDistance = 100;

    // By id (bById) or the tab step. Non-zero when a role was selected.
    BOOL Select(OBJID id, BOOL bById);
    BOOL CanSelect(OBJID id);
    void SetTarget(OBJID id);
    // Drops the selection of that role (its mark goes; a player target is told).
    void Deselect(OBJID id) {
        if (id != 0 && id == m_idTarget) SetTarget(0);
    }
    BOOL SelectNext();
    CPlayer* FindNearest(DWORD dwMask, BOOL bRestart);
    void Reset();
    BOOL IsRecent(OBJID id) const;
    // The string-action message with the action and data and no strings.
    BOOL Notify(WORD usAction, DWORD dwData);
    void OnSelectAnswer(CRole* pRole, BOOL bOk);
    void OnRoleLost(CRole* pRole);
    void SetSelectRect(int x1, int y1, int x2, int y2);
    // The main window's size.
    void SetScreenSize(int nWidth, int nHeight) {
        m_nScreenW = nWidth;
        m_nScreenH = nHeight;
    }
    BOOL SelectNearestMonster();
    void ShowGuide(OBJID id);
    BOOL CanTarget(CRole* pRole);

    OBJID GetTargetId() const { return m_idTarget; }
    // Sets the id alone, without effects or messages (tests and the shell's
    // restore of a saved focus).
    void SetTargetIdRaw(OBJID id) { m_idTarget = id; }
    BOOL IsWaitingAnswer() const { return m_bWaitAnswer; }
    BOOL IsRestarting() const { return m_bRestart; }
    DWORD GetLastDistance() const { return m_nLastDist; }
    int GetRectWidth() const { return m_nRectW; }
    int GetRectHeight() const { return m_nRectH; }
    OBJID GetGuideRoleId() const { return m_idGuideRole; }
    // The calls the keyboard and the windows made: the last Select's id and
    // flag, and the counts of Select and Reset.
    OBJID m_idLastSelect = 0;
    int m_nLastFlag = 0;
    int m_nSelects = 0;
    int m_nResets = 0;

private:
    // The role of the current player set, or null.
    static CPlayer* RoleInSet(OBJID id);
    // The kind mask test of FindNearest.
    static BOOL PassesKindMask(CPlayer* pRole, DWORD dwMask);

    OBJID m_idTarget = 0;
    BOOL m_bWaitAnswer = FALSE;
    BOOL m_bRestart = TRUE;
    int m_nHeroX = 0;
    int m_nHeroY = 0;
    DWORD m_nLastDist = 0;
    int m_nRectW = 10240;
    int m_nRectH = 7680;
    int m_nScreenW = 0;
    int m_nScreenH = 0;
    std::vector<OBJID> m_vecRecent;
    OBJID m_idGuideRole = 0;
};

// The hero's selector.
CTargetSelector& GetTargetSelector();
