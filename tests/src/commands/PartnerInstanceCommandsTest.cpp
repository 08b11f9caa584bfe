// Commands of the second dispatcher for the exchange partner's record
// requests, the instance invitations, the magic-confirm requests and the
// friend list's chat target, sent to the sample client's main window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "social/FriendInfo.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/character/DlgNameDelList.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgLuckAreaControl.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "views/DungeonInviteMgr.h"
#include "views/HeroDepot.h"

namespace {

// Sends commands straight to the main window and judges them by the posts that Send returns, the
// packets recorded by the kit and the state of the dialogs. Exchange tests fill the partner's
// lists in the hero's depot up to or just below their limits, then look for a refusal among the
// posts. Has searches such a list and Confirms decodes the magic-confirm packets. The depot, the
// relations and the dialogs are global, so the fixture empties the depot before and after a test
// and hides the windows used.
constexpr OBJID kPartner = 1000999;
constexpr OBJID kFriend = 1000888;

using Posts = std::vector<std::pair<DWORD, DWORD>>;

class PartnerInstanceCommandsTest : public ::testing::Test {
protected:
    PartnerInstanceCommandsTest() : kit(), dlg(kit.Shell().Dlg()) { ClearDepot(); }
    // The dialogs have different types, so they are collected as CKvDialog pointers to be hidden
    // in one loop. The friend record is removed even for tests that never added it.
    ~PartnerInstanceCommandsTest() override {
        ClearDepot();
        for (CKvDialog* p : std::vector<CKvDialog*>{&GetDlgBestionEggDetail(), &GetDlgBestionEggList(),
                                                    &GetDlgBestionData(), &GetDlgNameDelList(),
                                                    &GetDlgLuckAreaControl(), &GetDlgTaskJournal()})
            p->ShowWindow(SW_HIDE);
        g_objHero.DelRelationRecord(kFriend);
    }
    // Partner id 0 stands for no exchange partner; tests that need one set it after this has run.
    static void ClearDepot() {
        CHeroDepot& depot = g_objHero.GetDepot();
        depot.ClearPackageB();
        depot.ClearList();
        depot.SetPartner(0, "", 0, 0);
    }
    // Returns the (command, data) pairs that the command posted, so a test can check a follow-up
    // without reading the window it is meant for.
    Posts Send(DWORD dwCmd, DWORD dwData = 0) { return kit.Shell().SendCommand(dwCmd, dwData); }
    // The order and any other posts are ignored, so unrelated follow-ups do not disturb a test.
    static bool Has(const Posts& posts, DWORD dwCmd, DWORD dwData) {
        for (const auto& p : posts)
            if (p.first == dwCmd && p.second == dwData) return true;
        return false;
    }
    // The magic-confirm requests sent: (type, value at 16).
    std::vector<std::pair<int, DWORD>> Confirms() {
        // Reads one byte at 4 and 32 bits at 16. The packets are used up, so each call covers what
        // was sent since the one before.
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& packet : kit.Sent(2518)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nType = r.U8();
            r.Seek(16);
            out.emplace_back(nType, r.U32());
        }
        return out;
    }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
};

TEST_F(PartnerInstanceCommandsTest, ThePartnersFullListsRefuseBeforeAnythingIsSent) {
    CHeroDepot& depot = g_objHero.GetDepot();
    depot.SetPartner(kPartner, "Pell", 1, 0);
    // Drops earlier packets of this type, so the check at the end covers the three transfers tried
    // here.
    kit.Sent(1045);
    // No egg picked: the partner's egg list (12) must have room.
    for (int i = 0; i < 12; ++i) depot.AddToPackageB(new CItem(22000 + i, 10700000));
    EXPECT_TRUE(Has(Send(4219, 501), 4212, 8));
    depot.ClearPackageB();
    for (int i = 0; i < 11; ++i) depot.AddToPackageB(new CItem(22000 + i, 10700000));
    // Kept in a variable because three checks concern the same attempt: 11 of 12 places are taken,
    // so the full-list refusal must be absent and the later one present.
    const Posts posts = Send(4219, 501);
    EXPECT_FALSE(Has(posts, 4212, 8)) << "one place left";
    // Room, but the partner is out of view: the transfer's own refusal.
    EXPECT_TRUE(Has(posts, 1197, 300167));
    EXPECT_TRUE(Has(posts, 4217, 0));
    // An egg picked: the partner's creature list (10) must have room.
    GetDlgBestionEggList().ShowWindow(SW_HIDE);
    // A depot id in a visible detail window, with the egg list hidden, counts as a picked egg and
    // switches the check to the creature list.
    GetDlgBestionEggDetail().SetDepotId(61);
    GetDlgBestionEggDetail().ShowWindow(SW_SHOW);
    // The egg list still holds 11, below its limit, so the refusal with 10 can be traced to the
    // ten creatures added here.
    for (int i = 0; i < 10; ++i) depot.AddListItem(new CItem(23000 + i, 10700000));
    EXPECT_TRUE(Has(Send(4219, 501), 4212, 10));
    EXPECT_TRUE(kit.Sent(1045).empty());
}

