// The hero's friends, business partners and chat friends, their requests,
// detail questions, friendliness and order, and the recommended partners.
#undef MY_SOURCE_FILE
// LogAssert calls below report this name as their source. The last line of the code sets the macro
// back to RepoSourceName(__FILE__), so that code after it is not logged under this name.
#define MY_SOURCE_FILE "HeroFriend"
#include <algorithm>
#include <cstring>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriend2059.h"
#include "messages/MsgFriendQuery.h"
#include "messages/MsgInteract.h"
#include "messages/MsgInvite.h"
#include "messages/MsgSocialKit.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "social/RelationRequestHelper.h"

namespace {

// The refusal list kinds of friends and partners.
int RefusalKind(int nKind) { return nKind == 1 ? 7 : 6; }
// Bits of a player's nMarkWord: 2 for partners, 1 for friends, and kChatFriendMark below for chat
// friends. As the bits are separate, one player can carry several marks, and ending one relation
// leaves the others in place.
int RelationMark(int nKind) { return nKind == 1 ? 2 : 1; }
constexpr int kChatFriendMark = 128;
constexpr DWORD kFriendlinessFull = 300;
// In milliseconds, as it is compared with differences of timeGetTime. The friend, partner and
// mentor detail questions share it.
constexpr DWORD kFriendQueryTimeout = 8000;
constexpr int kFriendDetailsAction = 9560;

void SendFriendMsg(BYTE ucAction, OBJID id) {
    CMsgFriend msg;
    if (msg.Create(ucAction, id, 0, "")) msg.Send();
}

void SendPartnerMsg(WORD usAction, OBJID id) {
    CMsgFriend2059 msg;
    if (msg.Create(usAction, id)) msg.Send();
}

// Drops id 0 here, so that the relation methods that ask by id need no test of their own.
void SendQueryMsg(BYTE ucAction, OBJID id) {
    if (id == 0) return;
    CMsgFriendQuery msg;
    if (msg.Create(ucAction, id)) msg.Send();
}

// Gives null for id 0, and also while there is no map or the map has no player set.
CPlayer* RoleInView(OBJID id) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id ? pSet->GetPlayer(id, FALSE) : nullptr;
}

CFriendInfo& Placeholder() {
    static CFriendInfo s_objPlaceholder;
    return s_objPlaceholder;
}

// Fills the one static record with an id and a name and leaves its other fields at their defaults.
// Each call overwrites the result of the call before, so callers must not keep the pointer, delete
// it or put it into a list.
CFriendInfo* PlaceholderOf(OBJID id, const char* pszName) {
    CFriendInfo& info = Placeholder();
    info = CFriendInfo{};
    info.id = id;
    SafeStrCopy(info.name, sizeof info.name, pszName ? pszName : "");
    return &info;
}

CFriendInfo* FindById(const std::deque<CFriendInfo*>& list, OBJID id) {
    if (id == 0) return nullptr;
    for (CFriendInfo* pInfo : list)
        if (pInfo->id == id) return pInfo;
    return nullptr;
}

// The comparison is case-sensitive and stops at the size of the name field, so a stored name that
// fills the field needs no terminator.
CFriendInfo* FindByName(const std::deque<CFriendInfo*>& list, const char* pszName) {
    if (!pszName) return nullptr;
    for (CFriendInfo* pInfo : list)
        if (std::strncmp(pInfo->name, pszName, sizeof pInfo->name) == 0) return pInfo;
    return nullptr;
}

// The lists own their records. Pointers taken from a list earlier dangle after this call.
void DeleteAll(std::deque<CFriendInfo*>& list) {
    for (CFriendInfo* pInfo : list) delete pInfo;
    list.clear();
}

size_t NameLength(const CFriendInfo& info) { return strnlen(info.name, 15); }

// a before b: on line first, then higher friendliness, then the shorter
// name, then the one who came on line last.
bool FriendBefore(const CFriendInfo* a, const CFriendInfo* b) {
    if (!a || !b) return false;
    if ((a->online != 0) != (b->online != 0)) return a->online != 0;
    // Compared as int, so a value that turns negative in the cast ranks below 0 instead of at the
    // top.
    if (a->friendliness != b->friendliness)
        return static_cast<int>(a->friendliness) > static_cast<int>(b->friendliness);
    if (NameLength(*a) != NameLength(*b)) return NameLength(*a) < NameLength(*b);
    return a->onlineSince > b->onlineSince;
}

