// The hero's syndicate requests, the appointment check and the war report's
// display window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <deque>
#include <string>
#include <vector>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/RequestMgr.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Drives the hero's syndicate manager directly and checks what comes out of it: chat lines, posted
// commands, and packets of type 1107, 1015 and a few others. The fixture loads its own message
// texts and puts the hero in syndicate 70 of type 2, so a test starts from a member with no linked
// name. SentSyn empties the received packets when it reads them, while Data leaves the commands in
// place, so expectations on commands build up through a test. The manager belongs to the global
// hero, which is why TearDown undoes the setup. The war report tests add a movable clock and a
// rendered screen.
constexpr DWORD kSynId = 70;

// The fields of one 1107 packet that the tests compare, filled by SentSyn.
struct SynPacket {
    WORD usAction;
    DWORD dwValue;
    DWORD dwValue2;
};

class SyndicateRequestsTest : public HeroTest {
protected:
    // The texts have to be written before ReloadDataLibraries, because the chat expectations match
    // these strings and not numeric ids.
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/synreq.txt",
                       "100070\tno guild\n100072\tnot in view\n100073\thas a guild\n100074\tno guild to give\n"
                       "100075\tnot enough\n120111\tnot enough money\n143154\t%s is %s already\n"
                       "143155\t%s holds a post\n143157\t%s is a %s\n143159\t%s cannot\n143161\t%s is yours\n"
                       "143174\tappointed\n");
        platform::data::ReloadDataLibraries();
        m_pSyn = g_objHero.GetSynMgr();
        m_pSyn->ClearMemberList();
        m_pSyn->SetSynId(kSynId);
        m_pSyn->SetSynType(2, FALSE);
        m_pSyn->SetLinkedName(nullptr);
        SentPackets();
    }
    // The syndicate values are put back by hand since the manager outlives the test. Players go in
    // two steps: DelAllPlayer, then ProcessDelPlayer to carry the deletion through. The base
    // TearDown runs last, after the hero's own state is restored.
    void TearDown() override {
        GetPlayerSet().DelAllPlayer(0);
        GetPlayerSet().ProcessDelPlayer();
        m_pSyn->ClearMemberList();
        m_pSyn->SetSynId(0);
        m_pSyn->SetSynType(0, FALSE);
        m_pSyn->SetLinkedName(nullptr);
        m_pSyn->SetRank(0);
        testkit::SetHeroStones(0);
        testkit::SetHeroGold(0);
        HeroTest::TearDown();
    }
    // Reads from offset 4: the action at 4, two skipped bytes at 6, then the two values at 8 and
    // 12. Clearing m_received means the next call sees only later packets. It also drops packets
    // of other types, so a test that wants those has to read them first.
    std::vector<SynPacket> SentSyn() {
        std::vector<SynPacket> out;
        for (const std::string& p : SentOfType(1107)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            SynPacket s{};
            s.usAction = r.U16();
            r.U16();
            s.dwValue = r.U32();
            s.dwValue2 = r.U32();
            out.push_back(s);
        }
        m_received.clear();
        return out;
    }
    // Puts a new player in the set at cell 12,12, where TearDown removes it; callers must not
    // delete it. An idSyn of 0 stands for a role without a syndicate.
    CPlayer* InView(OBJID id, DWORD idSyn = 0) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->SetName("Near");
        GetPlayerSet().AddPlayer(p, 12, 12);
        p->GetSynMgr()->SetSynId(idSyn);
        return p;
    }
    // The member line has its own field order: syndicate, name, rank, status, id and a closing 30,
    // so the id comes after the status although it is an earlier parameter. A status of 0 makes
    // the member offline. The ASSERT only leaves this helper, so a rejected line fails the test
    // without stopping it.
    void Member(const char* pszName, int nRank, DWORD id, int nStatus = 1) {
        char szLine[96];
        std::snprintf(szLine, sizeof szLine, "%u %s %d %d %u 30", kSynId, pszName, nRank, nStatus, id);
        ASSERT_TRUE(m_pSyn->AddMember(szLine)) << szLine;
    }
    // Returns the data of the commands with this id, in the order they were posted. Nothing is
    // cleared, so an unchanged size after another call shows that the call posted none.
    std::vector<DWORD> Data(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
    // The rank titles of the role data ("type%d" sections).
    void RankTitles(const std::string& rows) {
        // Replaces the whole file, so a caller has to repeat earlier rows it still needs. An empty
        // argument leaves only the header line, which removes the titles after the reload.
        m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\n" + rows);
        platform::data::ReloadDataLibraries();
    }
    // Borrowed from g_objHero and set in SetUp; the test must not delete it.
    CSyndicateManager* m_pSyn = nullptr;
};

