// The world the message benchmarks drive: the current map on a virtual clock
// with roles in view of the hero; a burst of packets; and the two loops they
// time, each packet through the factory and its Process, and the factory's
// receive check alone (their baseline).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "messages/MsgBuild.h"
#include "network/NetMsg.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

#include <benchmark/benchmark.h>

namespace benchkit {

class RolesInView {
public:
    // Where the roles stand: the map's own interactive layer (added once when
    // a map left none behind), or a layer added for them.
    enum Layer { MAP_LAYER, NEW_LAYER };
    // A 200 x 200 grid, the roles' layer and the hero with its id at its
    // confirmed cell.
    RolesInView(OBJID idHero, int nHeroX, int nHeroY, Layer layer) {
        platform::clock::UseVirtual(1000);
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(200, 200);
        m_pLayer = layer == MAP_LAYER ? m_pMap->GetInteractiveLayer() : nullptr;
        if (!m_pLayer) {
            m_pLayer = new CInteractiveLayer;
            m_pMap->AddLayer(m_pLayer, -1);
        }
        g_objHero.SetID(idHero);
        g_objHero.SetServerPos(nHeroX, nHeroY, 0);
    }
    // The roles deleted (nothing left for the next benchmark), the hero's id
    // cleared and the real clock back.
    ~RolesInView() {
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        g_objHero.SetID(0);
        platform::clock::UseReal();
    }
    RolesInView(const RolesInView&) = delete;
    RolesInView& operator=(const RolesInView&) = delete;

    void AddRole(OBJID id, int nCellX, int nCellY) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->SetLayer(m_pLayer);
        p->SetCellPos(nCellX, nCellY);
        m_pMap->GetPlayerSet()->AddPlayer(p, 0, 0);
    }
    // Roles 0 .. n - 1 with the ids `idOf(i)` on the 20 x 20 cells from (40, 40).
    template <class IdOf>
    void AddRoleSquare(int nRoles, IdOf idOf) {
        for (int i = 0; i < nRoles; ++i) AddRole(idOf(i), 40 + i % 20, 40 + i / 20 % 20);
    }
    CGameMap* Map() const { return m_pMap; }
    CGamePlayerSet* Players() const { return m_pMap->GetPlayerSet(); }
    int Roles() const { return m_pMap->GetPlayerSet()->GetPlayerAmount(); }

private:
    CGameMap* m_pMap = nullptr;
    CInteractiveLayer* m_pLayer = nullptr;
};

// An action message (1010, 28 bytes) of a role: the cell, direction, data word and code.
inline std::string ActionPacket(OBJID id, WORD usAction, WORD x, WORD y, WORD dir = 0, DWORD dwData = 0) {
    std::string packet(28, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, 28, 1010);
    msgbuild::PutDword(p + 8, id);
    // The cell and the direction: three words from 12.
    const WORD usPlace[] = {x, y, dir};
    for (int i = 0; i < 3; ++i) msgbuild::PutWord(p + 12 + 2 * i, usPlace[i]);
    msgbuild::PutDword(p + 20, dwData);
    msgbuild::PutWord(p + 24, usAction);
    return packet;
}

// The packets of a burst and their bytes.
class PacketBurst {
public:
    void Add(std::string packet) {
        m_nBytes += packet.size();
        m_vecPacket.push_back(std::move(packet));
    }
    const std::vector<std::string>& Packets() const { return m_vecPacket; }
    size_t Bytes() const { return m_nBytes; }

private:
    std::vector<std::string> m_vecPacket;
    size_t m_nBytes = 0;
};

// Each packet through the factory and its message's Process.
inline void ProcessPackets(const std::vector<std::string>& packets) {
    for (const std::string& packet : packets) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        if (pMsg) pMsg->Process(nullptr);
    }
}

// The factory's receive check alone (copy and type test, no Process).
inline void CheckPackets(const std::vector<std::string>& packets) {
    for (const std::string& packet : packets)
        benchmark::DoNotOptimize(CreateMsg(packet.data(), static_cast<int>(packet.size())));
}

}  // namespace benchkit
