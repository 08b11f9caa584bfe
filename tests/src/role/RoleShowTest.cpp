// CRole::Show: shadow and light by the shadow option, type alpha, fades,
// frame counts, bubble sides; the statue and ghost textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

using FakeView = rolekit::FakeRoleView;

// Drives CRole::Show with a body that records its calls and paints nothing, so a lit pixel in the
// back buffer comes from what Show draws around the body, such as the shadow. Tests set up a role
// with Prepare, move the virtual clock, draw once through ShadowPixels, then read m_view.
class RoleShowTest : public rolekit::RoleTest {
protected:
    RoleShowTest() {
        m_view.vars[39] = 1;
        // An opaque white shadow over a black clear makes the red channel of a shadow pixel equal
        // to its opacity, which the fade test relies on. This file and the next are written
        // without a reload; the WriteData call after them reloads the libraries for all three, so
        // it has to stay last.
        m_folder.Write("ani/common.ani", "[SimpleShadow]\nFrame0=#FFFFFFFF 48x24\n");
        m_folder.Write("data/roledata/17.tsv", "Type\tName\tAlpha\n50\tGhost\t50\n");
        WriteData("data/roledata/06.tsv", "Look\tShadow\n3\t1\n");
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        CMyPos centre = WorldOf(20, 20);
        // Puts cell (20, 20), where Prepare stands the role, in the middle of the 1024 x 768
        // screen: 512 and 384 are the half sizes.
        m_map.UpdateView(CMyPos{centre.x - 512, centre.y - 384}, FALSE, FALSE);
        // The shadow option is a global shared by the whole process, so it is kept here and put
        // back in the destructor.
        m_nOldMode = g_nShadowMode;
    }
    ~RoleShowTest() override {
        g_nShadowMode = m_nOldMode;
        // The view is a member of the fixture and not the role's to free, so the role lets go of
        // it before its own destruction.
        m_role.m_pIRoleView = nullptr;
    }

    // Look 3 matches the row of the shadow table written in the constructor. A test that prepares
    // its own role must also clear that role's m_pIRoleView before releasing it, since the
    // destructor does so only for m_role.
    void Prepare(CRole& role, OBJID id) {
        role.SetID(id);
        role.m_Info.usLook = 3;
        Place(role, 20, 20);
        role.m_pIRoleView = &m_view;
    }

    // Pixels that are not the clear colour after one drawing.
    int ShadowPixels(CRole& role, uint32_t* pBrightest = nullptr) {
        CMyBitmap::Begin3D();
        // The count takes any colour other than black as drawn, so the clear has to be pure black;
        // the alpha byte is masked off below.
        CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
        role.Show();
        CMyBitmap::End3D();
        int n = 0;
        uint32_t brightest = 0;
        for (uint32_t p : platform::gfx::BackBuffer().pixels) {
            if ((p & 0x00FFFFFF) != 0) {
                ++n;
                brightest = std::max(brightest, (p >> 16) & 0xff);
            }
        }
        if (pBrightest) *pBrightest = brightest;
        return n;
    }

    FakeView m_view;
    CRole m_role;
    int m_nOldMode = 2;
};

TEST_F(RoleShowTest, CarriedRoleDrawsNothingNotEvenEffects) {
    Prepare(m_role, 1000010);
    m_role.m_Info.nLinkKind = _LINK_CARRIED;
    // Without an effect on the role, the empty picture would not show that effects are skipped
    // too.
    m_role.GetBodyEffect().Add("anything");
    g_nShadowMode = 1;
    EXPECT_EQ(ShadowPixels(m_role), 0);
    EXPECT_EQ(m_view.posCalls, 0);
    EXPECT_EQ(m_view.draws, 0);
}

