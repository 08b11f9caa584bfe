// The world of the effect tests: the current map with a free grid and an
// interactive layer, roles of every id class in its player set, the virtual
// clock, and magic type lines written into "ini/MagicType.ini"; and the same
// world with the sounds the effects play noted and effects made by id.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace effectkit {

constexpr OBJID kHeroId = 1000123;
constexpr OBJID kCasterId = 1000500;
constexpr OBJID kPlayerId = 1000501;
constexpr OBJID kPlayer2Id = 1000502;
constexpr OBJID kMonsterId = 400100;
constexpr OBJID kCreatureId = 2000000020;

// A line of "ini/MagicType.ini" with the given columns set (the others 0,
// texts "NULL").
inline std::string MagicLine(DWORD type, DWORD level, const std::map<int, std::string>& cols) {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        if (col == 3) tok = "Skill";
        if (col == 1) tok = std::to_string(type);
        if (col == 8) tok = std::to_string(level);
        auto it = cols.find(col);
        if (it != cols.end()) tok = it->second;
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// Column numbers of the effect fields.
enum {
    kColSort = 2, kColLandTime = 14, kColHarm = 21, kColJumpTime = 23, kColKind = 34, kColSenderAction = 35,
    kColSenderEffect = 41, kColSenderSound = 42, kColTargetDelay = 43, kColTargetEffect = 44, kColTargetSound = 45,
    kColGround = 46, kColTrace = 47, kColScreen = 48, kColActiveTime = 50, kColMask = 58,
};

// The command a role was last given.
inline CommandInfo Given(CPlayer& role) {
    return role.m_deqCmd.empty() ? role.m_Info.cmdProc : role.m_deqCmd.back();
}

class EffectTest : public ::testing::Test {
protected:
    EffectTest() : m_clock(100000) {}
    void SetUp() override {
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(60, 60);
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        g_objHero.SetID(kHeroId);
        g_objHero.SetMaxLife(1000);
        g_objHero.SetLife(500);
    }
    void TearDown() override {
        if (CGamePlayerSet* pSet = m_pMap->GetPlayerSet()) {
            pSet->DelAllPlayer(0);
            pSet->ProcessDelPlayer();
        }
        m_folder.Write("ini/MagicType.ini", "");
        g_objMagicData.Load();
    }
    void WriteMagic(const std::string& lines) {
        m_folder.Write("ini/MagicType.ini", lines);
        g_objMagicData.Load();
    }
    CPlayer* AddRole(OBJID id, int x, int y, DWORD life = 900, DWORD maxLife = 1000) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->CreateRoleView(1, 1);
        p->SetLayer(m_pMap->GetInteractiveLayer());
        p->SetCellPos(x, y);
        p->SetMaxLife(maxLife);
        p->SetLife(life);
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, x, y));
        return p;
    }
    // Steps the effect until it ends or the time runs out; the frames taken.
    int RunUntilOver(CMagicEffect& effect, int nFrameMs, int nMaxFrames) {
        for (int i = 1; i <= nMaxFrames; ++i) {
            if (effect.Process()) return i;
            m_clock.Advance(nFrameMs);
        }
        return -1;
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    CGameMap* m_pMap = nullptr;
};

class SoundEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
    }
    void TearDown() override {
        platform::data::SetSoundPlayer(nullptr);
        EffectTest::TearDown();
    }
    // A magic effect of a sender on a target, of a magic type and kind.
    std::unique_ptr<CMagicEffect> Make(OBJID idSender, OBJID idTarget, DWORD type, int nKind = 0) {
        return std::unique_ptr<CMagicEffect>(CMagicEffect::CreateNew(idSender, idTarget, type, 0, nKind, 0));
    }
    // The sound files played, in order.
    std::vector<std::string> m_sounds;
};

}  // namespace effectkit
