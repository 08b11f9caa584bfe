// The luck-area records: absent records, the area comparisons, the points
// percentage, the members, the requests of message 2518 and its answers with
// their bounded scans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/LuckTerraMgr.h"
#include "network/NetMsg.h"
#include "platform/data/DataLibraries.h"
#include "social/RequestMgr.h"
#include "tests/support/ConfirmBox.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/LevelTable.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// The manager is one shared object, so each test starts by emptying it and the outgoing packets.
// Answers then go in through Run, which takes the same CreateMsg and Process road as a received
// message, and the tests look at the records, the members and the posted commands that result.
class LuckTerraMgrTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The four records are overwritten with default ones, whose valid word is unset, so that
        // they read as absent whatever an earlier test stored.
        Mgr().Reset();
        Mgr().SetOwn(LuckTerraInfo{});
        Mgr().SetOwnLink(LuckTerraInfo{});
        Mgr().SetTarget(LuckTerraInfo{});
        Mgr().SetTargetLink(LuckTerraInfo{});
        SentPackets();
        m_received.clear();
    }
    static CLuckTerraMgr& Mgr() { return *GetLuckTerraMgr(); }
    // An answer: the code at 4, values at 8 to 24, the strings from 28.
    static std::string Answer(uint8_t ucType, uint32_t u16, uint32_t u20, uint32_t u24,
                              const std::vector<std::string>& strings, uint16_t usX = 0, uint16_t usY = 0) {
        // The parameters u16, u20 and u24 are named after their byte offsets. After the 4 header
        // bytes come the code and 3 zero bytes, a zero value at 8, x at 12 and y at 14, which puts
        // u16 at 16 and the strings at 28.
        return testkit::PacketWriter(2518).U8(ucType).Zeros(3).U32(0).U16(usX).U16(usY).U32(u16).U32(u20).U32(u24)
            .Strings(strings).Build();
    }
    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        // An ASSERT in a helper leaves just the helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_NE(pMsg, nullptr);
        pMsg->Process(nullptr);
    }
};

TEST_F(LuckTerraMgrTest, RecordsWithoutTheValidWordReadAsAbsent) {
    LuckTerraInfo info;
    info.idArea = 5;
    info.strText1 = "Hill";
    Mgr().SetOwn(info);
    // The area and the text are stored, yet without bValid both the record and its text read as
    // null, so callers must test the pointer before use.
    EXPECT_EQ(Mgr().GetOwn(), nullptr);
    EXPECT_EQ(Mgr().GetOwnText1(), nullptr);
    info.bValid = 1;
    Mgr().SetOwn(info);
    ASSERT_NE(Mgr().GetOwn(), nullptr);
    EXPECT_STREQ(Mgr().GetOwnText1(), "Hill");
}

TEST_F(LuckTerraMgrTest, AreasOfZeroAreNeitherEqualNorDifferent) {
    // With area 0 on either side both questions answer no, so "not the same" must not be read as
    // "different".
    EXPECT_FALSE(Mgr().IsOwnAreaSame());
    EXPECT_FALSE(Mgr().IsOwnAreaDifferent());
    EXPECT_FALSE(Mgr().IsTargetAreaSame());
    EXPECT_FALSE(Mgr().IsTargetAreaDifferent());
    LuckTerraInfo a, b;
    a.idArea = 3;
    b.idArea = 3;
    // Neither record has its valid word set: the comparison works on the stored area ids, even
    // where GetOwn would give null.
    Mgr().SetOwn(a);
    Mgr().SetOwnLink(b);
    EXPECT_TRUE(Mgr().IsOwnAreaSame());
    b.idArea = 4;
    Mgr().SetOwnLink(b);
    EXPECT_TRUE(Mgr().IsOwnAreaDifferent());
}

TEST_F(LuckTerraMgrTest, PointsPercentOfTheLevelValue) {
    Mgr().SetLevel(3);
    Mgr().SetPoints(7);
    // Without a level value the result is 0, which also avoids a division by nothing.
    EXPECT_EQ(Mgr().GetPointsPercent(), 0) << "no level value";
    testkit::WriteLevelTable(m_folder, {{8, 3, 1}});
    // The percentage is points * 100 / level value: 7 * 100 / 1 = 700. A value of -4 is raised to
    // 1 and gives 700 again, and 700 / 350 gives 2.
    EXPECT_EQ(Mgr().GetPointsPercent(), 700);
    testkit::WriteLevelTable(m_folder, {{8, 3, -4}});
    EXPECT_EQ(Mgr().GetPointsPercent(), 700) << "below 2 counts as 1";
    testkit::WriteLevelTable(m_folder, {{8, 3, 350}});
    EXPECT_EQ(Mgr().GetPointsPercent(), 2);
}

