/*
 * Keeps the hero's side of a hosted event and turns it into invite messages, chat lines and
 * numbered interface commands. m_idSender links the parts: it decides whether the hero counts as
 * host, which order the guests take, which texts are shown and which pending entry DropCurrent
 * removes. Single requests pass through SendAction, while the two list senders split long lists
 * into several messages themselves. Confirm boxes work in two steps: a Request method posts the
 * box with the event id of a listener, and the OK comes back through CInviteConfirmEvent to the
 * matching OnConfirmed method.
 */
#include "social/InvitationList.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgInvite.h"
#include "platform/data/ClientData.h"
#include "base/BaseFunc.h"
#include <set>

BOOL CInvitationList::s_bEventFlag = FALSE;

namespace {

void InviteLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, 2005, 0xff0000, 0, 0, 0);
}

}  // namespace

namespace {

// Indexed directly by category, so category 3 gives 10508. The bound 0..6 in GetCategoryText has
// to change together with the length of this table.
constexpr DWORD kCategoryTexts[] = {230199, 61140, 10509, 10508, 230200, 170100, 230201};

void PostEventTip(int nTip) {
    CMyData data;
    data["3_MY_DATA_INT_INDEX"].SetInt(nTip);
    data["2_MY_DATA_INT_INDEX"].SetInt(0);
    PostCmdData(4022, data);
}

void PostConfirm(int idEvent, const char* pszText) {
    CMyData data;
    data["EventIdOkCFM"].SetInt(idEvent);
    data["confirmTypeCFM"].SetInt(2);
    data["strTextCFM"].SetString(pszText ? pszText : "");
    PostCmdData1128(data, 100001);
}

// A missing data manager or table reads as "not listed", so callers need no null checks of their
// own.
bool MapIn70(DWORD idMap, int nCategory) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable70* pTable = pData ? pData->GetTable70() : nullptr;
    return pTable && pTable->Has(idMap, nCategory);
}

}  // namespace

// Posts no command and leaves m_nEventMapKey alone, so a later CreateEventMap can still let the
// old map go. With m_idSender at 0, IsSender is FALSE for every id.
void CInvitationList::Reset() {
    m_mapCategoryCount.clear();
    m_setGuest.clear();
    m_setPending.clear();
    m_setTypedName.clear();
    m_idSender = 0;
    m_nEventParam = 0;
    m_idEventMap = 0;
    m_idGoNowDeferred = 0;
    m_nJoinMode = m_nJoinModeCopy = 0;
}

BOOL CInvitationList::CreateEventMap() {
    // One event map at a time: a repeated answer does not pile maps up.
    if (m_nEventMapKey != 0) DeleteMapHandle(m_nEventMapKey);
    // Cleared before the new map is tried, so that a failure below leaves no pointer or key to the
    // map just deleted.
    m_pEventMap = nullptr;
    m_nEventMapKey = 0;
    CGameMap* pMap = new CGameMap;
    if (!pMap->Create(m_idEventMap)) {
        // The map was not handed to the manager yet, so it has to be released here.
        pMap->Release();
        return FALSE;
    }
    pMap->SetID(static_cast<OBJID>(m_nEventParam));
    m_nEventMapKey = GetGameMapManager()->AddMap(pMap);
    m_pEventMap = pMap;
    // Posted last, when the key and the pointer already describe the new map.
    PostCmd(4024, 1);
    return TRUE;
}

// Does not touch m_bPlaceValid; until that is set separately, GetEventPlace refuses the
// coordinates stored here.
void CInvitationList::SetEventPlace(const char* pszName, int nX, int nY) {
    m_strPlaceName = pszName ? pszName : "";
    m_nPlaceX = nX;
    m_nPlaceY = nY;
}

// On FALSE both outputs keep the values the caller gave them.
BOOL CInvitationList::GetEventPlace(int& nX, int& nY) const {
    if (!m_bPlaceValid) return FALSE;
    nX = m_nPlaceX;
    nY = m_nPlaceY;
    return TRUE;
}

void CInvitationList::AddGuest(const Guest& guest) {
    // Erasing comes before the size check, so a known guest can be updated in a full list: 500
    // drops to 499 and the new entry fits at the end. A new guest beyond 500 is dropped, yet 4016
    // is still posted. The argument must not refer to an element of m_setGuest, because the erase
    // would shift it before it is copied.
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
        // std::sort is not stable: guests of the same category may change places among themselves.
        std::sort(m_setGuest.begin(), m_setGuest.end(),
                  [](const Guest& a, const Guest& b) { return a.nCategory < b.nCategory; });
        return;
    }
    // The other guests keep their order: ids 5, 8, 3 with hero 8 become 8, 5, 3.
    std::stable_partition(m_setGuest.begin(), m_setGuest.end(), [idHero](const Guest& g) { return g.id == idHero; });
}

