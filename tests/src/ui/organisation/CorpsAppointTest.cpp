// The corps appointment window: the six post rows it fills for a member (or
// for viewing), the options, what OK asks of the main window and the server,
// the confidant checks, the full posts, the detail buttons that list a
// post's holders, and the description child.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"
#include "map/GameMap.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "tests/support/TextTrace.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsAppoint.h"
#include "ui/organisation/DlgPostHolderList.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpsappointtest {

using testkit::PacketReader;
using testkit::PacketWriter;

// The tests play server, player and spectator to the appointment window: packets 1015 fill the
// member table and the post quotas, command 435 opens the window for a member id, and clicks
// choose a row and confirm it. What follows is read back from the controls, the posted commands,
// the sent packets and the last chat line. Members and quotas are received before the window opens
// in most tests, while two tests let a later quota refresh the shown rows. The windows are shared
// objects reached through accessor functions, so each test starts from hidden ones and must not
// count on a choice left behind.
constexpr DWORD kSynId = 900006;
constexpr DWORD kAnn = 1000601;

// One record of a member page. The checks under test branch on nRank and nOnline, so the case
// tables vary these two and keep the id and name of Ann.
struct Member {
    DWORD id;
    const char* pszName;
    int nRank;
    int nOnline;
};

class CorpsAppointTest : public corpskit::CorpsPostsTest {
protected:
    CorpsAppointTest() : CorpsPostsTest(kSynId) {}
    void SetUp() override {
        // Level 70 passes the level check of the posts appointed in these tests. The refusal cases
        // lower it to 49, and the next SetUp raises it again.
        g_objHero.SetLevel(70);
        CorpsPostsTest::SetUp();
    }
    void TearDown() override {
        // Both windows outlive the test. Hiding the appointment window also drops its chosen rank,
        // so the next test begins with none.
        Dlg().ShowWindow(SW_HIDE);
        GetDlgCorpsAppointChild().ShowWindow(SW_HIDE);
        Syn().QueryRankQuotas();
        CorpsPostsTest::TearDown();
    }
    static CDlgCorpsAppoint& Dlg() { return GetDlgCorpsAppoint(); }
    // A member page of the own corps (string action 11).
    void ReceiveMembers(const std::vector<Member>& members) {
        std::vector<std::string> records;
        for (const Member& m : members) {
            char sz[128];
            // The fields are parted by spaces, so a name must not hold one. Ann with rank 100
            // online becomes "900006 Ann 100 1 1000601 50": the corps first, the member's id after
            // the rank and the online flag.
            std::snprintf(sz, sizeof sz, "%u %s %d %d %u %d", kSynId, m.pszName, m.nRank, m.nOnline, m.id, 50);
            records.emplace_back(sz);
        }
        kit.Receive(PacketWriter(1015).U32(1).U16(11).Strings(records).Build());
        kit.RunFrames(1);
    }
    // A post's places and holders (string action 230).
    void ReceiveQuota(int nRank, int nHolders, int nLimit) {
        // The limit goes out before the holders, the reverse of the parameters. The two 16-bit
        // values fill the place of the one 32-bit data word that other string actions carry ahead
        // of the action, and the rank travels as text. ReceiveQuota(880, 1, 3) therefore reads
        // "1/3" in the window.
        kit.Receive(PacketWriter(1015)
                        .U16(static_cast<uint16_t>(nLimit))
                        .U16(static_cast<uint16_t>(nHolders))
                        .U16(230)
                        .Strings({std::to_string(nRank)})
                        .Build());
        kit.RunFrames(1);
    }
    // Member 0 opens the window for viewing. A failed ASSERT here leaves this helper but not the
    // calling test, which goes on with a hidden window.
    void Open(DWORD idMember) {
        kit.Command(435, idMember);
        kit.RunFrames(1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    std::string Text(int nCtrl) { return corpskit::CtrlText(Dlg(), nCtrl); }
    bool Shown(int nCtrl) { return corpskit::CtrlShown(Dlg(), nCtrl); }
    int Checked(int nRow) { return Dlg().GetCtrl(CDlgCorpsAppoint::s_aRowCtrl[nRow][0])->GetCheckValue(); }
    void ClickOption(int nRow) {
        kit.ClickCtrl(Dlg(), CDlgCorpsAppoint::s_aRowCtrl[nRow][CDlgCorpsAppoint::COL_OPTION]);
        kit.RunFrames(1);
    }
    void ClickOk() {
        kit.ClickCtrl(Dlg(), CDlgCorpsAppoint::IDC_OK);
        kit.RunFrames(1);
    }
    // The actions of the string actions (1015) sent, each with its data word.
    std::vector<std::pair<int, DWORD>> SentStringActions() {
        // Taking the sent packets also empties the kit's record of them, so a second call reports
        // what was sent since the first. Tests use a bare kit.Sent() in the same way, to drop
        // packets before the step they measure.
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& p : kit.Sent(1015)) {
            PacketReader r(p);
            // The first four bytes are the packet's header. The data word follows, then the 16-bit
            // action.
            r.Seek(4);
            // Read in a statement of its own, because the word stands before the action and C++
            // does not fix the order in which the arguments of one call are evaluated.
            const DWORD dwData = r.U32();
            out.emplace_back(r.U16(), dwData);
        }
        return out;
    }
    // Whether a drawn line holds the text (a message box breaks long texts).
    static bool DrewPart(const testkit::TextTrace& trace, const std::string& strPart) {
        for (const testkit::DrawnText& t : trace.Texts())
            if (t.text.find(strPart) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CorpsAppointTest, OpenedWithoutAMemberItOnlyShowsThePostsAndOkHides) {
    Open(0);
    EXPECT_EQ("", Text(CDlgCorpsAppoint::IDC_MEMBER));
    // The last row is the confidant post, which goes by two numbers: 603 names it and lists its
    // holders, while 602 is the rank that choosing it gives.
    const char* kTitles[] = {"Deputy leader", "Special deputy", "Special elder", "Special guardian", "Envoy",
                             QueryRankName(603, 0)};
    for (int r = 0; r < CDlgCorpsAppoint::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(kTitles[r], Text(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_TITLE]));
        // This is the colour of a title not chosen. A chosen one turns 0xffffff.
        EXPECT_EQ(0xc69608u, Dlg().GetCtrl(CDlgCorpsAppoint::s_aRowCtrl[r][1])->GetFontColor());
        EXPECT_FALSE(Shown(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_DETAIL]));
        EXPECT_EQ("", Text(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_HOLDERS]));
        EXPECT_STREQ("", Dlg().GetHint(r));
    }
    // The notes say what each post asks.
    EXPECT_EQ(GameText(160424), std::string(Dlg().GetNote(0)));
    // Rows 1 and 4 share one text with a different number filled in, 60 and 30, while rows 0 and 5
    // have texts of their own.
    EXPECT_EQ(Format(160417, {60}), Dlg().GetNote(1));
    EXPECT_EQ(Format(160417, {30}), Dlg().GetNote(4));
    EXPECT_EQ(GameText(161371), std::string(Dlg().GetNote(5)));
    {
        // The trace must exist before the frame runs, since it collects the texts drawn while it
        // lives.
        testkit::TextTrace trace;
        kit.RunFrames(1);
        EXPECT_TRUE(trace.Has(Dlg().GetNote(2))) << "a note is drawn over its description";
    }

