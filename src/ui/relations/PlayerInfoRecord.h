// The record of a name in one of the hero's lists, as the player information
// windows read it: the card values with the role id, the god's blessing, the
// battle power and family of the friend lists, and a tutor member's
// contributions.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/RelationCardFields.h"

struct CRoleListInfo;

struct PlayerInfoRecord {
    PersonCardValues values{};
    OBJID idRole = 0;
    BOOL bGodBless = FALSE;
    int nPower = 0;
    const char* pszFamily = "";
};

// The record of the name in the list of a relation kind (0 friends, 1
// enemies, 3 partners, 4 contacts, 5 fellow students); FALSE for a missing
// name or a kind without a list.
BOOL FindPlayerInfoRecord(const char* pszName, int nKind, PlayerInfoRecord& out);
// The portrait code the private chat opens with: the friend lists, the tutor
// members (kinds 2 and 5), the contacts and the enemies; 0 when none.
DWORD PortraitCodeOf(const char* pszName, int nKind);

// What an apprentice gave: betrayals, experience, blessing and rebirth contributions.
struct PlayerInfoContribution {
    int nBetrayals = 0;
    float fExp = 0.0f;
    int nBless = 0;
    float fRebirth = 0.0f;
};
PlayerInfoContribution ContributionOf(const CRoleListInfo& info);
