// The pick-up icons over the bag and creature buttons: the money icon by the
// amount gained, its timeline (fading in, standing, dropping into the
// button), the button lit until the second it ends unless its panel is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgUserAttrib.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "tests/support/HeroPurse.h"

namespace {

// Sends the hero new amounts of the third money and follows the pick-up icon over the bag button
// through the draws a recorder collects. ReceiveMoney clears the recorder and delivers the packet,
// MoneyFrame finds the picture whose draws are wanted, and RunOut lets a gain finish before the
// next one. The hero is global, so money and gain are zeroed before and after each test.
class PickUpIconsTest : public ::testing::Test {
protected:
    // The amounts below are gains only from nothing: an amount an earlier test
    // left would make them no gain at all.
    PickUpIconsTest() {
        // While this is 0 no icon is drawn, as the last test shows.
        g_objHero.m_bItemSet = 1;
        testkit::SetHeroGold(0);
        g_objHero.m_dwMoney3Gain = 0;
    }
    ~PickUpIconsTest() override {
        testkit::SetHeroGold(0);
        g_objHero.m_dwMoney3Gain = 0;
    }

    // The server's new amount of the third money.
    void ReceiveMoney(DWORD dwAmount) {
        testkit::PacketWriter packet(1017);
        packet.U32(testkit::GalleryKit::HERO_ID).U32(1).U32(_USERATTRIB_MONEY3).U32(dwAmount);
        // Cleared before the packet goes in, because the tests read the first draws straight after
        // this call, without running a frame.
        painter.Clear();
        kit.Receive(packet.Build());
    }
    static const void* MoneyFrame(const char* pszTitle) {
        platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni("ani/MapItemIcon.Ani", pszTitle, 0, 30000);
        return pAni ? pAni->GetFrame(0) : nullptr;
    }
    CKvHoverButton& Bag() { return *GetDlgMain().GetMainButton(1007); }
    // Frames until the gain is over.
    void RunOut() {
        // The limit of 200 frames keeps a gain that does not end from hanging the test.
        for (int i = 0; i < 200 && g_objHero.m_dwMoney3Gain != 0; ++i) kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
    testkit::AniPainterRecorder painter;
};

TEST_F(PickUpIconsTest, TheMoneyIconTakesItsPictureByTheAmount) {
    struct Case {
        DWORD dwAmount;
        const char* pszTitle;
    };
    // The amounts are new totals, so the gains are 99, 199 - 99 = 100 and 1199 - 199 = 1000: the
    // last gain of the first picture and the first of the other two.
    const Case cases[] = {{99, "1090000"}, {199, "1090010"}, {1199, "1090020"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTitle);
        ReceiveMoney(c.dwAmount);
        ASSERT_NE(MoneyFrame(c.pszTitle), nullptr);
        EXPECT_EQ(painter.DrawsOf(MoneyFrame(c.pszTitle)).size(), 1u);
        for (const char* pszOther : {"1090000", "1090010", "1090020"})
            if (std::string(pszOther) != c.pszTitle) {
                EXPECT_TRUE(painter.DrawsOf(MoneyFrame(pszOther)).empty()) << pszOther;
            }
        RunOut();
    }
}

TEST_F(PickUpIconsTest, TheIconStandsDropsIntoTheBagAndLightsItForASecond) {
    RECT rcBag{0, 0, 0, 0};
    Bag().GetWindowRect(&rcBag);
    ReceiveMoney(50);
    const DWORD dwStart = g_objHero.m_dwMoney3GainTime;
    ASSERT_NE(dwStart, 0u);
    const void* pFrame = MoneyFrame("1090000");
    // Time is read again after every frame, so the checks hold for any frame length.
    for (DWORD t = timeGetTime() - dwStart; t <= 1800; t = timeGetTime() - dwStart) {
        SCOPED_TRACE(t);
        const std::vector<platform::data::CFrameDraw> draws = painter.DrawsOf(pFrame);
        if (t <= 750) {
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].x, rcBag.left);
            EXPECT_EQ(draws[0].width, 32);
            EXPECT_EQ(draws[0].height, 32);
            // The drop goes in steps of 30 ms and speeds up. At 650 ms k is 10 and the icon is 100
            // / 4 = 25 pixels lower.
            const int k = t <= 350 ? 0 : static_cast<int>((t - 350) / 30);
            EXPECT_EQ(draws[0].y, rcBag.top - 50 + k * k / 4);
            if (t <= 250) {
                // Rises from half, 127 at 0 ms, to 255 at 250 ms.
                EXPECT_EQ(draws[0].alpha, static_cast<int>((1.0 - (250 - t) * 0.002) * 255));
            } else if (t <= 350) {
                EXPECT_EQ(draws[0].alpha, 0);
            } else {
                EXPECT_EQ(draws[0].alpha, static_cast<int>((1.0 - 30 * k * 0.001) * 255));
            }
            EXPECT_EQ(Bag().GetCheckValue(), 0);
        } else {
            EXPECT_TRUE(draws.empty());
            // The button is lit from the end of the drop until 1750 ms, and the gain is cleared at
            // the same moment.
            EXPECT_EQ(Bag().GetCheckValue(), t <= 1750 ? 1 : 0);
            EXPECT_EQ(g_objHero.m_dwMoney3Gain, t <= 1750 ? 50u : 0u);
        }
        painter.Clear();
        kit.RunFrames(1);
    }
}

TEST_F(PickUpIconsTest, TheOpenBagKeepsItsButtonChecked) {
    kit.ClickCtrl(GetDlgMain(), 1007);
    ASSERT_TRUE(GetDlgMain().Members().m_dlgItemBag.IsWindowVisible());
    ReceiveMoney(500);
    RunOut();
    // The end of the gain must not uncheck the button while the bag is open.
    EXPECT_EQ(Bag().GetCheckValue(), 1);
    EXPECT_TRUE(GetDlgMain().Members().m_dlgItemBag.IsWindowVisible());
}

TEST_F(PickUpIconsTest, NothingIsDrawnBeforeTheWorldIsEntered) {
    g_objHero.m_bItemSet = 0;
    ReceiveMoney(99);
    EXPECT_TRUE(painter.DrawsOf(MoneyFrame("1090000")).empty());
    kit.RunFrames(100);
    EXPECT_EQ(Bag().GetCheckValue(), 0);
    // The destructor does not restore this flag.
    g_objHero.m_bItemSet = 1;
}

}  // namespace
