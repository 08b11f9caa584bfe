// The demo world's booths: a player's stall site (a character of kind 34)
// shows its wares when the hero looks at it and sells them for gold.
#include <string>

#include "TestServer.h"
#include "messages/MsgBuild.h"
#include "messages/MsgItem.h"
#include "base/StringPack.h"
#include "messages/MsgItemEx1108.h"
#include "messages/MsgSynMember1129.h"
#include "messages/MsgUserAttrib.h"

namespace testserver {
namespace {

// The 1108 action of a ware priced in gold, and the message's size with its
// empty string pack.
constexpr char kWareInGold = 1;
constexpr unsigned kWareSize = CMsgItemEx1108::STRING_PACK_OFFSET + 1;
// A stall site held by a player.
constexpr unsigned short kPersonalSite = 1;
constexpr unsigned kStallSiteKind = 34;

}  // namespace

// Restocks from the script: the old list is dropped, and every ware comes back unsold under a
// fresh item id, so ids from before a call no longer match.
void TestServer::OpenBooths() {
    Hero().wares.clear();
    for (const WareScript& ware : m_script.wares) Hero().wares.push_back(LiveWare{ware, m_nextItemId++, false});
}

// Walks the hero's characters once, counting stall sites on the way, and answers for the one asked
// for. An unknown id is only logged; the client gets no message.
void TestServer::SendStallSite(Connection& conn, unsigned idBooth) {
    unsigned short usNumber = 0;
    for (const RoleScript& npc : Hero().npcs) {
        // Counted before the id is compared, so the site's own place is included: with kinds 34,
        // 2, 34 the last one is number 2.
        if (npc.kind == kStallSiteKind) ++usNumber;
        if (npc.id != idBooth || npc.kind != kStallSiteKind) continue;
        // The keeper is the player of the booth's name.
        unsigned idKeeper = 0;
        // Matched by name among the script's players; the keeper stays 0 when none has the booth's
        // name.
        for (const RoleScript& role : m_script.roles)
            if (!role.npc && role.name == npc.name) idKeeper = role.id;
        char buf[128] = {};
        msgbuild::PutDword(buf + 28, idKeeper);
        msgbuild::PutWord(buf + 32, kPersonalSite);
        msgbuild::PutWord(buf + 34, usNumber);
        CStringPack pack;
        // The pack works directly in the message buffer behind the fixed part, so adding the name
        // also fills the message.
        pack.SetBuffer(buf + CMsgSynMember1129::PACK_OFFSET, sizeof buf - CMsgSynMember1129::PACK_OFFSET);
        pack.AddString(npc.name.c_str());
        const unsigned nSize = CMsgSynMember1129::PACK_OFFSET + pack.GetSize();
        // Comes last because the header holds the size, which depends on the length of the name.
        msgbuild::PutHeader(buf, nSize, CMsgSynMember1129::MSG_TYPE);
        SendPacket(conn, std::string(buf, nSize));
        Log("game: stall site %u of %s, number %u", idBooth, npc.name.c_str(), usNumber);
        return;
    }
    Log("game: stall site %u unknown", idBooth);
}

void TestServer::SendBoothWares(Connection& conn, unsigned idBooth) {
    int nSent = 0;
    for (const LiveWare& ware : Hero().wares) {
        // Sold wares stay in the list and are skipped here, so looking again shows only what is
        // left.
        if (ware.script.booth != idBooth || ware.sold) continue;
        char buf[kWareSize] = {};
        msgbuild::PutHeader(buf, sizeof buf, CMsgItemEx1108::MSG_TYPE);
        msgbuild::PutDword(buf + 4, ware.id);
        msgbuild::PutDword(buf + 8, idBooth);
        msgbuild::PutDword(buf + 12, ware.script.price);
        msgbuild::PutDword(buf + 16, ware.script.type);
        msgbuild::PutWord(buf + 20, 1);  // amount
        msgbuild::PutWord(buf + 22, 1);  // amount limit
        buf[24] = kWareInGold;
        SendPacket(conn, std::string(buf, sizeof buf));
        ++nSent;
    }
    Log("game: booth %u shows %d wares", idBooth, nSent);
}

// Finds the ware by both its id and its booth, checks that it can be sold, then takes the gold and
// tells the client. The state changes before the first message goes out, and every refusal returns
// before anything has changed.
void TestServer::HandleBoothBuy(Connection& conn, unsigned idWare, unsigned idBooth) {
    for (LiveWare& ware : Hero().wares) {
        if (ware.id != idWare || ware.script.booth != idBooth) continue;
        // The script can refuse all ware purchases, whatever the ware's state or the hero's gold.
        if (m_script.refused.count("ware")) {
            SendSystemLine(conn, "That ware is sold out.");
            Log("game: purchase of ware %u refused: sold out", idWare);
            return;
        }
        // A price equal to the hero's gold passes: 500 gold buys a ware at 500 and leaves 0. This
        // check also keeps the subtraction below from going under zero.
        if (ware.sold || ware.script.price > Hero().money) {
            Log("game: purchase of ware %u refused: %s", idWare, ware.sold ? "sold" : "short of gold");
            return;
        }
        // The flag, not removal, marks the sale, so a second request for the same id is refused as
        // sold instead of as unknown.
        ware.sold = true;
        Hero().money -= ware.script.price;
        char gone[CMsgItem::MSG_SIZE] = {};
        msgbuild::PutHeader(gone, sizeof gone, CMsgItem::MSG_TYPE);
        msgbuild::PutDword(gone + 4, idWare);
        msgbuild::PutDword(gone + 8, idBooth);
        // Takes the ware off the booth under its booth id; the bought item then reaches the bag
        // through a separate message.
        msgbuild::PutWord(gone + 14, ITEMACT_BOOTH_DEL);
        SendPacket(conn, std::string(gone, sizeof gone));
        SendNewItem(conn, ware.script.type, kFirstBagPosition);
        SendHeroMoney(conn);
        const std::string line =
            TradeLine("bought", ware.script.type, "at", NpcName(idBooth) + "'s booth", ware.script.price);
        SendSystemLine(conn, line.c_str(), kNoticeColor);
        Log("game: ware %u (type %u) bought from booth %u for %u gold, %u left", idWare, ware.script.type, idBooth,
            ware.script.price, Hero().money);
        return;
    }
    Log("game: purchase of ware %u from booth %u refused: no such ware", idWare, idBooth);
}

}  // namespace testserver