// Rounds halves up and charges at least 1: 25.0 gives 25, 0.5 gives 1, and 0.2 gives 1 as well.
int RoundCost(float fCost) {
    const int nCost = static_cast<int>(fCost + 0.5f);
    return nCost <= 1 ? 1 : nCost;
}

// The message carries the hero's own position, not the target's. A null target sends nothing.
void SendInteractRequest(WORD usAction, CRole* pTarget) {
    if (!pTarget) return;
    CHero& hero = g_objHero;
    int nPosX = 0, nPosY = 0;
    hero.GetPosXY(nPosX, nPosY);
    CMsgInteract msg;
    if (!msg.Create(usAction, hero.GetID(), pTarget->GetID(), static_cast<WORD>(nPosX), static_cast<WORD>(nPosY), 0)) {
        if (usAction == INTERACT_COURT)
            LogAssert("msg.Create(INTERACT_COURT, this->GetID(), pTarget->GetID(), posHero.x, posHero.y)", __LINE__, MY_SOURCE_FILE);
        else if (usAction == INTERACT_MARRY)
            LogAssert("msg.Create(INTERACT_MARRY, this->GetID(), pTarget->GetID(), posHero.x, posHero.y)", __LINE__, MY_SOURCE_FILE);
        else
            LogAssert("msg.Create(INTERACT_DIVORCE, this->GetID(), pTarget->GetID(), posHero.x, posHero.y)", __LINE__, MY_SOURCE_FILE);
    }
    msg.Send();
}

}  // namespace

// Changes the mark just on a player who is in view at this moment. For anyone else the call does
// nothing, although the lists may have changed.
void CHero::SetRelationMark(OBJID idRole, int nMark, BOOL bOn) {
    CPlayer* pRole = RoleInView(idRole);
    if (!pRole) return;
    if (bOn)
        pRole->m_Info.nMarkWord |= nMark;
    else
        pRole->m_Info.nMarkWord &= ~nMark;
}

int CHero::GetFriendAmount(int nKind) const { return static_cast<int>(FriendList(nKind).size()); }

CFriendInfo* CHero::GetFriendByIndex(int nIndex, int nKind) const {
    const auto& list = FriendList(nKind);
    if (nIndex < 0 || nIndex >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(nIndex)];
}

// Kind 1 searches the partners, any other kind the friends. For partners, a result that is not
// null does not prove a list entry: it may be the shared placeholder, which the next such lookup
// overwrites.
CFriendInfo* CHero::GetFriend(OBJID id, int nKind) const {
    if (id == 0) return nullptr;
    if (nKind != 1) return FindById(m_dequeFriend, id);
    // The player's own other characters in view count as partners. A name
    // proves no right, so "[GM]" in a name does not.
    if (IsOwnClientRole(id))
        if (CPlayer* pRole = ::GetPlayerSet().GetPlayer(id, FALSE)) return PlaceholderOf(id, pRole->GetName());
    return FindById(m_dequePartner, id);
}

CFriendInfo* CHero::GetFriendByName(const char* pszName, int nKind) const { return FindByName(FriendList(nKind), pszName); }

