// The transform hosting window, opened by the server's hosting record of a
// creature in the keeper's hosting store: what it offers, the hosted
// transform and its cost, the countdown and taking the creature back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgBstPackage.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "tests/support/HeroPurse.h"

namespace transform_hosting_test {

using Dlg = CDlgBestionTransform;
// The store, the creature and the server's answers all share these three numbers. The window finds
// its creature by kCreature among the items of store 90, so a record with another id finds
// nothing.
constexpr DWORD kKeeper = 400123, kCreature = 8801, kType = 10700013;

// The defaults describe a creature that may be transformed: a score of 300, one of five transforms
// used, no hosting time left and a price of 20 stones. A test changes just the field it is about.
// With these values Answer() leads to a visible host button and "Transforms left: 4".
struct Record {
    DWORD dwNeed = 300;
    DWORD dwTimes = 1;
    DWORD dwSeconds = 0;
    DWORD dwStones = 20;
    DWORD idItem = kCreature;
};

// One outgoing message 1117 as Requests() decodes it. The field order matters, because the struct
// is filled by a braced list.
struct Request {
    int nAction, nKind;
    DWORD idOwner, idItem, dwFlag;
};

class TransformHostingTest : public ::testing::Test {
protected:
    // The store must be open and hold the creature before a record arrives, since the window takes
    // the creature's name from the stored item.
    TransformHostingTest() {
        kit.DeclineStartOffer();
        g_objHero.OpenStore(kKeeper, 90, -1, true);
        CItem* pItem = testkit::MakeBestion(kCreature, kType, "Ember Fox");
        pItem->SetName("Ember Fox");
        g_objHero.AddStoreItem(pItem, 90);
        // Taking the sent messages also removes them. Dropping the result here keeps the start-up
        // traffic out of the counts that the tests make later.
        kit.Sent();
    }
    // The hero and the windows are global and outlive the fixture. Whatever a test left open or
    // stored has to go here, or the next test would begin with a visible window, a full store or
    // leftover stones.
    ~TransformHostingTest() override {
        Window().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.ClearStorage(90);
        g_objHero.SetOpenStoreKind(0);
        testkit::SetHeroStones(0);
    }
    static Dlg& Window() { return GetDlgBestionTransform(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Window(), nId); }
    static std::string Text(int nId) { return testkit::CtrlText(Window(), nId); }
    // The server's answer to a hosting query.
    void Answer(const Record& rec) {
        // Offsets count from the start of the message, whose first 4 bytes come before the
        // keeper's id. The bytes 5 and 90 at offsets 12 and 13 are the same action and store kind
        // that the window sends when it asks for a record.
        testkit::PacketWriter w(1117);
        w.U32(kKeeper).U32(0).U8(5).U8(90).U32(0).U16(0);  // up to offset 20
        // The item id lands at offset 20, the used score of 120 at 24, the transforms made at 40
        // and the needed score at 52. The zero runs keep these places, so a changed field width
        // must be balanced in the run after it.
        w.U32(rec.idItem).U32(120).Zeros(12).U32(rec.dwTimes).Zeros(8).U32(rec.dwNeed).Zeros(28);
        // The price follows at offset 84, the main score of 4321 at 88 and the seconds left at 92.
        w.U32(rec.dwStones).U32(4321).U32(rec.dwSeconds);
        w.Zeros(172 - w.Length());
        kit.Receive(w.Build());
        kit.RunFrames(1);
    }
    // Decodes the hosting messages sent since the last call. They are taken out of the kit, so a
    // second call returns just what was sent in between, and the tests rely on this when they
    // expect exactly one request or none.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const std::string& p : kit.Sent(1117)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD idOwner = r.U32();
            r.Seek(12);
            const int nAction = r.U8(), nKind = r.U8();
            // The flag comes before the item id in the message but after it in Request. It is read
            // into a local first, so that the U32 in the braced list below yields the item id.
            const DWORD dwFlag = r.U32();
            out.push_back({nAction, nKind, idOwner, r.U32(), dwFlag});
        }
        return out;
    }
    testkit::GalleryKit kit;
};

