// The hero's 34 equipment positions (1 to 15 the hero's, 20 to 34 its holy
// spirit's): which sort fits where, who may wear an item and the looks a
// worn item refreshes.
#include "hero/Hero.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "items/Item.h"
#include "role/HolySpirit.h"

namespace {

// Decides who may wear an item and where, and stores worn items in m_pEquipment at position - 1.
// The spirit's positions are the hero's plus 19, which is why 11 and 30 go together among the
// positions that store nothing. CanEquipAt joins the two questions: CanWear tests the wearer, then
// EquipPositionOf or the pair of positions tests the place. SetEquipment does neither test; it
// stores the item and refreshes the look that the position feeds, so callers must check
// beforehand.
bool KeepsNothing(int nPosition) { return nPosition == 11 || (nPosition >= 16 && nPosition <= 19) || nPosition == 30; }

enum { kArmourLook = 0, kWeaponLook = 1, kShieldLook = 2, kMountLook = 3 };

DWORD TypeOf(const CItem* pItem) { return pItem ? pItem->GetTypeID() : 0; }

void EquipText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000, 0, 0, 0); }

// The wearer's three attributes and its computed attribute (index 0 to 3).
int WearerValue(const CHero& hero, const CPlayer& wearer, int nSide, int nIndex) {
    // Both sides are asked with 0 to 3, but GetAttribBase counts from 1: index 0 reads attribute
    // 1.
    return nSide == 0 ? hero.m_nRequireValue[nIndex] : wearer.GetAttribBase(nIndex + 1);
}

}  // namespace

// The mask keeps any part number inside the four looks, and any non-zero bSpirit selects the
// second column.
void CHero::RefreshEquipLook(int nPart, int bSpirit, DWORD idType) { m_idEquipLook[nPart & 3][bSpirit ? 1 : 0] = idType; }

void CHero::SetEquipment(int nPosition, CItem* pItem) {
    if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) return;
    // A position that stores nothing still posts the change command at the end, while one out of
    // range returns without it.
    if (!KeepsNothing(nPosition)) {
        m_pEquipment[nPosition - 1] = pItem;
        // The position owns the item from now on.
        if (pItem) m_setItemPool.erase(pItem);
        const bool bSpirit = nPosition >= 20;
        // Maps a spirit position to the hero's matching one, so one switch serves both: 23 - 19 =
        // 4, the weapon.
        const int nBase = bSpirit ? nPosition - 19 : nPosition;
        // Read after the store above, so at positions 12 and 31 this is already the new item.
        const CItem* pCoat = GetEquipment(bSpirit ? 31 : 12);
        const bool bCoatWorn = pCoat && pCoat->GetSort() == 110;
        switch (nBase) {
        case 3:
            // A worn coat of sort 110 covers the armour, so changing the armour beneath must not
            // replace the look.
            if (!bCoatWorn) RefreshEquipLook(kArmourLook, 0, TypeOf(pItem));
            break;
        case 4: RefreshEquipLook(kWeaponLook, bSpirit, TypeOf(pItem)); break;
        case 5: RefreshEquipLook(kShieldLook, bSpirit, TypeOf(pItem)); break;
        case 9: RefreshEquipLook(kMountLook, bSpirit, TypeOf(pItem)); break;
        case 12:
            if (pItem && pItem->GetSort() == 110)
                RefreshEquipLook(kArmourLook, 0, TypeOf(pItem));
            else if (!pItem || pItem->IsExpBall())
                RefreshEquipLook(kArmourLook, bSpirit, TypeOf(GetEquipment(bSpirit ? 22 : 3)));
            break;
        default: break;
        }
    }
    PostCmd(1019, 0);
}

int CHero::FindEquipmentPosition(DWORD idItem) const {
    if (idItem == 0) return 0;
    for (int nPosition = 1; nPosition <= _MAX_EQUIPMENT; ++nPosition)
        if (m_pEquipment[nPosition - 1] && m_pEquipment[nPosition - 1]->GetID() == idItem) return nPosition;
    // Positions start at 1, so 0 is free to mean "not worn".
    return 0;
}