// Walks through the refusals one condition at a time: no syndicate, a role that is not in view, a
// role already in syndicate 9. Only role 1000502, in view and without a syndicate, leads to a
// packet with action 2.
TEST_F(SyndicateRequestsTest, InvitationsNeedASyndicateAndAFreeRoleInView) {
    m_pSyn->SetSynId(0);
    m_pSyn->InviteJoin(1000501);
    EXPECT_EQ(CountChat("no guild"), 1u);
    m_pSyn->SetSynId(kSynId);
    m_pSyn->InviteJoin(1000501);
    EXPECT_EQ(CountChat("not in view"), 1u);
    InView(1000501, 9);
    m_pSyn->InviteJoin(1000501);
    EXPECT_EQ(CountChat("has a guild"), 1u);
    EXPECT_TRUE(SentSyn().empty());
    InView(1000502);
    m_pSyn->InviteJoin(1000502);
    const std::vector<SynPacket> sent = SentSyn();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 2);
    EXPECT_EQ(sent[0].dwValue, 1000502u);
}

// The two calls draw on different purses. DonateMoney is held against the 500 stones and
// DonateAmount against the 40 gold: 501 and 41 are refused, while exactly 500 and 40 go out as
// actions 142 and 11.
TEST_F(SyndicateRequestsTest, DonationsAreCheckedAgainstTheirCurrency) {
    testkit::SetHeroStones(500);
    testkit::SetHeroGold(40);
    m_pSyn->DonateMoney(501);
    EXPECT_EQ(CountChat("not enough money"), 1u);
    m_pSyn->DonateAmount(41);
    // The earlier line "not enough money" is not counted here, so CountChat compares whole lines
    // and not parts of them.
    EXPECT_EQ(CountChat("not enough"), 1u);
    EXPECT_TRUE(SentSyn().empty());
    m_pSyn->DonateMoney(500);
    m_pSyn->DonateAmount(40);
    const std::vector<SynPacket> sent = SentSyn();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].usAction, 142);
    EXPECT_EQ(sent[0].dwValue, 500u);
    EXPECT_EQ(sent[1].usAction, 11);
    EXPECT_EQ(sent[1].dwValue, 40u);
    m_pSyn->SetSynId(0);
    m_pSyn->DonateMoney(1);
    EXPECT_EQ(CountChat("no guild to give"), 1u);
}