// Asks to become friends or partners and changes no list itself. TRUE means that the request was
// handed on for sending, not that the relation exists. A partner request skips the friendliness
// test, while a friend request needs a chat friend whose friendliness is full.
BOOL CHero::ApplyAddFriend(OBJID id, int nKind) {
    const int nList = nKind == 1 ? 1 : 0;
    if (id == GetID()) return ShowRefusal(61177), FALSE;
    // The two kinds have separate refusal entries, so a refusal of friendship does not block a
    // partner request.
    if (GetRelationRequestHelper()->WasRefusedBy(id, RefusalKind(nList))) {
        PostCmd(nList == 1 ? 4146 : 3035, id);
        return FALSE;
    }
    if (OpenXiuzhen()) return FALSE;
    if (const CFriendInfo* pFriend = GetFriend(id, nList)) {
        // The line differs by case: 100042 for an existing friend, 129910 for a partner whose
        // grade is not 0, and 129909 for a partner of grade 0.
        msgsocial::Line(nList == 0 ? 100042 : (pFriend->partnerGrade != 0 ? 129910 : 129909), {pFriend->name});
        return FALSE;
    }
    if (id == 0) return FALSE;
    if (nList == 1) {
        SendPartnerMsg(FRIEND2_APPLY, id);
        return TRUE;
    }
    // Friendship builds on the chat friends. For someone who is not one yet, command 3935 is
    // posted with the id in place of a request.
    const CFriendInfo* pChatFriend = GetRelationRecord(id);
    if (!pChatFriend) {
        PostCmd(3935, id);
        return FALSE;
    }
    if (!IsFriendlinessFull(pChatFriend)) return ShowRefusal(290163), FALSE;
    SendFriendMsg(_FRIEND_APPLY, id);
    return TRUE;
}

// Answers a request from the other side, so neither the refusal list nor the friendliness is
// tested, unlike in ApplyAddFriend.
BOOL CHero::AcceptFriend(OBJID id, int nKind) {
    const int nList = nKind == 1 ? 1 : 0;
    if (id == GetID()) return ShowRefusal(61177), FALSE;
    if (const CFriendInfo* pFriend = GetFriend(id, nList)) {
        msgsocial::Line(100042, {pFriend->name});
        return FALSE;
    }
    if (nList == 1) {
        SendPartnerMsg(FRIEND2_ADD, id);
        return TRUE;
    }
    CMsgFriend msg;
    if (!msg.Create(_FRIEND_ACCEPT, id, false, "")) LogAssert("msg.Create( _FRIEND_ACCEPT, id, false, \"\")", __LINE__, MY_SOURCE_FILE);
    msg.Send();
    return TRUE;
}

// Starts the parting but keeps the record, which DelFriendRecord removes. A partner is dropped by
// a message at once, while for a friend command 3936 is posted and nothing is sent here.
BOOL CHero::DelFriend(OBJID id, int nKind) {
    if (id == 0) return FALSE;
    const int nList = nKind == 1 ? 1 : 0;
    if (!GetFriend(id, nList)) return ShowRefusal(100043), FALSE;
    if (nList == 1)
        SendPartnerMsg(FRIEND2_BREAK, id);
    else
        PostCmd(3936, id);
    return TRUE;
}

void CHero::QueryPartnerList() { SendPartnerMsg(FRIEND2_LIST, 0); }

// On TRUE the list owns the record and deletes it later; on FALSE it still belongs to the caller.
// Duplicates are tested for partners but not for friends.
BOOL CHero::AddFriendRecord(CFriendInfo* pInfo, int nKind) {
    if (!pInfo) return FALSE;
    const int nList = nKind == 1 ? 1 : 0;
    // GetFriend also answers for the player's own characters in view, so those are refused here
    // too, even when the partner list does not hold them.
    if (nList == 1 && GetFriend(pInfo->id, 1)) return FALSE;
    FriendList(nList).push_back(pInfo);
    // Command 1018 goes out for either list, 1639 just for the friends. DelFriendRecord posts the
    // same pair.
    PostCmd(1018, 0);
    if (nList == 0) PostCmd(1639, 0);
    SetRelationMark(pInfo->id, RelationMark(nList), TRUE);
    return TRUE;
}

BOOL CHero::DelFriendRecord(OBJID id, int nKind) {
    if (id == 0) return FALSE;
    const int nList = nKind == 1 ? 1 : 0;
    auto& list = FriendList(nList);
    // Searches the list itself and not through GetFriend, which may return the static placeholder.
    // That one is not in the list and must not be deleted.
    auto it = std::find_if(list.begin(), list.end(), [id](const CFriendInfo* p) { return p->id == id; });
    if (it == list.end()) return FALSE;
    delete *it;
    list.erase(it);
    PostCmd(1018, 0);
    if (nList == 0) PostCmd(1639, 0);
    SetRelationMark(id, RelationMark(nList), FALSE);
    return TRUE;
}

