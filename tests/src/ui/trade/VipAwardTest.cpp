// The award wheel as the VIP services window's quick lottery opens it
// (command 720): the pick's refusals and draw request, the server's result
// flying the button to the reel, the reel slowing to rest with the won item
// 79 pixels left of its start, the re-rolls filling the next reward slots,
// the claim flight returning the wheel to idle, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "social/GuideManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/support/TextTrace.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgVipAward.h"

namespace vipawardtest {

using testkit::RelationRoad;

// The sample's award table: cell (colour c, index i) sends the codes (c, i).
constexpr DWORD kWon = 1060012;
// The sample's reel start (main-window pixels) and the draw's packet type.
constexpr int kReelStartX = 696;
constexpr uint16_t kCastleMsg = 1032;

// Reads the 16-bit action at byte 22 of a sent packet: the tests expect 50 for a draw, 151 for a
// re-roll and 150 for a claim.
int Action(const std::string& packet) { return testkit::Word(packet, 22); }

// Fixture around the one global award window: tests drive it with posted commands and clicks
// through road, and read the outcome from its getters and the sent packets.
class VipAwardTest : public ::testing::Test {
protected:
    // The setup is a parameter so that a derived fixture can supply other texts before road is
    // built. The hero's stones are saved before they are changed; 100 pass both the draw's limit
    // of 28 and the re-roll's of 10.
    explicit VipAwardTest(const testkit::GalleryKitSetup& setup = testkit::GalleryKitSetup{}) : road(setup) {
        m_dwStones = g_objHero.GetMagicStone();
        g_objHero.SetVipLevel(2);
        SetStones(100);
    }
    // The window and the hero outlive the test, so what a test may leave behind is reset here. The
    // body runs before road is destroyed, while the kit still stands.
    ~VipAwardTest() override {
        GetDlgVipAward().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.SetVipLevel(0);
        g_objHero.ClearPackages();
        if (CGuideManager* pGuide = GetGuideManager()) pGuide->SetNibbleValue(0);
        SetStones(m_dwStones);
    }
    // AddEMoney takes a difference, so a lower count relies on DWORD wrap-around: from 100 to 27
    // it is 4294967223, which added to 100 gives 27 modulo 2^32.
    static void SetStones(DWORD dwStones) { g_objHero.AddEMoney(dwStones - g_objHero.GetMagicStone()); }
    // Puts one item into each cell of package 0, with ids counting up from 9500 so that no two are
    // alike. It expects an empty bag, and ClearPackages undoes it.
    static void FillBag() {
        for (int i = 0; i < CHero::GetPackageCapacity(0); ++i) {
            CItem* pItem = new CItem(9500 + i, 1090101);
            pItem->Create(9500 + i, 1090101);
            testkit::PutInPackage(pItem);
        }
    }
    CDlgVipAward& Award() { return GetDlgVipAward(); }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // hidden window.
    void Open() {
        road.Post(720);
        ASSERT_TRUE(Award().IsWindowVisible());
        road.Take();
    }
    // A wheel button of a colour and index pressed: the box text shown (or "").
    std::string Pick(int nColour, int nIndex) {
        // A box left over from an earlier pick would otherwise be read as this pick's answer.
        testkit::CloseBox();
        // Three buttons a colour: colour 1 index 2 is offset 5, colour 4 index 2 is offset 14.
        road.Click(Award(), CDlgVipAward::IDC_WHEEL_FIRST + 3 * nColour + nIndex);
        road.Frames();
        return testkit::BoxShown() ? testkit::BoxMessage() : "";
    }
    // Frames until the wheel leaves the state (at most ten virtual seconds).
    int FramesWhile(int nState) {
        int n = 0;
        // A frame is 20 ms, so 500 of them make the ten seconds. The cap ends the loop without an
        // error, so callers check the state afterwards; a wheel already in another state returns
        // 0.
        while (Award().GetState() == nState && n < 500) {
            road.Frames(1);
            ++n;
        }
        return n;
    }
    // Picks colour 1 index 2, gets the result and lets the reel run out.
    void DrawToResult(DWORD idWon = kWon) {
        // The pick must come before the result, because a result that arrives while the wheel is
        // idle is ignored.
        ASSERT_EQ(Pick(1, 2), "");
        road.Post(3217, idWon);
        FramesWhile(CDlgVipAward::STATE_FLYING);
        // Checked between the two waits: if the flight never ended, the second loop would return
        // at once and hide where it stuck.
        ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_SPINNING);
        FramesWhile(CDlgVipAward::STATE_SPINNING);
        ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_RESULT);
    }
    // Constructed before the constructor's body touches the hero, and destroyed only after the
    // destructor's body has restored it.
    RelationRoad road;
    DWORD m_dwStones = 0;
};