    ClickOption(2);
    EXPECT_EQ(0, Checked(2)) << "nothing to choose for";
    EXPECT_EQ(0, Dlg().GetChosenRank());
    ClickOk();
    EXPECT_FALSE(Dlg().IsWindowVisible());
    // Nothing was drained earlier in this test, so the two checks cover the opening and the
    // refused option as well as OK.
    EXPECT_TRUE(kit.Sent(1015).empty());
    EXPECT_TRUE(kit.Sent(1107).empty());
}

TEST_F(CorpsAppointTest, AMemberShowsTheHoldersOfEachPostAndItsFullMarkers) {
    ReceiveMembers({{kAnn, "Ann", 100, 1}});
    ReceiveQuota(980, 2, 2);
    ReceiveQuota(880, 1, 3);
    // This helper takes the limit first and the holders second, unlike ReceiveQuota: (4, 1) is
    // shown as "1/4".
    ReceiveConfidantQuota(4, 1);
    Open(kAnn);
    EXPECT_EQ(Format(161370, {"Ann"}), Text(CDlgCorpsAppoint::IDC_MEMBER));
    // From the top the rows stand for ranks 990, 980, 880, 840, 680 and the confidants. A post
    // without a received quota reads "0/0".
    const char* kHolders[] = {"0/0", "2/2", "1/3", "0/0", "0/0", "1/4"};
    for (int r = 0; r < CDlgCorpsAppoint::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(kHolders[r], Text(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_HOLDERS]));
        EXPECT_TRUE(Shown(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_DETAIL]));
        EXPECT_EQ(std::string(GameText(161373)), Dlg().GetHint(r));
        // Full means that the holders reach a limit above zero: "2/2" in row 1 is marked, while
        // "0/0" in rows 3 and 4 is not, although the numbers are equal there too. Row 0 is left
        // out of this check.
        if (r > 0) {
            EXPECT_EQ(r == 1, Shown(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_FULL]));
        }
    }
    {
        // The tips show while the cursor is over the window.
        kit.MoveToCtrl(Dlg(), CDlgCorpsAppoint::IDC_MEMBER);
        testkit::TextTrace trace;
        kit.RunFrames(1);
        EXPECT_TRUE(DrewPart(trace, GameText(161373))) << "the hint beside the holders";
        // The special deputy is the one full post at this moment. The short part is searched
        // because the text may be broken after it, and the next check rules out that it came from
        // the elder's row.
        EXPECT_TRUE(DrewPart(trace, "No Special")) << "the full post says so over its option";
        EXPECT_FALSE(DrewPart(trace, "No Special elder"));
    }
    // The confidant post fills up: its marker follows at the next frame.
    ReceiveConfidantQuota(4, 4);
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(CDlgCorpsAppoint::s_aRowCtrl[5][CDlgCorpsAppoint::COL_FULL]));
    {
        testkit::TextTrace trace;
        kit.RunFrames(1);
        // The confidants' full text opens with "All", where the special posts use "No", so the two
        // can be told apart in the trace.
        EXPECT_TRUE(DrewPart(trace, std::string("All ") + QueryRankName(603, 0)));
    }

    // A full post is chosen but cannot be appointed to.
    ClickOption(1);
    EXPECT_EQ(980, Dlg().GetChosenRank());
    // Commands posted while choosing are dropped here, so the checks below see what OK itself
    // posts.
    kit.ClearCommands();
    ClickOk();
    EXPECT_TRUE(Dlg().IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(1610));
    EXPECT_TRUE(kit.Sent(1015).empty());
}