// Posts no commands and leaves the marks on players in view as they are, unlike removing the
// records one by one with DelFriendRecord.
void CHero::ClearFriendLists() {
    DeleteAll(m_dequeFriend);
    DeleteAll(m_dequePartner);
}

// Reorders the list in place, so an index obtained before the sort may name another person
// afterwards.
void CHero::SortFriends(int nKind) {
    auto& list = FriendList(nKind);
    std::sort(list.begin(), list.end(), FriendBefore);
}

// Levels outside 0 to 6 take the nearest end of the table: -1 gives 25, 4 gives 70 and 9 gives
// 100.
int CHero::GetFriendCapacity(int nVipLevel) {
    static const int s_nCapacity[] = {25, 30, 50, 60, 70, 80, 100};
    return s_nCapacity[std::clamp(nVipLevel, 0, 6)];
}

BOOL CHero::CanSendInvite() const {
    CGameMap* pMap = GetGameMap();
    // Without a map the id is 0, which is neither of the two barred maps, so the test passes.
    const OBJID idMap = pMap ? pMap->GetID() : 0;
    return idMap != 60000 && idMap != 8800;
}

void CHero::SendFateInvite(OBJID idFriend) {
    if (!CanSendInvite()) return;
    CMsgInvite msg;
    if (msg.Create(idFriend, 122)) msg.Send();
}

int CHero::GetOnlineFriendAmount(int nKind) const {
    const auto& list = FriendList(nKind);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const CFriendInfo* p) { return p->online != 0; }));
}

// Here n counts the people on line, not list positions. It drops just at records that are on line:
// with the list off, on, on, n = 1 returns the third record.
CFriendInfo* CHero::GetOnlineFriendByIndex(int n, int nKind) const {
    if (n < 0) return nullptr;
    for (CFriendInfo* pInfo : FriendList(nKind))
        if (pInfo->online != 0 && n-- == 0) return pInfo;
    return nullptr;
}

void CHero::ClearFriendInviteMarks(int nKind, bool bBoth) {
    for (CFriendInfo* pInfo : FriendList(nKind)) {
        pInfo->inviteMark = 0;
        if (bBoth) pInfo->inviteMark2 = 0;
    }
}

BOOL CHero::IsPlainPartner(OBJID id) const {
    const CFriendInfo* pInfo = GetFriend(id, 1);
    return pInfo && pInfo->partnerGrade <= 0;
}

// Each kind has room for one open question. A further one is dropped without notice until
// ProcessFriendInfoQuery has closed the first by answer or timeout.
void CHero::QueryFriendInfo(OBJID id, int nKind) {
    const int nList = nKind == 1 ? 1 : 0;
    CFriendRequest& block = FriendRequest(nList);
    if (block.bQueryPending) return;
    block.bQueryPending = TRUE;
    block.timeQuery = timeGetTime();
    block.idQuery = id;
    block.bQueryAnswered = FALSE;
    if (nList == 1) {
        SendPartnerMsg(FRIEND2_QUERY, id);
        return;
    }
    CMsgAction msg;
    if (msg.Create(GetID(), 0, 0, 0, kFriendDetailsAction, id)) msg.Send();
}

void CHero::ProcessFriendInfoQuery() {
    // The friend question goes first. A partner question that is open at the same time is looked
    // at after the friend one has closed, but its time keeps running meanwhile.
    const int nList = FriendRequest(0).bQueryPending ? 0 : (FriendRequest(1).bQueryPending ? 1 : -1);
    if (nList < 0) return;
    CFriendRequest& block = FriendRequest(nList);
    if (block.bQueryAnswered) {
        // Looks the record up again by id, since it may have been deleted while the question was
        // open.
        const CFriendInfo* pInfo = GetFriend(block.idQuery, nList);
        const char* pszSyn = pInfo ? ::GetPlayerSet().GetSynName(pInfo->synId) : nullptr;
        // An answer is reported with command 1040 once the name behind synId is known too. Until
        // then the question stays open and later calls try again, without reaching the timeout
        // below.
        if (pszSyn && pszSyn[0]) {
            block.bQueryPending = FALSE;
            PostCmd(1040, 0);
        }
        return;
    }
    // The unsigned difference stays right when the millisecond clock wraps: begun at 0xFFFFFF00
    // and read at 0x100, it gives 512. On timeout idQuery is cleared, while after an answer it
    // keeps its value.
    if (timeGetTime() - block.timeQuery > kFriendQueryTimeout) {
        block.bQueryPending = FALSE;
        block.idQuery = 0;
        PostCmd(1041, 0);
    }
}