// One drawing's inputs (shadow option, raise value, type and id) with the results expected:
// whether pixels appear, the mode handed to SetLight and the alpha handed to SetColor.
struct ShadowCase {
    const char* name;
    int nShadowMode;
    int nRaise;
    DWORD idType;
    OBJID id;
    bool bShadow;
    int nLight;
    float fAlpha;
};
// Printed by name: the padding bytes of the case are never read.
void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class RoleShadowTest : public RoleShowTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(RoleShadowTest, ShadowLightAndAlpha) {
    const ShadowCase& c = GetParam();
    Prepare(m_role, c.id);
    m_role.m_Info.idType = c.idType;
    m_role.SetRaise(c.nRaise);
    g_nShadowMode = c.nShadowMode;
    EXPECT_EQ(ShadowPixels(m_role) > 0, c.bShadow);
    EXPECT_EQ(m_view.lightMode, c.nLight);
    EXPECT_FLOAT_EQ(m_view.alpha, c.fAlpha);
    EXPECT_FLOAT_EQ(m_view.grey, 0.0f);  // the light's grey level
    EXPECT_EQ(m_view.draws, 1);
}

// Option 1 paints the shadow and passes light mode 1, while option 2 paints nothing itself and
// only passes mode 2 to the body. A raise of 0 turns both off even under option 1. Type 50 has
// Alpha 50 in the table, so id 400001 gets 50 / 100 = 0.5, while the player id 1000010 keeps 1.0;
// both lose shadow and light.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoleShadowTest,
    ::testing::Values(ShadowCase{"Mode1", 1, 1, 0, 1000010, true, 1, 1.0f},
                      ShadowCase{"Mode0", 0, 1, 0, 1000010, false, 0, 1.0f},
                      ShadowCase{"SwitchClear", 1, 0, 0, 1000010, false, 0, 1.0f},
                      ShadowCase{"Mode2", 2, 1, 0, 1000010, false, 2, 1.0f},
                      ShadowCase{"TypeAlpha50", 1, 1, 50, 400001, false, 0, 0.5f},
                      ShadowCase{"TypeAlphaOnPlayersIgnored", 1, 1, 50, 1000010, false, 0, 1.0f}),
    [](const ::testing::TestParamInfo<ShadowCase>& info) { return std::string(info.param.name); });

TEST_F(RoleShowTest, FadeOutTakesBodyAndShadowDown) {
    Prepare(m_role, 1000010);
    g_nShadowMode = 1;
    // The fade lasts 5000 ms: alpha is 1 at the start, 1 - 2500 / 5000 = 0.5 halfway and 0 at the
    // end.
    m_role.SetFadeOutStart(timeGetTime());
    uint32_t nBright = 0;
    EXPECT_GT(ShadowPixels(m_role, &nBright), 0);
    EXPECT_FLOAT_EQ(m_view.alpha, 1.0f);
    EXPECT_GE(nBright, 250u);
    m_clock.Advance(2500);
    ShadowPixels(m_role);
    EXPECT_NEAR(m_view.alpha, 0.5f, 1e-4);
    m_clock.Advance(2500);
    EXPECT_GT(ShadowPixels(m_role, &nBright), 0);
    EXPECT_FLOAT_EQ(m_view.alpha, 0.0f);
    EXPECT_LE(nBright, 6u);  // 255 - 250
    m_clock.Advance(100);
    // At exactly 5000 ms a faint shadow is still painted; 100 ms later nothing is left.
    EXPECT_EQ(ShadowPixels(m_role), 0);
}

TEST_F(RoleShowTest, RoleOfTheHeroFadesInToHalfAndStays) {
    // The hero is a global object, so its id is saved here and restored at the end for the tests
    // that follow.
    const OBJID idOld = g_objHero.GetRoleId();
    g_objHero.SetID(1000001);
    Prepare(m_role, 2000000005u);
    m_role.m_Info.idOwner = 1000001;
    m_role.SetFadeInStart(timeGetTime());
    // The ramp runs at 1 / 5000 per ms, so 1000 ms give 0.2. It is cut off at 0.5 and not scaled
    // to it, as scaling would give 0.1 here.
    m_clock.Advance(1000);
    ShadowPixels(m_role);
    EXPECT_NEAR(m_view.alpha, 0.2f, 1e-4);
    m_clock.Advance(4000);
    ShadowPixels(m_role);
    EXPECT_FLOAT_EQ(m_view.alpha, 0.5f);
    m_clock.Advance(10000);
    ShadowPixels(m_role);
    EXPECT_FLOAT_EQ(m_view.alpha, 0.5f);
    EXPECT_FLOAT_EQ(m_role.GetDisplayFactor(), 0.5f);
    g_objHero.SetID(idOld);
}