TEST_F(CorpsAppointTest, AnOptionChoosesItsPostAndLightsItsTitleOnly) {
    ReceiveMembers({{kAnn, "Ann", 100, 1}});
    Open(kAnn);
    // The same row can give different ranks: row 5 yields 602 to a hero of rank 1000 but 0 to one
    // of rank 990. Its option is checked and its title lit in both cases, so the look of a row
    // does not prove that a post was chosen.
    const struct {
        int nRow;
        int nHeroRank;
        int nChosen;
    } kCases[] = {{2, 1000, 880}, {0, 1000, 990}, {4, 1000, 680}, {5, 1000, 602}, {5, 990, 0}};
    // The case with hero rank 990 has to stay last, because the OK click after the loop works on
    // the state it leaves.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nRow);
        Syn().SetRank(c.nHeroRank);
        ClickOption(c.nRow);
        EXPECT_EQ(c.nChosen, Dlg().GetChosenRank());
        for (int r = 0; r < CDlgCorpsAppoint::ROWS; ++r) {
            EXPECT_EQ(r == c.nRow ? 1 : 0, Checked(r)) << r;
            EXPECT_EQ(r == c.nRow ? 0xffffffu : 0xc69608u,
                      Dlg().GetCtrl(CDlgCorpsAppoint::s_aRowCtrl[r][CDlgCorpsAppoint::COL_TITLE])->GetFontColor())
                << r;
        }
    }
    // A deputy choosing the confidant row chose nothing: OK does nothing.
    kit.ClearCommands();
    ClickOk();
    EXPECT_TRUE(Dlg().IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(1610));
    // Hiding forgets the choice and sends the holders list away.
    Syn().SetRank(1000);
    ClickOption(2);
    // The list is shown directly, without a detail button, so its hiding below can be laid to the
    // appointment window alone.
    GetDlgPostHolderList().ShowWindow(SW_SHOW);
    kit.ClickCtrl(Dlg(), CDlgCorpsAppoint::IDC_CANCEL);
    kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(0, Dlg().GetChosenRank());
    EXPECT_FALSE(GetDlgPostHolderList().IsWindowVisible());
}