void CHero::SetFriendRequestText(const char* pszText, int nKind) { FriendRequest(nKind).strRequestText = pszText ? pszText : ""; }

void CHero::SetFriendAddedText(const char* pszText, int nKind) { FriendRequest(nKind).strAddedText = pszText ? pszText : ""; }

void CHero::SetFriendRequesterName(const char* pszName, int nKind) {
    // A null name or one of 16 or more characters is ignored, and the previous name stays.
    if (!pszName || strnlen(pszName, 16) >= 16) return;
    FriendRequest(nKind).strRequesterName = pszName;
}

// Resets the open questions along with the texts and names, and posts no timeout command for them.
void CHero::ResetFriendRequests() {
    for (CFriendRequest& block : m_friendRequest) block = CFriendRequest{};
}

// Chat friends have a list of their own, apart from the two that FriendList serves.
CFriendInfo* CHero::GetRelationRecord(OBJID id) const { return FindById(m_dequeChatFriend, id); }

CFriendInfo* CHero::GetRelationRecordByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetRelationRecordAmount()) return nullptr;
    return m_dequeChatFriend[static_cast<size_t>(nIndex)];
}

CFriendInfo* CHero::GetRelationRecordByName(const char* pszName) const { return FindByName(m_dequeChatFriend, pszName); }

// Takes over the record on TRUE, as AddFriendRecord does, but posts no command and does not look
// for a duplicate.
BOOL CHero::AddRelationRecord(CFriendInfo* pInfo) {
    if (!pInfo) return FALSE;
    m_dequeChatFriend.push_back(pInfo);
    SetRelationMark(pInfo->id, kChatFriendMark, TRUE);
    return TRUE;
}

BOOL CHero::DelRelationRecord(OBJID id) {
    auto it = std::find_if(m_dequeChatFriend.begin(), m_dequeChatFriend.end(),
                           [id](const CFriendInfo* p) { return p->id == id; });
    if (id == 0 || it == m_dequeChatFriend.end()) return FALSE;
    delete *it;
    m_dequeChatFriend.erase(it);
    SetRelationMark(id, kChatFriendMark, FALSE);
    return TRUE;
}

// Reads fixed offsets up to byte 51, so the caller must supply at least 52 readable bytes; no
// length is checked here. The numbers are copied with memcpy because the entry need not be
// aligned. An id that is not among the chat friends changes nothing.
void CHero::UpdateRelationRecordDetails(const BYTE* pEntry) {
    if (!pEntry) return;
    OBJID id = 0;
    std::memcpy(&id, pEntry, 4);
    CFriendInfo* pInfo = GetRelationRecord(id);
    if (!pInfo) return;
    auto copy16 = [pEntry](char (&szTo)[16], unsigned nAt) {
        // The 17th byte stays zero, so a text that fills all 16 bytes still ends before
        // SafeStrCopy reads it.
        char szText[17] = {};
        std::memcpy(szText, pEntry + nAt, 16);
        SafeStrCopy(szTo, sizeof szTo, szText);
    };
    copy16(pInfo->name, 4);
    pInfo->level = pEntry[20];
    std::memcpy(&pInfo->detailValue, pEntry + 24, 4);
    std::memcpy(&pInfo->synId, pEntry + 28, 4);
    copy16(pInfo->detailText, 32);
    std::memcpy(&pInfo->synRank, pEntry + 48, 2);
    pInfo->nobility = pEntry[50];
    pInfo->synType = pEntry[51];
}