TEST_F(SyndicateRequestsTest, SyndicateActionsCarryTheirValues) {
    // These values come back in the table below: 1000321 in both acceptances and both refusals,
    // and 88 in actions 123, 138 and 139.
    m_pSyn->SetRequestId(1000321);
    m_pSyn->m_dwPendingValue = 5;
    m_pSyn->SetRequest("ask", 88, 3);
    // One row of the table: a label for failure messages, the call, and the packets it must
    // produce. An empty list means that the call has to send nothing.
    struct Case {
        const char* pszName;
        std::function<void()> send;
        std::vector<SynPacket> expected;
    };
    // The rows run in order against the same manager, so a row that changed the stored request
    // would affect those after it.
    const std::vector<Case> cases = {
        {"apply", [&] { m_pSyn->ApplyJoin(1000400); }, {{1, 1000400, 0}}},
        {"accept an application", [&] { m_pSyn->AnswerWithAction1(); }, {{1, 1000321, 0}}},
        {"accept an invitation", [&] { m_pSyn->AnswerWithAction2(); }, {{2, 1000321, 0}}},
        {"3", [&] { m_pSyn->SendSynAction3(); }, {{3, kHeroId, 0}}},
        {"19", [&] { m_pSyn->SendSynAction19(); }, {{19, kHeroId, 0}}},
        {"21 of 0", [&] { m_pSyn->SendSynAction21(0); }, {}},
        {"22", [&] { m_pSyn->SendSynAction22(6); }, {{22, 6, 0}}},
        {"4 without a text", [&] { m_pSyn->SendSynAction4(nullptr); }, {}},
        {"117", [&] { m_pSyn->SendSynText116(2, "x"); }, {{117, 0, 0}}},
        {"appointment", [&] { m_pSyn->SendAppointment(1000400, 610); }, {{120, 1000400, 610}}},
        {"123", [&] { m_pSyn->SendSynAction123(); }, {{123, 88, 0}}},
        {"124 with a value", [&] { m_pSyn->SendSynAction124(5, nullptr); }, {{124, 5, 0}}},
        {"126", [&] { m_pSyn->SendSynAction126(); }, {{126, kHeroId, 0}}},
        {"138", [&] { m_pSyn->SendSynAction138(); }, {{138, 88, 0}}},
        {"139", [&] { m_pSyn->SendSynAction139(); }, {{139, 88, 0}}},
        {"141", [&] { m_pSyn->SendSynAction141(); }, {{141, 1, 0}}},
        {"refuse an application", [&] { m_pSyn->RefuseWithKind1(); }, {{143, 1000321, 0}}},
        {"refuse an invitation", [&] { m_pSyn->RefuseWithKind2(); }, {{144, 1000321, 0}}},
    };
    for (const Case& c : cases) {
        c.send();
        const std::vector<SynPacket> sent = SentSyn();
        // Has to be an ASSERT, because the loop below uses the index of a sent packet to read the
        // expected ones.
        ASSERT_EQ(sent.size(), c.expected.size()) << c.pszName;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].usAction, c.expected[i].usAction) << c.pszName;
            EXPECT_EQ(sent[i].dwValue, c.expected[i].dwValue) << c.pszName;
            // The second value is compared only where the row names one, and then only its low 16
            // bits. For the appointment that is 610; the upper half is left open. A 0 in a row
            // therefore does not check that the packet holds 0.
            if (c.expected[i].dwValue2) {
                EXPECT_EQ(sent[i].dwValue2 & 0xffff, c.expected[i].dwValue2) << c.pszName;
            }
        }
    }
    EXPECT_EQ(CountChat("appointed"), 1u) << "a personal post";
    GetRequestMgr()->Reset();
    // Without a syndicate the actions that need one send nothing.
    m_pSyn->SetSynId(0);
    m_pSyn->SendSynAction3();
    m_pSyn->SendSynAction19();
    EXPECT_TRUE(SentSyn().empty());
}

// Being offline is decided before the rank is looked at: rank 7 still gives command 1197 with
// 143152.
TEST_F(SyndicateRequestsTest, AnOfflineMemberCannotBeAppointedWhateverTheRank) {
    Member("Off", 200, 1000601, 0);
    m_pSyn->AppointMember(1000601, 7);
    EXPECT_EQ(Data(1197), std::vector<DWORD>{143152});
    m_pSyn->AppointMember(999, 610);
    EXPECT_EQ(Data(1197).size(), 1u) << "an unknown member changes nothing";
}

// With rank 0 the manager derives the post from the hero's own rank. A hero of 920 gives 610,
// which is posted with 1610 and kept as the pending rank beside the member's id. A hero of 200
// gives no post, so the list of 1610 commands stays at one entry.
TEST_F(SyndicateRequestsTest, RankZeroAsksForTheDefaultPostUnderTheHero) {
    Member("Ann", 200, 1000601);
    InView(1000601);
    m_pSyn->SetRank(920);
    m_pSyn->AppointMember(1000601, 0);
    EXPECT_EQ(Data(1610), std::vector<DWORD>{610});
    EXPECT_EQ(m_pSyn->GetPendingMemberId(), 1000601u);
    EXPECT_EQ(m_pSyn->GetPendingRank(), 610);
    m_pSyn->SetRank(200);
    m_pSyn->AppointMember(1000601, 0);
    EXPECT_EQ(Data(1610).size(), 1u) << "a rank with no default post";
}