TEST_F(CorpsAppointTest, OkAppointsAsksOrRefusesByTheMembersPostAndTheHerosLevel) {
    // Command 1610 carries the rank to appoint, 441 the member whose move down must be confirmed,
    // and 1197 the id of a refusal text. The hero's own rank picks the refusal at level 49: rank
    // 1000 gets 440, rank 880 gets 1197. The member's own special post gives no command at all, as
    // its question waits for the server's answer to query 109.
    const struct {
        const char* pszCase;
        int nMemberRank;
        int nRow;
        int nHeroRank;
        int nHeroLevel;
        DWORD dwCmd;    // the command posted (0: none)
        DWORD dwData;   // its data
        int nQueries;   // member queries sent (action 109)
        bool bHidden;
    } kCases[] = {
        {"a member made a special elder", 100, 2, 1000, 70, 1610, 880, 0, true},
        {"a member made the deputy: the rank the leader confers", 100, 0, 1000, 70, 1610, 990, 0, true},
        {"a deputy moved down to special elder asks first", 990, 2, 1000, 70, 441, kAnn, 0, false},
        {"the member's own special post asks about its term", 880, 2, 1000, 70, 0, 0, 1, false},
        {"the hero's level is below the post's", 100, 2, 1000, 49, 440, 0, 0, false},
        {"the hero's level is below its own post's", 100, 2, 880, 49, 1197, 160411, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Syn().SetRank(c.nHeroRank);
        g_objHero.SetLevel(c.nHeroLevel);
        // Ann has another rank in some cases, so the record of the previous case must go before
        // the new one arrives.
        Syn().ResetMemberTables();
        ReceiveMembers({{kAnn, "Ann", c.nMemberRank, 1}});
        Open(kAnn);
        ClickOption(c.nRow);
        // Opening and choosing may send and post things of their own. Both records are emptied so
        // that the counts below belong to OK.
        kit.Sent();
        kit.ClearCommands();
        ClickOk();
        if (c.dwCmd) {
            EXPECT_TRUE(kit.GotCommand(c.dwCmd, c.dwData));
        }
        // The check is crossed: where an appointment is expected the question must be absent, and
        // in the other cases the appointment must be absent.
        EXPECT_FALSE(kit.GotCommand(c.dwCmd == 1610 ? 441 : 1610));
        int nQueries = 0;
        for (const auto& a : SentStringActions())
            if (a.first == 109 && a.second == kAnn) ++nQueries;
        EXPECT_EQ(c.nQueries, nQueries);
        EXPECT_EQ(c.bHidden, !Dlg().IsWindowVisible());
        // The questions and message boxes the commands opened.
        testkit::CloseBox();
        // Refused and questioned cases leave the window open, so it is closed by hand before the
        // next case.
        Dlg().ShowWindow(SW_HIDE);
    }
}

TEST_F(CorpsAppointTest, TheConfidantPostChecksTheMemberFirst) {
    // The order of the checks shows in the rows. An offline member is refused as offline even when
    // present in the map, and an online one must be in the map before the rank counts. Rank 602 is
    // answered with 160543 if the member is in the confidant list and with 160602 if not. Rank 690
    // is refused too, while 450 is appointed.
    const struct {
        const char* pszCase;
        int nRank;
        int nOnline;
        bool bInMap;
        bool bListed;
        DWORD idText;  // the refusal (0: appointed)
    } kCases[] = {
        {"offline", 100, 0, true, false, 160541},
        {"online elsewhere", 100, 1, false, false, 160542},
        {"an assistant", 610, 1, true, false, 160545},
        {"already a confidant", 602, 1, true, true, 160543},
        {"a confidant post not listed", 602, 1, true, false, 160602},
        {"an officer", 690, 1, true, false, 160602},
        {"a member of rank 450", 450, 1, true, false, 0},
    };
    // One of five places is taken, so the check for a full post cannot stand in for the refusals
    // under test.
    ReceiveConfidantQuota(5, 1);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        Syn().ResetMemberTables();
        // The list outlives a case. Without the clearing, the case of an unlisted rank 602 would
        // still find Ann from the case before it and expect the wrong text.
        Syn().ClearListedMembers();
        if (c.bListed) Syn().AddListedMember(kAnn, "Ann", 1);
        ReceiveMembers({{kAnn, "Ann", c.nRank, c.nOnline}});
        if (c.bInMap) kit.AddPlayer(kAnn, "Ann");
        Open(kAnn);
        ClickOption(5);
        ASSERT_EQ(602, Dlg().GetChosenRank());
        kit.ClearCommands();
        const std::string strBefore = testkit::LastChatLine();
        ClickOk();
        if (c.idText == 0) {
            EXPECT_TRUE(kit.GotCommand(1610, 602));
            EXPECT_FALSE(Dlg().IsWindowVisible());
        } else {
            // The texts for offline and elsewhere take no name. The others are formatted with the
            // member's.
            const bool bNamed = c.idText != 160541 && c.idText != 160542;
            EXPECT_EQ(bNamed ? Format(c.idText, {"Ann"}) : std::string(GameText(c.idText)), testkit::LastChatLine());
            EXPECT_FALSE(kit.GotCommand(1610));
            EXPECT_TRUE(Dlg().IsWindowVisible());
        }
        // Ann must leave the map again: the case "online elsewhere" follows one that put her there
        // and would otherwise find her present.
        if (c.bInMap) GetGameMap()->GetPlayerSet()->DelPlayer(kAnn, TRUE, TRUE);
        testkit::CloseBox();
        Dlg().ShowWindow(SW_HIDE);
    }
}

