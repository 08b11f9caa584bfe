#include "ui/trade/GoodsHelpers.h"

#include "chat/ChatMsgManager.h"
#include "platform/data/RoleData.h"

void RedLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

DWORD PairedStorageId() {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    return pRoleData ? static_cast<DWORD>(pRoleData->QueryInfo21(1)) : 0;
}
