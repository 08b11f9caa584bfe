// The hero on a free map of 64 x 64 cells, connected to a loopback peer, with
// the network fixture's clock, client folder and command capture. Every test
// starts from a reset hero standing at (10, 10).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "messages/MsgAction.h"
#include "role/GamePlayerSet.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/ChatLines.h"

namespace herokit {

constexpr OBJID kHeroId = 1000777;

class HeroTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/hero.txt",
                       "230302\tcannot act\n320001\tcannot move\n230178\tbusy\n100022\ttoo high\n"
                       "100023\toccupied\n310250\tnot now\n61172\tteam lock\n230289\tlinked\n"
                       "230291\tunlinked\n121026\tjumping\n230180\tin event\n100026\tall\n");
        platform::data::ReloadDataLibraries();
        Connect();
        m_map.ResetGrid(64, 64);
        m_layer.SetMap(&m_map);
        ResetHero();
    }

    void TearDown() override {
        CHero& hero = g_objHero;
        hero.SetLayer(nullptr);
        hero.SetStatus(0, 0, 0, 0);
        for (int nFlag = 1; nFlag <= _MAX_ROLE_FLAG; ++nFlag) hero.DelFlag(nFlag);
        hero.m_Info.cmdProc = CommandInfo{};
        hero.m_deqCmd.clear();
        g_objChatMsgManager.ClearLines(1);
        NetTest::TearDown();
    }

    void ResetHero() {
        CHero& hero = g_objHero;
        hero.SetStatus(0, 0, 0, 0);
        for (int nFlag = 1; nFlag <= _MAX_ROLE_FLAG; ++nFlag) hero.DelFlag(nFlag);
        hero.Reset();
        hero.m_Info.cmdProc = CommandInfo{};
        hero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
        hero.m_deqCmd.clear();
        hero.SetID(kHeroId);
        hero.SetName("Hero");
        hero.SetLayer(&m_layer);
        hero.CRole::SetCellPos(10, 10);
        g_objChatMsgManager.ClearLines(1);
    }

    // A status bit of the hero on or off.
    // Puts the hero in a status without the reactions of a status change.
    static void SetStatusBit(int nBit, bool bOn) {
        if (bOn)
            g_objHero.AddStatus(StatusMask(nBit));
        else
            g_objHero.ClearStatus(StatusMask(nBit));
    }

    // The packets the client sent so far, after flushing its out buffer.
    std::vector<std::string> SentPackets() {
        g_objNetwork.Flush();
        m_received += m_peer.ReceiveAvailable();
        return testkit::SplitPackets(m_received);
    }
    std::vector<std::string> SentOfType(uint16_t type) {
        std::vector<std::string> out;
        for (const std::string& p : SentPackets())
            if (testkit::PacketReader(p).Type() == type) out.push_back(p);
        return out;
    }
    // The item messages (1009) sent since the last look: the action, the id,
    // the data at 8 and the value at 16.
    struct ItemSent {
        int nAction;
        DWORD id, dwData, dwValue;
        bool operator==(const ItemSent& o) const {
            return nAction == o.nAction && id == o.id && dwData == o.dwData && dwValue == o.dwValue;
        }
    };
    std::vector<ItemSent> ItemsSent() {
        std::vector<ItemSent> out;
        const std::vector<std::string> packets = SentOfType(1009);
        for (const std::string& p : packets) EXPECT_EQ(testkit::PacketReader(p).Size(), 22u);
        for (const testkit::SentItemRequest& q : testkit::ReadItemRequests(packets))
            out.push_back(ItemSent{q.usAction, q.id, q.dwData, q.dwValue});
        m_received.clear();
        return out;
    }
    // The action and data of the action messages (1010) sent since the last look.
    std::vector<std::pair<int, DWORD>> ActionsSent() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& p : SentOfType(CMsgAction::MSG_TYPE)) {
            CMsgAction msg;
            if (!msg.Create(p.data(), static_cast<unsigned short>(p.size()))) continue;
            const CMsgAction::Record rec = msg.GetRecord();
            out.emplace_back(rec.usAction, rec.dwData);
        }
        m_received.clear();
        return out;
    }
    // A role of the test's map (a player unless named otherwise) in its set
    // and layer, standing on a cell; named when a name is given.
    template <typename T = CPlayer>
    T* PlaceRole(OBJID id, int x, int y, const char* pszName = nullptr) {
        T* pRole = new T;
        pRole->SetID(id);
        if (pszName) pRole->SetName(pszName);
        m_map.GetPlayerSet()->AddPlayer(pRole, x, y);
        pRole->SetLayer(&m_layer);
        pRole->CRole::SetCellPos(x, y);
        return pRole;
    }
    // Forgets the packets sent so far.
    void ClearSent() {
        SentPackets();
        m_received.clear();
    }
    // Chat lines of the system channel by text.
    size_t CountChat(const std::string& text) const {
        size_t n = 0;
        for (const CChatLine& line : testkit::ChatLines()) n += line.strText == text;
        return n;
    }

    // An item for the test to hand to the hero; freed with the fixture, after
    // the test's TearDown has made the hero forget it.
    template <class... Args>
    CItem* NewItem(Args&&... args) {
        m_items.push_back(std::make_unique<CItem>(std::forward<Args>(args)...));
        return m_items.back().get();
    }

    CGameMap m_map;
    MapLayer m_layer;
    std::string m_received;
    std::vector<std::unique_ptr<CItem>> m_items;
};

}  // namespace herokit