TEST_F(CorpsAppointTest, TheMembersOwnSpecialPostAsksAboutExtendingItsTermWhenTheServerAnswers) {
    ReceiveMembers({{kAnn, "Ann", 880, 1}});
    Open(kAnn);
    ClickOption(2);
    ClickOk();
    // OK has only sent the query so far, and a box at this point would mean that the question did
    // not wait for the answer.
    ASSERT_FALSE(testkit::BoxShown());
    // The server's answer to the member query (string action 109).
    kit.Receive(PacketWriter(1015).U32(2026122012).U16(109).Strings({}).Build());
    kit.RunFrames(1);
    ASSERT_TRUE(testkit::BoxShown());
    // The box stores the command that agreeing would post. The test reads it and closes the box
    // without agreeing.
    EXPECT_EQ(436, testkit::BoxInt("PostCmdOkIdCFM"));
    EXPECT_NE(std::string::npos, testkit::BoxMessage().find("Ann"));
    testkit::CloseBox();
}

TEST_F(CorpsAppointTest, TheConfirmedAppointmentSendsTheMemberAndPostTheChecksKept) {
    ReceiveMembers({{kAnn, "Ann", 100, 1}});
    Open(kAnn);
    ClickOption(2);
    ClickOk();
    ASSERT_TRUE(kit.GotCommand(1610, 880));
    kit.Sent();
    // The player agrees to the appointment question.
    kit.Command(498, 0);
    const auto sent = kit.Sent(1107);
    ASSERT_EQ(1u, sent.size());
    PacketReader r(sent[0]);
    // Behind the header stand three 32-bit words: the action 137, the member and the rank.
    r.Seek(4);
    EXPECT_EQ(137u, r.U32());
    EXPECT_EQ(kAnn, r.U32());
    EXPECT_EQ(880u, r.U32());
    EXPECT_EQ(GameText(160547), testkit::LastChatLine());
}

