// The twelve equipment slots around a figure preview, laid out and filled
// the same way by the hero's role panel and by the view of another
// player's equipment; only where the items come from and what completes
// the set differ.
#pragma once

#include <functional>

#include "gui/KvImage.h"

class CItem;

// The control, position and cleared background of a slot.
struct EquipSlotInfo {
    int nCtrlId;
    int nPosition;
    const char* pszBackground;
};
constexpr int EQUIP_SLOT_AMOUNT = 12;
using EquipSlotTable = EquipSlotInfo[EQUIP_SLOT_AMOUNT];

// Icon kind, position and cleared background of every slot.
void InitEquipSlots(CKvNoteImage (&slots)[EQUIP_SLOT_AMOUNT], const EquipSlotTable& table, int nIconKind);
// Clears every slot and shows the item of its position. The mount and the
// exp ball take the "RoleSash" background and count for the set whatever
// they are; every other item must pass `ofSet`. TRUE when every slot holds
// an item and the set is complete.
bool FillEquipSlots(CKvNoteImage (&slots)[EQUIP_SLOT_AMOUNT], const EquipSlotTable& table,
                    const std::function<CItem*(int)>& itemAt, const std::function<bool(const CItem&)>& ofSet);
// The masterwork effect of a complete set: "MasterWork01" for professions
// 10 and 30, "MasterWork02" for 20 and 40, else `pszOther`.
const char* MasterWorkEffect(int nProfession, const char* pszOther);