// The calls are arranged so that one check at a time decides, and their order matters because the
// linked name and the commands carry over from step to step. Titles are found by syndicate type
// and by the rank rounded down to the hundred: 690 looks up 600 under type2 and gives "Hall".
TEST_F(SyndicateRequestsTest, TheAppointmentChecks) {
    RankTitles("type2\t600\tHall\n");
    Member("Tee", 510, 1000601);   // a personal post already
    Member("Cnt", 602, 1000602);   // a counted post
    Member("Grp", 690, 1000603);   // too high for 610
    Member("Sec", 990, 1000604);
    Member("Spc", 680, 1000605);
    Member("Far", 200, 1000606);   // not in view
    Member("Ord", 590, 1000607);   // 590 refuses 510 by group title
    InView(1000603);
    InView(1000607);
    m_pSyn->AppointMember(1000601, 980);
    EXPECT_EQ(CountChat("Tee holds a post"), 1u);
    // The same call now gives another answer, so the linked name is tested before the post the
    // member already holds.
    m_pSyn->SetLinkedName("Tee");
    m_pSyn->AppointMember(1000601, 980);
    EXPECT_EQ(CountChat("Tee is yours"), 1u) << "the hero's own linked member";
    m_pSyn->AppointMember(1000602, 990);
    EXPECT_EQ(CountChat("Cnt holds a post"), 1u);
    // The linked name is still "Tee". That alone stops an appointment to 610 for another member,
    // with 1611 and data 0, before the ranks are compared.
    m_pSyn->AppointMember(1000603, 610);
    EXPECT_EQ(Data(1611), std::vector<DWORD>{0}) << "the hero has a linked member";
    m_pSyn->SetLinkedName(nullptr);
    // Without the linked name the same call gets as far as the rank comparison, where 690 is too
    // high for 610.
    m_pSyn->AppointMember(1000603, 610);
    EXPECT_EQ(CountChat("Grp is a Hall"), 1u);
    // Rank 590 rounds down to 500, which has no row in the title file, so the fallback word
    // appears in the line.
    m_pSyn->AppointMember(1000607, 511);
    EXPECT_EQ(CountChat("Ord is a unknow"), 1u) << "a group with no title";
    m_pSyn->AppointMember(1000606, 611);
    EXPECT_EQ(Data(1197), std::vector<DWORD>{143153});
    // The member already has rank 680 and asks for 680 again; this posts 1817 with the member's id
    // in place of the 1610 question.
    m_pSyn->AppointMember(1000605, 680);
    EXPECT_EQ(Data(1817), std::vector<DWORD>{1000605});
    m_pSyn->AppointMember(1000605, 840);
    // The member who was refused 611 for being out of view passes here, so posts 603 and 990 do
    // not require the role to be in view.
    m_pSyn->AppointMember(1000606, 603);
    m_pSyn->AppointMember(1000606, 990);
    EXPECT_EQ(Data(1610), (std::vector<DWORD>{840, 603, 990}));
    // The Hall row is repeated because the file is replaced as a whole. The new row gives group
    // 900 a title, which the answer for 990 needs.
    RankTitles("type2\t600\tHall\ntype2\t900\tSeconds\n");
    m_pSyn->AppointMember(1000604, 990);
    EXPECT_EQ(CountChat("Sec is Seconds already"), 1u);
    m_pSyn->AppointMember(1000606, 300);
    EXPECT_EQ(Data(1610).size(), 3u) << "a rank with no check does nothing";
    RankTitles("");
}

