// The records the data-array message keeps on a player: the flower rank and
// its title, the XP-soul amount and the combined members.
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// Keeps a player's lesser records in step with what shows or depends on them. The two linked-rank
// setters change the rank object of each attached player they can find, then have that player
// rebuild its cached title text, so the text follows the rank. The other methods undo combine
// links, issue pending commands again and store a timed link between two roles.
constexpr DWORD kFlowerTitleChannel = 2005;
constexpr DWORD kFlowerTitleColour = 0xff0000;

}  // namespace

// With no rank object, title id 0 or no record, the old title stays; a record without texts clears
// it.
void CPlayer::UpdateFlowerTitle() {
    if (!m_pFlowerRank) return;
    const DWORD dwTitle = m_pFlowerRank->GetTitle();
    if (dwTitle == 0) return;
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CTextListInfo* pRecord = pRoleData ? pRoleData->QueryInfo57(dwTitle, 0) : nullptr;
    if (!pRecord) return;
    const char* pszTitle = pRecord->vecText.empty() ? "" : pRecord->vecText.front().c_str();
    if (this == &g_objHero)
        g_objChatMsgManager.AddMsg(pszTitle, kFlowerTitleChannel, kFlowerTitleColour, 0, 0, 0);
    m_strFlowerTitle = pszTitle;
}

void CPlayer::SetLinkedFlowerRankA(BYTE ucRank, BYTE ucKind) {
    for (int i = 0; i < GetAttachedCount(); ++i) {
        CPlayer* pLinked = ::GetPlayerSet().GetPlayer(GetAttachedId(i), TRUE);
        if (!pLinked || !pLinked->GetFlowerRank()) continue;
        pLinked->GetFlowerRank()->SetRankA(ucRank, ucKind);
        pLinked->UpdateFlowerTitle();
    }
}

void CPlayer::SetLinkedFlowerRankB(BYTE ucRank, BYTE ucKind) {
    for (int i = 0; i < GetAttachedCount(); ++i) {
        CPlayer* pLinked = ::GetPlayerSet().GetPlayer(GetAttachedId(i), TRUE);
        if (!pLinked || !pLinked->GetFlowerRank()) continue;
        pLinked->GetFlowerRank()->SetRankB(ucRank, ucKind);
        pLinked->UpdateFlowerTitle();
    }
}

void CPlayer::ClearCombineMembers() {
    // The hero is told while the ids are still at hand; the clear below loses them.
    for (OBJID idMember : m_vecCombineMember) g_objHero.RemoveCombineLeader(idMember);
    m_vecCombineMember.clear();
}

void CPlayer::ResetCommands() {
    SyncPos(TRUE);
    // The queue is emptied before the commands are issued again, so the loop needs its own copy.
    const CCommandQueue deqCmd = m_deqCmd;
    m_deqCmd.clear();
    for (const CommandInfo& cmd : deqCmd) SetCommand(&cmd, 0);
}

void CPlayer::SetLink(OBJID idSource, OBJID idTarget, int nCount, DWORD dwDuration) {
    m_link.idSource = idSource;
    m_link.idTarget = idTarget;
    // The count is capped: 7 is stored as 5, while 3 stays 3.
    m_link.nCount = nCount > 5 ? 5 : nCount;
    m_link.dwDuration = dwDuration;
    m_link.dwStart = timeGetTime();
    if (GetID() == idTarget) ShowRoleEffect("skill_progress_bar");
    // The target shows both effects, the source only this one.
    if (GetID() == idSource || GetID() == idTarget) ShowRoleEffect("LineEffect");
}
