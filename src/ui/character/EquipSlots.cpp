/*
 * Prepares and fills a window's preview slots from the caller's table, where the row with a slot's
 * index gives its position and background, so controls and table must keep the same order.
 */
#include "ui/character/EquipSlots.h"

#include "items/Item.h"

namespace equip_slots {

constexpr int kMount = 9, kExpBall = 12;

}  // namespace equip_slots

void InitEquipSlots(CKvNoteImage (&slots)[EQUIP_SLOT_AMOUNT], const EquipSlotTable& table, int nIconKind) {
    for (int i = 0; i < EQUIP_SLOT_AMOUNT; ++i) {
        slots[i].SetIconStyle(nullptr, nIconKind, -1, table[i].pszBackground);
        slots[i].SetKindValue(table[i].nPosition);
        slots[i].SetBackName(table[i].pszBackground);
    }
}

bool FillEquipSlots(CKvNoteImage (&slots)[EQUIP_SLOT_AMOUNT], const EquipSlotTable& table,
                    const std::function<CItem*(int)>& itemAt, const std::function<bool(const CItem&)>& ofSet) {
    bool bComplete = true;
    for (int i = 0; i < EQUIP_SLOT_AMOUNT; ++i) {
        slots[i].ResetNote();
        const int nPosition = table[i].nPosition;
        CItem* pItem = itemAt(nPosition);
        if (!pItem) {
            // An empty position breaks the set, but the loop goes on so that the later slots are
            // still cleared and filled.
            bComplete = false;
            continue;
        }
        slots[i].SetQualityIcon(pItem->GetID(), pItem->GetTypeID());
        // These two positions skip ofSet, so a caller's test need not know them; for the others
        // one failure keeps the result false.
        if (nPosition == equip_slots::kMount || nPosition == equip_slots::kExpBall)
            slots[i].SetBackGroundAni("RoleSash");
        else if (!ofSet(*pItem))
            bComplete = false;
    }
    return bComplete;
}

const char* MasterWorkEffect(int nProfession, const char* pszOther) {
    if (nProfession == 10 || nProfession == 30) return "MasterWork01";
    if (nProfession == 20 || nProfession == 40) return "MasterWork02";
    return pszOther;
}
