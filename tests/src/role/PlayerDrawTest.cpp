// A frame of players, monsters and creatures drawn by CPlayer::Show into the
// frame buffer with names, syndicate lines, life bars and shadows, saved as
// player-frame.png for a look.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/ScreenView.h"

namespace {

// The fixture gathers each role that MakePlayer creates in m_roles and gives them up in its
// destructor. The hero, the screen view and the hide manager are globals that outlive the test, so
// the destructor puts them back as well, or their state would reach whatever test runs next.
class PlayerDrawTest : public rolekit::RoleTest {
protected:
    // Has to run before the roles are shown, because they look up shadows, title frames, syndicate
    // texts and the monster row in these files. The row for type 401 counts only for a role whose
    // idType is set to 401, as the wolf's is.
    void WriteScene() {
        m_folder.Write("ani/common.ani",
                       "[SimpleShadow]\nFrame0=#90000000 48x24\n"
                       "[Title1]\nFrames=2\nFrame0=#FFD4AF37 16x16\nFrame1=#FFD4AF37 8x16\n"
                       "[Syndicate]\nFrame0=#FF3070C0 10x10\n"
                       "[Dialog]\nFrames=2\nFrame0=#FF3A4A78 180x40\nFrame1=#FF5A3A68 180x40\n");
        m_folder.Write("data/roledata/06.tsv", "Look\tShadow\n1\t1\n2\t1\n3\t1\n4\t1\n5\t1\n6\t1\n");
        m_folder.Write("data/roledata/10.tsv", "Type\tKind\tName\tHeightPercent\tBattleLevel\n401\t1\tWolf\t80\t3\n");
        m_folder.Write("data/text/show.txt", "110016\t%d star\n");
        m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\ntype1\t200\tCaptain\n");
        WriteData("data/text/empty.txt", "");
    }

    // The id decides both the class and the life. Ids from 2000000000 to 3999999999 become CPet,
    // which the static_cast of the pet in the test relies on. Life is a quarter, half, three
    // quarters or all of 1000 by id % 4: id 1000002 leaves 2, so 250 + 2 * 250 = 750.
    CPlayer* MakePlayer(OBJID id, int nLook, int x, int y, const char* pszName) {
        CPlayer* p = id >= 2000000000u && id <= 3999999999u ? new CPet : new CPlayer;
        p->SetID(id);
        p->CreateRoleView(nLook, 1);
        p->SetLayer(&m_layer);
        p->SetCellPos(x, y);
        p->SetName(pszName);
        p->SetMaxLife(1000);
        p->SetLife(250 + (id % 4) * 250);
        // Roles with a player's id have a life bar only with display kind 220; monsters have one
        // without it.
        p->SetDisplayKind(220);
        m_roles.push_back(p);
        return p;
    }

    // Roles go first, then the names still queued in the screen view. The hero is not in m_roles
    // and is never released, only emptied and given id 0 and no name.
    ~PlayerDrawTest() override {
        for (CPlayer* p : m_roles)
            p->Release();
        g_objScreenView.GetInfoViewList().Clear();
        GetFunctionHideMgr()->Reset();
        g_objHero.Destroy();
        g_objHero.SetID(0);
        g_objHero.SetName("");
    }

    std::vector<CPlayer*> m_roles;
};

TEST_F(PlayerDrawTest, AFrameOfPlayersWithNamesBarsAndShadows) {
    WriteScene();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    m_map.SetShowAllInfo(1);
    GetFunctionHideMgr()->SetHideOthers(0);
    g_objHero.SetID(1000000);
    g_objHero.CreateRoleView(2, 1);
    g_objHero.SetLayer(&m_layer);
    g_objHero.SetCellPos(20, 20);
    g_objHero.SetName("Hero");
    g_objHero.SetMaxLife(800);
    g_objHero.SetLife(600);
    // The view's top-left corner in the world, so that cell (20, 20) sits mid-screen.
    CMyPos posCentre = WorldOf(20, 20);
    // 512 and 384 are half of the 1024 x 768 frame buffer set up above.
    m_map.UpdateView(CMyPos{posCentre.x - 512, posCentre.y - 384}, FALSE, FALSE);

    CPlayer* pKnight = MakePlayer(1000001, 1, 17, 19, "Aldric");
    pKnight->GetSynMgr()->SetSynId(7);
    GetPlayerSet().AddSynInfo(7, 0, "", "", 2);
    GetPlayerSet().SetSynNames(7, "Dawnguard", "");
    pKnight->GetSynMgr()->SetSynType(1, FALSE);
    pKnight->GetSynMgr()->SetRank(200);
    pKnight->SetTitle(TRUE, "Hero", 1);
    CPlayer* pMage = MakePlayer(1000002, 2, 21, 17, "\xC1\xD6\xD2\xF4");  // two GBK characters
    pMage->SetRWeapon(410001);
    pMage->GetSpeechBubble().SetText("Shall we go?", 6000, 1.0f);
    CPlayer* pRed = MakePlayer(1000003, 3, 23, 21, "Redcap");
    pRed->AddStatus(StatusMask(69));
    CPlayer* pWolf = MakePlayer(400001, 4, 19, 23, "Wolf");
    pWolf->m_Info.idType = 401;
    CPet* pPet = static_cast<CPet*>(MakePlayer(2000000001u, 5, 24, 18, "Pip"));
    pPet->SetStarLevel(12);
    CPlayer* pBoss = MakePlayer(1000004, 6, 16, 22, "Brakka");
    pBoss->m_Info.nRoleKind = 10;
    // Replaces the life from MakePlayer. 12501 is one point above half of 25000, which turns the
    // stacked bars green; 12500 would still draw them red.
    pBoss->SetMaxLife(25000);
    pBoss->SetLife(12501);

    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xFF2E4030);
    CMyBitmap::GameCameraBuild();
    // Show draws the figures but only queues the overhead texts. g_objScreenView.Show() then
    // paints the queue, so it has to come after every role and still before End3D.
    for (CPlayer* p : m_roles)
        p->Show(0);
    g_objHero.Show(0);
    g_objScreenView.Show();
    CMyBitmap::End3D();

    // Painting the queue also empties it, otherwise the texts would pile up from frame to frame.
    EXPECT_EQ(g_objScreenView.GetInfoViewList().GetAmount(), 0);
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    char szHere[4096];
    ASSERT_NE(getcwd(szHere, sizeof szHere), nullptr);
    ASSERT_TRUE(platform::gfx::SavePng(s, std::string(szHere) + "/player-frame.png"));
    int nYellowFill = 0, nPlainBar = 0, nGreenBar = 0;
    // The mask drops the alpha byte, so only the colour is compared, and each match adds 1 to its
    // counter.
    for (uint32_t p : s.pixels) {
        nYellowFill += (p & 0x00FFFFFF) == 0xFFFF00u;
        nPlainBar += (p & 0x00FFFFFF) == 0xB80303u;
        nGreenBar += (p & 0x00FFFFFF) == 0x00FF00u;
    }
    EXPECT_GT(nYellowFill, 0);  // the hero's framed bar
    EXPECT_GT(nPlainBar, 0);    // the monster's plain bar
    EXPECT_GT(nGreenBar, 0);    // the multi-bar above half life
    for (CPlayer* p : m_roles)
        EXPECT_TRUE(p->m_Info.bShown) << p->GetName();
}

}  // namespace
