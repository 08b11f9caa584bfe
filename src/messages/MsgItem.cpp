// The item message's builders and the purchase request.
#include "messages/MsgItem.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/ShopList.h"
#include "messages/MsgBuild.h"

namespace {

constexpr DWORD kItemSpecialShop = 99999;
constexpr BYTE kItemSecondCurrency = 2;

// The value of builder 2 goes to offset 16 for these actions.
bool ItemDataAtSixteen(WORD usAction) {
    return usAction == ITEMACT_BST_UNLEARN_MAGIC || usAction == ITEMACT_EXPBALL_PREVIEW ||
           usAction == ITEMACT_CODE_59 || usAction == ITEMACT_EXPBALL_USETIMES;
}

WORD ItemExpBallTarget() { return g_objHero.GetExpBallTarget() ? 1 : 0; }

}  // namespace

void CMsgItem::Begin(OBJID id, WORD usAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, id);
    msgbuild::PutWord(m_bufMsg + 14, usAction);
}

BOOL CMsgItem::Create(OBJID id, WORD usAction) {
    Begin(id, usAction);
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + (ItemDataAtSixteen(usAction) ? 16 : 8), dwData);
    msgbuild::PutWord(m_bufMsg + 20, ItemExpBallTarget());
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction, WORD usValue, BYTE ucValue18, BYTE ucValue19) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutWord(m_bufMsg + 16, usValue);
    m_bufMsg[18] = static_cast<char>(ucValue18);
    m_bufMsg[19] = static_cast<char>(ucValue19);
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction, DWORD dwData2) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    msgbuild::PutWord(m_bufMsg + 20, ItemExpBallTarget());
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, WORD usPosX, WORD usPosY, WORD usAction) {
    Begin(id, usAction);
    msgbuild::PutWord(m_bufMsg + 8, usPosY);
    msgbuild::PutWord(m_bufMsg + 10, usPosX);
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData2, WORD usValue10, WORD usValue8, WORD usAction) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    msgbuild::PutWord(m_bufMsg + 10, usValue10);
    msgbuild::PutWord(m_bufMsg + 8, usValue8);
    return TRUE;
}

BOOL CMsgItem::Create(WORD usAction, OBJID id, DWORD dwData, DWORD dwData2) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    return TRUE;
}

BOOL CMsgItem::SendBuy(DWORD idType, WORD usAmount, BYTE ucPayment, DWORD idShop) {
    const CShopList& shop = g_objShopList;
    // A shop list marked for the lock (flag 1, the item mall) waits for the unlock.
    if (g_objHero.IsAccountLocked() && (shop.GetType() & 1)) {
        PostCmd(2002, 0);
        return FALSE;
    }
    if (ucPayment == kItemSecondCurrency && g_objHero.GetMoney2() == 0) {
        g_objChatMsgManager.AddMsg(GameText(170101), 2005, 0xFF0000, 0, 0, 0);
        return FALSE;
    }
    CMsgItem msg;
    BOOL bBuilt = FALSE;
    if (idShop == kItemSpecialShop)
        bBuilt = msg.Create(0, idType, ITEMACT_BUY, usAmount, 1, ucPayment);
    else if (idShop != 0)
        bBuilt = msg.Create(idShop, idType, ITEMACT_BUY, usAmount, 0, kItemSecondCurrency);
    else
        bBuilt = msg.Create(shop.GetShopId(), idType, ITEMACT_BUY, usAmount, 0, ucPayment);
    return bBuilt && msg.Send();
}
