// The hero's confirmation of an item put into the item confirm.
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"

namespace {

constexpr WORD kItemActionConfirm = 16;

void ConfirmRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xFF0000); }

}  // namespace

// Mode 0 stays silent when the item is missing, but an item without property 1 is refused with a
// text in either mode. The message is sent only if Create succeeds, and it carries the server's
// star value.
BOOL CHero::ConfirmItemAction(DWORD idItem, int nMode) {
    const CItem* pItem = FindItem(idItem, true);
    if (!pItem) {
        if (nMode != 0) ConfirmRefusal(140809);
        return FALSE;
    }
    if (!pItem->TestProperty(1)) {
        ConfirmRefusal(10025);
        return FALSE;
    }
    CMsgItem msg;
    return msg.Create(idItem, static_cast<DWORD>(nMode), kItemActionConfirm, m_server.dwStarValue) && msg.Send();
}
