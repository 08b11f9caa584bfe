// The relation label beside a player's name: partner, spouse, tutor or
// student, friend, legion, syndicate, team or mentor, first match wins.
#include <cstring>

#include "creatures/PairActionHelpers.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"

namespace {

constexpr DWORD kGreen = 0xff00ff00;

// A null or empty name matches nobody. The compare is bounded by the member's name field, so a
// name that fills the field without a terminator is not read past its end.
bool HasTutorName(ITutor& tutor, const char* pszName) {
    if (!pszName || !*pszName) return false;
    for (int i = 0; i < tutor.GetMemberAmount(); ++i) {
        const CRoleListInfo* pMember = tutor.GetMemberByIndex(i);
        if (pMember && std::strncmp(pMember->szName, pszName, sizeof pMember->szName) == 0) return true;
    }
    return false;
}

bool HasLegionMember(const CHero& hero, OBJID idRole) {
    for (int i = 0; i < hero.GetFamilyMemberAmount(); ++i) {
        const CFamilyMemberInfo* pMember = hero.GetFamilyMemberByIndex(i);
        if (pMember && pMember->idRole == idRole) return true;
    }
    return false;
}

// Yields 0 when the role has no syndicate manager, which the caller treats as belonging to none.
DWORD SynIdOf(CPlayer& role) {
    CSyndicateManager* pSyn = role.GetSynMgr();
    return pSyn ? pSyn->GetSynId() : 0;
}

}  // namespace

// The empty-name test comes first because an empty name would otherwise equal an empty mate name
// and label a nameless role as spouse.
BOOL CPairActionManager::IsSpouseName(const char* pszName) const {
    const char* pszMate = g_objHero.GetMateName();
    return pszName && *pszName && std::strncmp(pszName, pszMate, sizeof g_objHero.m_szMateName) == 0;
}

const char* CPairActionManager::GetRelationLabel(OBJID idRole, const char* pszName, DWORD* pColour) {
    CHero& hero = g_objHero;
    auto label = [pColour](DWORD idText, DWORD dwColour) {
        if (pColour) *pColour = dwColour;
        return GameText(idText);
    };
    if (hero.GetFriend(idRole, 1)) return label(170100, kGreen);
    // The wording follows the hero's own sex, not that of the labelled role.
    if (IsSpouseName(pszName)) return label(pairact::SexOf(hero) == 1 ? 170070 : 170071, 0xffff00ff);
    // A member of any other kind gets no label by id and falls through to the name search. That
    // match, like the friend match after it, leaves *pColour as the caller set it.
    if (ITutor* pTutor = GetTutor()) {
        if (const CRoleListInfo* pMember = pTutor->GetMember(idRole)) {
            if (pMember->dwKind == CRoleListInfo::KIND_TUTOR) return label(170072, kGreen);
            if (pMember->dwKind == CRoleListInfo::KIND_APPRENTICE) return label(170073, kGreen);
        }
        if (HasTutorName(*pTutor, pszName)) return GameText(170074);
    }
    if (hero.GetFriend(idRole, 0)) return GameText(170075);
    // A role in the scene is judged by its own ids alone; the member lists are consulted only when
    // it is not there. The tests against 0 keep two roles that both have no legion or syndicate
    // from counting as fellows.
    if (CPlayer* pRole = pairact::SceneRole(idRole)) {
        const OBJID idLegion = hero.GetSynInfo().idSyn;
        if (idLegion != 0 && pRole->GetSynInfo().idSyn == idLegion) return label(170078, kGreen);
        const DWORD idSyn = SynIdOf(hero);
        if (idSyn != 0 && SynIdOf(*pRole) == idSyn) return label(170077, kGreen);
    } else if (HasLegionMember(hero, idRole)) {
        return label(170078, kGreen);
    } else if (CSyndicateManager* pSyn = hero.GetSynMgr(); pSyn && pSyn->GetMember(idRole)) {
        return label(170077, kGreen);
    }
    if (hero.GetTeamMember(idRole)) return label(170076, kGreen);
    if (hero.GetMentorRelation(idRole)) return label(170079, 0xffff0000);
    if (pColour) *pColour = 0xffff5400;
    return "      ";
}
