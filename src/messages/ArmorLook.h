// The armour a role shows: looked up in the client data's garment table.
#pragma once

#include "platform/core/Types.h"

namespace platform {
namespace data {
struct CGarmentInfo;
}
}  // namespace platform
class CPlayer;

// The garment record of an armour type; a type under 1,000,000 gets
// 1,000,000 times the quality added first. Null when there is none.
const platform::data::CGarmentInfo* QueryArmorLook(DWORD dwArmorType, DWORD dwQuality);

// 1: the role shows the armour of its garment type and quality and loses its
// bare mark; 0: no armour and the bare mark set; other values change nothing.
void ShowRoleArmor(CPlayer& role, DWORD dwValue);