TEST_F(LuckTerraMgrTest, RemovingAnAbsentMemberChangesNothing) {
    Mgr().AddMember(LuckTerraMember{1, 10, "Ann"});
    // Removing reports whether the id was found; a miss leaves the list at 1 member.
    EXPECT_FALSE(Mgr().RemoveMember(2));
    EXPECT_EQ(Mgr().GetMemberAmount(), 1);
    EXPECT_TRUE(Mgr().RemoveMember(1));
    EXPECT_EQ(Mgr().GetMemberByIndex(0), nullptr);
}

TEST_F(LuckTerraMgrTest, RequestsCarryTheCodeTheHeroAndTheValues) {
    Mgr().QueryRecord(0);
    Mgr().QueryLinkRecord(FALSE, 1000901);
    Mgr().SendRequest8(77);
    Mgr().SendNameRequest4(nullptr);  // nothing for no text
    Mgr().SendNameRequest1("Hill");
    const std::vector<std::string> sent = SentOfType(2518);
    // Five calls but four packets, because the request with a null text is dropped. The indexes
    // below follow the order of the remaining calls.
    ASSERT_EQ(sent.size(), 4u);
    auto field = [](const std::string& p, size_t nOffset) {
        testkit::PacketReader r(p);
        r.Seek(nOffset);
        return r.U32();
    };
    EXPECT_EQ(static_cast<uint8_t>(sent[0][4]), 11);
    EXPECT_EQ(field(sent[0], 12), kHeroId);
    // The selector at 16 is -2 written as an unsigned value; with FALSE it asks for the link
    // record of the role given at 20.
    EXPECT_EQ(field(sent[1], 16), 0xFFFFFFFEu);
    EXPECT_EQ(field(sent[1], 20), 1000901u);
    EXPECT_EQ(field(sent[2], 20), 77u);
    EXPECT_EQ(static_cast<uint8_t>(sent[3][4]), 1);
    EXPECT_NE(sent[3].find("Hill"), std::string::npos);
}

TEST_F(LuckTerraMgrTest, RecordAnswersFillTheRecordOfTheirSelector) {
    // The words of the string are not in field order: area, value, third text, first text, second
    // text, then the two numbers. The selector at 20 is 0, so the hero's own record is filled, and
    // dwData comes from offset 16 rather than from the string.
    Run(Answer(11, 42, 0, 1, {"7 900 third first second 6 -7 1001"}, 3, 4));
    const LuckTerraInfo* pOwn = Mgr().GetOwn();
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->idArea, 7u);
    EXPECT_EQ(pOwn->dwValue, 900u);
    EXPECT_EQ(pOwn->strText1, "first");
    EXPECT_EQ(pOwn->strText2, "second");
    EXPECT_EQ(pOwn->strText3, "third");
    EXPECT_EQ(pOwn->nValue6, 6);
    EXPECT_EQ(pOwn->nValue7, -7);
    EXPECT_EQ(pOwn->dwData, 42u);
    EXPECT_EQ(CountCommands(3761), 1u);
    // Selector 0xFFFFFFFE sends the same kind of string to the target's link record instead.
    Run(Answer(11, 0, 0xFFFFFFFEu, 1, {"8 1 a b c 0 0 1001"}));
    ASSERT_NE(Mgr().GetTargetLink(), nullptr);
    EXPECT_EQ(Mgr().GetTargetLink()->idArea, 8u);
    // Words longer than a string may hold are read within their buffers; a
    // record that does not scan whole is dropped.
    Run(Answer(11, 0, 5, 1, {"9 1 " + std::string(240, 'x') + " b"}));
    EXPECT_EQ(Mgr().GetTarget(), nullptr);
}

TEST_F(LuckTerraMgrTest, MemberAnswersReplaceTheList) {
    Mgr().AddMember(LuckTerraMember{99, 0, "Old"});
    // "Old" goes, since the answer replaces the list and does not add to it. "bad" has no name or
    // value and is left out, so three strings give two members; the name of 250 letters is kept
    // whole.
    Run(Answer(8, 0, 0, 0, {"1 Ann 10", "2 " + std::string(250, 'n') + " 20", "bad"}));
    ASSERT_EQ(Mgr().GetMemberAmount(), 2);
    EXPECT_EQ(Mgr().GetMemberByIndex(0)->strName, "Ann");
    EXPECT_EQ(Mgr().GetMemberByIndex(1)->strName.size(), 250u);
    EXPECT_EQ(Mgr().GetMemberByIndex(1)->nValue, 20);
    // Code 7 takes out the member whose id stands at 16, here Ann with id 1, and posts one 4257.
    Run(Answer(7, 1, 0, 0, {}));
    EXPECT_EQ(Mgr().GetMemberAmount(), 1);
    EXPECT_EQ(CountCommands(4257), 1u);
}

