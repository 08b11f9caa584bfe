// The assistant and confidant window: what it shows for a member, the rank
// each option chooses for the hero's rank, the confidant checks, the full
// confidant post, and its details and dismiss buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/organisation/DlgAssistants.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace assistantstest {

using testkit::PacketReader;
using testkit::PacketWriter;

constexpr DWORD kSynId = 900008;
constexpr DWORD kAnn = 1000851;

class AssistantsTest : public corpskit::CorpsPostsTest {
protected:
    AssistantsTest() : CorpsPostsTest(kSynId) {}
    // The window and the player set are reached through globals and outlive a test. Hiding the
    // window also drops the rank chosen in it, so the next test starts without a choice. Ann is
    // deleted only if a test put her on the map, and the base teardown runs last.
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        if (GetGameMap()->GetPlayerSet()->GetPlayer(kAnn, FALSE)) GetGameMap()->GetPlayerSet()->DelPlayer(kAnn, TRUE, TRUE);
        CorpsPostsTest::TearDown();
    }
    static CDlgAssistants& Dlg() { return GetDlgAssistants(); }
    // Ann, a member of the own corps, on the server's member page (string action 11).
    void ReceiveAnn(int nRank, int nOnline = 1) {
        char sz[128];
        // The fields are parted by spaces: corps id, name, rank, online flag, player id and a last
        // figure fixed at 40. ReceiveAnn(100) therefore sends "900008 Ann 100 1 1000851 40".
        std::snprintf(sz, sizeof sz, "%u Ann %d %d %u %d", kSynId, nRank, nOnline, kAnn, 40);
        kit.Receive(PacketWriter(1015).U32(1).U16(11).Strings({sz}).Build());
        kit.RunFrames(1);
    }
    // The server's word on the hero's assistant (string action 104).
    void ReceiveAssistant(const char* pszName) {
        kit.Receive(PacketWriter(1015).U32(testkit::GalleryKit::HERO_ID).U16(104).Strings({pszName}).Build());
        kit.RunFrames(1);
    }
    void Open() {
        // Command 494 carries the member's id, and the window is looked for after one frame. A
        // failed ASSERT_TRUE ends this helper alone; the calling test goes on with its next line.
        kit.Command(494, kAnn);
        kit.RunFrames(1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    void Click(int nCtrl) {
        kit.ClickCtrl(Dlg(), nCtrl);
        kit.RunFrames(1);
    }
    std::string Text(int nCtrl) { return corpskit::CtrlText(Dlg(), nCtrl); }
    bool Shown(int nCtrl) { return corpskit::CtrlShown(Dlg(), nCtrl); }
};

TEST_F(AssistantsTest, ItShowsTheMemberTheHerosAssistantAndTheConfidantPlaces) {
    ReceiveAnn(100);
    // Four places, one of them taken. The count text below takes the two the other way round, {1,
    // 4}, the taken one first.
    ReceiveConfidantQuota(4, 1);
    Open();
    EXPECT_EQ("Ann", Text(CDlgAssistants::IDC_NAME));
    EXPECT_EQ(GameText(160551), Text(CDlgAssistants::IDC_ASSISTANT_LABEL));
    EXPECT_EQ(QueryRankName(603, 0), Text(CDlgAssistants::IDC_CONFIDANT_LABEL));
    EXPECT_EQ(GameText(10075), Text(CDlgAssistants::IDC_CURRENT)) << "no assistant";
    EXPECT_FALSE(Shown(CDlgAssistants::IDC_DISMISS));
    EXPECT_EQ(Format(160539, {1, 4}), Text(CDlgAssistants::IDC_CONFIDANT_COUNT));
    EXPECT_FALSE(Shown(CDlgAssistants::IDC_FULL));

    // The assistant the server names can be dismissed from here.
    ReceiveAssistant("Brand");
    kit.Command(1832, 0);
    EXPECT_EQ(Format(160552, {"Brand"}), Text(CDlgAssistants::IDC_CURRENT));
    ASSERT_TRUE(Shown(CDlgAssistants::IDC_DISMISS));
    kit.ClearCommands();
    Click(CDlgAssistants::IDC_DISMISS);
    EXPECT_TRUE(kit.GotCommand(399, 2));
    testkit::CloseBox();

    // A member the syndicate does not know leaves the window as it was.
    Dlg().m_idMember = kAnn + 1;
    // m_idMember now holds 1000852, an id that was never announced. The refresh has to find the
    // member before it writes to a control, or Ann's name would be gone.
    kit.Command(1832, 0);
    EXPECT_EQ("Ann", Text(CDlgAssistants::IDC_NAME));
}

TEST_F(AssistantsTest, TheAssistantOptionChoosesTheRankTheHerosPostConfers) {
    ReceiveAnn(100);
    Open();
    // Each row pairs the hero's rank with the rank the option has to choose: 920 gives 610, 980
    // and 990 both give 611, 880 and 890 both give 510. A 0 means the post confers nothing, which
    // holds for 840 and 850 and for the leader's 1000 as well.
    const struct {
        int nHeroRank;
        int nChosen;
    } kCases[] = {{920, 610}, {990, 611}, {980, 611}, {890, 510}, {880, 510}, {850, 0}, {840, 0}, {1000, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nHeroRank);
        Syn().SetRank(c.nHeroRank);
        Click(CDlgAssistants::IDC_ASSISTANT);
        EXPECT_EQ(c.nChosen, Dlg().GetChosenRank());
        // The option is marked even in the rows where it chooses rank 0, so the mark does not tell
        // whether OK has something to ask for. GetChosenRank does.
        EXPECT_EQ(1, Dlg().GetCtrl(CDlgAssistants::IDC_ASSISTANT)->GetCheckValue());
        EXPECT_EQ(0, Dlg().GetCtrl(CDlgAssistants::IDC_CONFIDANT)->GetCheckValue());
        kit.ClearCommands();
        Click(CDlgAssistants::IDC_OK);
        if (c.nChosen == 0) {
            EXPECT_FALSE(kit.GotCommand(1610)) << "nothing chosen, nothing asked";
            EXPECT_FALSE(kit.GotCommand(1197));
        }
        // The message a refused appointment opened.
        testkit::CloseBox();
    }
    // Hero 920 names Ann its assistant: the rank the post confers is asked about.
    Syn().SetRank(920);
    // Through the loop Ann was known from the member page but was not added to the map. The
    // request 1610 is expected after she is a player there too, and its value is the chosen rank.
    kit.AddPlayer(kAnn, "Ann");
    Click(CDlgAssistants::IDC_ASSISTANT);
    kit.ClearCommands();
    Click(CDlgAssistants::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(1610, 610));
    testkit::CloseBox();
    // Hiding forgets the choice.
    Click(CDlgAssistants::IDC_CANCEL);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(0, Dlg().GetChosenRank());
}

TEST_F(AssistantsTest, TheConfidantOptionChecksTheMemberAndAFullPostRefuses) {
    ReceiveConfidantQuota(5, 1);
    const struct {
        const char* pszCase;
        int nRank;
        int nOnline;
        bool bListed;
        DWORD idText;  // the refusal (0: appointed)
    } kCases[] = {
        {"offline", 100, 0, false, 160541},
        {"a member of rank 450", 450, 1, false, 160545},
        {"a listed confidant", 602, 1, true, 160543},
        {"a confidant post not listed", 603, 1, false, 160544},
        {"a member of rank 400", 400, 1, false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Each case starts from empty tables. Otherwise the listing made for the third case would
        // still stand in the fourth, where a member of rank 603 has to be refused because she is
        // not listed.
        Syn().ResetMemberTables();
        Syn().ClearListedMembers();
        if (c.bListed) Syn().AddListedMember(kAnn, "Ann", 1);
        ReceiveAnn(c.nRank, c.nOnline);
        if (!GetGameMap()->GetPlayerSet()->GetPlayer(kAnn, FALSE)) kit.AddPlayer(kAnn, "Ann");
        Open();
        Click(CDlgAssistants::IDC_CONFIDANT);
        ASSERT_EQ(602, Dlg().GetChosenRank());
        kit.ClearCommands();
        Click(CDlgAssistants::IDC_OK);
        if (c.idText == 0) {
            EXPECT_TRUE(kit.GotCommand(1610, 602));
            EXPECT_FALSE(Dlg().IsWindowVisible());
        } else {
            // The offline refusal, text 160541, takes no name. The other refusals are filled with
            // Ann's name and have to be formatted before they are compared.
            const bool bNamed = c.idText != 160541;
            EXPECT_EQ(bNamed ? Format(c.idText, {"Ann"}) : std::string(GameText(c.idText)), testkit::LastChatLine());
            EXPECT_FALSE(kit.GotCommand(1610));
            EXPECT_TRUE(Dlg().IsWindowVisible());
        }
        testkit::CloseBox();
        Dlg().ShowWindow(SW_HIDE);
    }
    // Not the leader: the confidant option chooses nothing.
    Syn().SetRank(990);
    Open();
    Click(CDlgAssistants::IDC_CONFIDANT);
    EXPECT_EQ(0, Dlg().GetChosenRank());
    // A full post shows its marker, and OK does nothing.
    Syn().SetRank(1000);
    // Five of five places are taken. The packet arrives while the window is open and no refresh
    // command is sent, so the marker has to appear from the packet itself.
    ReceiveConfidantQuota(5, 5);
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(CDlgAssistants::IDC_FULL));
    Click(CDlgAssistants::IDC_CONFIDANT);
    kit.ClearCommands();
    Click(CDlgAssistants::IDC_OK);
    EXPECT_FALSE(kit.GotCommand(1610));
    EXPECT_TRUE(Dlg().IsWindowVisible());
}

TEST_F(AssistantsTest, AnUnknownMemberIsSaidAndTheDetailsListTheConfidants) {
    ReceiveAnn(100);
    Open();
    Syn().SetRank(920);
    Click(CDlgAssistants::IDC_ASSISTANT);
    // The member left the corps meanwhile.
    Syn().ResetMemberTables();
    kit.ClearCommands();
    // Ann was known when the option was pressed and is gone now. OK has to look her up again and
    // answer with command 1197 and text 10775 instead of relying on the earlier lookup.
    Click(CDlgAssistants::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(1197, 10775));

    // Reading the sent packets also takes them out of the record. This call empties it, so the
    // loop below sees what the details button causes and nothing older.
    kit.Sent();
    Click(CDlgAssistants::IDC_DETAILS);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    EXPECT_TRUE(holders.IsWindowVisible());
    EXPECT_TRUE(holders.IsConfidantMode());
    bool bAsked = false;
    for (const std::string& p : kit.Sent(1015)) {
        PacketReader r(p);
        // The action of a 1015 packet is the U16 at byte 8. Other 1015 packets may be among those
        // sent, so a single one with action 115 is enough.
        r.Seek(8);
        if (r.U16() == 115) bAsked = true;
    }
    EXPECT_TRUE(bAsked) << "the confidant list asked for";
}

}  // namespace assistantstest
