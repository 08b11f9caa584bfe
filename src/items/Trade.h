// The trade with another player as the hero holds it: the partner (or the
// player asking to trade), both sides' items and money, both agreements.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

struct CTrade {
    OBJID idPartner = 0;
    std::string strPartnerName;
    OBJID idRequester = 0;             // the last player who asked the hero to trade
    std::string strRequesterName;
    std::vector<CItem*> vecOwnItem;    // the hero's offer (items out of the packages)
    std::vector<CItem*> vecOtherItem;  // the partner's offer
    DWORD dwMoney = 0;                 // the hero's offered money
    DWORD dwStones = 0;                // the hero's offered second currency
    DWORD dwOtherMoney = 0;
    DWORD dwOtherStones = 0;
    BOOL bAgreed = FALSE;
    BOOL bOtherAgreed = FALSE;
    BOOL bOpen = FALSE;
    BOOL bInUse = FALSE;               // a trade is running
    std::vector<OBJID> vecRequest;     // roles that asked the hero to trade

    // Takes the hero's offered item of that id off the table and gives it
    // back to the hero's package; FALSE when no offered item has the id.
    BOOL RemoveMyItem(DWORD idItem);

    // Records a player: as the partner (bPartner) or as the one asking.
    void SetPartner(OBJID id, const char* pszName, BOOL bPartner) {
        if (bPartner) {
            idPartner = id;
            strPartnerName = pszName ? pszName : "";
        } else {
            idRequester = id;
            strRequesterName = pszName ? pszName : "";
        }
    }
};