TEST_F(PartnerInstanceCommandsTest, TakingACreatureNeedsAFreeStoragePlace) {
    g_objHero.GetDepot().SetPartner(kPartner, "Pell", 1, 0);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    // The id together with the visible window marks creature 44 as the one to take.
    GetDlgBestionData().SetDepotId(44);
    GetDlgBestionData().ShowWindow(SW_SHOW);
    EXPECT_TRUE(Has(Send(4220, 501), 1197, 300020));
}

TEST_F(PartnerInstanceCommandsTest, AnInstanceInvitationFromTheHeroItselfIsDropped) {
    CDlgInstanceInviteRecv& recv = GetDlgInstanceInviteRecv();
    recv.ShowWindow(SW_HIDE);
    // The partner's invitation as a friend (relation 0x10).
    const DWORD dwInvite[9] = {7, 0x10, 0, 10020005, kPartner, 0, 0, 0, 0};
    // The sender is the fifth value of the array, which is what GetSender returns further down.
    GetDungeonInviteMgr()->AddInvite(60, dwInvite);
    kit.Shell().Pump();  // the manager's own 4127 shows it
    EXPECT_TRUE(recv.IsWindowVisible());
    recv.ShowWindow(SW_HIDE);
    // The window was hidden just before, so staying hidden shows that the hero's own id is
    // dropped. The partner's id then opens it again from the invitation still held by the manager.
    Send(4127, g_objHero.GetID());
    EXPECT_FALSE(recv.IsWindowVisible());
    Send(4127, kPartner);
    EXPECT_TRUE(recv.IsWindowVisible());
    EXPECT_EQ(recv.GetSender(), kPartner);
    recv.ShowWindow(SW_HIDE);

    CDlgInviteMinIcon& icon = GetDlgInviteMinIcon();
    // 4130 puts the invitation on the icon's waiting list and shows the remaining time; 4131 takes
    // it off the list, and 4129 hides the time.
    Send(4130, kPartner);
    EXPECT_EQ(icon.GetPending(), (std::vector<OBJID>{kPartner}));
    EXPECT_TRUE(GetDlgRemainTime().IsWindowVisible());
    Send(4131, kPartner);
    EXPECT_TRUE(icon.GetPending().empty());
    Send(4129);
    EXPECT_FALSE(GetDlgRemainTime().IsWindowVisible());
    // Removes the stored invitation from the global manager, which the fixture does not do.
    GetDungeonInviteMgr()->Clear();
}

TEST_F(PartnerInstanceCommandsTest, MagicConfirmCommandsSendTheirRequestTypes) {
    kit.Sent(2518);
    // The expected pairs are (type, value), and the types do not follow the command numbers: 4253
    // with 33 must give type 6 and value 33.
    const struct {
        DWORD dwCmd;
        DWORD dwData;
        std::vector<std::pair<int, DWORD>> sent;
    } kCases[] = {
        {4250, 0, {{9, 0}}},     {4251, 0, {{10, 0}}},    {4253, 33, {{6, 33}}},
        {4254, 34, {{5, 34}}},   {4255, 35, {{3, 35}}},   {4256, 36, {{2, 36}}},
        {4252, 5, {}},  // the name-delete list is hidden: nothing
        {4257, 0, {}},  // the area control is hidden: nothing
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        Send(c.dwCmd, c.dwData);
        EXPECT_EQ(Confirms(), c.sent);
    }
    Send(4252, 0);
    EXPECT_TRUE(GetDlgNameDelList().IsWindowVisible()) << "0 opens the list";
    // The same command and data sent nothing in the table above; the difference is that the list
    // is now visible.
    Send(4252, 5);
    EXPECT_EQ(Confirms().size(), 1u);
    GetDlgLuckAreaControl().ShowWindow(SW_SHOW);
    Send(4257);
    // One 4257 sends two requests of type 11, first with 0 and then with -1, and the comparison
    // fixes that order.
    EXPECT_EQ(Confirms(), (std::vector<std::pair<int, DWORD>>{{11, 0}, {11, static_cast<DWORD>(-1)}}));
}

