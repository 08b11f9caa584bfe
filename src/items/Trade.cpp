/*
 * Holds the items and amounts both sides have put on the table and settles them when the trade
 * ends. Open starts from an empty table, the add and set methods fill it, and End moves goods to
 * the hero or back according to the outcome. Items lie here as plain pointers, so each one taken
 * off must go either into the hero's packages or to ReleaseItem. Changes to the partner's side
 * post command 1010.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "Trade"
#include "items/Trade.h"

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/HeroHelpTips.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr int kApplicantAssertLine = 244;
constexpr size_t kTradeNameMax = 15;

// The length is capped, so a 20-character name yields its first 15, and no terminator is needed
// within those 15.
std::string RoleName(const CPlayer* pRole) {
    const char* pszName = pRole->GetName();
    return std::string(pszName, strnlen(pszName, kTradeNameMax));
}

// Into the hero's packages; a full package releases the item rather than
// keeping a pointer nobody owns.
void GiveToHero(CItem* pItem, int nMode) {
    if (!g_objHero.AddPackageItem(pItem, true, nMode != 0)) g_objHero.ReleaseItem(pItem);
}

// The list is emptied by the swap before the first release, so the trade no longer holds pointers
// to items being released.
void DeleteItems(std::vector<CItem*>& vecItem) {
    std::vector<CItem*> vecGone;
    vecGone.swap(vecItem);
    for (CItem* pItem : vecGone) g_objHero.ReleaseItem(pItem);
}

// The role in the hero's map.
const CPlayer* RoleInView(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id ? pSet->GetPlayer(id, FALSE) : nullptr;
}

CItem* ItemAt(const std::vector<CItem*>& vecItem, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(vecItem.size()) ? vecItem[static_cast<size_t>(nIndex)] : nullptr;
}

}  // namespace

void CTrade::Open(OBJID idNewPartner) {
    // This must come first, since Clear would wipe the partner id and the open flag set below.
    Clear();
    idPartner = idNewPartner;
    const CPlayer* pRole = RoleInView(idNewPartner);
    strPartnerName = pRole ? RoleName(pRole) : "";
    bOpen = TRUE;
}

void CTrade::SetApplicant(OBJID idRole, BOOL bSilent) {
    const CPlayer* pRole = RoleInView(idRole);
    if (!pRole) {
        LogAssert("pPlayer", kApplicantAssertLine, MY_SOURCE_FILE);
        strRequesterName.clear();
        return;
    }
    idRequester = idRole;
    strRequesterName = RoleName(pRole);
    // Posted last, so that the id and name are already in place when the command is handled.
    if (!bSilent) PostCmd(1014, 0);
}

// The hero's own offered items are released here, not handed back. Call End first when they should
// return to the packages; it leaves both lists empty, so a later Clear finds nothing to release.
void CTrade::Clear() {
    dwMoney = dwOtherMoney = dwEMoney = dwOtherEMoney = 0;
    bAgreed = bOtherAgreed = bOpen = FALSE;
    idPartner = 0;
    DeleteItems(vecOwnItem);
    DeleteItems(vecOtherItem);
}

// Both lists are moved to locals first, so the table is already empty while items are handed over
// or released.
void CTrade::End(BOOL bSuccess) {
    CHero& hero = g_objHero;
    std::vector<CItem*> vecMine, vecTheirs;
    vecMine.swap(vecOwnItem);
    vecTheirs.swap(vecOtherItem);
    if (bSuccess) {
        for (CItem* pItem : vecMine) hero.ReleaseItem(pItem);
        for (CItem* pItem : vecTheirs) {
            // Read before the handover, because GiveToHero may release the item when the packages
            // are full.
            const DWORD idType = pItem ? pItem->GetTypeID() : 0;
            GiveToHero(pItem, 1);
            // A received item's type may have a help tip of its own.
            if (hero.m_bHelpTipsOn && HasTipForKey(static_cast<int>(idType))) {
                hero.SetHelpTip(static_cast<int>(idType), 0, 0, 1);
                hero.SetHelpTipState(1);
            }
        }
        // Only the partner's amounts are added on success. With 500 offered and 200 received, the
        // hero gains 200 here, while a failed trade adds back the 500.
        hero.AddMoney(dwOtherMoney);
        hero.AddEMoney(dwOtherEMoney);
    } else {
        for (CItem* pItem : vecMine) GiveToHero(pItem, 0);
        hero.AddMoney(dwMoney);
        hero.AddEMoney(dwEMoney);
        for (CItem* pItem : vecTheirs) hero.ReleaseItem(pItem);
    }
    bAgreed = bOtherAgreed = bOpen = FALSE;
    dwMoney = dwOtherMoney = dwEMoney = dwOtherEMoney = 0;
    idRequester = 0;
}

// Returns the new count, so the added item's index is one less; a null item adds nothing and gives
// 0.
int CTrade::AddMyItem(CItem* pItem) {
    if (!pItem) return 0;
    vecOwnItem.push_back(pItem);
    return GetMyItemAmount();
}

CItem* CTrade::GetMyItem(int nIndex) const { return ItemAt(vecOwnItem, nIndex); }

BOOL CTrade::RemoveMyItem(DWORD idItem) {
    for (auto it = vecOwnItem.begin(); it != vecOwnItem.end(); ++it) {
        if (!*it || (*it)->GetID() != idItem) continue;
        // The pointer is copied before erase invalidates the iterator, and the loop is left at
        // once for the same reason.
        CItem* pItem = *it;
        vecOwnItem.erase(it);
        GiveToHero(pItem, 0);
        return TRUE;
    }
    return FALSE;
}

void CTrade::AddOtherItem(CItem* pItem) {
    if (!pItem) return;
    vecOtherItem.push_back(pItem);
    PostCmd(1010, 0);
}

CItem* CTrade::GetOtherItem(int nIndex) const { return ItemAt(vecOtherItem, nIndex); }

CItem* CTrade::FindOtherItem(DWORD idItem) const {
    for (CItem* pItem : vecOtherItem)
        if (pItem && pItem->GetID() == idItem) return pItem;
    return nullptr;
}

void CTrade::SetOtherMoney(DWORD dwAmount) {
    dwOtherMoney = dwAmount;
    PostCmd(1010, 0);
}

void CTrade::SetOtherEMoney(DWORD dwAmount) {
    dwOtherEMoney = dwAmount;
    PostCmd(1010, 0);
}

#undef MY_SOURCE_FILE
// Code after this point in the same translation unit gets the file-based name again instead of
// "Trade".
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