TEST_F(RoleShowTest, FinishedFadeOfAGhostDividesByNothing) {
    Prepare(m_role, 1000010);
    m_role.AddStatus(StatusMask(76));
    ShadowPixels(m_role);
    EXPECT_FLOAT_EQ(m_view.alpha, 0.5f);  // 255 / (1 x 510)
    m_role.SetFadeOutStart(timeGetTime());
    // 6000 ms is past the end of the fade, where the factor is 0. A division by that factor would
    // give infinity or NaN, and the comparison with 0 would fail.
    m_clock.Advance(6000);
    ShadowPixels(m_role);
    EXPECT_FLOAT_EQ(m_view.alpha, 0.0f);
}

TEST_F(RoleShowTest, UnknownFrameCountOnlyForTheHeroAndItsCreatures) {
    // SetAction of the fake view returns this value, so 0 plays a body whose frame count is not
    // known. A plain role keeps the 0; a creature on the hero's list falls back to 100.
    m_view.frames = 0;
    Prepare(m_role, 1000010);
    ShadowPixels(m_role);
    EXPECT_EQ(m_role.m_Info.nFrameAmount, 0);
    CPet* pPet = new CPet;
    Prepare(*pPet, 2000000007u);
    g_objHero.AddPetRole(pPet, 0);
    ShadowPixels(*pPet);
    EXPECT_EQ(pPet->m_Info.nFrameAmount, 100);
    // The pet leaves the hero's list first, so the global hero keeps no pointer to a released
    // role; then it drops the fixture's view before Release.
    g_objHero.RemovePetRole(pPet->GetRoleId());
    pPet->m_pIRoleView = nullptr;
    pPet->Release();
}

TEST_F(RoleShowTest, BubbleSideAtTheScreenEdges) {
    Prepare(m_role, 1000010);
    m_role.SetSpeechText("hello", 6000, 1.0f);
    m_role.SetDir(0);  // opens left by itself
    // Fifty pixels from the edge there is no room on the side the direction asks for, so the
    // bubble must open to the other side. The right edge below is the mirror case.
    m_role.m_Info.posScreen.x = 50;
    ShadowPixels(m_role);
    EXPECT_FALSE(m_role.GetSpeechBubble().OpensLeft());
    m_role.SetDir(2);  // opens right by itself
    m_role.m_Info.posScreen.x = CMyBitmap::GetScreenWidth() - 50;
    ShadowPixels(m_role);
    EXPECT_TRUE(m_role.GetSpeechBubble().OpensLeft());
}

TEST_F(RoleShowTest, HiddenBodyShowsOnlyEffects) {
    Prepare(m_role, 1000010);
    m_role.HideBodyFor(1000);
    ShadowPixels(m_role);
    EXPECT_EQ(m_view.posCalls, 0);
    // The hiding ends at exactly 1000 ms: the first drawing never reaches SetPos, the second one
    // does.
    m_clock.Advance(1000);
    ShadowPixels(m_role);
    EXPECT_EQ(m_view.posCalls, 1);
}

// Textures.

TEST_F(RoleShowTest, StatueOnAGarmentEndingInNineChangesNothing) {
    m_role.SetID(1000020);
    m_role.m_pIRoleView = &m_view;
    m_role.m_Info.bFrozen = TRUE;
    m_role.m_Info.nRoleKind = 100;
    // A garment whose last digit is already 9 counts as the statue's own, so the call leaves the
    // hair alone and touches neither the switch nor the textures of the view.
    m_role.m_Info.idGarment = 130009;
    m_role.m_Info.usHair = 5;
    m_role.SetStatueTexture(77);
    m_role.FameHallStatuaryTexture();
    EXPECT_EQ(m_role.m_Info.usHair, 5);
    EXPECT_EQ(m_view.lastSwitch, 0);
    EXPECT_EQ(m_view.textureCalls, 0);
}

