// The demo world's shops: a character's talk answer opens its shop in the
// client (window 1), whose goods the hero buys for gold and to which it
// sells what it carries of the shop's stock for a third of the price.
#include <string>

#include "TestServer.h"
#include "messages/MsgAction.h"
#include "messages/MsgItem.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

// The window the client opens for the shop of the character talked to.
constexpr unsigned kShopWindow = 1;
// The sale's item action (the client's item actions name no such code).
constexpr unsigned short kItemSell = 2;

}  // namespace

bool TestServer::OpenShopOnAnswer(Connection& conn, unsigned idNpc, unsigned nOption) {
    for (const ShopScript& shop : m_script.shops) {
        if (shop.npc != idNpc || shop.option != nOption) continue;
        SendAction(conn, Hero().script.id, actionUiNotice, kShopWindow);
        Log("game: shop of %u opened", idNpc);
        return true;
    }
    return false;
}

const StockScript* TestServer::FindStock(unsigned idNpc, unsigned idType) const {
    for (const StockScript& stock : m_script.stock)
        if (stock.npc == idNpc && stock.type == idType) return &stock;
    return nullptr;
}

bool TestServer::IsShopKeeper(unsigned idNpc) const {
    for (const StockScript& stock : m_script.stock)
        if (stock.npc == idNpc) return true;
    return false;
}

// 1009 action 1 with the shop's id at 4 and the item type at 8.
void TestServer::HandleShopBuy(Connection& conn, unsigned idNpc, unsigned idType) {
    const StockScript* pStock = FindStock(idNpc, idType);
    if (!pStock) {
        Log("game: shop %u has no goods of type %u", idNpc, idType);
        return;
    }
    if (m_script.refused.count("shop")) {
        SendSystemLine(conn, "That is out of stock.");
        Log("game: purchase of %u from shop %u refused: out of stock", idType, idNpc);
        return;
    }
    if (pStock->price > Hero().money) {
        Log("game: purchase of %u from shop %u refused: short of gold", idType, idNpc);
        return;
    }
    Hero().money -= pStock->price;
    SendNewItem(conn, idType, kFirstBagPosition);
    SendHeroMoney(conn);
    SendSystemLine(conn, TradeLine("bought", idType, "from", NpcName(idNpc), pStock->price).c_str(), kNoticeColor);
    Log("game: %u bought from shop %u for %u gold, %u left", idType, idNpc, pStock->price, Hero().money);
}

// 1009 action 2 with the shop's id at 4 and the item's id at 8: the item
// leaves the bag (action 3) and the gold comes in.
void TestServer::HandleShopSell(Connection& conn, unsigned idNpc, unsigned idItem) {
    const auto it = Hero().items.find(idItem);
    const StockScript* pStock = it == Hero().items.end() ? nullptr : FindStock(idNpc, it->second);
    if (!pStock) {
        Log("game: sale of item %u to shop %u refused", idItem, idNpc);
        return;
    }
    const unsigned idType = it->second;
    const unsigned nGain = pStock->price / 3 > 0 ? pStock->price / 3 : 1;
    Hero().items.erase(it);
    Hero().money += nGain;
    CMsgItem gone;
    if (gone.Create(idItem, 0, ITEMACT_DROP)) SendPacket(conn, std::string(gone.GetBuf(), gone.GetSize()));
    SendHeroMoney(conn);
    SendSystemLine(conn, TradeLine("sold", idType, "to", NpcName(idNpc), nGain).c_str(), kNoticeColor);
    Log("game: item %u (type %u) sold to shop %u for %u gold, %u now", idItem, idType, idNpc, nGain, Hero().money);
}

bool TestServer::HandleShopItem(Connection& conn, const CMsgReader& reader, unsigned usAction) {
    const unsigned idNpc = reader.U32(4);
    if ((usAction != ITEMACT_BUY && usAction != kItemSell) || !IsShopKeeper(idNpc)) return false;
    if (usAction == kItemSell)
        HandleShopSell(conn, idNpc, reader.U32(8));
    else
        HandleShopBuy(conn, idNpc, reader.U32(8));
    return true;
}

}  // namespace testserver