BOOL CHero::CanWear(CItem* pItem, int nSide) {
    if (!pItem) return FALSE;
    if (pItem->GetSort() == 1 && pItem->GetTypeCode() == 10000) return FALSE;
    CPlayer* pWearer = nSide == 1 ? FindHolySpirit() : this;
    if (!pWearer) return FALSE;
    const ItemTypeInfo& info = pItem->GetInfo();
    if (pWearer->GetLevel() < info.ucReqLevel) return FALSE;
    // Unless GetEquipSide sets a side, -1 matches neither the hero nor the spirit.
    int nItemSide = -1;
    pItem->GetEquipSide(nItemSide);
    const int nSort = pItem->GetSort();
    const bool bEquipment = nSort >= 101 && nSort <= 121;
    // Sorts outside 101 to 121 and exp balls have no fixed side. This refusal is the one that
    // shows a text; the others return FALSE silently.
    if (bEquipment && !pItem->IsExpBall() && nItemSide != nSide) {
        EquipText(nItemSide == 0 ? 220209 : 220210);
        return FALSE;
    }
    for (int i = 0; i < 4; ++i)
        if (info.usReqAttr[i] > WearerValue(*this, *pWearer, nSide, i)) return FALSE;
    if ((info.ucReqSex == 1 || info.ucReqSex == 2) && info.ucReqSex != m_ucSex) return FALSE;
    if (pItem->TestProperty(1)) return FALSE;
    if (info.ucReqProfession != 0) {
        const int nProfession = pWearer->GetProfession();
        // The tens digit must match and the units digit must be reached. A requirement of 25
        // admits profession 1026 (26 / 10 = 2, 6 >= 5) but not 1024, whose 4 is below 5.
        if (info.ucReqProfession / 10 % 10 != nProfession % 1000 / 10) return FALSE;
        if (info.ucReqProfession % 10 > nProfession % 10) return FALSE;
    }
    return TRUE;
}

int CHero::EquipPositionOf(int nSort, int nSide) {
    const int nOffset = nSide == 1 ? 19 : 0;
    auto empty = [this](int nPosition) { return GetEquipment(nPosition) == nullptr; };
    switch (nSort) {
    case 101: case 113: return 1 + nOffset;
    case 102: case 114: return 2 + nOffset;
    case 103: case 115: return 3 + nOffset;
    case 104: case 120: return 4 + nOffset;
    // Sort 105 goes to position 4 but needs position 5 empty; sort 106 in turn needs a weapon at 4
    // that is not of sort 105. The two rules keep them from being worn together.
    case 105: case 121: return empty(5 + nOffset) ? 4 + nOffset : 0;
    case 106: {
        const CItem* pWeapon = GetEquipment(4 + nOffset);
        return pWeapon && pWeapon->GetSort() != 105 ? 5 + nOffset : 0;
    }
    case 108: case 117: return 8 + nOffset;
    case 109: case 116: return 7 + nOffset;
    case 110: return 12 + nOffset;
    // The first argument wins when both places are empty or equal, so 15 is preferred to 6 here.
    case 111: case 118: return ChoosePosition(15 + nOffset, 6 + nOffset);
    case 112: case 119: return ChoosePosition(13 + nOffset, 14 + nOffset);
    default: return 0;
    }
}

BOOL CHero::CanEquipAt(DWORD idItem, int nPosition, int nSide) {
    CItem* pItem = FindItem(idItem, false);
    // Also covers an id that finds no item, so pItem can be used below.
    if (!CanWear(pItem, nSide)) return FALSE;
    const int nSort = pItem->GetSort();
    const int nOffset = nSide == 1 ? 19 : 0;
    // The two-position sorts fit either of their positions.
    if (nSort == 111 || nSort == 118) return nPosition == 15 + nOffset || nPosition == 6 + nOffset;
    if (nSort == 112 || nSort == 119) return nPosition == 13 + nOffset || nPosition == 14 + nOffset;
    const int nFit = EquipPositionOf(nSort, nSide);
    return nFit != 0 && nFit == nPosition;
}

int CHero::ChoosePosition(int nPositionA, int nPositionB) {
    const CItem* pA = GetEquipment(nPositionA);
    const CItem* pB = GetEquipment(nPositionB);
    // An empty place is taken first; otherwise the weaker item gives way, judged by required
    // level, then quality. Level 70 at A and 60 at B gives B; at equal levels, quality 5 against 3
    // also gives B; a full tie gives A.
    if (!pA) return nPositionA;
    if (!pB) return nPositionB;
    if (pB->GetInfo().ucReqLevel < pA->GetInfo().ucReqLevel) return nPositionB;
    if (pA->GetInfo().ucReqLevel < pB->GetInfo().ucReqLevel) return nPositionA;
    return pB->GetQuality() < pA->GetQuality() ? nPositionB : nPositionA;
}