// Checks the reel builder alone, without a window: the won item's place, the length, and where the
// other entries come from.
TEST(VipAwardStripTest, TheStripTakesFourEntriesAFactorWithTheWonItemLastAndTwoMore) {
    const struct {
        std::vector<DWORD> vecList;
        int nFactor;
    } kCases[] = {
        {{11, 12, 13}, 1},                      // shorter than 4g: copied again
        {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 2},  // longer: its first 4g
        {{11}, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nFactor);
        const std::vector<DWORD> vecStrip = CDlgVipAward::BuildStrip(c.vecList, c.nFactor, 99);
        // The won item is entry 4g - 1 counted from zero, with two more behind it: g = 1 gives
        // index 3 of 6, g = 2 index 7 of 10, g = 3 index 11 of 14.
        const size_t nWon = static_cast<size_t>(4 * c.nFactor - 1);
        ASSERT_EQ(vecStrip.size(), nWon + 3);
        EXPECT_EQ(vecStrip[nWon], 99u);
        for (size_t i = 0; i < vecStrip.size(); ++i) {
            if (i == nWon) continue;
            // 99 is in none of the lists, so this also proves that the won item stands nowhere
            // else.
            EXPECT_NE(std::find(c.vecList.begin(), c.vecList.end(), vecStrip[i]), c.vecList.end()) << i;
        }
        // The first copy of the list is one whole shuffle of it.
        const size_t nFirst = std::min(c.vecList.size(), nWon);
        // A set drops duplicates, so equal sizes mean that no entry repeats before the list is
        // used up: 3 of 3, 7 of 10 and 1 of 1 in the three cases.
        const std::set<DWORD> first(vecStrip.begin(), vecStrip.begin() + static_cast<long>(nFirst));
        EXPECT_EQ(first.size(), nFirst);
    }
    EXPECT_TRUE(CDlgVipAward::BuildStrip({}, 1, 99).empty()) << "an empty list builds no reel";
}

TEST_F(VipAwardTest, APickIsRefusedForNoDrawsAFullBagOrFewStonesInThatOrder) {
    Open();
    EXPECT_STREQ(Award().m_imgTitle.GetTitle(), "Vip_VipTakeTitle");
    EXPECT_TRUE(Award().m_btnReturn.IsWindowVisible());
    EXPECT_STREQ(Award().m_imgMore.GetTitle(), "VIPAwardMore");

    // All three reasons to refuse hold at once and are then lifted one by one, so each text shows
    // which check comes first. A nibble of 3 leaves no draws.
    GetGuideManager()->SetNibbleValue(3);
    ASSERT_EQ(GetGuideManager()->GetRemainCount(), 0);
    FillBag();
    SetStones(27);
    EXPECT_EQ(Pick(0, 0), GameText(161638));
    GetGuideManager()->SetNibbleValue(0);
    EXPECT_EQ(Pick(0, 0), GameText(161627));
    g_objHero.ClearPackages();
    EXPECT_EQ(Pick(0, 0), GameText(161628)) << "27 stones";
    // One look covers all three refusals: none of them sent a draw or moved the wheel out of idle.
    EXPECT_TRUE(road.TakeSent(kCastleMsg).empty());
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_IDLE);

    SetStones(28);
    EXPECT_EQ(Pick(4, 2), "") << "28 stones pass";
    const std::vector<std::string> sent = road.TakeSent(kCastleMsg);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Action(sent[0]), 50);
    // The codes sent are one above the zero-based cell: colour 4 goes out as 5 and index 2 as 3.
    EXPECT_EQ(testkit::Word(sent[0], 16), 5) << "the cell's first code";
    EXPECT_EQ(testkit::Word(sent[0], 18), 3);
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_WAITING);
    EXPECT_EQ(Award().GetPickedColour(), 4);
    EXPECT_EQ(Award().GetPickedIndex(), 2);
}

