// Requests of the hero that the main window's buttons make.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "platform/data/RoleData.h"
#include "social/FriendInfo.h"

namespace {
constexpr int kActionReturnMortal = 9868;
constexpr WPARAM kNoticeMarkedCell = 99;
constexpr int kTextMarkedCell = 230263;
}  // namespace

// Needs status bit 3 or 4. On a cell with a nonzero mask the player gets the notice and the chat
// text, and no request goes out.
void CHero::RequestReturnMortal() {
    if (!TestStatusBit(3) && !TestStatusBit(4)) return;
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->GetMask(GetPosX(), GetPosY()) != 0) {
        PostCmd1126(kNoticeMarkedCell, 0);
        g_objChatMsgManager.AddMsgById(kTextMarkedCell, 2005, 0xFF0000, 0, 0, 0);
        return;
    }
    CMsgAction msg;
    if (msg.Create(GetID(), kActionReturnMortal)) msg.Send();
}

int CHero::GetRelationLimit(const CFriendInfo& record) const {
    switch (record.partnerGrade) {
    case 1: return 150;
    case 2: return 250;
    default: return 300;
    }
}

// What is still lacking to the limit, but at least 1. Grade 1 with friendliness 100 gives 150 -
// 100 = 50; with 150 or more it gives 1. The cast keeps the subtraction signed, so passing the
// limit gives a negative number and not a huge one.
int CHero::GetRelationCost(const CFriendInfo& record) const {
    const int nLeft = GetRelationLimit(record) - static_cast<int>(record.friendliness);
    return nLeft > 1 ? nLeft : 1;
}

// Only the success of the query counts; the text it writes is dropped.
BOOL CHero::HasAltFunction() {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    char szValue[64] = "";
    return pRoleData && pRoleData->QueryInfo38("10001", szValue, sizeof szValue);
}

void CHero::BuildNoticeText(DWORD dwData, char* pszBuf, int nSize) const {
    if (!pszBuf || nSize <= 0) return;
    // The text goes through "%s" so that a percent sign in it is not read as a format. Text that
    // is too long is cut and still terminated.
    std::snprintf(pszBuf, static_cast<size_t>(nSize), "%s", GameText(dwData));
}

// Store 0 is searched before store 10, and the first match wins.
CItem* CHero::FindStoredItem(DWORD idItem) {
    for (int nKind : {0, 10})
        for (int i = 0; i < GetStorageAmount(nKind); ++i)
            if (CItem* pItem = GetStorageItemByIndex(i, nKind); pItem && pItem->GetID() == idItem) return pItem;
    return nullptr;
}

