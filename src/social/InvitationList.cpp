#include "social/InvitationList.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgInvite.h"

BOOL CInvitationList::s_bEventFlag = FALSE;

namespace {

void InviteLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0);
}

}  // namespace

void CInvitationList::Reset() {
    m_setGuest.clear();
    m_idSender = 0;
    m_nEventParam = 0;
    m_idEventMap = 0;
    m_nJoinMode = m_nJoinModeCopy = 0;
}

void CInvitationList::SendInvite(int nAction, OBJID idRole) {
    m_vecSent.emplace_back(nAction, idRole);
    // 112 and 113 carry the hero's id as their second value.
    const bool bSecond = nAction == 112 || nAction == 113;
    CMsgInvite msg;
    if (msg.Create(nAction, bSecond ? idRole : 0, 0, 0, bSecond ? 0 : idRole, nullptr)) msg.Send();
}

void CInvitationList::SetEventPlace(const char* pszName, int nX, int nY) {
    m_strPlaceName = pszName ? pszName : "";
    m_nPlaceX = nX;
    m_nPlaceY = nY;
}

BOOL CInvitationList::GetEventPlace(int& nX, int& nY) const {
    if (!m_bPlaceValid) return FALSE;
    nX = m_nPlaceX;
    nY = m_nPlaceY;
    return TRUE;
}

void CInvitationList::AddGuest(const Guest& guest) {
    m_setGuest.erase(std::remove_if(m_setGuest.begin(), m_setGuest.end(),
                                    [&guest](const Guest& g) { return g.id == guest.id; }),
                     m_setGuest.end());
    if (m_setGuest.size() < MAX_GUEST) m_setGuest.push_back(guest);
    PostCmd(4016, 0);
}

BOOL CInvitationList::RemoveGuest(OBJID id) {
    const auto it = std::find_if(m_setGuest.begin(), m_setGuest.end(), [id](const Guest& g) { return g.id == id; });
    if (it == m_setGuest.end()) return FALSE;
    m_setGuest.erase(it);
    PostCmd(4016, 0);
    return TRUE;
}

void CInvitationList::ArrangeGuests(OBJID idHero) {
    if (IsSender(idHero)) {
        std::sort(m_setGuest.begin(), m_setGuest.end(),
                  [](const Guest& a, const Guest& b) { return a.nCategory < b.nCategory; });
        return;
    }
    std::stable_partition(m_setGuest.begin(), m_setGuest.end(), [idHero](const Guest& g) { return g.id == idHero; });
}

const CInvitationList::Guest* CInvitationList::GetInvitation(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetGuestAmount()) return nullptr;
    return &m_setGuest[static_cast<size_t>(nIndex)];
}

void CInvitationList::PostInviteReceived(const char* pszName, OBJID idInviter, int nFlag) {
    CMyData data;
    data["5_MY_DATA_INT_INDEX"].SetInt(nFlag);
    data["0_MY_DATA_INT_INDEX"].SetString(pszName ? pszName : "");
    data["1_MY_DATA_INT_INDEX"].SetInt(static_cast<int>(idInviter));
    PostCmdData(4017, data);
}

void CInvitationList::ShowInviteAnswer(OBJID idHero, OBJID idOther, const char* pszName) {
    char szText[256];
    if (IsSender(idHero))
        FormatGameText(szText, sizeof szText, GameText(230224), {});
    else if (idHero == idOther)
        FormatGameText(szText, sizeof szText, GameText(230206), {});
    else
        FormatGameText(szText, sizeof szText, GameText(230226), {GetHostName(), pszName ? pszName : ""});
    InviteLine(szText);
}

void CInvitationList::ShowHostGone() {
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(230225), {GetHostName()});
    InviteLine(szText);
}

void CInvitationList::PostEventNotice(OBJID idHero) {
    CMyData data;
    data["2_MY_DATA_INT_INDEX"].SetInt(10000);
    data["4_MY_DATA_INT_INDEX"].SetInt(1);
    const bool bHost = IsSender(idHero) != FALSE;
    data["3_MY_DATA_INT_INDEX"].SetInt(bHost ? 1 : 0);
    if (bHost) g_objHero.AddFlag(3);
    PostCmdData(4023, data);
}

BOOL CInvitationList::CanBeInvited() const {
    CGameMap* pMap = GetGameMap();
    const OBJID idMap = pMap ? pMap->GetID() : 0;
    return idMap != 60000 && idMap != 8800;
}

CInvitationList* GetInvitationList() {
    static CInvitationList* s_pList = new CInvitationList;
    return s_pList;
}