// The pointer leads into the vector, so adding, removing or arranging guests makes it stale.
CInvitationList::Guest* CInvitationList::GetInvitation(int nIndex) {
    if (nIndex < 0 || nIndex >= GetGuestAmount()) return nullptr;
    return &m_setGuest[static_cast<size_t>(nIndex)];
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

// The host test comes first, so a host sees 230224 whoever answered. A guest sees 230206 for its
// own answer and 230226, with the host's and the other's name, for someone else's.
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

// Only the host also gets flag 3 added to the hero, before the command goes out.
void CInvitationList::PostEventNotice(OBJID idHero) {
    CMyData data;
    data["2_MY_DATA_INT_INDEX"].SetInt(10000);
    data["4_MY_DATA_INT_INDEX"].SetInt(1);
    const bool bHost = IsSender(idHero) != FALSE;
    data["3_MY_DATA_INT_INDEX"].SetInt(bHost ? 1 : 0);
    if (bHost) g_objHero.AddFlag(3);
    PostCmdData(4023, data);
}

// Without a current map CanGoNow passes and the map tests are skipped, so only the hero's trade
// status and event block decide.
BOOL CInvitationList::CanBeInvited() const {
    CGameMap* pMap = GetGameMap();
    if (!CanGoNow()) return FALSE;
    if (pMap) {
        // The two lookups use different keys: the map's own id under category 2, its document id
        // under category 1.
        if (MapIn70(pMap->GetID(), 2) || MapIn70(pMap->GetDocID(), 1)) return FALSE;
        if (pMap->GetFlag() & (0x1000 | 0x80)) return FALSE;
    }
    return g_objHero.GetTradeStatus() == 0 && g_objHero.GetEventBlock() == 0;
}

CInvitationList* GetInvitationList() {
    static CInvitationList* s_pList = new CInvitationList;
    return s_pList;
}


// Both boxes share this class; m_bLeave, fixed at construction, tells them apart.
void CInviteConfirmEvent::OnConfirmOk(CMyData* /*pData*/) {
    if (m_bLeave)
        m_pList->OnLeaveConfirmed();
    else
        m_pList->OnNotifyConfirmed();
}

// A category seen for the first time starts at 0, and repeated calls add up. The counts are kept
// apart from m_setGuest, so adding or removing a guest does not change them.
void CInvitationList::CountGuestCategory(int nCategory, int nAmount) { m_mapCategoryCount[nCategory] += nAmount; }

int CInvitationList::GetGuestCategoryCount(int nCategory) const {
    auto it = m_mapCategoryCount.find(nCategory);
    return it != m_mapCategoryCount.end() ? it->second : 0;
}

// Category 7, which a guest carries when received, falls outside the table and gets 140001.
DWORD CInvitationList::GetCategoryText(int nCategory) {
    return nCategory >= 0 && nCategory <= 6 ? kCategoryTexts[nCategory] : 140001;
}

// Shares the guests' limit of 500; 4018 is posted even when the entry no longer fits. The same
// inviter may be listed more than once.
void CInvitationList::AddPending(OBJID idInviter, const char* pszName, BOOL bNeedPrepare) {
    if (m_setPending.size() < MAX_GUEST) m_setPending.push_back({idInviter, pszName ? pszName : "", bNeedPrepare});
    PostCmd(4018, 0);
}

const CInvitationList::Pending* CInvitationList::GetPending(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPendingAmount()) return nullptr;
    return &m_setPending[static_cast<size_t>(nIndex)];
}

// Leaves the entry in the list; taking it out is a separate call to RemovePending or DropCurrent.
void CInvitationList::AnswerPending(OBJID idInviter) {
    if (CanGoNow()) SendAction(122, idInviter, 0);
}

// Takes m_idSender as the inviter's id and removes the first entry that matches. It returns at
// once, since the removal shifts the indexes behind it; m_idSender itself stays set.
void CInvitationList::DropCurrent() {
    if (m_idSender == 0) return;
    for (int i = 0; i < GetPendingAmount(); ++i) {
        if (m_setPending[static_cast<size_t>(i)].idInviter == m_idSender) {
            RemovePending(i);
            return;
        }
    }
}

BOOL CInvitationList::RemovePending(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPendingAmount()) return FALSE;
    m_setPending.erase(m_setPending.begin() + nIndex);
    // Tested after the erase: with two entries the first removal posts 4018 and the second 4015.
    PostCmd(m_setPending.empty() ? 4015 : 4018, 0);
    return TRUE;
}

