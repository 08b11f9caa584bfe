// Second-dispatcher commands of small windows posted to the sample client:
// the deity selection redrawn, the main panel's hint, the companion spirit's
// look from the client data and the creature bar filled from a list.
#include <gtest/gtest.h>

#include <vector>

#include "base/MyData.h"
#include "hero/Hero.h"
#include "items/ItemList.h"
#include "items/MultiInfoManager.h"
#include "role/HolySpirit.h"
#include "role/Player.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr int kSpiritKind = 2;
constexpr int kSpiritLevel = 3;

testkit::GalleryKitSetup SpiritLooks() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        // Every profession group has the record, with look 30012 (face 3),
        // and one for a spirit of level 0 (the preview's).
        folder.Write("data/clientdata/87.tsv",
                     "Group\tSide\tLevel\tLook\tHair\tValue3\tValue4\tEffect\n"
                     "0\t2\t3\t30012\t7\t0\t60\tspirit_glow\n"
                     "1\t2\t3\t30012\t7\t0\t60\tspirit_glow\n"
                     "2\t2\t3\t30012\t7\t0\t60\tspirit_glow\n"
                     "0\t2\t0\t20021\t4\t0\t90\tpreview_glow\n"
                     "1\t2\t0\t20021\t4\t0\t90\tpreview_glow\n"
                     "2\t2\t0\t20021\t4\t0\t90\tpreview_glow\n");
    };
    return setup;
}

class SpiritBarHintCommandsTest : public ::testing::Test {
protected:
    SpiritBarHintCommandsTest() : kit(SpiritLooks()) {}
    ~SpiritBarHintCommandsTest() override {
        g_objHero.SetHolySpiritType(m_nSpiritKind);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        GetDlgBestionBar().SetSlots({});
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // A registered list of integers, as its poster hands it over.
    static DWORD RegisterList(const std::vector<int>& vecValue) {
        CMyData data;
        char szKey[32];
        for (size_t i = 0; i < vecValue.size(); ++i) {
            std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", static_cast<int>(i));
            data[szKey].SetInt(vecValue[i]);
        }
        return GetMultiInfoManager()->AddMyData(data);
    }
    testkit::GalleryKit kit;
    int m_nSpiritKind = g_objHero.GetHolySpiritType();
};

TEST_F(SpiritBarHintCommandsTest, TheDeityScreenRedrawsItsStateOnlyWhileShown) {
    CDlgNumenSelect& screen = GetDlgNumenSelect();
    screen.ShowWindow(SW_HIDE);
    screen.m_dlgGoToAreaConfirm.ShowWindow(SW_SHOW);
    Post(4029);
    EXPECT_TRUE(screen.m_dlgGoToAreaConfirm.IsWindowVisible()) << "hidden: nothing is redrawn";
    screen.ShowWindow(SW_SHOW);
    screen.m_dlgGoToAreaConfirm.ShowWindow(SW_SHOW);
    ASSERT_EQ(screen.GetState(), CDlgNumenSelect::STATE_CAROUSEL);
    Post(4029);
    EXPECT_FALSE(screen.m_dlgGoToAreaConfirm.IsWindowVisible()) << "no deity chosen: no confirmation";
    screen.ShowWindow(SW_HIDE);
}

TEST_F(SpiritBarHintCommandsTest, TheMainPanelKeepsTheHintAsked) {
    for (DWORD dwHint : {7u, 0u, 0xFFFFFFFFu}) {
        Post(4115, dwHint);
        EXPECT_EQ(GetDlgMain().GetHint(), dwHint);
    }
}

TEST_F(SpiritBarHintCommandsTest, TheSpiritTakesTheLookOfItsGroupKindAndLevel) {
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    ASSERT_NE(pSpirit, nullptr);
    g_objHero.SetHolySpiritType(kSpiritKind);
    const struct {
        int nLevel;
        WORD usLook, usFace, usHair;
        int nValueA;
        bool bEffect;
    } kCases[] = {
        {kSpiritLevel, 30012, 3, 7, 60, true},
        // No record: the empty record is put on, the effect stays.
        {kSpiritLevel + 1, 0, 0, 0, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nLevel);
        pSpirit->SetLevel(c.nLevel);
        Post(4120);
        EXPECT_EQ(pSpirit->m_Info.usLook, c.usLook);
        EXPECT_EQ(pSpirit->m_Info.usFace, c.usFace);
        EXPECT_EQ(pSpirit->m_Info.usHair, c.usHair);
        EXPECT_EQ(pSpirit->m_objEffect.Test("spirit_glow") != FALSE, c.bEffect);
        EXPECT_EQ(static_cast<CHolySpirit*>(pSpirit)->GetValueA(), c.nValueA) << "the record's further value";
    }
    EXPECT_EQ(g_objHero.FindPreviewSpirit(), nullptr) << "a hero with a spirit needs no preview";
}

TEST_F(SpiritBarHintCommandsTest, WithoutASpiritThePreviewTakesTheLook) {
    // The frames make the spirit for the windows that show it: the command
    // runs straight after it went.
    g_objHero.SetHolySpiritType(kSpiritKind);
    g_objHero.DestroyHolySpirit();
    kit.Shell().Dlg().DispatchCommand2(4120, 0);
    ASSERT_EQ(g_objHero.FindHolySpirit(), nullptr) << "no spirit is made";
    auto* pPreview = static_cast<CHolySpirit*>(g_objHero.FindPreviewSpirit());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->m_Info.usLook, 20021);
    EXPECT_EQ(pPreview->m_Info.usFace, 2);
    EXPECT_EQ(pPreview->m_Info.usHair, 4);
    EXPECT_EQ(pPreview->GetValueA(), 90);
    EXPECT_TRUE(pPreview->m_objEffect.Test("preview_glow"));
    // Asked again, the same preview is kept.
    kit.Shell().Dlg().DispatchCommand2(4120, 0);
    EXPECT_EQ(g_objHero.FindPreviewSpirit(), pPreview);
    g_objHero.DestroyPreviewSpirit();
}

TEST_F(SpiritBarHintCommandsTest, TheCreatureBarShowsTheListedCreaturesOnce) {
    for (DWORD id : {501u, 502u, 503u}) testkit::PutInPackage(id, 1070010, 1);
    const struct {
        std::vector<int> vecList;
        std::vector<DWORD> vecRoster;
    } kCases[] = {
        {{502, 501}, {502, 501}},
        {{503, 0, 503, 501}, {503, 501}},     // 0 and repeats are skipped
        {{999, 502, 501}, {502, 501}},        // an item the hero lacks goes
        {{}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.vecList.size());
        const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
        const DWORD dwHandle = RegisterList(c.vecList);
        Post(4143, dwHandle);
        EXPECT_EQ(GetDlgBestionBar().GetRoster(), c.vecRoster);
        EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored) << "the list is freed";
    }
    const std::vector<DWORD> vecBefore = GetDlgBestionBar().GetRoster();
    Post(4143, 0xFFFFFFF0u);  // no such list: nothing
    EXPECT_EQ(GetDlgBestionBar().GetRoster(), vecBefore);
}

}  // namespace