// The second line arrives at 30,000 ms and restarts the minute. At 89,999 ms the first line is
// well past its own minute, yet the report still shows; at 90,001 ms it is gone.
TEST_F(SyndicateRequestsTest, TheWarReportShowsForAMinuteAfterItsLastLine) {
    m_pSyn->ClearWarReport();
    m_pSyn->AddWarReport("first");
    m_clock.Advance(30000);
    m_pSyn->AddWarReport(std::string(511, 'w').c_str());
    m_pSyn->AddWarReport(std::string(512, 'x').c_str());
    EXPECT_EQ(m_pSyn->GetWarReport(), (std::deque<std::string>{"first", std::string(511, 'w')})) << "512 bytes are dropped";
    m_clock.Advance(59999);
    EXPECT_TRUE(m_pSyn->IsWarReportShown());
    // Showing the report must not extend it: two milliseconds later it has still run out.
    m_pSyn->ShowSynWarReport();
    m_clock.Advance(2);
    EXPECT_FALSE(m_pSyn->IsWarReportShown());
    // The report is bounded: the newest 64 lines stay.
    for (int i = 0; i < 70; ++i) m_pSyn->AddWarReport(std::to_string(i).c_str());
    ASSERT_EQ(m_pSyn->GetWarReport().size(), 64u);
    EXPECT_EQ(m_pSyn->GetWarReport().front(), "6");
    EXPECT_EQ(m_pSyn->GetWarReport().back(), "69");
    m_pSyn->ClearWarReport();
}

// Renders real frames and judges the report by which pixels changed, so it checks position and
// timing without depending on the shapes of the letters.
TEST_F(SyndicateRequestsTest, TheWarReportIsDrawnAtTheRightUntilAMinuteHasPassed) {
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
    constexpr DWORD kBack = 0xffc0c0c0;
    // Draws one complete frame on a freshly cleared background. The image is taken after Flip, so
    // it is the presented frame, and nothing from an earlier frame can count as ink.
    auto draw = [&] {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, kBack);
        m_pSyn->ShowSynWarReport();
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        return platform::gfx::ScreenImage();
    };
    // The pixels that differ from the background, and their bounds.
    struct Ink {
        // The bounds start inverted, beyond any screen coordinate, so the first differing pixel
        // sets all four. With n at 0 they mean nothing.
        int n = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    auto ink = [&](const platform::gfx::Surface& screen) {
        Ink out;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                if (screen.At(x, y) != kBack) {
                    ++out.n;
                    out.left = std::min(out.left, x);
                    out.top = std::min(out.top, y);
                    out.right = std::max(out.right, x);
                    out.bottom = std::max(out.bottom, y);
                }
        return out;
    };
    m_pSyn->ClearWarReport();
    m_pSyn->AddWarReport("Tower lost");
    m_pSyn->AddWarReport("Gate held");
    m_clock.Advance(59999);
    const platform::gfx::Surface shown = draw();
    const Ink lines = ink(shown);
    // Stops the test when nothing was drawn, since the bounds below would still hold their
    // starting values.
    ASSERT_GT(lines.n, 0) << "drawn 59,999 ms after the last line";
    EXPECT_GE(lines.left, 1024 - 400) << "from x = screen width - 400";
    EXPECT_GT(lines.top, 200) << "the first line one font height and 5 below y 200";
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    // Two rows of font height plus 5 below y 200: with a font height of 14 that would be 200 + 2 *
    // 19 = 238.
    EXPECT_GE(lines.bottom, 200 + 2 * (cell.iHeight + 5)) << "the second line below the first";
    ASSERT_TRUE(platform::gfx::SavePng(shown, m_folder.HostPath("war_report.png")));
    // The extra copy is optional. Without the environment variable getenv returns null and only
    // the picture in the test folder is written.
    if (const char* pszOut = std::getenv("VARNEL_SOCIAL_PNG_DIR")) {
        EXPECT_TRUE(platform::gfx::SavePng(shown, std::string(pszOut) + "/war_report.png"));
    }
    m_clock.Advance(2);
    EXPECT_EQ(ink(draw()).n, 0) << "nothing 60,001 ms after it";
    m_pSyn->ClearWarReport();
}

