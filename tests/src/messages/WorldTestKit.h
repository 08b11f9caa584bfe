// The hero before world entry: connected to a loopback peer, the sample map
// (and a small map with a special cell) in the client folder, the hero with
// an id and a name; the packets the client sends are read back as actions.
#pragma once

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/ChangeMapAni.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "messages/MsgAction.h"
#include "role/GamePlayerSet.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/MapFiles.h"
#include "tests/support/SampleMap.h"

namespace worldkit {

constexpr OBJID kHeroId = 1000123;
// A map of 8 x 8 cells whose cell (3, 3) is of the special kind 22.
constexpr DWORD kSpecialMapDoc = 1002;
constexpr DWORD kMissingMapDoc = 4242;

inline std::string SpecialMapFile() {
    testkit::DataMapWriter w(8, 8, 1005);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) w.SetCell(x, y, {0, static_cast<uint16_t>(x == 3 && y == 3 ? 22 : 1), 0});
    return w.Build();
}

class WorldTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
        m_folder.Write("ini/GameMap.ini", testkit::SampleMapFiles()["ini/GameMap.ini"] + "[Map" +
                                              std::to_string(kSpecialMapDoc) +
                                              "]\nFile=map/map/special.DMap\nName=Special\nSnow=0\nRoleScale=100\n");
        m_folder.Write("map/map/special.DMap", SpecialMapFile());
        m_folder.Write("data/text/world.txt", "220011\t1001\n142507\troute stopped\n143501\tprotected\n");
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
        Connect();
        CHero& hero = g_objHero;
        hero.Reset();
        hero.SetStatus(0, 0, 0, 0);
        for (int nFlag = 1; nFlag <= _MAX_ROLE_FLAG; ++nFlag) hero.DelFlag(nFlag);
        hero.m_deqCmd.clear();
        hero.SetID(kHeroId);
        hero.SetName("Hero");
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        if (CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet()) pSet->DelAllPlayer(0);
        GetChangeMapAni()->SetObserver(nullptr);
        GetChangeMapAni()->Begin(FALSE);
        CHero& hero = g_objHero;
        hero.m_deqCmd.clear();
        hero.SetID(0);
        hero.SetName("");
        g_objChatMsgManager.ClearLines(1);
        ClearMapInfoCache();
        NetTest::TearDown();
    }

    // A player in the current map's set (the set owns it).
    static CPlayer* AddRole(OBJID id, int nPosX = 0, int nPosY = 0) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        if (!GetGameMap()->GetPlayerSet()->AddPlayer(pRole, nPosX, nPosY)) {
            delete pRole;
            return nullptr;
        }
        return pRole;
    }

    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(nullptr, pMsg);
        ProcessMsgGuarded(pMsg);
    }
    static std::string Action(OBJID id, WORD action, DWORD data = 0, WORD x = 0, WORD y = 0, WORD dir = 0) {
        return testkit::PacketWriter(1010).U32(0).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
            .Build();
    }

    // The packets sent since the last call.
    std::vector<std::string> Sent() {
        g_objNetwork.Flush();
        std::vector<std::string> packets = testkit::SplitPackets(m_peer.ReceiveAvailable());
        return packets;
    }
    struct SentAction {
        uint16_t type;
        uint16_t action;
        uint32_t id;
        uint32_t data;
    };
    std::vector<SentAction> SentActions() {
        std::vector<SentAction> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            SentAction a{r.Type(), 0, 0, 0};
            if (a.type == 1010) {
                r.Seek(8);
                a.id = r.U32();
                r.Seek(20);
                a.data = r.U32();
                a.action = r.U16();
            }
            out.push_back(a);
        }
        return out;
    }
    // The action codes sent (other messages as their type).
    std::vector<int> SentCodes() {
        std::vector<int> out;
        for (const SentAction& a : SentActions()) out.push_back(a.type == 1010 ? a.action : a.type);
        return out;
    }
};

}  // namespace worldkit
