// Sample people for the relation and team windows: friends, partners,
// contacts, enemies and chat friends of the hero, the tutor system's tutor,
// students and fellow students, and team members, with the values the
// windows show.
#pragma once

#include <cstdio>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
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

// What a details answer tells of a person: spouse, profession, syndicate
// (none when its id is 0), post and PK value.
struct RelationDetails {
    const char* pszSpouse;
    int nProfession;
    OBJID idSyn;
    const char* pszSyndicate;
    WORD usSynRank;
    DWORD dwPk;
};

// The people every relation picture meets, as one sheet. Alder: the hero's
// close friend (friendliness 280), a married Mage of the Lantern Guild.
inline const RelationPerson kAlder{2000101, "Alder", TRUE, 62, 40002, 280};
inline const RelationDetails kAlderDetails{"Ysolde", 30, 9002, "Lantern Guild", 611, 0};
// His family and battle power, as the friend details answer brings them.
constexpr const char* kAlderFamily = "Oakhearts";
constexpr DWORD kAlderPower = 4120;
// Bryony, married to Osric: an Archer of the Ashen Pact with PK value 48.
inline const RelationPerson kBryony{2000102, "Bryony", TRUE, 45, 50003, 160};
inline const RelationDetails kBryonyDetails{"Osric", 20, 9004, "Ashen Pact", 611, 48};
inline const RelationPerson kCorin{2000103, "Corin", FALSE, 38, 60004, 90};
inline const RelationPerson kDara{2000104, "Dara", FALSE, 71, 70005, 300};

// The tutor system. The hero's tutor: Master Ilex, a married Mage of no
// syndicate, of tutor grade III.
inline const RelationPerson kIlex{2000201, "Master Ilex", TRUE, 92, 80006};
inline const RelationDetails kIlexDetails{"Willow", 30, 0, "", 0, 0};
constexpr int kIlexPower = 4200, kIlexGrade = 3;
// The fellow students.
inline const RelationPerson kFenn{2000202, "Fenn", TRUE, 48, 20002};
inline const RelationDetails kFennDetails{"Linnet", 30, 9005, "Reedwardens", 603, 0};
constexpr int kFennPower = 1500;
inline const RelationPerson kYsolde{2000203, "Ysolde", FALSE, 41, 30003};
constexpr int kYsoldePower = 1300;
// The hero's students: Perrin (student grade II, a married Archer of the
// Lanternfolk) and Wren.
inline const RelationPerson kPerrin{2000204, "Perrin", TRUE, 33, 40004};
inline const RelationDetails kPerrinDetails{"Hazel", 20, 9003, "Lanternfolk", 200, 0};
constexpr int kPerrinPower = 900, kPerrinGrade = 2;
inline const RelationPerson kWren{2000205, "Wren", FALSE, 29, 50005};
constexpr int kWrenPower = 700;
// Perrin's first student: Lark, a married healer of the Oakhearts.
inline const RelationPerson kLark{2000601, "Lark", TRUE, 22, 60006};
inline const RelationDetails kLarkDetails{"Tobin", 40, 9006, "Oakhearts", 200, 0};
constexpr int kLarkPower = 400;

// The syndicate a details answer names becomes known to the client.
inline void KnowSyndicate(const RelationDetails& d) {
    if (d.idSyn != 0) GetPlayerSet().AddSynInfo(d.idSyn, d.idSyn, d.pszSyndicate, "", _SYNSTATE_NONE);
}

// Friend and tutor-list records (CFriendInfo, CMentorInfo) name the fields alike.
template <class Info>
inline void ApplyDetails(Info& info, const RelationDetails& d) {
    KnowSyndicate(d);
    SafeStrCopy(info.spouseName, sizeof info.spouseName, d.pszSpouse);
    info.profession = static_cast<DWORD>(d.nProfession);
    info.synId = d.idSyn;
    info.synRank = d.usSynRank;
    info.pkValue = d.dwPk;
}

