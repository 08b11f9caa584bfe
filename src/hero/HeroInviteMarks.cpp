// The hero's side of the invitation window: the family members it can ask
// and the marks of the records behind the window's candidate rows.
#include <cstring>

#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/InvitationList.h"
#include "social/Tutor.h"

namespace {

// The family members other than the hero, who the family list gives no online flag.
bool IsOtherMember(const CFamilyMemberInfo& member, OBJID idHero) {
    return member.nState != 1 && member.idRole != idHero;
}

}  // namespace

// Uses the same filter as GetOnlineFamilyByIndex, so the valid indices there run from 0 to this
// count minus 1.
int CHero::GetOnlineFamilyAmount() const {
    const OBJID idHero = const_cast<CHero*>(this)->GetID();
    int nCount = 0;
    for (const CFamilyMemberInfo& member : m_dqFamilyMember) nCount += IsOtherMember(member, idHero);
    return nCount;
}

// n counts only the members that pass the filter. The pointer leads into the hero's own member
// list and must not be kept across a change of that list.
CFamilyMemberInfo* CHero::GetOnlineFamilyByIndex(int n) {
    if (n < 0) return nullptr;
    for (CFamilyMemberInfo& member : m_dqFamilyMember)
        if (IsOtherMember(member, GetID()) && n-- == 0) return &member;
    return nullptr;
}

// inviteMark is cleared in every case, inviteMark2 only with bBoth.
void CHero::ClearFamilyInviteMarks(bool bBoth) {
    for (CFamilyMemberInfo& member : m_dqFamilyMember) {
        member.inviteMark = 0;
        if (bBoth) member.inviteMark2 = 0;
    }
}

void CHero::SetInviteRowChecked(int nRow, int nChecked) {
    CInvitationList* pList = GetInvitationList();
    CInvitationList::Candidate* pRow = pList ? pList->GetCandidateAt(nRow) : nullptr;
    if (!pRow) return;
    // The row is marked first, then the record behind it, which is found by name in the list its
    // category stands for. If no record has the name, the row keeps its mark alone.
    pRow->nMark = nChecked;
    const char* pszName = pRow->name.c_str();
    ITutor* pTutor = GetTutor();
    switch (pRow->nCategory) {
        case 0:
            if (std::strcmp(pszName, GetMateName()) == 0) m_nMateInviteMark = nChecked;
            break;
        case 1:
        case 5:
            // The two categories share the friend lookup; category 5 passes 1 as its second
            // argument and category 1 passes 0.
            if (CFriendInfo* pInfo = GetFriendByName(pszName, pRow->nCategory == 5 ? 1 : 0)) pInfo->inviteMark = nChecked;
            break;
        case 2:
            if (CRoleListInfo* pInfo = pTutor ? pTutor->GetMemberByName(pszName) : nullptr) pInfo->SetValue(nChecked);
            break;
        case 8:
            if (CRoleListInfo* pInfo = pTutor ? pTutor->FindSectMemberByName(pszName) : nullptr)
                pInfo->SetValue(nChecked);
            break;
        case 4:
            // Does not stop at the first hit, so all members with the same name get the mark. The
            // comparison is limited to the size of the name field, so it cannot run past it.
            for (CFamilyMemberInfo& member : m_dqFamilyMember)
                if (std::strncmp(member.szName, pszName, sizeof member.szName) == 0) member.inviteMark = nChecked;
            break;
        case 6:
            if (CContactInfo* pInfo = GetContactByName(pszName)) pInfo->inviteMark = nChecked;
            break;
        case 7:
            if (CInvitationList::TypedName* pTyped = pList->FindByName(pszName)) pTyped->nMark = nChecked;
            break;
        default: break;
    }
}