TEST_F(RoleShowTest, StatuePutsOnAndTakesOffItsLook) {
    WriteData("data/clientdata/40.tsv", "Key\tGarment\n130005\t130005\n130009\t130009\n");
    m_role.SetID(1000020);
    m_role.m_Info.usLook = 0;
    m_role.m_pIRoleView = &m_view;
    m_role.m_Info.bFrozen = TRUE;
    m_role.m_Info.nRoleKind = 100;
    m_role.m_Info.idGarment = 130005;
    m_role.m_Info.usFace = 2034;
    m_role.m_Info.idRWeapon = 410301;
    m_role.SetStatueTexture(77);
    m_role.FameHallStatuaryTexture();
    // The last digit becomes 9 on both items: 130005 turns into 130009 and 410301 into 410309. The
    // face keeps its last two digits, and the hair takes the same value as the face.
    EXPECT_EQ(m_role.m_Info.idGarment, 130009u);
    EXPECT_EQ(m_role.m_Info.usFace, 2934);  // 34 + 2000 + 900
    EXPECT_EQ(m_role.m_Info.usHair, 2934);
    EXPECT_EQ(m_role.m_Info.idRWeapon, 410309u);
    EXPECT_EQ(m_view.lastSwitch, 23);
    // A statue texture of 0 takes the look off, and the values from before the change have to come
    // back, so the role must have kept them.
    m_role.SetStatueTexture(0);
    m_role.FameHallStatuaryTexture();
    EXPECT_EQ(m_role.m_Info.idGarment, 130005u);
    EXPECT_EQ(m_role.m_Info.usFace, 2034);
    EXPECT_EQ(m_role.m_Info.idRWeapon, 410301u);
}

TEST_F(RoleShowTest, OtherRolesNeverTakeTheStatueLook) {
    m_role.SetID(1000020);
    m_role.m_pIRoleView = &m_view;
    // Kind 100 is not enough by itself; the two tests above also set bFrozen.
    m_role.m_Info.nRoleKind = 100;  // not frozen
    m_role.m_Info.idGarment = 130005;
    m_role.SetStatueTexture(77);
    m_role.FameHallStatuaryTexture();
    EXPECT_EQ(m_role.m_Info.idGarment, 130005u);
}

TEST_F(RoleShowTest, GhostWithoutRenderTargetKeepsItsBodyAndRetries) {
    // The graphics stand-in makes a target of any picture a texture can hold,
    // so the grey copy fails here on a source without pixels.
    m_folder.Write("data/texture.ini", "[Texture]\n6=#FF804020 8x8\n");
    platform::data::ReloadDataLibraries();
    CPet* pPet = new CPet;
    pPet->SetID(2000000009u);
    pPet->m_Info.usLook = 0;
    pPet->m_pIRoleView = &m_view;
    pPet->AddStatus(StatusMask(66));
    // Lives on the stack and is only lent to the pet, which is why m_pSrcTexture is cleared again
    // before the pet is released.
    platform::data::CDataTexture empty(5, nullptr);
    pPet->m_pSrcTexture = &empty;
    EXPECT_EQ(pPet->SetGhostPetGray(), 0);
    EXPECT_EQ(m_view.textureCalls, 0);
    EXPECT_EQ(pPet->SetGhostPetGray(), 0);  // asked again, still nothing to show
    // With a texture that fits, the grey copy is made once and put on.
    pPet->m_pSrcTexture = nullptr;
    // With no source texture set, the id answered by Slot22 leads to entry 6 of the texture.ini
    // written above, an 8 x 8 picture with real pixels.
    m_view.textureId = 6;
    EXPECT_EQ(pPet->SetGhostPetGray(), 1);
    EXPECT_EQ(m_view.lastSwitch, 26);
    ASSERT_NE(m_view.first, nullptr);
    EXPECT_NE(m_view.first, m_view.second);
    // Remembered to show that the second call hands over the same copy and does not make a new
    // one.
    platform::data::CDataTexture* pGhost = m_view.first;
    EXPECT_EQ(pPet->SetGhostPetGray(), 1);
    EXPECT_EQ(m_view.first, pGhost);
    pPet->m_pIRoleView = nullptr;
    pPet->Release();
}

}  // namespace
