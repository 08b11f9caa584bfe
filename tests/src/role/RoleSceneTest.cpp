// Players of the sample client folder drawn the way the map draws them
// (CPlayer::Show, then the overhead texts the frame queued) with their names,
// speech bubbles, rising texts and floating numbers, saved as
// screens/role-scene.png of the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/EffectLibrary.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "views/ScreenView.h"

namespace {

// The sample's bubble colour.
constexpr uint32_t kBubble = 0x2C3858u;

class RoleSceneTest : public rolekit::RoleTest {
protected:
    // The roles stand on the game's map: the floating numbers find their
    // place through it.
    RoleSceneTest() : m_game(*GetGameMap()) {
        m_game.ResetGrid(40, 40);
        m_layer.SetMap(&m_game);
    }
    ~RoleSceneTest() override {
        for (CPlayer* p : m_roles) p->Release();
        g_objScreenView.GetInfoViewList().Clear();
        GetFunctionHideMgr()->Reset();
        m_game.SetShowAllInfo(0);
    }

    // Pixels of a rectangle of the frame that pass the test.
    template <typename Test>
    static int Count(const platform::gfx::Surface& s, Test test, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, s.height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, s.width); ++x)
                n += test(s.pixels[static_cast<size_t>(y) * s.width + x]) ? 1 : 0;
        return n;
    }
    static bool IsBubble(uint32_t p) { return (p & 0x00FFFFFF) == kBubble; }
    // The light grey to white of the names.
    static bool IsNameInk(uint32_t p) { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0; }

    CGameMap& m_game;
    std::vector<CPlayer*> m_roles;
};

TEST_F(RoleSceneTest, RolesSpeakAndShowTheirNumbers) {
    // The sample client's pictures and effects: its digits and its balloon.
    std::filesystem::copy(VARNEL_SAMPLE_DIR, m_folder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    platform::data::ReloadDataLibraries();
    CRole::FlushRoleDataCache();
    // The effects an earlier test of the process read stay loaded: the sample's are read anew.
    platform::scene3d::ReloadEffects();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    m_game.SetShowAllInfo(1);
    GetFunctionHideMgr()->SetHideOthers(0);
    CMyPos posCentre{0, 0};
    m_game.Cell2World(20, 20, &posCentre.x, &posCentre.y);
    m_game.UpdateView(CMyPos{posCentre.x - 512, posCentre.y - 384}, FALSE, FALSE);

    // Four players in a row, 192 pixels apart: two speak (one in English, one
    // in Chinese), two are hit and gain experience.
    struct Spot {
        int x, y, look;
        const char* pszName;
        const char* pszSay;
        int nDamage;
    };
    const Spot spots[] = {
        {15, 25, 1, "Hesk", "Fresh herbs here, come and see!", 0},
        {19, 21, 2, "Brannoc", nullptr, 1250},
        {22, 18, 3, "Tamsin", "\xC4\xE3\xBA\xC3\xA3\xAC\xC5\xF3\xD3\xD1", 0},
        {26, 14, 4, "Orrel", nullptr, 87},
    };
    OBJID id = 1000001;
    for (const Spot& spot : spots) {
        CPlayer* p = new CPlayer;
        p->SetID(id++);
        p->CreateRoleView(spot.look, 1);
        p->SetLayer(&m_layer);
        p->SetCellPos(spot.x, spot.y);
        p->SetName(spot.pszName);
        // Facing the camera's left: bubbles open to the right.
        p->m_Info.nDir = 2;
        if (spot.pszSay) p->SetSpeechText(spot.pszSay, 6000, 1.0f);
        if (spot.nDamage) {
            p->AddFloatingStr(spot.nDamage, static_cast<int>(0xffff4040u), 1000, 40, 2, 0);
            p->AddFloatingText("+30 exp", 64, 0xFFFFFF00, 3, 0);
        }
        m_roles.push_back(p);
    }
    // Twenty frames of 40 ms: the experience has risen over the name, the
    // number over the experience.
    for (int i = 0; i < 20; ++i) {
        m_clock.Advance(40);
        for (CPlayer* p : m_roles) p->ProcessStrEffects();
    }
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xFF283848);
    CMyBitmap::GameCameraBuild();
    for (CPlayer* p : m_roles) p->Show(0);
    g_objScreenView.Show();
    CMyBitmap::End3D();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    std::error_code ec;
    std::filesystem::create_directories(VARNEL_SCREENS_DIR, ec);
    ASSERT_TRUE(platform::gfx::SavePng(s, std::string(VARNEL_SCREENS_DIR) + "/role-scene.png"));

    const int nFont = CMyBitmap::GetFontSize();
    for (size_t i = 0; i < m_roles.size(); ++i) {
        SCOPED_TRACE(spots[i].pszName);
        const CMyPos pos = m_roles[i]->m_Info.posScreen;
        ASSERT_TRUE(m_roles[i]->m_Info.bShown);
        // The name stands over the head: the body is 120 high, the name two
        // font sizes above it.
        const int nNameTop = pos.y - 120 - 2 * nFont - 4;
        EXPECT_GT(Count(s, IsNameInk, pos.x - 30, nNameTop - 2, pos.x + 30, nNameTop + nFont + 2), 10);
        if (!spots[i].pszSay) continue;
        // The balloon opens to the right above the name and leaves the name
        // and the speaker clear.
        EXPECT_GT(Count(s, IsBubble, pos.x, nNameTop - 70, pos.x + 184, nNameTop), 4000);
        EXPECT_EQ(Count(s, IsBubble, pos.x - 40, nNameTop, pos.x + 184, pos.y + 10), 0);
    }
}

}  // namespace
