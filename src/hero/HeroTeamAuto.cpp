// The hero's automatic team steps: asking nearby team leaders to take the
// hero in, and inviting nearby players without a team. A player approached
// is not approached again for fifteen minutes.
#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kStepMs = 1000;
constexpr DWORD kRememberMs = 900000;
constexpr int kFullTeam = 5;

// A role counts as a player by its id range or by its flag; either is enough.
bool IsCandidate(CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetID()) || pRole->HasPlayerFlag()); }

// Compares ids only. The time stored with each record plays no part in this test.
bool IsRemembered(const std::deque<CInvitedRecord>& deq, OBJID id) {
    return std::any_of(deq.begin(), deq.end(), [id](const CInvitedRecord& r) { return r.idRole == id; });
}

// Maps whose regions or flags keep the automatic steps off.
bool IsTeamlessMap(CGameMap* pMap) { return !pMap || pMap->IsRegion128OrFlag() || pMap->IsRegion8192OrFlag(); }

void NamedLine(DWORD idText, const char* pszName) {
    g_objChatMsgManager.AddMsgFormat(2005, GameText(idText), {pszName ? pszName : ""});
}

}  // namespace

// Sends at most one request in a step, with a second between steps. The checks for the map and an
// existing team come before the next time is set, so a return there does not use up the second.
void CHero::ProcessAutoJoinTeam() {
    const DWORD dwNow = timeGetTime();
    if (!m_bAutoJoinTeam || dwNow < m_dwNextJoin) return;
    CGameMap* pMap = GetMap();
    if (IsTeamlessMap(pMap)) return;
    // Once the hero is in a team the goal is reached: the step tells so, switches itself off and
    // posts the change.
    if (GetTeamMember(GetID())) {
        g_objChatMsgManager.AddMsgFormat(2007, GameText(61173));
        m_bAutoJoinTeam = FALSE;
        PostCmd(1179, 20);
        return;
    }
    m_dwNextJoin = dwNow + kStepMs;
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!IsCandidate(pRole) || !pRole->TestStatusBit(64) || pRole->m_ucJoinMark) continue;
        if (IsRemembered(m_dequeInvited, pRole->GetID())) return;
        // The stored time counts from the next step, not from now: at tick 50000 the next step is
        // 51000 and the record holds 951000.
        m_dequeInvited.push_back({pRole->GetID(), m_dwNextJoin + kRememberMs});
        pRole->m_ucJoinMark = 1;
        NamedLine(61174, pRole->GetName());
        // ApplyJoinTeam may still refuse, for instance when the target's flags reject teams. The
        // mark and the record stay all the same, so that role is not tried again at every step.
        ApplyJoinTeam(pRole->GetID());
        return;
    }
}

// Unlike the joining step, this loop goes on after a message, so one step can invite several
// players. A hero who does not lead returns early with the switch left on, and inviting resumes
// once he leads.
void CHero::ProcessAutoInvite() {
    const DWORD dwNow = timeGetTime();
    if (!m_bAutoInvite || dwNow < m_dwNextInvite) return;
    if (!IsTeamLeader()) return;
    CGameMap* pMap = GetMap();
    if (IsTeamlessMap(pMap)) return;
    // At five members the step switches itself off and posts the change; a place that becomes free
    // later does not start it again.
    if (GetTeamMemberAmount() >= kFullTeam) {
        m_bAutoInvite = FALSE;
        g_objChatMsgManager.AddMsgFormat(2007, GameText(61175));
        PostCmd(1179, 10);
        return;
    }
    m_dwNextInvite = dwNow + kStepMs;
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        // Skips roles already marked by an earlier invitation and those with the bit of value 2 in
        // m_ucTeamFlags.
        if (!IsCandidate(pRole) || pRole->m_ucInviteMark || (pRole->m_ucTeamFlags & 2)) continue;
        if (IsRemembered(m_dequeInvited, pRole->GetID())) return;
        m_dequeInvited.push_back({pRole->GetID(), m_dwNextInvite + kRememberMs});
        pRole->m_ucInviteMark = 1;
        NamedLine(61176, pRole->GetName());
        InviteTeamMember(pRole->GetID());
    }
}