TEST_F(PartnerInstanceCommandsTest, AFriendsIdMakesItTheChatTargetAndZeroLeavesTheChatBar) {
    CDlgChatBar& bar = GetDlgChatBar();
    // A known target and channel are set so that id 0 can be shown to leave both untouched, while
    // 4031 is still posted.
    bar.SetTargetText("Olm");
    bar.SetChannel(2001);
    Posts posts = Send(4234, 0);
    EXPECT_TRUE(Has(posts, 4031, 6));
    EXPECT_EQ(bar.GetTarget(), "Olm");
    EXPECT_EQ(bar.GetChannel(), 2001);

    // The id is turned into a name through the hero's relations, so the friend has to be recorded
    // before 4234 is sent.
    ASSERT_TRUE(g_objHero.AddRelationRecord(CFriendInfo::Create(kFriend, "Brisk", 0, 1)));
    posts = Send(4234, kFriend);
    EXPECT_TRUE(Has(posts, 4031, 6));
    EXPECT_EQ(bar.GetTarget(), "Brisk");
    EXPECT_EQ(bar.GetChannel(), 5002);
    EXPECT_TRUE(bar.IsInputFocused());
    bar.SetInputFocused(FALSE);
}

TEST_F(PartnerInstanceCommandsTest, TheJournalOpensInTheFirstSlotWithItsButtonChecked) {
    CDlgMain& main = GetDlgMain();
    // The slot gets another kind and the button is unchecked first, so 240 and the check mark must
    // come from 4258.
    main.SetPanelKind(0, 5);
    main.GetMainButton(1027)->SetChecked(0);
    Send(4258);
    EXPECT_EQ(main.GetMainButton(1027)->GetCheckValue(), 1);
    EXPECT_TRUE(GetDlgTaskJournal().IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(0), 240);
    EXPECT_EQ(GetDlgTaskJournal().GetMode(), CDlgTaskJournal::MODE_ACCEPTED);
}

TEST_F(PartnerInstanceCommandsTest, TheMessageMapAsksBeforeAnExchangeAndChecksItsOwnPlaces) {
    CHeroDepot& depot = g_objHero.GetDepot();
    depot.SetPartner(kPartner, "Pell", 1, 0);
    // The first number asks and the second is the command that the box will post on OK: 751 leads
    // to 4220 and 872 to 4219, both keeping the data 501.
    const struct {
        DWORD dwAsk, dwOk;
    } kAsks[] = {{751, 4220}, {872, 4219}};
    for (const auto& c : kAsks) {
        SCOPED_TRACE(c.dwAsk);
        Send(c.dwAsk, 501);
        // The box is read after a frame has run, and closed before the next question so that its
        // values are not read twice.
        kit.Shell().RunFrames(1);
        EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), static_cast<int>(c.dwOk));
        EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), 501);
        testkit::CloseBox();
    }
    // 873 is the partner's side with 4219's checks.
    for (int i = 0; i < 12; ++i) depot.AddToPackageB(new CItem(22000 + i, 10700000));
    EXPECT_TRUE(Has(Send(873, 501), 4212, 8));
    // 752 with an egg picked needs a free creature place of the hero's.
    GetDlgBestionEggList().ShowWindow(SW_HIDE);
    // With an egg picked, the same 752 has to look at the hero's own creature places and refuse
    // with 160493.
    GetDlgBestionEggDetail().SetDepotId(61);
    GetDlgBestionEggDetail().ShowWindow(SW_SHOW);
    EXPECT_TRUE(Has(Send(752, 501), 1197, 160493));
}

}  // namespace

namespace {

// The sample's store places by VIP level: 0 for none, 5 for level 1, 20 for level 5.
TEST_F(PartnerInstanceCommandsTest, AVipLevelBelowTheHerosNamesThePlacesTheHerosLevelGivesBeyondIt) {
    // At level 5 the hero has 20 places. Level 1 gives 5, so the line names 20 - 5 = 15; level 5
    // leaves no difference, and 0 and -1 must bring no line either.
    g_objHero.SetVipLevel(5);
    const struct {
        DWORD dwLevel;
        const char* pszLine;  // "" for no line
    } kCases[] = {
        {1, "Your VIP level gives your stores 15 more places."},
        {0, ""},
        {5, ""},
        {static_cast<DWORD>(-1), ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwLevel);
        // Lines are cleared for each case, otherwise the one from level 1 would make the later
        // empty checks fail.
        g_objChatMsgManager.ClearLines(1);
        Send(4147, c.dwLevel);
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        if (c.pszLine[0]) {
            // An ASSERT, because back() on an empty vector is undefined.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), c.pszLine);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    // The fixture does not reset the VIP level, so the test does it for the global hero.
    g_objHero.SetVipLevel(0);
}

}  // namespace