void CHero::ClearRelationRecords() { DeleteAll(m_dequeChatFriend); }

void CHero::SortRelationRecords() { std::sort(m_dequeChatFriend.begin(), m_dequeChatFriend.end(), FriendBefore); }

// TRUE says that the message could be built and was sent, not that the name was found.
BOOL CHero::SendFriendQuery(const char* pszName) {
    CMsgFriendQuery msg;
    if (!msg.Create(FRIENDQUERY_ADD, pszName)) return FALSE;
    msg.Send();
    return TRUE;
}

void CHero::AddRelationById(OBJID id) { SendQueryMsg(FRIENDQUERY_ADD, id); }

void CHero::DelRelation(OBJID id) { SendQueryMsg(FRIENDQUERY_DEL, id); }

void CHero::QueryRelationDetails(OBJID id) { SendQueryMsg(FRIENDQUERY_INFO, id); }

// Partners do not count here: someone who is just a partner is still a stranger.
BOOL CHero::IsStranger(OBJID id) const { return !IsRelationRecord(id) && !GetFriend(id, 0); }

// A null name matches no record and so counts as a stranger.
BOOL CHero::IsStrangerByName(const char* pszName) const {
    return !GetRelationRecordByName(pszName) && !GetFriendByName(pszName, 0);
}

// The upper bounds 150 and 250 still belong to the lower grade: 150 is grade 1, 151 is grade 2,
// 250 is grade 2, 251 is grade 3 and 300 is grade 4. A null record or a negative value is grade 0.
int CHero::GetFriendlinessGrade(const CFriendInfo* pInfo) {
    if (!pInfo) return 0;
    const int v = static_cast<int>(pInfo->friendliness);
    if (v < 0) return 0;
    if (v <= 150) return 1;
    if (v <= 250) return 2;
    if (v < 300) return 3;
    return 4;
}

// The value at which the next step is reached. Exactly 150 and 250 have filled their own step, so
// they aim at the one after: 149 gives 150, 150 gives 250, and 250 gives 300. Grades 0 and 4 have
// no next step and give 0.
int CHero::GetFriendlinessNextStep(const CFriendInfo* pInfo) {
    const int v = pInfo ? static_cast<int>(pInfo->friendliness) : 0;
    switch (GetFriendlinessGrade(pInfo)) {
    case 1: return v == 150 ? 250 : 150;
    case 2: return v == 250 ? 300 : 250;
    case 3: return 300;
    default: return 0;
    }
}

// The price of reaching the value from GetFriendlinessNextStep, not of going all the way to 300. A
// point costs 0.5 up to 150, 0.8 up to 250 and 1.44 up to 300. So 100 costs 25, 150 costs 80, 200
// costs 40 and 250 costs 72. Keep the bounds in step with the two methods above.
int CHero::GetFriendlinessRaiseCost(const CFriendInfo* pInfo) {
    const int v = pInfo ? static_cast<int>(pInfo->friendliness) : 0;
    switch (GetFriendlinessGrade(pInfo)) {
    case 1: return v == 150 ? RoundCost(0.8f * 100) : RoundCost(static_cast<float>(150 - v) * 0.5f);
    case 2: return v == 250 ? RoundCost(1.44f * 50) : RoundCost(static_cast<float>(250 - v) * 0.8f);
    case 3: return RoundCost(static_cast<float>(300 - v) * 1.44f);
    default: return 0;
    }
}

// Stores a copy on the heap, so the caller keeps its record. ClearRecommendedPartners frees the
// copies.
void CHero::AddRecommendedPartner(const CRecommendedPartner& record) { m_dequeRecommend.push_back(new CRecommendedPartner(record)); }

const CHero::CRecommendedPartner* CHero::GetRecommendedPartner(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetRecommendedPartnerAmount()) return nullptr;
    return m_dequeRecommend[static_cast<size_t>(nIndex)];
}

void CHero::ClearRecommendedPartners() {
    for (CRecommendedPartner* pRecord : m_dequeRecommend) delete pRecord;
    m_dequeRecommend.clear();
}

void CHero::Court(CRole* pTarget) { SendInteractRequest(INTERACT_COURT, pTarget); }