// Each row is one record with the texts it must produce. A score of 800 still passes and 801 does
// not, and five transforms are the limit, so 4 used leave 1. With both limits broken the score
// message wins, and a running hosting time withdraws the offer even if both limits are kept.
TEST_F(TransformHostingTest, TheRecordDecidesWhetherAHostedTransformIsOffered) {
    const struct {
        DWORD dwNeed, dwTimes, dwSeconds;
        bool bOffered;
        const char *pszState, *pszLeft, *pszUsed, *pszCost;
    } kCases[] = {
        {800, 4, 0, true, "Not hosted", "Transforms left: 1", "Used: 120", "Cost: 20"},
        {801, 0, 0, false, "Not hosted", "Transforms left: 5", "Score", "too high"},
        {300, 5, 0, false, "Not hosted", "Transforms left: 0", "No transforms", "left"},
        {801, 5, 0, false, "Not hosted", "Transforms left: 0", "Score", "too high"},
        {300, 1, 7200, false, "Hosted", "2h 0m", "Used: 120", "Cost: 20"},
    };
    for (const auto& c : kCases) {
        // Joins both numbers into one label, for example 800 and 4 give 8004. The counts stay
        // below 10, so each row has its own label in a failure report.
        SCOPED_TRACE(c.dwNeed * 10 + c.dwTimes);
        Record rec;
        rec.dwNeed = c.dwNeed;
        rec.dwTimes = c.dwTimes;
        rec.dwSeconds = c.dwSeconds;
        Answer(rec);
        ASSERT_TRUE(Window().IsWindowVisible());
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 146);
        EXPECT_EQ(Window().m_idItem, kCreature);
        EXPECT_EQ(Text(Dlg::IDC_NAME), "Ember Fox");
        EXPECT_EQ(Text(Dlg::IDC_STATE), c.pszState);
        EXPECT_EQ(Text(Dlg::IDC_LEFT), c.pszLeft);
        EXPECT_EQ(Text(Dlg::IDC_MAIN_SCORE), "Main score: 4321");
        EXPECT_EQ(Text(Dlg::IDC_USED_SCORE), c.pszUsed);
        EXPECT_EQ(Text(Dlg::IDC_COST), c.pszCost);
        // The colour follows the seconds alone, so just the last row, with 7200 of them, expects
        // the second colour.
        EXPECT_EQ(Window().GetCtrl(Dlg::IDC_STATE)->GetFontColor(), c.dwSeconds ? 0xFF0000u : 0xFFFFFFu);
        for (int id : {Dlg::IDC_HOST, Dlg::IDC_CLOVER, Dlg::IDC_CLOVER_CAPTION}) EXPECT_EQ(Shown(id), c.bOffered) << id;
        EXPECT_FALSE(Shown(Dlg::IDC_CLOVER_PLUS));
        for (int id : {Dlg::IDC_RETRIEVE, Dlg::IDC_CONTINUE, Dlg::IDC_CLOSE}) EXPECT_TRUE(Shown(id)) << id;
        // Hidden again so that the visibility check of the next row proves that its own record
        // opened the window.
        Window().ShowWindow(SW_HIDE);
    }
}

// The window still opens for an unknown id, but it resets its item id to 0 and empties its labels.
// The host button goes, while the button for taking the creature back stays.
TEST_F(TransformHostingTest, ACreatureNotInTheStoreLeavesTheWindowBlank) {
    Record rec;
    rec.idItem = 9999;
    Answer(rec);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(Window().m_idItem, 0u);
    EXPECT_EQ(Text(Dlg::IDC_NAME), "");
    EXPECT_EQ(Text(Dlg::IDC_MAIN_SCORE), "");
    EXPECT_FALSE(Shown(Dlg::IDC_HOST));
    EXPECT_TRUE(Shown(Dlg::IDC_RETRIEVE));
}