TEST_F(CorpsAppointTest, ADetailButtonListsThePostsHoldersAndTheConfidantsComeFromTheMembers) {
    ReceiveMembers({{kAnn, "Ann", 100, 1}});
    Open(kAnn);
    kit.Sent();
    kit.ClickCtrl(Dlg(), CDlgCorpsAppoint::s_aRowCtrl[1][CDlgCorpsAppoint::COL_DETAIL]);
    kit.RunFrames(1);
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(nullptr, pUI);
    // The rank of the clicked post is also kept in the game UI's retainer owner: 980 for row 1,
    // later 603 for row 5. Both it and the list must follow each click.
    EXPECT_EQ(980u, pUI->GetRetainerOwner());
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    EXPECT_TRUE(holders.IsWindowVisible());
    EXPECT_EQ(980, holders.GetRank());
    const auto sent = kit.Sent(1015);
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("980")) << "the holders of 980 asked for";

    // The list is still open from the first click and is switched to the confidants in place. The
    // earlier packets were taken above, so the actions gathered below belong to this click.
    kit.ClickCtrl(Dlg(), CDlgCorpsAppoint::s_aRowCtrl[5][CDlgCorpsAppoint::COL_DETAIL]);
    kit.RunFrames(1);
    EXPECT_EQ(603u, pUI->GetRetainerOwner());
    EXPECT_EQ(603, holders.GetRank());
    EXPECT_TRUE(holders.IsConfidantMode());
    std::vector<int> actions;
    for (const auto& a : SentStringActions()) actions.push_back(a.first);
    EXPECT_EQ(std::vector<int>{115}, actions) << "the members asked for, not the holders";
}

TEST_F(CorpsAppointTest, NewPostHoldersAreAskedForAndRefillTheShownWindow) {
    ReceiveMembers({{kAnn, "Ann", 100, 1}});
    Open(kAnn);
    kit.Sent();
    kit.Command(1613, 0);
    std::vector<std::pair<int, DWORD>> expected;
    // The requests follow the order of the rows and leave out the confidants. The rank is the data
    // word here, while the answer brings it as a string and uses the data word for the counts.
    for (DWORD dwRank : {990u, 980u, 880u, 840u, 680u}) expected.emplace_back(230, dwRank);
    EXPECT_EQ(expected, SentStringActions());
    // The window is not opened again: row 3, the post of rank 840, must change from the quota's
    // arrival alone.
    ReceiveQuota(840, 1, 2);
    EXPECT_EQ("1/2", Text(CDlgCorpsAppoint::s_aRowCtrl[3][CDlgCorpsAppoint::COL_HOLDERS]));
    Dlg().ShowWindow(SW_HIDE);
    kit.Command(1613, 0);
    EXPECT_TRUE(SentStringActions().empty()) << "only while shown";
}

TEST_F(CorpsAppointTest, TheDescriptionChildShowsOnePostsText) {
    CDlgCorpsAppointChild& child = GetDlgCorpsAppointChild();
    // The command's data is the post's row counted from 0, so 1 is the second post.
    kit.Command(661, 1);
    kit.RunFrames(1);
    ASSERT_TRUE(child.IsWindowVisible());
    // The text's escapes become characters: the title stands on a line of its own.
    std::string strRaw = GameText(161388);
    // The raw text holds a backslash and an "n" as two characters. One such pair is replaced,
    // which matches the window's text as long as the entry has a single break.
    const size_t nBreak = strRaw.find("\\n");
    if (nBreak != std::string::npos) strRaw.replace(nBreak, 2, "\n");
    // Without a break in the text the comparisons below would pass even if the window converted
    // nothing.
    ASSERT_NE(std::string::npos, strRaw.find('\n'));
    EXPECT_EQ(strRaw, child.GetText());
    EXPECT_EQ(strRaw, child.GetCtrl(CDlgCorpsAppointChild::IDC_TEXT)->GetWindowTextString());
    // Row 6 lies one past the last row, 5. The text is emptied rather than left at the previous
    // post's.
    kit.Command(661, 6);
    EXPECT_EQ("", child.GetText()) << "no seventh post";
    kit.ClickCtrl(child, CDlgCorpsAppointChild::IDC_CLOSE);
    kit.RunFrames(1);
    EXPECT_FALSE(child.IsWindowVisible());
}

}  // namespace corpsappointtest
