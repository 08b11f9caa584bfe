/*
 * Runs a wedding ceremony for a couple known by two role ids. Start hides view parts of both roles
 * and resets the counters, and End restores the roles and clears the couple. In between, the
 * triggers and pair actions act only when the hero belongs to the couple, most of them only when
 * it is the first role. Roles are looked up by id at each use, so one that is not found is
 * skipped.
 */
#include "views/WeddingMgr.h"

#include <new>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgConfirm2235.h"
#include "platform/data/ClientData.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr DWORD kCmdCeremonyState = 4036;
constexpr DWORD kTextLeaveMap = 230239;
constexpr DWORD kConfirmKindLeave = 100001;
// The role view parts the ceremony hides on the couple.
constexpr int kHiddenParts[] = {6, 5};
// The marks of the leading (2) and the second (4) role.
constexpr int kMarkFirst = 2;
constexpr int kMarkSecond = 4;
constexpr int kPairTextSize = 256;

void ShowParts(CPlayer* pRole, BOOL bShow) {
    if (!pRole || !pRole->m_pIRoleView) return;
    for (int nPart : kHiddenParts) pRole->m_pIRoleView->ShowPart(nPart, bShow);
}

// Clears just this role's bit and leaves the other marks: a mark word of 6 without mark 2 becomes
// 4.
void RestoreRole(CPlayer* pRole, int nMark) {
    if (!pRole) return;
    ShowParts(pRole, TRUE);
    pRole->m_Info.nMarkWord &= ~nMark;
}

BOOL SendAction(int nAction) {
    CMsgConfirm2235 msg;
    return msg.Create(nAction) && msg.Send();
}

}  // namespace

// No couple names nobody, not even a hero without an id yet.
BOOL CWeddingMgr::IsHeroSender() const { return m_idFirst != 0 && g_objHero.GetID() == m_idFirst; }

BOOL CWeddingMgr::IsHeroTarget() const { return m_idSecond != 0 && g_objHero.GetID() == m_idSecond; }

CPlayer* CWeddingMgr::GetFirstRole() const { return GetPlayerSet().GetPlayer(m_idFirst, TRUE); }

CPlayer* CWeddingMgr::GetSecondRole() const { return GetPlayerSet().GetPlayer(m_idSecond, TRUE); }

// The couple must be set beforehand, as both the role lookups and the hero checks read its ids.
// The zeroed counters let the step and pair triggers fire again for this ceremony.
void CWeddingMgr::Start() {
    ShowParts(GetSecondRole(), FALSE);
    ShowParts(GetFirstRole(), FALSE);
    m_bActive = TRUE;
    RunTrigger1007();
    m_nPairCount = 0;
    m_nStepCount = 0;
    if (IsHeroSender() || IsHeroTarget()) PostCmd(kCmdCeremonyState, 0);
}

// All that needs the couple comes before SetCouple(0, 0): afterwards the hero checks are FALSE and
// the roles can't be found by these ids. An end by the server also ends the second role's script;
// any other end asks the player about leaving the map.
void CWeddingMgr::End(BOOL bByServer) {
    if (IsHeroSender() || IsHeroTarget()) PostCmd(kCmdCeremonyState, 1);
    if (bByServer)
        if (CPlayer* pSecond = GetSecondRole()) pSecond->EndScript(1, 0);
    RestoreRole(GetSecondRole(), kMarkSecond);
    RestoreRole(GetFirstRole(), kMarkFirst);
    SetCouple(0, 0);
    m_bActive = FALSE;
    m_nStepCount = 0;
    m_nPairCount = 0;
    GetPairActionManager()->SetMode(0);
    if (!bByServer) AskLeaveMap();
}

// For the first role only. The hero's pair action becomes null when the data manager, the table or
// the entry is missing, and the invitation is still tried.
BOOL CWeddingMgr::StartPairAction(int nType) {
    if (!IsHeroSender()) return FALSE;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable58* pTable = pData ? pData->GetTable58() : nullptr;
    g_objHero.m_pPairAction = pTable ? pTable->Find(static_cast<DWORD>(nType)) : nullptr;
    CPairActionManager* pPairs = GetPairActionManager();
    pPairs->SetMode(1);
    char szText[kPairTextSize] = {};
    return pPairs->Invite(nType, GetSecondRole(), szText, kPairTextSize);
}

BOOL CWeddingMgr::AnswerPairAction() {
    if (!IsHeroSender()) return FALSE;
    CPairActionManager* pPairs = GetPairActionManager();
    pPairs->SetMode(1);
    const CPairActionManager::CPairBlock* pPending = pPairs->GetPairBlock();
    // State 0 means there is no pair to animate; the mode has been set to 1 by then all the same.
    if (pPending->nState == 0) return FALSE;
    pPairs->StartAnimation(pPending->idFirst, pPending->idSecond, pPending->nKind);
    return TRUE;
}

void CWeddingMgr::RunStepTrigger() {
    if (!IsHeroSender()) return;
    // The counter rises on each call, but only the first one after Start or End runs the trigger.
    if (m_nStepCount++ == 0) g_objHero.ExecTrigger(1002, 0, 0);
}

// The first call runs trigger 1005, the second 1006 and later ones none. The result is 1 for all
// of them and 0 only when the hero is not the first role.
int CWeddingMgr::RunPairTrigger() {
    if (!IsHeroSender()) return 0;
    const int nCall = m_nPairCount++;
    if (nCall == 0)
        g_objHero.ExecTrigger(1005, 0, 0);
    else if (nCall == 1)
        g_objHero.ExecTrigger(1006, 0, 0);
    return 1;
}

void CWeddingMgr::RunTrigger1001() {
    if (IsHeroSender() || IsHeroTarget()) g_objHero.ExecTrigger(1001, 0, 0);
}

void CWeddingMgr::RunLeaderTrigger(int nTrigger) {
    if (IsHeroSender()) g_objHero.ExecTrigger(nTrigger, 0, 0);
}

BOOL CWeddingMgr::SendTree() { return SendAction(3); }

BOOL CWeddingMgr::SendEnd() { return SendAction(6); }

// The hero is put to standing whether or not the message could be sent.
void CWeddingMgr::OnLeaveConfirmed() {
    SendAction(5);
    CommandInfo cmd{};
    cmd.iType = _COMMAND_STAND;
    g_objHero.SetCommand(&cmd, 0);
}

void CWeddingMgr::AskLeaveMap() {
    CMyData data;
    data["EventIdOkCFM"].SetInt(GetOkEventId());
    data["confirmTypeCFM"].SetInt(2);
    data["strTextCFM"].SetString(GameText(kTextLeaveMap));
    PostCmdData1128(data, kConfirmKindLeave);
}

// Gives onlookers the first role's position while a ceremony runs. The couple gets FALSE, as does
// a call when the first role is not found, and then the position is left untouched.
BOOL CWeddingMgr::GetSpectatorView(CMyPos* pPos) const {
    if (!pPos || !m_bActive || IsHeroSender() || IsHeroTarget()) return FALSE;
    CPlayer* pFirst = GetFirstRole();
    if (!pFirst) return FALSE;
    pFirst->GetCurPos(*pPos);
    return TRUE;
}

CWeddingMgr* GetWeddingMgr() {
    // Made once on the first call and never deleted. If that allocation fails, later calls return
    // null as well.
    static CWeddingMgr* s_pMgr = new (std::nothrow) CWeddingMgr;
    return s_pMgr;
}