TEST_F(VipAwardTest, AHeroWithoutVipSeesTheWishTitleAndNoReturn) {
    // The fixture has set level 2, so it is lowered before the window opens.
    g_objHero.SetVipLevel(0);
    Open();
    EXPECT_STREQ(Award().m_imgTitle.GetTitle(), "Vip_WishWinTitle");
    EXPECT_FALSE(Award().m_btnReturn.IsWindowVisible());
}

TEST_F(VipAwardTest, TheResultFliesTheButtonThenTheReelRestsWithTheWonItemLeftOfItsStart) {
    Open();
    // The same packet is posted twice, first while idle and then after a pick, to show that only
    // the waiting state accepts it.
    road.Post(3217, kWon);
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_IDLE) << "a result outside a draw is ignored";
    ASSERT_EQ(Pick(1, 2), "");
    road.Post(3217, kWon);
    ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_FLYING);
    // Button 5 is 3 * 1 + 2, the cell just picked; its moving copy is the single motion checked
    // below.
    EXPECT_FALSE(Award().m_btnWheel[5].IsWindowVisible()) << "the picked button flies";
    EXPECT_FALSE(Award().m_btnWheel[0].IsWindowEnabled());
    ASSERT_EQ(Award().GetMotions().size(), 1u);
    EXPECT_EQ(Award().GetMotions()[0].nKind, CDlgVipAward::MOTION_BUTTON);

    FramesWhile(CDlgVipAward::STATE_FLYING);
    ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_SPINNING);
    // g = 1 and T = 2000: six icons, the won one fourth; v = -271 * 2 / 2000, a = |v| / T.
    const std::deque<CDlgVipAward::Motion>& reel = Award().GetMotions();
    ASSERT_EQ(reel.size(), 6u);
    EXPECT_EQ(reel[3].dwValue, kWon);
    // The speed falls evenly to zero, so the reel covers half of speed times time: 0.271 * 2000 /
    // 2 = 271 pixels.
    EXPECT_FLOAT_EQ(reel[0].vx, -0.271f);
    EXPECT_FLOAT_EQ(reel[0].ax, 0.0001355f);
    EXPECT_TRUE(Award().GetWindowEffects().Test("award") != 0);

    const int nFrames = FramesWhile(CDlgVipAward::STATE_SPINNING);
    ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_RESULT);
    // 200 ms of delay and 2000 ms of spin make about 110 frames; the tolerance of 60 ms is three
    // frames.
    EXPECT_NEAR(nFrames * 20, 2200, 60) << "the delay and the spin time";
    // The x is the first icon's, so three pitches lead to the won one, which must rest at 696 - 79
    // = 617, give or take a pixel of rounding.
    EXPECT_NEAR(Award().GetLastReelX() + 3 * CDlgVipAward::ICON_PITCH, kReelStartX - 79, 1);
    EXPECT_TRUE(Award().GetMotions().empty());
    EXPECT_EQ(Award().GetResult(0), kWon);
    EXPECT_EQ(Award().m_imgReward[0].GetIconData(), kWon);
    EXPECT_TRUE(Award().m_imgReward[0].IsWindowVisible());
    EXPECT_FALSE(Award().m_imgReward[1].IsWindowVisible());
    EXPECT_TRUE(Award().m_btnClaim.IsWindowVisible());
    EXPECT_TRUE(Award().m_btnReroll.IsWindowVisible());
}

TEST_F(VipAwardTest, TwoRerollsFillTheNextSlotsAndAThirdIsRefused) {
    Open();
    DrawToResult();
    // Drops the first draw's packet, so that the counts in the loop see only the re-roll's own.
    road.TakeSent(kCastleMsg);
    // Both differ from kWon, so a result stored in the wrong slot would show.
    const DWORD kSecond = 1060011, kThird = 410005;
    for (DWORD idWon : {kSecond, kThird}) {
        road.Click(Award(), CDlgVipAward::IDC_REROLL);
        ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_WAITING);
        EXPECT_FALSE(Award().m_imgReward[0].IsWindowVisible());
        EXPECT_FALSE(Award().m_btnClaim.IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(kCastleMsg);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Action(sent[0]), 151);
        road.Post(3217, idWon);
        EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_SPINNING) << "a re-roll spins at once";
        FramesWhile(CDlgVipAward::STATE_SPINNING);
        ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_RESULT);
    }
    // Re-rolls add to the earlier rewards and don't replace them: the first item is still in slot
    // 0 after two more.
    EXPECT_EQ(Award().GetResult(0), kWon);
    EXPECT_EQ(Award().GetResult(1), kSecond);
    EXPECT_EQ(Award().GetResult(2), kThird);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Award().m_imgReward[i].IsWindowVisible()) << i;
    road.Click(Award(), CDlgVipAward::IDC_REROLL);
    EXPECT_EQ(testkit::BoxMessage(), GameText(240158));
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_RESULT);
    EXPECT_TRUE(road.TakeSent(kCastleMsg).empty());
}

