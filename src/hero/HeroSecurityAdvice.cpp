// The daily account-security advice: the hero's valuables (equipment with
// attributes, grown creatures, money, special items) choose one advice text,
// shown once a day through the main window's text box.
#include <initializer_list>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"

namespace {

// Base of the advice texts: codes 0 to 3 are added to it, giving 143500 to 143503.
constexpr DWORD kAdviceText = 143500;
constexpr DWORD kValuableMoney = 1000;
constexpr int kAdvicePositions[] = {1, 2, 3, 7, 8, 13, 14, 15, 6};

// Whole thousands of growth: 14999 is still level 14, so a test for above 14 first passes at
// 15000. An item without a creature record counts as level 0.
DWORD CreatureLevel(CItem& item) { return item.GetCreatureRecord() ? item.GetCreatureRecord()->dwGrowth / 1000 : 0; }

bool HasGrowth(CItem& item) { return item.GetCreatureRecord() && item.GetCreatureRecord()->dwGrowth > 0; }

// T1 (both bytes) or T2 (one byte, quality above 2 and E above 11) over the worn items.
bool WornItemHas(CHero& hero, bool bBothBytes) {
    for (int nPosition : kAdvicePositions) {
        const CItem* pItem = hero.GetEquipment(nPosition);
        if (!pItem) continue;
        if (bBothBytes) {
            if (pItem->m_ucAttribA && pItem->m_ucAttribB) return true;
        } else if ((pItem->m_ucAttribA || pItem->m_ucAttribB) && pItem->GetQuality() > 2 && pItem->m_ucAttribE > 11) {
            return true;
        }
    }
    return false;
}

// T3 (a creature above level 14) or T4 (above level 9 with an A byte of 5) in a package.
bool PackageHasCreature(CHero& hero, int nPackage, bool bWithByte5) {
    for (int i = 0, n = hero.GetPackageAmount(nPackage); i < n; ++i) {
        CItem* pItem = hero.GetPackageItem(i, nPackage);
        if (!pItem || !HasGrowth(*pItem)) continue;
        // With bWithByte5 a lower level is enough, but the A byte must be exactly 5: growth 10000
        // passes there, while the other test needs 15000.
        if (bWithByte5 ? CreatureLevel(*pItem) > 9 && pItem->m_ucAttribA == 5 : CreatureLevel(*pItem) > 14)
            return true;
    }
    return false;
}

}  // namespace

// Returns the code of the first rule that matches, or -1 when none does or today's advice was
// already given. The order is the priority: a worn item with both bytes set hides a creature, and
// money is looked at only after the one-byte items.
int CHero::AdviceForEquipment() {
    if (!CheckPwdProtectTip(FALSE)) return -1;
    int nCode = -1;
    if (WornItemHas(*this, true))
        nCode = 2;
    else if (PackageHasCreature(*this, 0, true))
        nCode = 0;
    else if (WornItemHas(*this, false))
        nCode = 2;
    else if (GetMoney() >= kValuableMoney)
        nCode = 1;
    else if (PackageHasCreature(*this, 0, false))
        nCode = 0;
    // The day is marked only when there is advice to show, so a check that finds nothing leaves a
    // later one free to try.
    if (nCode != -1) CheckPwdProtectTip(TRUE);
    return nCode;
}

// Kind 1 looks through store 10, any other kind through package 0.
int CHero::AdviceForList(int nKind) {
    if (!CheckPwdProtectTip(FALSE)) return -1;
    const bool bStorage = nKind == 1;
    const int nAmount = bStorage ? GetStorageAmount(10) : GetPackageAmount(0);
    bool bValuable = false;
    bool bKindNoted = false;
    for (int i = 0; i < nAmount; ++i) {
        CItem* pItem = bStorage ? GetStorageItemByIndex(i, 10) : GetPackageItem(i, 0);
        if (!pItem) continue;
        if (pItem->IsEquipment() && pItem->GetSort() != 104) {
            // Both bytes set settles the answer at once, even if an earlier item already set
            // bKindNoted. The weaker finds below only raise flags, because a later item may still
            // outrank them.
            if (pItem->m_ucAttribA && pItem->m_ucAttribB) {
                CheckPwdProtectTip(TRUE);
                return 2;
            }
            if ((pItem->m_ucAttribA || pItem->m_ucAttribB) && pItem->GetQuality() > 2 && pItem->m_ucAttribE > 11)
                bValuable = true;
        }
        if (pItem->IsMedicaEletric() || pItem->IsMoonBoxEx()) bKindNoted = true;
    }
    if (bValuable || bKindNoted) {
        CheckPwdProtectTip(TRUE);
        // A noted item kind outranks the one-byte equipment: with both flags set the code is 3.
        return bKindNoted ? 3 : 2;
    }
    if (GetMoney() < kValuableMoney) return -1;
    CheckPwdProtectTip(TRUE);
    return 1;
}

// Looks only at package 2, and either creature rule gives code 0.
int CHero::AdviceForPets() {
    if (!CheckPwdProtectTip(FALSE)) return -1;
    if (!PackageHasCreature(*this, 2, true) && !PackageHasCreature(*this, 2, false)) return -1;
    CheckPwdProtectTip(TRUE);
    return 0;
}

// Returns -1 when no advice is due and 0 when the role is not an advice role. A kind above 3 is
// handed back unchanged, with nothing checked or marked.
int CHero::ShowSecurityAdvice(DWORD nKind) {
    if (!IsAdviceRole()) return 0;
    int nCode = -1;
    switch (nKind) {
    case 0: nCode = AdviceForEquipment(); break;
    case 1:
    case 2: nCode = AdviceForList(static_cast<int>(nKind)); break;
    case 3: nCode = AdviceForPets(); break;
    default: return static_cast<int>(nKind);
    }
    if (nCode == -1) return -1;
    return PostCmd(1197, kAdviceText + static_cast<DWORD>(nCode));
}
