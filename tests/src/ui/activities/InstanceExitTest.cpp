// The instance windows in the game: the return window's two buttons, the
// leave question of the challenge map by the hero's part in the challenge,
// the three-line notice, and the remaining time of a timed instance from
// the server's opening to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgInstanceExit.h"
#include "ui/activities/DlgLeaveButton.h"
#include "ui/system/DlgConfirm.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"
#include "views/WeddingMgr.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// Drives the small instance windows through a whole client and checks what they show, send and
// post. Packets and commands go in through the kit, clicks press the real controls, and the
// answers come back as sent packets, posted commands and control texts. The hero's part is set
// directly in the mission and wedding managers, which are global, so the fixture's destructor puts
// them back. The texts here and the instance table from ExitSetup() are small stand-alone data, so
// the expected strings follow from them alone.
constexpr char kExitTexts[] =
    "230248\tguest leaves\n230249\tguest leaves now\n230250\tchallenger leaves\n230251\tchallenger leaves now\n"
    "230229\tline one\n230183\tlimit %d\n230230\tline three\n310120\t%u min %u s\n";

// Owns one client per test, set up with the texts and instance table above, and offers short
// readers for what the windows sent and posted.
class InstanceExitTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration, so the kit exists before commands
    // takes it. What start-up sent and posted is taken off here and does not show up in a test's
    // results.
    InstanceExitTest() : kit(ExitSetup()), commands(kit) {
        kit.DeclineStartOffer();
        kit.Sent();
        commands();
    }
    // Runs also after a failed ASSERT, which leaves the test early, so an open question box or a
    // commander set halfway does not reach the next test.
    ~InstanceExitTest() override {
        GetDlgReturnHome().ShowWindow(SW_HIDE);
        GetDlgRemainTime().ShowWindow(SW_HIDE);
        GetDlgLeaveButton().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        GetMissionManager()->SetMarkRole(0, 0, 0, nullptr);
        GetDungeonInviteMgr()->Clear();
        if (CWeddingMgr* pWedding = GetWeddingMgr()) {
            pWedding->SetCouple(0, 0);
            pWedding->SetActive(FALSE);
        }
    }
    // Static because it runs while the kit is still being built. The Count column is the length of
    // an instance in seconds: 90 for instance 7 and 30 for instance 8.
    static testkit::GalleryKitSetup ExitSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kExitTexts;
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/80.tsv", "Instance\tName\tCount\tRelation\n7\tCrypt\t90\t0\n8\tVault\t30\t0\n");
        };
        return setup;
    }
    // Collects the byte behind the 4-byte header of each 2227 packet: 1 for going alone, 2 for
    // bringing everyone. The packets are taken, so a later call sees just newer clicks.
    std::vector<int> ReturnBytes() {
        std::vector<int> out;
        for (const std::string& packet : kit.Sent(2227)) {
            PacketReader r(packet);
            r.Seek(4);
            out.push_back(r.U8());
        }
        return out;
    }
    std::vector<DWORD> Posted(DWORD dwCmd) { return commands.DataOf(dwCmd); }
    // The server opens instance 7 or 8 with a key, some seconds gone.
    void OpenInstance(DWORD dwElapsed, DWORD dwKey, DWORD idInstance) {
        PacketWriter w(2530);
        // With the header this makes 48 bytes: elapsed seconds at offset 8, key at 12, instance at
        // 16.
        w.U8(5).Zeros(3).U32(dwElapsed).U32(dwKey).U32(idInstance).U32(0).Zeros(24);
        kit.Receive(w.Build());
        // Frames of 0 ms let the window appear without using up time, so the first text shows the
        // full remainder.
        kit.Shell().RunFrames(2, 0);
    }
    std::string TimeText() { return GetDlgRemainTime().GetCtrl(CDlgRemainTime::IDC_TIME)->GetWindowTextString(); }

    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(InstanceExitTest, ReturnGoesAloneAndOnlyTheCommanderBringsEveryoneBack) {
    CDlgReturnHome& ret = GetDlgReturnHome();
    ret.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    EXPECT_FALSE(ret.GetCtrl(CDlgReturnHome::IDC_RETURN_ALL)->IsWindowVisible());
    kit.ClickCtrl(ret, CDlgReturnHome::IDC_RETURN);
    EXPECT_EQ(ReturnBytes(), (std::vector<int>{1}));
    EXPECT_EQ(Posted(3620), (std::vector<DWORD>{0}));
    EXPECT_FALSE(ret.IsWindowVisible()) << "the main window puts the return window away";
    ret.ShowWindow(SW_SHOW);
    // Where "return all" would be nothing answers for another player.
    ret.GetCtrl(CDlgReturnHome::IDC_RETURN_ALL)->ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    kit.ClickCtrl(ret, CDlgReturnHome::IDC_RETURN_ALL);
    EXPECT_TRUE(ReturnBytes().empty());

    GetMissionManager()->SetMarkRole(g_objHero.GetID(), 0, 0, "Varn");
    // The button follows the mark role in the window's frame, so one must run before the check.
    kit.RunFrames(1);
    EXPECT_TRUE(ret.GetCtrl(CDlgReturnHome::IDC_RETURN_ALL)->IsWindowVisible());
    kit.ClickCtrl(ret, CDlgReturnHome::IDC_RETURN_ALL);
    EXPECT_EQ(ReturnBytes(), (std::vector<int>{2}));
}