TEST_F(VipAwardTest, ARerollNeedsTenStonesAndABagCell) {
    Open();
    DrawToResult();
    road.TakeSent(kCastleMsg);
    // One stone short of the re-roll's price of 10, with the bag still empty, so only the stones
    // can refuse.
    SetStones(9);
    road.Click(Award(), CDlgVipAward::IDC_REROLL);
    EXPECT_EQ(testkit::BoxMessage(), GameText(240160));
    testkit::CloseBox();
    SetStones(10);
    // Now the stones suffice and the bag alone refuses, with the same text as a pick but another
    // one than the claim below.
    FillBag();
    road.Click(Award(), CDlgVipAward::IDC_REROLL);
    EXPECT_EQ(testkit::BoxMessage(), GameText(161627));
    EXPECT_TRUE(road.TakeSent(kCastleMsg).empty());
    // Nor is the award claimed into a full bag.
    testkit::CloseBox();
    road.Click(Award(), CDlgVipAward::IDC_CLAIM);
    EXPECT_EQ(testkit::BoxMessage(), GameText(240159));
    EXPECT_TRUE(road.TakeSent(kCastleMsg).empty());
    // The refusals left the award in place, so the same result can still be re-rolled once there
    // is room.
    g_objHero.ClearPackages();
    testkit::CloseBox();
    road.Click(Award(), CDlgVipAward::IDC_REROLL);
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_WAITING) << "exactly 10 stones";
}

TEST_F(VipAwardTest, TheClaimSendsTheItemFlyingAndTheWheelReturnsToIdle) {
    Open();
    DrawToResult();
    road.TakeSent(kCastleMsg);
    road.Click(Award(), CDlgVipAward::IDC_CLAIM);
    const std::vector<std::string> sent = road.TakeSent(kCastleMsg);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Action(sent[0]), 150);
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_IDLE) << "the flight's first frame resets the wheel";
    // Zero marks an empty result slot and -1 below means no colour picked.
    EXPECT_EQ(Award().GetResult(0), 0u);
    EXPECT_EQ(Award().GetPickedColour(), -1);
    EXPECT_FALSE(Award().m_btnClaim.IsWindowVisible());
    for (const CKvButton& button : Award().m_btnWheel) {
        EXPECT_TRUE(button.IsWindowVisible());
        EXPECT_TRUE(button.IsWindowEnabled());
    }
    ASSERT_EQ(Award().GetMotions().size(), 1u);
    EXPECT_EQ(Award().GetMotions()[0].nKind, CDlgVipAward::MOTION_CLAIM);
    // The item shrinks by 32 over the flight's 800 ms, which is 0.04 a millisecond.
    EXPECT_FLOAT_EQ(Award().GetMotions()[0].fShrink, 32.0f / 800.0f);
    // 45 frames are 900 ms, a little more than the flight needs.
    road.Frames(45);
    EXPECT_TRUE(Award().GetMotions().empty()) << "the flight ends after its 800 ms";
    // A new pick starts from the first roll again.
    EXPECT_EQ(Pick(0, 0), "");
    EXPECT_EQ(Award().GetRerolls(), 0);
}

