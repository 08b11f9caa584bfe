/*
 * Stateless helpers for refusals, storage lookup and price checks, each usable on its own.
 */
#include "ui/trade/GoodsHelpers.h"

#include "chat/ChatMsgManager.h"
#include "platform/data/RoleData.h"

void RedLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

DWORD PairedStorageId() {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    return pRoleData ? static_cast<DWORD>(pRoleData->QueryInfo21(1)) : 0;
}

// The floor test comes first, so a negative worth never reaches the unsigned cast. At worth 1000 a
// price of 199 (995) returns TRUE, 200 (1000) does not.
BOOL IsFarBelowWorth(int nWorth, unsigned long long u64Price) {
    constexpr int kWorthFloor = 1000;
    constexpr unsigned long long kWorthFactor = 5;
    return nWorth >= kWorthFloor && static_cast<unsigned long long>(nWorth) > kWorthFactor * u64Price;
}
