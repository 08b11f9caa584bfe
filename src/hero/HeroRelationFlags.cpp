// The relation bits of roles in the scene for their name tags, the second
// list's contact test, the texts of the two relation lists and the relation
// kinds of the invitation list's guests.
#include <cstring>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/InvitationList.h"
#include "social/Tutor.h"

namespace {

constexpr DWORD kFriendBit = 1;
constexpr DWORD kPartnerBit = 2;
constexpr DWORD kMateBit = 32;

// The flag word of the tutor member with the role id; 0 without one.
DWORD TutorFlagsOf(OBJID id) {
    ITutor* pTutor = GetTutor();
    if (!pTutor || id == 0) return 0;
    for (int i = 0; i < pTutor->GetMemberAmount(); ++i)
        if (const CRoleListInfo* pMember = pTutor->GetMemberByIndex(i); pMember && pMember->idRole == id)
            return pMember->dwKind;
    return 0;
}

}  // namespace

DWORD CHero::GetRelationFlagsById(OBJID id) {
    DWORD dwFlags = 0;
    if (GetFriend(id, 0)) dwFlags |= kFriendBit;
    if (GetFriend(id, 1)) dwFlags |= kPartnerBit;
    return dwFlags | TutorFlagsOf(id);
}

DWORD CHero::GetRelationFlags(CRole* pRole) {
    if (!pRole) return 0;
    const DWORD dwFlags = GetRelationFlagsById(pRole->GetID());
    const char* pszMate = GetMateName();
    return pszMate[0] && std::strcmp(pRole->GetName(), pszMate) == 0 ? dwFlags | kMateBit : dwFlags;
}

BOOL CHero::IsSecondListContact(OBJID id) {
    const CFriendInfo* pInfo = GetFriend(id, 1);
    return pInfo && pInfo->dwWord == 0;
}

void CHero::SetRelationText(OBJID id, const char* pszText) {
    if (id == 0 || !pszText) return;
    for (int nKind = 0; nKind <= 1; ++nKind)
        for (CFriendInfo* pInfo : FriendList(nKind))
            if (pInfo->id == id) {
                SafeStrCopy(pInfo->detailText, sizeof pInfo->detailText, pszText);
                break;
            }
}

void CHero::UpdateInvitationKinds() {
    CInvitationList* pList = GetInvitationList();
    pList->ClearGuestCategoryCount();
    for (int i = 0; i < pList->GetGuestAmount(); ++i) {
        CInvitationList::Guest* pGuest = pList->GetInvitation(i);
        pGuest->nCategory = GetRelationKind(pGuest->name.c_str());
        pList->CountGuestCategory(pGuest->nCategory, 1);
    }
}
