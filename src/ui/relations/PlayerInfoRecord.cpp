/*
 * Looks up a person by name in the list that a window kind stands for and brings the different
 * record types into one form. FindPlayerInfoRecord fills the card values and extras,
 * PortraitCodeOf gives only the portrait, and ContributionOf reads a tutor record the caller
 * already has. The kinds served differ: KIND_TUTOR_MEMBER has a portrait here but no record.
 */
#include "ui/relations/PlayerInfoRecord.h"

#include "hero/Hero.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

// The kinds of the player information windows.
enum { KIND_FRIEND = 0, KIND_ENEMY = 1, KIND_TUTOR_MEMBER = 2, KIND_PARTNER = 3, KIND_CONTACT = 4, KIND_FELLOW = 5 };

}  // namespace

BOOL FindPlayerInfoRecord(const char* pszName, int nKind, PlayerInfoRecord& out) {
    // Resets the result first, so after FALSE, and for fields a kind does not set, the caller sees
    // the defaults.
    out = PlayerInfoRecord{};
    if (!pszName) return FALSE;
    CHero& hero = g_objHero;
    switch (nKind) {
    case KIND_FRIEND:
    case KIND_PARTNER: {
        const CFriendInfo* pInfo = hero.GetFriendByName(pszName, nKind == KIND_PARTNER ? 1 : 0);
        if (!pInfo) return FALSE;
        // The card values and the family name are pointers, not copies, so they must not be used
        // after the list entry is gone.
        out.values = CardValuesOf(*pInfo);
        out.idRole = pInfo->id;
        // Only the lowest flag bit is the blessing; the others are masked out.
        out.bGodBless = (pInfo->infoFlags & 1) != 0;
        // The details answer keeps the battle power and the family name here.
        out.nPower = static_cast<int>(pInfo->detailValue);
        out.pszFamily = pInfo->detailText;
        return TRUE;
    }
    case KIND_ENEMY: {
        const CMentorInfo* pInfo = hero.GetMentorRelationByName(pszName);
        if (!pInfo) return FALSE;
        out.values = CardValuesOf(*pInfo);
        out.idRole = pInfo->id;
        return TRUE;
    }
    case KIND_CONTACT: {
        const CContactInfo* pInfo = hero.GetContactByName(pszName);
        if (!pInfo) return FALSE;
        out.values = CardValuesOf(*pInfo);
        out.idRole = pInfo->id;
        return TRUE;
    }
    case KIND_FELLOW: {
        // Searches the fellows only, while PortraitCodeOf looks among the members for both tutor
        // kinds.
        const CRoleListInfo* pInfo = GetTutor()->FindSectMemberByName(pszName);
        if (!pInfo) return FALSE;
        out.values = CardValuesOf(*pInfo);
        out.idRole = pInfo->idRole;
        out.bGodBless = pInfo->HasGodBlessing();
        out.nPower = pInfo->GetBattlePower();
        return TRUE;
    }
    default: return FALSE;
    }
}

DWORD PortraitCodeOf(const char* pszName, int nKind) {
    if (!pszName) return 0;
    CHero& hero = g_objHero;
    switch (nKind) {
    case KIND_FRIEND:
    case KIND_PARTNER: {
        const CFriendInfo* pInfo = hero.GetFriendByName(pszName, nKind == KIND_PARTNER ? 1 : 0);
        return pInfo ? pInfo->GetLookFace() : 0;
    }
    case KIND_TUTOR_MEMBER:
    case KIND_FELLOW: {
        const CRoleListInfo* pInfo = GetTutor()->GetMemberByName(pszName);
        return pInfo ? pInfo->GetFaceCode() : 0;
    }
    case KIND_CONTACT: {
        const CContactInfo* pInfo = hero.GetContactByName(pszName);
        // Packs two numbers into one code: face 12 and look 1003 give 121003.
        return pInfo ? pInfo->look + 10000 * pInfo->face : 0;
    }
    case KIND_ENEMY: {
        const CMentorInfo* pInfo = hero.GetMentorRelationByName(pszName);
        return pInfo ? pInfo->GetLookFace() : 0;
    }
    default: return 0;
    }
}

// The three slots of dwTriple are experience, blessing and rebirth in that order; the betrayals
// come from ucLast.
PlayerInfoContribution ContributionOf(const CRoleListInfo& info) {
    PlayerInfoContribution c;
    c.nBetrayals = info.ucLast;
    // The tutor messages keep the contributions as whole numbers.
    c.fExp = static_cast<float>(info.dwTriple[0]);
    c.nBless = static_cast<int>(info.dwTriple[1]);
    c.fRebirth = static_cast<float>(info.dwTriple[2]);
    return c;
}