void CHero::Marry(CRole* pTarget) { SendInteractRequest(INTERACT_MARRY, pTarget); }

void CHero::Divorce(CRole* pTarget) { SendInteractRequest(INTERACT_DIVORCE, pTarget); }

// The mentor and partner relations.
void CHero::AddMentorRelation(CMentorInfo* pInfo) {
    if (!pInfo) return;
    // From here the list owns the record; RemoveMentorRelation and ClearMentorRelations delete it.
    m_dequeMentor.push_back(pInfo);
    PostCmd(1081, 0);
}

BOOL CHero::RemoveMentorRelation(OBJID id, bool bNotify) {
    auto it = std::find_if(m_dequeMentor.begin(), m_dequeMentor.end(), [id](const CMentorInfo* p) { return p->id == id; });
    if (it == m_dequeMentor.end()) return FALSE;
    if (bNotify) {
        CMsgFriend msg;
        // Must come before the delete below, because the message takes the name from the record.
        if (msg.Create(_FRIEND_RELATION_BREAK, id, 1, (*it)->name)) msg.Send();
    }
    delete *it;
    m_dequeMentor.erase(it);
    PostCmd(1081, 0);
    return TRUE;
}

void CHero::ClearMentorRelations() {
    for (CMentorInfo* pInfo : m_dequeMentor) delete pInfo;
    m_dequeMentor.clear();
}

CMentorInfo* CHero::GetMentorRelation(OBJID id) const {
    if (id == 0) return nullptr;
    for (CMentorInfo* pInfo : m_dequeMentor)
        if (pInfo->id == id) return pInfo;
    return nullptr;
}

CMentorInfo* CHero::GetMentorRelationByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetMentorRelationAmount()) return nullptr;
    return m_dequeMentor[static_cast<size_t>(nIndex)];
}

CMentorInfo* CHero::GetMentorRelationByName(const char* pszName) const {
    if (!pszName) return nullptr;
    for (CMentorInfo* pInfo : m_dequeMentor)
        if (std::strncmp(pInfo->name, pszName, sizeof pInfo->name) == 0) return pInfo;
    return nullptr;
}

void CHero::SortMentorRelations() {
    // Those on line come first, by falling sortValue. The others follow in falling byte order of
    // the whole name field, so "B" stands before "A".
    std::sort(m_dequeMentor.begin(), m_dequeMentor.end(), [](const CMentorInfo* a, const CMentorInfo* b) {
        if (!a || !b) return false;
        if ((a->online != 0) != (b->online != 0)) return a->online != 0;
        if (a->online) return a->sortValue > b->sortValue;
        return std::memcmp(a->name, b->name, sizeof a->name) > 0;
    });
}

// Works like QueryFriendInfo, with a single slot of its own: while one question is open, further
// ones are dropped.
void CHero::RequestRelationDetails(OBJID id) {
    if (m_bRelationQueryPending) return;
    m_bRelationQueryPending = TRUE;
    m_bRelationQueryAnswered = FALSE;
    m_idRelationQuery = id;
    m_timeRelationQuery = timeGetTime();
    CMsgAction msg;
    if (msg.Create(GetID(), 0, 0, 0, 9582, id)) msg.Send();
}

void CHero::CheckRelationDetails() {
    if (!m_bRelationQueryPending) return;
    if (m_bRelationQueryAnswered) {
        // The question keeps the id and not a pointer, since the relation may be removed and its
        // record freed before the answer comes.
        const CMentorInfo* pInfo = GetMentorRelation(m_idRelationQuery);
        const char* pszSyn = pInfo ? pInfo->GetSynName() : nullptr;
        if (pszSyn && pszSyn[0]) {
            m_bRelationQueryPending = FALSE;
            PostCmd(1082, 0);
        }
        return;
    }
    if (timeGetTime() - m_timeRelationQuery > kFriendQueryTimeout) {
        m_bRelationQueryPending = FALSE;
        m_idRelationQuery = 0;
        PostCmd(1083, 0);
    }
}

#undef MY_SOURCE_FILE
// Ends the use of the fixed name set at the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
