// The flight height window as the hero's flight drives it frame by frame:
// which button a low or a high flight offers, hidden through the cool-down
// and back in the first frame after it, and the request each click sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "role/RoleStatus.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/system/DlgFlightHeight.h"

namespace {

// The two keys are distinct, so a cool-down started for rising does not count for going down. They
// must not be 0, because a flight whose key is 0 is offered no button.
constexpr DWORD kRiseKey = 9101, kLowerKey = 9102;

class FlightHeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_objHero.m_idRiseCoolKey = kRiseKey;
        g_objHero.m_idLowerCoolKey = kLowerKey;
        g_objHero.ClearCoolDowns();
    }
    void TearDown() override {
        // The hero is global, so status bits, keys, cool-downs and the flag are all taken back.
        // Flag 32 is included in case a test ends before removing it itself.
        for (int nBit : {3, 4}) g_objHero.ClearStatus(StatusMask(nBit));
        g_objHero.m_idRiseCoolKey = g_objHero.m_idLowerCoolKey = 0;
        g_objHero.ClearCoolDowns();
        g_objHero.DelFlag(32);
    }
    void Fly(std::initializer_list<int> bits) {
        // Both bits are cleared first, so the list replaces the earlier flight instead of adding
        // to it, and an empty list puts the hero on the ground. The frame is needed because the
        // window follows the hero's state frame by frame.
        for (int nBit : {3, 4}) g_objHero.ClearStatus(StatusMask(nBit));
        for (int nBit : bits) g_objHero.AddStatus(StatusMask(nBit));
        kit.RunFrames(1);
    }
    std::vector<int> StringActions() {
        std::vector<int> out;
        for (const std::string& p : kit.Sent(1015)) {
            testkit::PacketReader r(p);
            r.Seek(8);
            out.push_back(r.U16());
        }
        return out;
    }
    CDlgFlightHeight& Wnd() { return GetDlgFlightHeight(); }
    testkit::GalleryKit kit;
};

TEST_F(FlightHeightTest, TheLowFlightOffersToRiseAndTheHighFlightToGoDown) {
    struct Case {
        const char* pszFlight;
        std::initializer_list<int> bits;
        bool bShown, bRise;
    };
    for (const Case& c : {Case{"low", {3}, true, true}, Case{"high", {4}, true, false},
                          Case{"both: low decides", {3, 4}, true, true}, Case{"on the ground", {}, false, false}}) {
        SCOPED_TRACE(c.pszFlight);
        Fly(c.bits);
        ASSERT_EQ(Wnd().IsWindowVisible() != 0, c.bShown);
        if (!c.bShown) continue;
        // A visible window shows exactly one of its two buttons. With bits 3 and 4 both set, the
        // low flight wins and rise is offered.
        EXPECT_EQ(Wnd().m_btnRise.IsWindowVisible() != 0, c.bRise);
        EXPECT_EQ(Wnd().m_btnLower.IsWindowVisible() != 0, !c.bRise);
    }
    // Without a key for the flight there is nothing to offer.
    g_objHero.m_idRiseCoolKey = 0;
    Fly({3});
    EXPECT_FALSE(Wnd().IsWindowVisible());
}

TEST_F(FlightHeightTest, TheWindowWaitsOutTheCoolDownAndComesBackTheFrameAfter) {
    Fly({3});
    ASSERT_TRUE(Wnd().IsWindowVisible());
    // The cool-down lasts 3000 ms. After 2900 the window must still be hidden, and 200 more make
    // 3100, past the end, so the next frame brings it back.
    g_objHero.SetCoolDownTime(kRiseKey, 3000);
    g_objHero.StartCoolDown(kRiseKey, timeGetTime());
    kit.RunFrames(1);
    EXPECT_FALSE(Wnd().IsWindowVisible());
    kit.Shell().Clock().Advance(2900);
    kit.RunFrames(1);
    EXPECT_FALSE(Wnd().IsWindowVisible()) << "still cooling";
    kit.Shell().Clock().Advance(200);
    kit.RunFrames(1);
    EXPECT_TRUE(Wnd().IsWindowVisible());
}

TEST_F(FlightHeightTest, EachButtonAsksToChangeHeightUnlessTheHeroIsHeld) {
    struct Case {
        const char* pszFlight;
        int nBit, nCtrl, nAction;
        bool bHeld;
    };
    for (const Case& c : {Case{"low", 3, CDlgFlightHeight::IDC_RISE, 495, false},
                          Case{"high", 4, CDlgFlightHeight::IDC_LOWER, 494, false},
                          Case{"held", 3, CDlgFlightHeight::IDC_RISE, 0, true}}) {
        SCOPED_TRACE(c.pszFlight);
        Fly({c.nBit});
        // The flag is set after the flight's frame, so the window is already up and its button can
        // be clicked; what the held hero loses is the request.
        if (c.bHeld) g_objHero.AddFlag(32);
        kit.Sent();
        kit.ClickCtrl(Wnd(), c.nCtrl);
        kit.RunFrames(1);
        g_objHero.DelFlag(32);
        // An action of 0 in the table stands for no request at all: the held case must leave the
        // list empty, while the other two send exactly one, 495 to rise or 494 to go down.
        EXPECT_EQ(StringActions(), c.nAction ? std::vector<int>{c.nAction} : std::vector<int>{});
        EXPECT_TRUE(Wnd().IsWindowVisible()) << "the next frames decide";
    }
}

}  // namespace