// Six queries go out before anything is read, and five packets are expected: the empty name sends
// none. The packets are then compared by their position in call order.
TEST_F(SyndicateRequestsTest, StringActionRequests) {
    struct Sent1015 {
        DWORD dwData;
        WORD usAction;
        std::string strText;
    };
    auto sent = [&] {
        std::vector<Sent1015> out;
        for (const std::string& p : SentOfType(1015)) {
            const testkit::SentStringAction a = testkit::ReadStringAction(p);
            out.push_back(Sent1015{a.dwData, a.usAction, a.First()});
        }
        m_received.clear();
        return out;
    };
    m_pSyn->QuerySynInfo();
    m_pSyn->QuerySynMembers();
    m_pSyn->SendQuery109(4, 1);
    m_pSyn->QueryMemberPageByRank(9, 590);
    m_pSyn->QueryViewedNotice("");
    m_pSyn->QueryViewedNotice("Oaks");
    const std::vector<Sent1015> got = sent();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].usAction, 114);
    EXPECT_EQ(got[0].dwData, kHeroId);
    EXPECT_EQ(got[1].usAction, 115);
    EXPECT_EQ(got[1].dwData, kHeroId);
    EXPECT_EQ(got[2].usAction, 109);
    EXPECT_EQ(g_nSynNoticeMode, 1) << "the tag is kept for the answer";
    EXPECT_EQ(got[3].usAction, 129);
    EXPECT_EQ(got[3].dwData, 9u);
    // The rank travels as text, while the first argument, 9, is in the data field.
    EXPECT_EQ(got[3].strText, "590");
    EXPECT_EQ(got[4].usAction, 133);
    EXPECT_EQ(got[4].strText, "Oaks");
    // The tag is a global, so it is put back for the tests that follow.
    g_nSynNoticeMode = 0;
}

// Checks messages outside types 1107 and 1015 mostly by their order, together with the state that
// a request changes before any answer arrives.
TEST_F(SyndicateRequestsTest, OtherMessagesOfTheSyndicateWindows) {
    auto types = [&] {
        std::vector<uint16_t> out;
        for (const std::string& p : SentPackets()) out.push_back(testkit::PacketReader(p).Type());
        m_received.clear();
        return out;
    };
    m_pSyn->SetViewId(55);
    m_pSyn->SendAction9848();
    EXPECT_EQ(m_pSyn->GetViewId(), 0u);
    EXPECT_TRUE(g_bSynAnswerAwaited);
    // Cleared so that the next call, made on a manager with another owner, can be seen to leave it
    // alone.
    g_bSynAnswerAwaited = FALSE;
    CSyndicateManager other;
    other.SetOwnerId(kHeroId + 1);
    other.SendAction9848();
    EXPECT_FALSE(g_bSynAnswerAwaited) << "only the hero's manager asks";
    m_pSyn->AddRankPost(1, 890, 3);
    m_pSyn->SendDataArrayAction(7);
    EXPECT_TRUE(m_pSyn->GetRankPosts(1).empty()) << "the viewed post tables are asked for again";
    m_pSyn->Talk(nullptr);
    m_pSyn->QueryMemberRecord(nullptr);
    m_pSyn->ShowTotemEntry(0);
    // Only two of the calls so far sent something: the hero's 9848 as type 1010 and the data array
    // action as type 2036.
    EXPECT_EQ(types(), (std::vector<uint16_t>{1010, 2036})) << "null texts and a missing entry send nothing";
    m_pSyn->QueryMemberRecord("Ann");
    EXPECT_STREQ(m_pSyn->GetOwnRecord().szName, "Ann");
    // The record is prepared at once with the requested name and a placeholder for the partner,
    // before the answer comes.
    EXPECT_STREQ(m_pSyn->GetOwnRecord().szPartnerName, "...");
    m_pSyn->Talk("notice");
    EXPECT_EQ(types(), (std::vector<uint16_t>{1112, 1004}));
}

}  // namespace