TEST_F(InstanceExitTest, TheLeaveQuestionFollowsTheHerosPartInTheChallenge) {
    CWeddingMgr* pWedding = GetWeddingMgr();
    ASSERT_NE(pWedding, nullptr);
    const OBJID idHero = g_objHero.GetID();
    // The hero counts as challenger in either place of the pair; 5 and 6 stand for other players.
    // The active flag picks the second text of each part.
    const struct {
        const char* pszCase;
        OBJID idFirst, idSecond;
        BOOL bActive;
        const char* pszText;
    } kCases[] = {
        {"bystander", 5, 6, FALSE, "guest leaves"},          {"bystander, active", 5, 6, TRUE, "guest leaves now"},
        {"first", idHero, 6, FALSE, "challenger leaves"},    {"second, active", 5, idHero, TRUE, "challenger leaves now"},
    };
    CDlgLeaveButton& leave = GetDlgLeaveButton();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        pWedding->SetCouple(c.idFirst, c.idSecond);
        pWedding->SetActive(c.bActive);
        leave.ShowWindow(SW_SHOW);
        kit.RunFrames(1);
        kit.ClickCtrl(leave, CDlgLeaveButton::IDC_LEAVE);
        kit.RunFrames(1);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        // The question must go before the next row, or its old text could pass for the new one.
        testkit::CloseBox();
    }
    // Clears the packets of the rows above, so the single 2235 below can come from the confirmed
    // question alone.
    kit.Sent();
    kit.ClickCtrl(leave, CDlgLeaveButton::IDC_LEAVE);
    kit.RunFrames(1);
    // The click on leave just asks; the packet goes out and the window hides after OK.
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    std::vector<std::string> vecSent = kit.Sent(2235);
    ASSERT_EQ(vecSent.size(), 1u);
    PacketReader r(vecSent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 5);
    EXPECT_FALSE(leave.IsWindowVisible());
}

TEST_F(InstanceExitTest, TheNoticeTellsTheCultivationLimit) {
    kit.Command(4025);
    CDlgThreeLineNotice& notice = GetDlgThreeLineNotice();
    ASSERT_TRUE(notice.IsWindowVisible());
    EXPECT_EQ(notice.GetCtrl(CDlgThreeLineNotice::IDC_LINE1)->GetWindowTextString(), "line one");
    // The text is "limit %d", and without a record the number filled in is 0.
    EXPECT_EQ(notice.GetCtrl(CDlgThreeLineNotice::IDC_LINE2)->GetWindowTextString(), "limit 0") << "no record";
    EXPECT_EQ(notice.GetCtrl(CDlgThreeLineNotice::IDC_LINE3)->GetWindowTextString(), "line three");
    kit.ClickCtrl(notice, CDlgThreeLineNotice::IDC_OK);
    EXPECT_FALSE(notice.IsWindowVisible());
}

TEST_F(InstanceExitTest, TheRemainingTimeCountsDownFromTheServersOpeningAndGoesAtTheEnd) {
    OpenInstance(0, 3, 7);
    ASSERT_TRUE(GetDlgRemainTime().IsWindowVisible());
    EXPECT_EQ(TimeText(), "1 min 30 s");
    // 29 frames of one second take 90 s down to 61 s, shown as 1 min 1 s.
    kit.Shell().RunFrames(29, 1000);
    EXPECT_EQ(TimeText(), "1 min 1 s");

    // A second opening restarts it; the elapsed seconds count off.
    OpenInstance(28, 4, 8);
    EXPECT_EQ(TimeText(), "0 min 2 s");
    kit.Shell().RunFrames(1, 1500);
    // Half a second is left; the text cuts it down to 0 while the window stays.
    EXPECT_EQ(TimeText(), "0 min 0 s");
    kit.Shell().RunFrames(1, 1000);
    EXPECT_FALSE(GetDlgRemainTime().IsWindowVisible()) << "a frame past the end hides it";
    // A frame that skips over the end also hides it.
    OpenInstance(25, 5, 8);
    // One frame of 9 s jumps over the 5 s left, so no frame ever sees the time at exactly 0.
    kit.Shell().RunFrames(1, 9000);
    EXPECT_FALSE(GetDlgRemainTime().IsWindowVisible());

    // 90 s are left here, so the command and not the clock hides the window.
    OpenInstance(0, 6, 7);
    kit.Command(4129);
    EXPECT_FALSE(GetDlgRemainTime().IsWindowVisible());
}

}  // namespace