// Creating a group may move the vector, so group and candidate pointers fetched earlier must not
// be used after a call that adds one.
CInvitationList::CandidateGroup* CInvitationList::FindGroup(int nKey, BOOL bCreate) {
    for (CandidateGroup& group : m_setCandidateGroup)
        if (group.nKey == nKey) return &group;
    if (!bCreate) return nullptr;
    m_setCandidateGroup.push_back(CandidateGroup{{}, nKey});
    return &m_setCandidateGroup.back();
}

void CInvitationList::RemoveGroup(int nKey) {
    m_setCandidateGroup.erase(std::remove_if(m_setCandidateGroup.begin(), m_setCandidateGroup.end(),
                                             [nKey](const CandidateGroup& g) { return g.nKey == nKey; }),
                              m_setCandidateGroup.end());
}

CInvitationList::CandidateGroup* CInvitationList::GetGroup(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_setCandidateGroup.size())) return nullptr;
    return &m_setCandidateGroup[static_cast<size_t>(nIndex)];
}

BOOL CInvitationList::IsCandidate(const char* pszName) const {
    if (!pszName) return FALSE;
    for (const CandidateGroup& group : m_setCandidateGroup)
        for (const Candidate& candidate : group.setCandidate)
            if (candidate.name == pszName) return TRUE;
    return FALSE;
}

// Appends to vecOut without clearing it. With groups of 3 and 2, first 2 and count 2, positions 0
// and 1 are skipped, the third candidate of group one and the first of group two are added, and
// position 4 ends the walk.
void CInvitationList::GetCandidatePage(int nFirst, int nCount, std::vector<Candidate*>& vecOut) {
    if (nFirst < 0 || nCount < 1) return;
    int nAt = 0;
    for (CandidateGroup& group : m_setCandidateGroup)
        for (Candidate& candidate : group.setCandidate) {
            if (nAt++ < nFirst) continue;
            if (nCount-- <= 0) return;
            vecOut.push_back(&candidate);
        }
}

CInvitationList::Candidate* CInvitationList::GetCandidateAt(int nIndex) {
    std::vector<Candidate*> vecOne;
    GetCandidatePage(nIndex, 1, vecOne);
    return vecOne.empty() ? nullptr : vecOne[0];
}

// Names are not checked for duplicates, and FindByName returns the earliest match. The returned
// pointer holds only until the next name is added or Reset runs.
CInvitationList::TypedName* CInvitationList::AddTypedName(const char* pszName, int nMark, DWORD pData) {
    m_setTypedName.push_back({pszName ? pszName : "", nMark, pData});
    return &m_setTypedName.back();
}

CInvitationList::TypedName* CInvitationList::FindByName(const char* pszName) {
    if (!pszName) return nullptr;
    for (TypedName& typed : m_setTypedName)
        if (typed.name == pszName) return &typed;
    return nullptr;
}

// The copy is 0 while StopAutoAction runs and 1 afterwards; m_nJoinMode keeps its value, so the
// next call does the same again.
void CInvitationList::ApplyJoinMode() {
    if (m_nJoinMode == 0) return;
    m_nJoinModeCopy = 0;
    g_objHero.StopAutoAction();
    m_nJoinModeCopy = 1;
}

// The id is cleared even if SendGoNow refuses because of the map, so a deferred go-now gets one
// attempt.
void CInvitationList::RunDeferredGoNow() {
    if (m_idGoNowDeferred == 0) return;
    SendGoNow(m_idGoNowDeferred);
    m_idGoNowDeferred = 0;
}

// No map counts as id 0, which is allowed.
BOOL CInvitationList::CanGoNow() const {
    CGameMap* pMap = GetGameMap();
    const OBJID idMap = pMap ? pMap->GetID() : 0;
    return idMap != 60000 && idMap != 8800;
}

// The host's text depends on the event type and, for types 1 to 3, on table 70, where category 2
// wins over 3. A type 3 host gets 220313 on a category 2 map, 220317 on one listed only under 3,
// and 220322 elsewhere. A guest's text depends on the type alone and is formatted with the host's
// name.
void CInvitationList::RequestLeaveConfirm() {
    CGameMap* pMap = GetGameMap();
    const DWORD idDoc = pMap ? pMap->GetDocID() : 0;
    char szText[512];
    if (IsSender(g_objHero.GetID())) {
        DWORD idText = 220322;
        if (m_nInviteType == 4)
            idText = 220314;
        else if (m_nInviteType == 5 || m_nInviteType == 6)
            idText = 230196;
        else if (m_nInviteType == 3)
            idText = MapIn70(idDoc, 2) ? 220313 : (MapIn70(idDoc, 3) ? 220317 : 220322);
        else if (m_nInviteType == 1 || m_nInviteType == 2)
            idText = MapIn70(idDoc, 2) ? 220314 : (MapIn70(idDoc, 3) ? 220318 : 220322);
        SafeStrCopy(szText, sizeof szText, GameText(idText));
    } else {
        DWORD idText = 220322;
        if (m_nInviteType == 3)
            idText = 220315;
        else if (m_nInviteType == 5 || m_nInviteType == 6)
            idText = 230197;
        else if (m_nInviteType == 1 || m_nInviteType == 2 || m_nInviteType == 4)
            idText = 220316;
        FormatGameText(szText, sizeof szText, GameText(idText), {GetHostName()});
    }
    PostConfirm(m_evtLeave.GetEventId(), szText);
}