// The price is 20 stones from the default record, and the clover adds 9. Each price is tried
// exactly and one stone short: 29 and 28 with the clover, 20 and 19 without.
TEST_F(TransformHostingTest, TheHostedTransformCostsItsStonesAndNineMoreWithTheClover) {
    const struct {
        bool bClover;
        DWORD dwStones;
        bool bSent;
    } kCases[] = {{true, 29, true}, {true, 28, false}, {false, 20, true}, {false, 19, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwStones);
        // A new record opens the window and clears the clover, so no row inherits the choice of
        // the row before it.
        Answer(Record{});
        testkit::SetHeroStones(c.dwStones);
        if (c.bClover) {
            kit.ClickCtrl(Window(), Dlg::IDC_CLOVER);
            EXPECT_TRUE(Shown(Dlg::IDC_CLOVER_PLUS));
            EXPECT_TRUE(Window().IsLuckyClover());
        }
        // A known last line in the chat. If it is still the last one after the click, no complaint
        // was added, and a complaint left by an earlier row cannot be mistaken for a new one.
        g_objChatMsgManager.AddMsg("-", 2005, 0xFFFFFF, 0, 0, 0);
        kit.ClickCtrl(Window(), Dlg::IDC_HOST);
        const std::vector<Request> sent = Requests();
        if (c.bSent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].nAction, 4);
            EXPECT_EQ(sent[0].nKind, 90);
            EXPECT_EQ(sent[0].idOwner, kKeeper);
            EXPECT_EQ(sent[0].idItem, kCreature);
            EXPECT_EQ(sent[0].dwFlag, c.bClover ? 1u : 0u);
            EXPECT_FALSE(Window().IsWindowVisible());
            EXPECT_EQ(testkit::ChatLines().back().strText, "-");
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Window().IsWindowVisible());
            EXPECT_EQ(testkit::ChatLines().back().strText, "You have too few magic stones for a hosted transform.");
        }
        Window().ShowWindow(SW_HIDE);
    }
    // A new record forgets the clover.
    Answer(Record{});
    kit.ClickCtrl(Window(), Dlg::IDC_CLOVER);
    Answer(Record{});
    EXPECT_FALSE(Window().IsLuckyClover());
    EXPECT_FALSE(Shown(Dlg::IDC_CLOVER_PLUS));
}

TEST_F(TransformHostingTest, TheCountdownRunsOnTheClockAndHidesAboveTwelveHours) {
    Record rec;
    // Thirteen hours are 46800 seconds, above the twelve-hour limit, so the label must stay empty
    // although the creature counts as hosted.
    rec.dwSeconds = 13 * 3600;
    Answer(rec);
    EXPECT_TRUE(Window().IsHosting());
    kit.RunFrames(1);
    EXPECT_EQ(Text(Dlg::IDC_LEFT), "");
    // An hour and a minute later twelve hours remain, less a minute.
    kit.Shell().Clock().Advance(3660 * 1000);
    // The label is written while a frame runs, so moving the clock alone changes nothing. Here
    // 46800 - 3660 = 43140 seconds remain, which reads as 11h 59m.
    kit.RunFrames(1);
    EXPECT_EQ(Text(Dlg::IDC_LEFT), "11h 59m");
    // Past the end the label keeps its last text.
    kit.Shell().Clock().Advance(12 * 3600 * 1000);
    // Twelve more hours are 43200 seconds against the 43140 that were left, so the clock now
    // stands one minute past the end.
    kit.RunFrames(1);
    EXPECT_EQ(Text(Dlg::IDC_LEFT), "11h 59m");
}

// Clicking the button hides the window and opens a question, and cancelling sends action 5 for the
// same creature. The window is visible again without a new answer being fed in.
TEST_F(TransformHostingTest, TakingTheCreatureBackAsksAndCancellingAsksForTheRecordAgain) {
    Answer(Record{});
    kit.ClickCtrl(Window(), Dlg::IDC_RETRIEVE);
    EXPECT_FALSE(Window().IsWindowVisible());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Take the bestion back into your bag?");
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_CANCEL);
    kit.RunFrames(1);
    const std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nAction, 5);
    EXPECT_EQ(sent[0].nKind, 90);
    EXPECT_EQ(sent[0].idOwner, kKeeper);
    EXPECT_EQ(sent[0].idItem, kCreature);
    EXPECT_TRUE(Window().IsWindowVisible());
    // Outside the hosting store nothing is asked.
    g_objHero.SetOpenStoreKind(50);
    // With store kind 50 instead of 90 both calls return 0. The requests above were already taken
    // out of the kit, so an empty list proves that neither call sent anything.
    EXPECT_EQ(g_objHero.SendTransformRequest(kCreature), 0);
    EXPECT_EQ(g_objHero.HostTransform(kCreature, 1), 0);
    EXPECT_TRUE(Requests().empty());
}

}  // namespace transform_hosting_test
