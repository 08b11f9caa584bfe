// The trade with another player as the hero holds it: both sides of the
// table (the hero's offered items, out of the packages while they lie there,
// and the partner's items from the item messages), both amounts of money and
// emoney, the partner, the last applicant and both confirmations.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CItem;

class CTrade {
public:
    CTrade() = default;
    CTrade(const CTrade&) = delete;
    CTrade& operator=(const CTrade&) = delete;
    // The items on the table live in the hero's item pool, which frees them
    // with the hero.
    virtual ~CTrade() = default;

    // Clears, then takes the partner and its name as the player set has it
    // (empty out of view) and opens.
    void Open(OBJID idPartner);
    // The player who asked last (1014 unless silent); one out of view logs
    // the assertion and leaves an empty name.
    void SetApplicant(OBJID idRole, BOOL bSilent);
    // Amounts, confirmations, open flag and partner id to 0; both sides'
    // items released. The applicant stays.
    void Clear();
    // Success: the partner's items and money (and emoney) come to the hero,
    // the hero's items are gone. Failure: the hero's items, money and emoney
    // come back, the partner's items are deleted. Partner id and names stay.
    void End(BOOL bSuccess);

    int AddMyItem(CItem* pItem);
    CItem* GetMyItem(int nIndex) const;
    // Takes the offered item of that id off the table back to the hero's
    // packages; FALSE when no offered item has the id.
    BOOL RemoveMyItem(DWORD idItem);
    int GetMyItemAmount() const { return static_cast<int>(vecOwnItem.size()); }
    // Posts 1010 (the partner's side changed).
    void AddOtherItem(CItem* pItem);
    CItem* GetOtherItem(int nIndex) const;
    CItem* FindOtherItem(DWORD idItem) const;
    int GetOtherItemAmount() const { return static_cast<int>(vecOtherItem.size()); }
    void SetOtherMoney(DWORD dwAmount);
    void SetOtherEMoney(DWORD dwAmount);
    void SetMyMoney(DWORD dwAmount) { dwMoney = dwAmount; }
    void AddMyMoney(DWORD dwAmount) { dwMoney += dwAmount; }
    void AddMyEMoney(DWORD dwAmount) { dwEMoney += dwAmount; }
    OBJID GetPartnerId() const { return idPartner; }

    std::vector<CItem*> vecOwnItem;    // the hero's offer
    std::vector<CItem*> vecOtherItem;  // the partner's offer
    DWORD dwMoney = 0;
    DWORD dwOtherMoney = 0;
    BOOL bAgreed = FALSE;
    BOOL bOtherAgreed = FALSE;
    BOOL bOpen = FALSE;
    OBJID idPartner = 0;
    std::string strPartnerName;
    OBJID idRequester = 0;
    std::string strRequesterName;
    DWORD dwOtherEMoney = 0;
    DWORD dwEMoney = 0;
    std::vector<OBJID> vecRequest;  // roles that asked the hero to trade
};