void CInvitationList::RequestNotifyConfirm() { PostConfirm(m_evtNotify.GetEventId(), GameText(230205)); }

// Ends the hero's script before the request goes out. Host and guest list are not changed here.
void CInvitationList::OnLeaveConfirmed() {
    g_objHero.EndScript(1, 0);
    SendAction(116, 0);
    PostCmd(4019, 0);
}

void CInvitationList::OnNotifyConfirmed() {
    SendAction(119, 0);
    PostCmd(4014, 0);
}

void CInvitationList::OpenEventTip90() { PostEventTip(90); }

void CInvitationList::OpenEventTip93() { PostEventTip(93); }

// The chat line contains the host name, so SetHostName has to run before this.
void CInvitationList::OpenEventTip106() {
    PostEventTip(106);
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(230218), {GetHostName()});
    InviteLine(szText);
}

// A message that cannot be created is skipped silently. Mind the argument order: dwAt16 goes
// second into Create, the target fifth.
void CInvitationList::SendAction(int nAction, OBJID idTarget, DWORD dwAt16) {
    CMsgInvite msg;
    if (msg.Create(nAction, dwAt16, 0, 0, idTarget, nullptr)) msg.Send();
}

void CInvitationList::SendInvitations(const std::set<OBJID>& setId) {
    std::set<OBJID> setChunk;
    for (auto it = setId.begin(); it != setId.end();) {
        setChunk.insert(*it++);
        // The iterator has already moved on, so the end test tells whether the id just added was
        // the last. With a limit of 3, seven ids would go as 3, 3 and 1; an empty set sends
        // nothing.
        if (setChunk.size() < CMsgInvite::MAX_IDS && it != setId.end()) continue;
        CMsgInvite msg;
        if (msg.CreateIdList(121, setChunk)) msg.Send();
        setChunk.clear();
    }
}

void CInvitationList::SendInvitationsByName(const std::set<std::string>& setName) {
    std::vector<std::string> vecChunk;
    // Counts the room used: 1 to begin with, then each name's length in bytes plus 1. "abc" and
    // "abcdef" make 1 + 4 + 7 = 12.
    unsigned nPackSize = 1;
    auto send = [&] {
        CMsgInvite msg;
        if (!vecChunk.empty() && msg.CreateNameList(121, vecChunk)) msg.Send();
        vecChunk.clear();
        nPackSize = 1;
    };
    for (const std::string& name : setName) {
        const unsigned nNeed = 1 + static_cast<unsigned>(name.size());
        // Checked before the name is added, so the full chunk leaves first and this name opens the
        // next one.
        if (nPackSize + nNeed > CMsgInvite::NAME_PACK_ROOM || vecChunk.size() >= CMsgInvite::MAX_NAMES) send();
        vecChunk.push_back(name);
        nPackSize += nNeed;
    }
    // Sends the remainder; the empty test inside the lambda covers an empty set.
    send();
}

void CInvitationList::SendGoNow(OBJID idInviter) {
    if (CanGoNow()) SendAction(122, idInviter);
}

void CInvitationList::SendDecline(OBJID idInviter) { SendAction(123, idInviter); }

void CInvitationList::SendAskToLeave(OBJID idGuest) { SendAction(114, idGuest); }

void CInvitationList::SendRequest118() { SendAction(118, 0); }

// The hero's id travels in the dwAt16 argument while the target stays 0; SendRequest112 sends the
// same action with 0 in both.
void CInvitationList::SendRequest112WithHero() { SendAction(112, 0, g_objHero.GetID()); }

void CInvitationList::SendRequest112() { SendAction(112, 0); }

void CInvitationList::SendRequest113() { SendAction(113, 0, g_objHero.GetID()); }

void CInvitationList::SendRequest109() { SendAction(109, 0); }

void CInvitationList::SendRequest132() { SendAction(132, 0); }

void CInvitationList::SendAction119() {
    SendAction(119, 0);
    PostCmd(4014, 0);
}

int CInvitationList::s_nState = 0;

// Writes the member and the static copy together, so the copy holds the value last set and can be
// read without the list object.
int CInvitationList::SetState(int nState) {
    m_nState = s_nState = nState;
    return nState;
}
