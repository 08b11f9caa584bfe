// The hero's friend requests, mentor and partner relations, relation record
// list and contacts, as the friend and contact messages keep them.
#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgContactPerson.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriend2059.h"
#include "messages/MsgSocialKit.h"
#include "social/RequestMgr.h"

namespace {
// The request kinds of the two friend lists.
int FriendRequestKind(int nList) { return nList == 1 ? 7 : 6; }
// A relation record below this key cannot be asked to be a friend.
constexpr DWORD kFriendKeyNeeded = 300;

void SendFriendMsg(BYTE ucAction, OBJID idRole) {
    CMsgFriend msg;
    if (msg.Create(ucAction, idRole, 0, "")) msg.Send();
}

void SendFriend2Msg(WORD usAction, OBJID idRole) {
    CMsgFriend2059 msg;
    if (msg.Create(usAction, idRole)) msg.Send();
}
}  // namespace

BOOL CRoleListInfo::Create(CRoleListInfo& info, OBJID idRole, const char* pszName, BYTE ucOnline, DWORD dwValue) {
    if (!pszName || !pszName[0]) return FALSE;
    info = CRoleListInfo{};
    info.idRole = idRole;
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    info.ucOnline = ucOnline;
    info.dwValue = dwValue;
    return TRUE;
}

void CHero::RemoveFriend(OBJID idRole, int nList) {
    auto& list = m_vecFriend[nList == 1 ? 1 : 0];
    list.erase(std::remove_if(list.begin(), list.end(), [idRole](const CFriendInfo& f) { return f.idRole == idRole; }),
               list.end());
    PostCmd(1018, 0);
    PostCmd(1639, 0);
    SetFriendMark(idRole, nList, FALSE);
}

BOOL CHero::ApplyAddFriend(OBJID idRole, int nKind) {
    const int nList = nKind == 1 ? 1 : 0;
    if (idRole == GetID()) return ShowRefusal(61177), FALSE;
    if (GetRequestMgr()->HasRequest(idRole, FriendRequestKind(nList))) {
        PostCmd(nList == 1 ? 4146 : 3035, idRole);
        return FALSE;
    }
    if (OpenXiuzhen()) return FALSE;
    if (const CFriendInfo* pFriend = GetFriend(idRole, nList)) {
        msgsocial::Line(nList == 0 ? 100042 : (pFriend->dwValue != 0 ? 129910 : 129909), {pFriend->szName});
        return FALSE;
    }
    if (idRole == 0) return FALSE;
    if (nList == 1) {
        SendFriend2Msg(FRIEND2_APPLY, idRole);
        return TRUE;
    }
    const CFriendInfo* pRecord = GetRelationRecord(idRole);
    if (!pRecord) {
        PostCmd(3935, idRole);
        return FALSE;
    }
    if (pRecord->dwKey < kFriendKeyNeeded) return ShowRefusal(290163), FALSE;
    SendFriendMsg(_FRIEND_APPLY, idRole);
    return TRUE;
}

BOOL CHero::AcceptFriend(OBJID idRole, int nKind) {
    const int nList = nKind == 1 ? 1 : 0;
    if (idRole == GetID()) return ShowRefusal(61177), FALSE;
    if (const CFriendInfo* pFriend = GetFriend(idRole, nList)) {
        msgsocial::Line(100042, {pFriend->szName});
        return FALSE;
    }
    if (nList == 1)
        SendFriend2Msg(FRIEND2_ADD, idRole);
    else
        SendFriendMsg(_FRIEND_ACCEPT, idRole);
    return TRUE;
}

void CHero::SetFriendRequestText(const char* pszText, int nList) {
    CFriendRequest& request = FriendRequest(nList);
    SafeStrCopy(request.szText, sizeof request.szText, pszText ? pszText : "");
}

void CHero::SetFriendRequestName(const char* pszName, int nList) {
    CFriendRequest& request = FriendRequest(nList);
    SafeStrCopy(request.szName, sizeof request.szName, pszName ? pszName : "");
}

void CHero::SetFriendNotice(const char* pszText, int nList) {
    CFriendRequest& request = FriendRequest(nList);
    SafeStrCopy(request.szNotice, sizeof request.szNotice, pszText ? pszText : "");
}

void CHero::AddRelation(const CMentorInfo& info) { m_vecMentor.push_back(info); }

CMentorInfo* CHero::FindMentorRelation(OBJID idRole) {
    for (CMentorInfo& info : m_vecMentor)
        if (info.idRole == idRole) return &info;
    return nullptr;
}

void CHero::DelRelation(OBJID idRole, bool bSend) {
    auto it = std::find_if(m_vecMentor.begin(), m_vecMentor.end(),
                           [idRole](const CMentorInfo& info) { return info.idRole == idRole; });
    if (it == m_vecMentor.end()) return;
    if (bSend) {
        CMsgFriend msg;
        if (msg.Create(_FRIEND_RELATION_BREAK, idRole, 1, it->szName)) msg.Send();
    }
    m_vecMentor.erase(it);
}

void CHero::DelRelationRecord(OBJID idRole) {
    m_vecRelation.erase(std::remove_if(m_vecRelation.begin(), m_vecRelation.end(),
                                       [idRole](const CFriendInfo& info) { return info.idRole == idRole; }),
                        m_vecRelation.end());
}

CFriendInfo* CHero::GetRelationRecord(OBJID idRole) {
    for (CFriendInfo& info : m_vecRelation)
        if (info.idRole == idRole) return &info;
    return nullptr;
}

BOOL CHero::SetRelationRecordInfo(const BYTE* pRecord, unsigned nSize) {
    if (!pRecord || nSize < 4) return FALSE;
    OBJID idRole = 0;
    std::memcpy(&idRole, pRecord, 4);
    CFriendInfo* pInfo = GetRelationRecord(idRole);
    if (!pInfo) return FALSE;
    std::memcpy(pInfo->ucDetail, pRecord, std::min<unsigned>(nSize, sizeof pInfo->ucDetail));
    return TRUE;
}

CContactPerson* CHero::GetContactPerson(OBJID idRole) {
    for (CContactPerson& info : m_vecContact)
        if (info.idRole == idRole) return &info;
    return nullptr;
}

void CHero::DelContactPerson(OBJID idRole, bool bSend) {
    auto it = std::find_if(m_vecContact.begin(), m_vecContact.end(),
                           [idRole](const CContactPerson& info) { return info.idRole == idRole; });
    if (it == m_vecContact.end()) return;
    if (bSend) {
        CMsgContactPerson msg;
        if (msg.Create(CONTACT_DEL, idRole, it->szName)) msg.Send();
    }
    m_vecContact.erase(it);
}

void CHero::SetContactRequestName(const char* pszName) {
    SafeStrCopy(m_szContactRequestName, sizeof m_szContactRequestName, pszName ? pszName : "");
}
