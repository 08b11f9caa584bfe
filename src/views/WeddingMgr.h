// The wedding ceremony the server runs for two players on a ceremony map: it
// marks the couple, hides and restores parts of their views, runs the
// ceremony's script triggers for the leading player, lets spectators follow
// the leading player, starts the ceremony's paired actions and asks whether to
// leave the map when the server ends the ceremony.
#pragma once

#include "platform/gfx/MyPos.h"
#include "role/ReplyListener.h"
#include "role/RoleId.h"

class CPlayer;

class CWeddingMgr {
public:
    CWeddingMgr() : m_objOkEvent(this) {}
    CWeddingMgr(const CWeddingMgr&) = delete;
    CWeddingMgr& operator=(const CWeddingMgr&) = delete;

    BOOL IsHeroSender() const;
    BOOL IsHeroTarget() const;
    BOOL IsFirst(OBJID id) const { return id == m_idFirst; }
    BOOL IsSecond(OBJID id) const { return id == m_idSecond; }
    BOOL IsCeremonyMap(OBJID idMap) const { return idMap == m_idMap; }
    void SetMap(OBJID idMap) { m_idMap = idMap; }
    void SetCouple(OBJID idFirst, OBJID idSecond) {
        m_idFirst = idFirst;
        m_idSecond = idSecond;
    }
    OBJID GetFirstId() const { return m_idFirst; }
    OBJID GetSecondId() const { return m_idSecond; }
    OBJID GetMap() const { return m_idMap; }
    BOOL IsActive() const { return m_bActive; }
    void SetActive(BOOL bActive) { m_bActive = bActive ? TRUE : FALSE; }
    // The role of each id in the player set (the hero included), or null.
    CPlayer* GetFirstRole() const;
    CPlayer* GetSecondRole() const;

    // Action 1: the couple's views lose parts 6 and 5, the ceremony is active,
    // the leading hero runs 1007; 4036 with 0 for the couple.
    void Start();
    // Actions 2 (by the server: the second role's script ends) and 6 (then
    // the hero is asked to leave the map), or the hero leaving the game.
    void End(BOOL bByServer);

    // The leading hero's paired actions; 0 for anyone else.
    BOOL StartPairAction(int nType);
    BOOL AnswerPairAction();

    // The ceremony's triggers; only the leading hero runs them (1001 either
    // role). A step runs 1002 once per ceremony; the pair trigger runs 1005,
    // then 1006, and answers 1 for the leading hero.
    void RunStepTrigger();
    int RunPairTrigger();
    void RunTrigger1001();
    void RunTrigger1003() { RunLeaderTrigger(1003); }
    void RunTrigger1004() { RunLeaderTrigger(1004); }
    void RunTrigger1007() { RunLeaderTrigger(1007); }

    BOOL SendTree();
    BOOL SendEnd();
    // The player agreed to leave: 2235 action 5, then the hero stands.
    void OnLeaveConfirmed();
    // The leave-map confirm box (text 230239, kind 100001) whose OK fires the
    // ceremony's event.
    void AskLeaveMap();
    int GetOkEventId() const { return m_objOkEvent.GetEventId(); }

    // A spectator of an active ceremony follows the leading role: its
    // position and TRUE; FALSE otherwise.
    BOOL GetSpectatorView(CMyPos* pPos) const;

private:
    class COkEvent : public CConfirmListener {
    public:
        explicit COkEvent(CWeddingMgr* pMgr) : m_pMgr(pMgr) {}
        void OnConfirmOk(CMyData* /*pData*/) override { m_pMgr->OnLeaveConfirmed(); }

    private:
        CWeddingMgr* m_pMgr;
    };

    void RunLeaderTrigger(int nTrigger);

    COkEvent m_objOkEvent;
    OBJID m_idFirst = 0;
    OBJID m_idSecond = 0;
    OBJID m_idMap = 1008;
    BOOL m_bActive = FALSE;
    int m_nStepCount = 0;
    int m_nPairCount = 0;
};

// Made on the first call; null only when it cannot be made.
CWeddingMgr* GetWeddingMgr();