TEST_F(LuckTerraMgrTest, TheLookedAtRecordsSecondStringGivesLevelAndPoints) {
    Run(Answer(11, 0, 1000123, 1, {"9 1 a b c 0 0 1001", "12 1f"}));
    EXPECT_EQ(Mgr().GetLevel(), 12);
    // The level is read as decimal and the points as hexadecimal: "1f" is 31.
    EXPECT_EQ(Mgr().GetPoints(), 31);
    EXPECT_EQ(CountCommands(4031) > 0, true);
    // Without a second string the values stay.
    Run(Answer(11, 0, 0xFFFFFFFEu, 1, {"8 1 a b c 0 0 1001"}));
    EXPECT_EQ(Mgr().GetLevel(), 12);
}

TEST_F(LuckTerraMgrTest, RequestsFromOthersOpenOneConfirmBoxEach) {
    // The texts are format strings. 300310 takes name, text and value; 300309 takes the record's
    // name as a fourth argument, so each must keep its count and order of arguments.
    m_folder.Write("data/text/luck.txt", "300310\t%s|%s|%d\n300309\t%s|%s|%d|%s\n");
    // The named record of type 4 comes from table 66, not from the luck-area table.
    m_folder.Write("data/clientdata/66.tsv", "Type\tName\n66\tGrove\n");
    m_folder.Write("data/clientdata/luckarea.tsv", "Kind\tName\tEffect\tFee\tAddition\n77\tMeadow\tfx\t0\t0\n");
    // The tables are read again here, after the files have been written; the boxes below depend on
    // their contents.
    platform::data::ReloadDataLibraries();
    GetRequestMgr()->Reset();
    testkit::CloseBox();
    // A request carries just the entry's id. The name in the box comes from this member list, so
    // the list has to be filled first.
    Run(Answer(8, 0, 0, 0, {"3 Elder 1", "4 Warden 2"}));
    auto request = [](uint8_t ucType, uint32_t uRecord, uint32_t idRole, uint32_t idEntry, uint32_t uValue,
                      const std::string& text) {
        return testkit::PacketWriter(2518).U8(ucType).Zeros(3).U32(uRecord).U32(idRole).U32(0).U32(idEntry)
            .U32(uValue).Strings({text}).Build();
    };
    // The box shows the text and OK posts its command with the role.
    auto expectBox = [this](const char* pszText, DWORD dwOk, DWORD dwData) {
        // The box is opened from the UI queue, so it can be looked at only after a pump. The
        // commands are cleared just before OnOk, which leaves the button's own command as the one
        // to compare.
        platform::ui::Pump();
        ASSERT_TRUE(testkit::BoxShown()) << pszText;
        EXPECT_EQ(testkit::BoxMessage(), pszText);
        ClearCommands();
        testkit::Box().OnOk();
        EXPECT_EQ(CommandData(dwOk), std::vector<DWORD>{dwData}) << pszText;
        EXPECT_FALSE(testkit::BoxShown());
    };
    Run(request(1, 0, 1000501, 3, 5, "come"));
    expectBox("Elder|come|5", 4255, 1000501);
    Run(request(1, 0, 1000501, 3, 5, "again"));     // already pending
    Run(request(1, 0, 1000504, 9, 5, "nobody"));    // no entry of that id
    Run(request(4, 77, 1000502, 3, 6, "no record"));  // a luck area, but no table 66 record
    // The pump matters for this negative check too: without it a box could be missing simply
    // because it was still queued.
    platform::ui::Pump();
    EXPECT_FALSE(testkit::BoxShown()) << "no box for these";
    // Record 66 is in table 66, so this request gets through, and its name Grove fills the fourth
    // place of the text.
    Run(request(4, 66, 1000503, 4, 7, "join"));
    platform::ui::Pump();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Warden|join|7|Grove");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 4253);
    ClearCommands();
    testkit::Box().OnCancel();
    // Cancel posts 4254 with the role, next to the 4253 that OK would have posted.
    EXPECT_EQ(CommandData(4254), std::vector<DWORD>{1000503});
    // The text of a type 1 request is kept as title A, that of type 4 as title B. "again",
    // "nobody" and "no record" have not overwritten them, so a refused request leaves the titles
    // alone.
    EXPECT_STREQ(g_objHero.GetTitleA(), "come");
    EXPECT_STREQ(g_objHero.GetTitleB(), "join");
    GetRequestMgr()->Reset();
}

}  // namespace