// A contact keeps its spouse in the detail text and its PK value in the sort value.
inline void ApplyDetails(CContactInfo& info, const RelationDetails& d) {
    KnowSyndicate(d);
    SafeStrCopy(info.detailText, sizeof info.detailText, d.pszSpouse);
    info.profession = static_cast<DWORD>(d.nProfession);
    info.synId = d.idSyn;
    info.synRank = d.usSynRank;
    info.sortValue = d.dwPk;
}

inline void ApplyDetails(CRoleListInfo& info, const RelationDetails& d) {
    KnowSyndicate(d);
    SafeStrCopy(info.szSecondName, sizeof info.szSecondName, d.pszSpouse);
    info.ucProfession = static_cast<BYTE>(d.nProfession);
    info.idSyn = d.idSyn;
    info.usSynRank = d.usSynRank;
    info.ucValueB = static_cast<BYTE>(d.dwPk);
}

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

// Alder as a friend of kind nKind whose details answer came: spouse,
// profession, syndicate, post, family and battle power.
inline CFriendInfo* AddDetailedAlder(int nKind = 0) {
    CFriendInfo* pInfo = AddFriend(kAlder, nKind);
    if (!pInfo) return nullptr;
    ApplyDetails(*pInfo, kAlderDetails);
    SafeStrCopy(pInfo->detailText, sizeof pInfo->detailText, kAlderFamily);
    pInfo->detailValue = kAlderPower;
    pInfo->infoFlags = 1;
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

// The fellow students, as the server's answer to the sect question lists them.
inline void AddFellowStudents() {
    ApplyDetails(*AddTutorMember(kFenn, CRoleListInfo::KIND_SECT, kFennPower), kFennDetails);
    AddTutorMember(kYsolde, CRoleListInfo::KIND_SECT, kYsoldePower);
}

// The hero's tutor, fellow students and students, with what the relation
// list carries of them.
inline void AddTutorSystem() {
    CRoleListInfo* pTutor = AddTutorMember(kIlex, CRoleListInfo::KIND_TUTOR, kIlexPower);
    ApplyDetails(*pTutor, kIlexDetails);
    pTutor->nRelationLevel = kIlexGrade;
    AddFellowStudents();
    CRoleListInfo* pPerrin = AddTutorMember(kPerrin, CRoleListInfo::KIND_APPRENTICE, kPerrinPower);
    ApplyDetails(*pPerrin, kPerrinDetails);
    pPerrin->nRelationLevel = kPerrinGrade;
    // What he brought his tutor: 12 experience, 3 blessing and 4 rebirth points; blessed.
    pPerrin->SetTriple(12, 3, 4);
    pPerrin->ucValue8 = 1;
    AddTutorMember(kWren, CRoleListInfo::KIND_APPRENTICE, kWrenPower);
}

inline CTeamMemberInfo MakeTeamMember(OBJID id, const char* pszName, int nLevel = 40, DWORD dwLook = 20002,
                                      int nProfession = 20) {
    CTeamMemberInfo info{id, 1000, 800};
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    info.dwPortrait = dwLook / 10000 % 1000;
    info.dwFace = dwLook % 1000;
    info.usLevel = static_cast<WORD>(nLevel);
    info.usProfession = static_cast<WORD>(nProfession);
    return info;
}

// The hero's own record in his team: his name, level, profession and the
// portrait his head shows.
inline CTeamMemberInfo MakeHeroTeamMember() {
    CTeamMemberInfo info = MakeTeamMember(g_objHero.GetID(), g_objHero.GetName(), g_objHero.GetLevel(), 0,
                                          static_cast<int>(g_objHero.GetProfession()));
    info.dwPortrait = g_objHero.GetFace() & 0xFFFF;
    info.dwFace = g_objHero.GetLook() & 0xFFFF;
    return info;
}

}  // namespace testkit