TEST_F(VipAwardTest, TheRewardUnderTheMouseShowsItsItemTypesTooltip) {
    Open();
    DrawToResult();
    // Built only to learn the name that the item type gives, which is then searched for in the
    // drawn text.
    CItem won;
    ASSERT_TRUE(won.Create(1, kWon));
    const std::string strName = won.GetName();
    ASSERT_FALSE(strName.empty());
    // A reference to the main window's counter, so each later read gives the current number of
    // tooltips drawn.
    int& nDrawn = road.Kit().Shell().Dlg().m_nHoverTipsDrawn;
    testkit::TextTrace trace;
    // One frame away from the slots: the slot's name label alone names it.
    road.MoveTo(Award(), CDlgVipAward::IDC_TIP);
    road.Frames(3);
    // Cleared just before a single frame, so the count is per frame and can be compared with the
    // one taken over the slot.
    trace.Clear();
    road.Frames(1);
    const size_t nLabelOnly = trace.Find(strName).size();
    const int nBefore = nDrawn;

    road.MoveTo(Award(), CDlgVipAward::IDC_REWARD_FIRST);
    road.Frames(3);
    EXPECT_GT(nDrawn, nBefore) << "the main window's item tooltip";
    trace.Clear();
    road.Frames(1);
    EXPECT_GT(trace.Find(strName).size(), nLabelOnly) << "the tooltip names the won item type";

    // An empty reward slot shows no tip.
    road.MoveTo(Award(), CDlgVipAward::IDC_REWARD_FIRST + 1);
    road.Frames(3);
    const int nOver = nDrawn;
    trace.Clear();
    road.Frames(2);
    EXPECT_EQ(nDrawn, nOver);
    // Two frames were traced here, so twice the label's count means that nothing but the label
    // drew the name.
    EXPECT_EQ(trace.Find(strName).size(), 2 * nLabelOnly);
}

TEST_F(VipAwardTest, ClosingWithAnAwardShownAsksFirstElseItHidesAtOnce) {
    Open();
    ASSERT_EQ(Pick(1, 2), "");
    road.Post(3217, kWon);
    FramesWhile(CDlgVipAward::STATE_FLYING);
    ASSERT_EQ(Award().GetState(), CDlgVipAward::STATE_SPINNING);
    road.Click(Award(), CDlgVipAward::IDC_CLOSE);
    EXPECT_FALSE(Award().IsWindowVisible()) << "closing while spinning";

    // Reopened in the middle of a spin: unless showing reset the wheel to idle, the next draw
    // could not start.
    Open();
    EXPECT_EQ(Award().GetState(), CDlgVipAward::STATE_IDLE) << "showing starts idle";
    EXPECT_TRUE(Award().GetMotions().empty());
    DrawToResult();
    // Earlier questions are dropped, so the one counted below comes from this close.
    road.TakeQuestions();
    road.Click(Award(), CDlgVipAward::IDC_CLOSE2);
    EXPECT_TRUE(Award().IsWindowVisible());
    const std::vector<RelationRoad::Question> questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].strText, GameText(300272));
    road.AnswerOk();
    EXPECT_FALSE(Award().IsWindowVisible());
}

TEST_F(VipAwardTest, TheReturnLeadsBackToTheServicesAndAMapChangeHidesTheWheel) {
    Open();
    road.Click(Award(), CDlgVipAward::IDC_RETURN);
    EXPECT_FALSE(Award().IsWindowVisible());
    const std::vector<DWORD> cmds = road.TakeCommandIds();
    // Searched for rather than compared, as other commands may be posted along with it.
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 721u), cmds.end());
    Open();
    road.Post(3219);
    EXPECT_FALSE(Award().IsWindowVisible());
}

class VipAwardBadTextsTest : public VipAwardTest {
protected:
    // Static, because it is called for the base constructor's argument, before the base object
    // exists. Each line is a text id, a tab and the value, here zero and a negative one.
    static testkit::GalleryKitSetup BadTexts() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "161654\t0\n161663\t-2\n";
        return setup;
    }
    VipAwardBadTextsTest() : VipAwardTest(BadTexts()) {}
};

TEST_F(VipAwardBadTextsTest, ASpinTimeOrLengthBelowOneTakesTheUsualValues) {
    EXPECT_EQ(Award().GetSpinTime(), 2000u);
    EXPECT_EQ(Award().GetLengthFactor(), 1);
    Open();
    // A whole draw is run as well, since the spin time divides both the speed and the slowing, and
    // a zero would leave neither usable.
    DrawToResult();
    EXPECT_EQ(Award().GetResult(0), kWon);
}

}  // namespace vipawardtest
