// Roles drawn with their speech bubbles, effects, rising texts and floating
// numbers into the frame buffer, saved as screens/role-scene.png of the build
// folder for a look.
#include <gtest/gtest.h>
#include <filesystem>

#include <string>

#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/EffectLibrary.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class RoleSceneTest : public rolekit::RoleTest {};

TEST_F(RoleSceneTest, RolesSpeakAndShowTheirNumbers) {
    // The sample client's pictures and effects: its digits and its balloon.
    std::filesystem::copy(VARNEL_SAMPLE_DIR, m_folder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    platform::data::ReloadDataLibraries();
    // The effects an earlier test of the process read stay loaded: the sample's are read anew.
    platform::scene3d::ReloadEffects();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0), 1);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xFF283848);

    struct Spot {
        int x, y, look, dir;
        const char* pszSay;
        int nDamage;
    };
    const Spot spots[] = {
        {200, 420, 1, 1, "Fresh herbs here, come and see!", 0},
        {500, 470, 2, 1, "Welcome, traveller.", 1250},
        {780, 430, 3, 3, "\xC4\xE3\xBA\xC3\xA3\xAC\xC5\xF3\xD3\xD1", 87},
    };
    for (const Spot& s : spots) {
        CRole role;
        role.CreateRoleView(s.look, 1);
        role.m_pIRoleView->SetPos(s.x, s.y, 0, -45, 1.0f);
        role.m_pIRoleView->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        role.m_pIRoleView->Draw(0, 0);
        role.SetSpeechText(s.pszSay, 6000, 1.0f);
        role.GetSpeechBubble().Show(s.x, s.y - 200, s.dir, 0);
        role.AddFloatingText("+30 exp", 64, 0xFFFFFF00, 3, 0);
        role.m_objFloatingStr.Show(s.x, s.y - 70);
        if (s.nDamage) {
            role.AddFloatingStr(s.nDamage, static_cast<int>(0xffff4040u), 1000, 40, 2, 0);
            m_clock.Advance(300);
            // Above the balloon, where it does not cover the words.
            role.m_objNumber[0].Show(s.x - 10, s.y - 250, FALSE);
        }
    }
    CMyBitmap::End3D();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    std::error_code ec;
    std::filesystem::create_directories(VARNEL_SCREENS_DIR, ec);
    ASSERT_TRUE(platform::gfx::SavePng(s, std::string(VARNEL_SCREENS_DIR) + "/role-scene.png"));
    // Each balloon is filled with the sample's bubble colour and stands
    // where its frame is drawn: from the role's anchor to the right.
    for (const Spot& spot : spots) {
        int nBubble = 0;
        for (int y = spot.y - 200; y < spot.y - 110; ++y)
            for (int x = spot.x; x < spot.x + 184; ++x)
                nBubble += (s.pixels[static_cast<size_t>(y) * s.width + x] & 0x00FFFFFF) == 0x2C3858u;
        EXPECT_GT(nBubble, 8000) << spot.pszSay;
    }
}

}  // namespace
