// Sample people for the relation and team windows: friends, partners,
// contacts, enemies and chat friends of the hero, the tutor system's tutor,
// students and fellow students, and team members, with the values the
// windows show.
#pragma once

#include <cstdio>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/Team.h"
#include "social/Tutor.h"

namespace testkit {

struct RelationPerson {
    OBJID id;
    const char* pszName;
    BOOL bOnline;
    int nLevel = 50;
    DWORD dwLook = 30001;  // face 3, body 1
    DWORD dwFriendliness = 120;
};

inline CFriendInfo* MakeFriendRecord(const RelationPerson& p) {
    CFriendInfo* pInfo = CFriendInfo::Create(p.id, p.pszName, p.dwLook, p.bOnline ? 1 : 0);
    pInfo->level = static_cast<DWORD>(p.nLevel);
    pInfo->SetFriendliness(p.dwFriendliness);
    pInfo->friendliness = p.dwFriendliness;
    std::snprintf(pInfo->title, sizeof pInfo->title, "Close %u", static_cast<unsigned>(p.dwFriendliness));
    return pInfo;
}

// Kind 0 friends, 1 business partners.
inline CFriendInfo* AddFriend(const RelationPerson& p, int nKind = 0) {
    CFriendInfo* pInfo = MakeFriendRecord(p);
    if (!g_objHero.AddFriendRecord(pInfo, nKind)) {
        delete pInfo;
        return nullptr;
    }
    return pInfo;
}

inline CFriendInfo* AddChatFriend(const RelationPerson& p) {
    CFriendInfo* pInfo = MakeFriendRecord(p);
    g_objHero.AddRelationRecord(pInfo);
    return pInfo;
}

inline CContactInfo* AddContact(const RelationPerson& p) {
    CContactInfo* pInfo = CContactInfo::Create(p.id, p.pszName, p.bOnline ? 1 : 0, 0);
    pInfo->face = p.dwLook / 10000 % 1000;
    pInfo->look = p.dwLook % 10000;
    pInfo->sortValue = static_cast<DWORD>(p.nLevel);
    pInfo->level = static_cast<DWORD>(p.nLevel);
    if (!g_objHero.AddContactRecord(pInfo)) {
        delete pInfo;
        return nullptr;
    }
    return pInfo;
}

inline CMentorInfo* AddEnemy(const RelationPerson& p, DWORD dwPk = 12) {
    CMentorInfo* pInfo = CMentorInfo::Create(p.id, p.pszName, p.dwLook, p.bOnline ? 1 : 0);
    pInfo->sortValue = static_cast<DWORD>(p.nLevel);
    pInfo->level = static_cast<DWORD>(p.nLevel);
    pInfo->pkValue = dwPk;
    g_objHero.AddMentorRelation(pInfo);
    return pInfo;
}

// Kind 4 the hero's tutor, 8 a student, 16 a grand-student, 64 a fellow student.
inline CRoleListInfo* MakeTutorRecord(const RelationPerson& p, DWORD dwKind, int nPower = 1200) {
    CRoleListInfo* pInfo = new CRoleListInfo;
    pInfo->idRole = p.id;
    SafeStrCopy(pInfo->szName, sizeof pInfo->szName, p.pszName);
    pInfo->ucOnline = p.bOnline ? 1 : 0;
    pInfo->ucLevel = static_cast<BYTE>(p.nLevel);
    pInfo->dwKind = dwKind;
    pInfo->SetLookFace(p.dwLook);
    pInfo->usValue = static_cast<WORD>(nPower);
    pInfo->nRelationLevel = 2;
    pInfo->dwDate = 20231101;
    return pInfo;
}

inline CRoleListInfo* AddTutorMember(const RelationPerson& p, DWORD dwKind, int nPower = 1200) {
    CRoleListInfo* pInfo = MakeTutorRecord(p, dwKind, nPower);
    ITutor* pTutor = GetTutor();
    if (dwKind == CRoleListInfo::KIND_SECT) {
        pTutor->AddSectMember(pInfo);
    } else if (dwKind == CRoleListInfo::KIND_INVITE) {
        pTutor->AddInvite(pInfo);
    } else {
        pTutor->AddMember(pInfo);
    }
    return pInfo;
}

inline CTeamMemberInfo MakeTeamMember(OBJID id, const char* pszName, int nLevel = 40, DWORD dwLook = 20002) {
    CTeamMemberInfo info{id, 1000, 800};
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    info.dwPortrait = dwLook / 10000 % 1000;
    info.dwFace = dwLook % 1000;
    info.usLevel = static_cast<WORD>(nLevel);
    info.usProfession = 20;
    return info;
}

}  // namespace testkit
