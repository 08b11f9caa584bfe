// The world of the script tests: the current map with an interactive layer,
// the hero in its player set, scrambled script files under "ini/scripts/",
// the main window's posted commands and a fresh stream manager.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "scripts/ScriptStream.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/ScrambledData.h"
#include "views/CameraController.h"
#include "views/ScriptStreamMgr.h"

namespace scriptkit {

constexpr OBJID kHeroId = 1000321;
constexpr OBJID kPlayerId = 1000400;

class ScriptTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(80, 80);
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        g_objHero.SetID(kHeroId);
        g_objHero.SetName("Hero");
        g_objHero.m_Info.cmdProc = CommandInfo{};
        g_objHero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
        g_objHero.m_deqCmd.clear();
        g_objHero.SetLayer(m_pMap->GetInteractiveLayer());
        g_objHero.CRole::SetCellPos(10, 10);
        g_objHero.ProcessCommand();  // the first stand: idle for the scripts
        GetScriptStreamMgr()->Reset();
        GetCameraController()->Reset();
    }
    void TearDown() override {
        for (int i = 0; i < 4 && GetScriptStreamMgr()->GetStreamAmount() > 0; ++i) {
            GetScriptStreamMgr()->Reset();
            GetScriptStreamMgr()->Process();
        }
        GetCameraController()->Reset();
        g_objHero.SetLayer(nullptr);
        if (CGamePlayerSet* pSet = m_pMap->GetPlayerSet()) {
            pSet->DelAllPlayer(0);
            pSet->ProcessDelPlayer();
        }
        NetTest::TearDown();
    }
    // A scrambled script file "ini/scripts/<name>.dat".
    void WriteScript(const std::string& name, const std::string& text) {
        m_folder.Write("ini/scripts/" + name + ".dat", testkit::Scramble(text, GetScrambleSeed()));
    }
    CPlayer* AddPlayer(OBJID id, int x, int y) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->CreateRoleView(1, 1);
        p->SetLayer(m_pMap->GetInteractiveLayer());
        p->SetCellPos(x, y);
        p->m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, x, y));
        return p;
    }
    // A stream of the hero filled by hand.
    static CScriptStream* HeroStream() {
        CScriptStream* pStream = new CScriptStream;
        pStream->m_idOwner = kHeroId;
        pStream->m_strName = "hand";
        return pStream;
    }

    CGameMap* m_pMap = nullptr;
};

}  // namespace scriptkit
