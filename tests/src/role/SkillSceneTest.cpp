// A frame of skill presentation drawn into the frame buffer by CPlayer::Show:
// a runner with the nameless after-image copies of its skill track, and a
// half-transparent clone beside its maker; saved as skill-scene.png for a look.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "map/InteractiveLayer.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/ScreenView.h"

namespace {

class SkillSceneTest : public rolekit::RoleTest {
protected:
    SkillSceneTest() {
        m_pLayer = new CInteractiveLayer;
        m_map.AddLayer(m_pLayer, -1);
    }
    ~SkillSceneTest() override {
        Set().DelAllPlayer(0);
        Set().ProcessDelPlayer();
        g_objScreenView.GetInfoViewList().Clear();
        GetFunctionHideMgr()->Reset();
    }
    CGamePlayerSet& Set() { return *m_map.GetPlayerSet(); }
    CPlayer* Add(OBJID id, int nLook, int x, int y, const char* pszName) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->CreateRoleView(nLook, 1);
        p->SetLayer(m_pLayer);
        p->SetCellPos(x, y);
        p->SetName(pszName);
        p->SetMaxLife(1000);
        p->SetLife(700);
        p->SetDisplayKind(220);
        EXPECT_TRUE(Set().AddPlayer(p, x, y));
        return p;
    }
    // Counts the pixels of a colour inside a box of the frame.
    static int CountIn(const platform::gfx::Surface& s, int x0, int y0, int x1, int y1, uint32_t rgb) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(s.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(s.width, x1); ++x)
                n += (s.pixels[static_cast<size_t>(y) * s.width + x] & 0x00FFFFFFu) == rgb;
        return n;
    }
    CInteractiveLayer* m_pLayer;
};

TEST_F(SkillSceneTest, RunnerLeavesAfterImagesAndACloneStandsHalfSeen) {
    m_folder.Write("ani/common.ani", "[SimpleShadow]\nFrame0=#90000000 48x24\n");
    m_folder.Write("data/roledata/06.tsv", "Look\tShadow\n1\t1\n2\t1\n3\t1\n");
    platform::data::ReloadDataLibraries();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    m_map.SetShowAllInfo(1);
    GetFunctionHideMgr()->SetHideOthers(0);
    SetMousePos(-5000, -5000, FALSE);
    CMyPos posCentre = WorldOf(20, 20);
    m_map.UpdateView(CMyPos{posCentre.x - 512, posCentre.y - 384}, FALSE, FALSE);

    // The runner crosses four cells; each tick of its track while it moves adds a copy.
    CPlayer* pRunner = Add(1000001, 1, 15, 19, "Sprinter");
    pRunner->SetDir(6);
    pRunner->StartSkillTrack(4, 100, 5000, 400);
    for (int i = 1; i <= 4; ++i) {
        pRunner->SetCellPos(15 + i * 2, 19 - i);
        pRunner->m_Info.posStepStart = CMyPos{0, 0};
        pRunner->m_Info.posStepEnd = CMyPos{64, 0};
        m_clock.Advance(100);
        pRunner->ProcessTimers();
    }
    ASSERT_EQ(pRunner->GetShadowTrail().GetCopyAmount(), 5);

    // A maker and its clone at half alpha two cells away.
    CPlayer* pMaker = Add(1000002, 3, 19, 24, "Mirror");
    pMaker->SetDir(2);
    CPlayer* pClone = pMaker->CreateClone(0x80);
    ASSERT_NE(pClone, nullptr);
    pClone->SetCellPos(23, 24);

    std::vector<CPlayer*> shown{pRunner, pMaker, pClone};
    for (int i = 0; i < pRunner->GetShadowTrail().GetCopyAmount(); ++i) {
        CPlayer* pCopy = Set().GetPlayer(pRunner->GetShadowTrail().GetCopyId(i), FALSE);
        ASSERT_NE(pCopy, nullptr);
        shown.push_back(pCopy);
    }

    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xFF2E4030);
    CMyBitmap::GameCameraBuild();
    for (CPlayer* p : shown)
        p->Show(0);
    g_objScreenView.Show();
    CMyBitmap::End3D();

    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    char szHere[4096];
    ASSERT_NE(getcwd(szHere, sizeof szHere), nullptr);
    ASSERT_TRUE(platform::gfx::SavePng(s, std::string(szHere) + "/skill-scene.png"));
    for (CPlayer* p : shown)
        EXPECT_TRUE(p->m_Info.bShown) << p->GetRoleId();

    // Every copy stands where the runner stood, nameless, and the runner is where it ran to.
    for (size_t i = 3; i < shown.size(); ++i)
        EXPECT_STREQ(shown[i]->GetName(), "");
    EXPECT_EQ(pRunner->m_Info.posCell.x, 23);

    // The maker's body is drawn solid, the clone's blends with the ground: the
    // maker's solid colour appears under the maker and not under the clone.
    const int mx = pMaker->m_Info.posScreen.x, my = pMaker->m_Info.posScreen.y;
    const int cx = pClone->m_Info.posScreen.x, cy = pClone->m_Info.posScreen.y;
    ASSERT_NE(mx, cx);
    uint32_t rgbBody = 0;
    int nBest = 0;
    for (int y = my - 60; y < my; ++y) {
        const uint32_t rgb = s.pixels[static_cast<size_t>(y) * s.width + mx] & 0x00FFFFFFu;
        const int n = CountIn(s, mx - 30, my - 90, mx + 30, my, rgb);
        if (rgb != 0x2E4030u && n > nBest) {
            nBest = n;
            rgbBody = rgb;
        }
    }
    ASSERT_GT(nBest, 50);
    EXPECT_EQ(CountIn(s, cx - 30, cy - 90, cx + 30, cy, rgbBody), 0);
}

}  // namespace
