// Attribute updates of roles: the entries read within the size field, the
// kinds table, the status words, the experience pair and team members.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <utility>
#include <vector>

#include "hero/KeyedDataMgr.h"
#include "messages/MsgUserAttrib.h"
#include "platform/data/DataLibraries.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"
#include "social/NobilityManager.h"
#include "social/Tutor.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/HeroPurse.h"

namespace {

constexpr OBJID kAttribHeroId = worldkit::kHeroId;
constexpr OBJID kAttribRoleId = 1000900;

using Entries = std::vector<std::pair<DWORD, DWORD>>;

// nAmount replaces only the count field and leaves the entries as they are, so a test can claim
// more or fewer entries than it sends. A negative value claims nothing and the real number is
// written. {{0, 11}} with 100000, for instance, gives one entry of 8 bytes under a count of
// 100000.
std::string Attrib(OBJID id, const Entries& entries, int nAmount = -1) {
    testkit::PacketWriter w(1017);
    w.U32(id).U32(nAmount < 0 ? static_cast<uint32_t>(entries.size()) : static_cast<uint32_t>(nAmount));
    for (const auto& e : entries) w.U32(e.first).U32(e.second);
    return w.Build();
}

// The look of the player's attached figure, 0 without one.
DWORD FollowerLook(CPlayer& role) { return role.GetFollower() ? role.GetFollower()->m_Info.usLook : 0; }

// Puts the hero at 10, 12 on the sample map and a second role one cell away, so that a packet can
// address either by its id. The hero is a global object that outlives each test, so TearDown takes
// back the team, the purse and the attached figure before the base class cleans up.
class MsgUserAttribTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Run(Action(kAttribHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        // What the map entry sent and posted is dropped here and below, so the counts in a test
        // start from zero.
        Sent();
        m_pRole = AddRole(kAttribRoleId, 11, 12);
        ASSERT_NE(nullptr, m_pRole);
        Commands();
        m_commands.clear();
    }
    void TearDown() override {
        g_objHero.ClearTeam();
        testkit::SetHeroPurse(0, 0, 0);
        g_objHero.RemoveFollower();
        g_objHero.m_idHeroAttached = 0;
        WorldTest::TearDown();
    }
    CPlayer* m_pRole = nullptr;
};

// The rows run in order on the same two roles and keep their effects, so moving one can break
// another. "tokens are not stones" expects the 999 stored by the magic stones row, and "attached
// figure removed" proves something only after the row that attached figure 9.
TEST_F(MsgUserAttribTest, KindsTable) {
    struct Case {
        const char* name;
        bool bHero;
        DWORD dwKind, dwValue;
        // A plain function pointer is enough because the lambdas capture nothing. It receives the
        // role the packet was sent to. The purse rows ignore that role and read the hero, which is
        // how a value sent to another role is shown not to reach the hero.
        DWORD (*read)(CPlayer&);
        DWORD expected;
    };
    // Some expected values differ from the value sent: 150 for kind 28 is held at 100, 0x1ff for
    // kind 90 keeps its low byte 0xff, and 21 for kind 85 is stored as 42. Two rows read a sum to
    // check two places at once: 8 + 8 = 16 for kind 34, and 12 + 12 = 24 for the hero's figure and
    // its attached id.
    const Case cases[] = {
        {"life", false, 0, 77, [](CPlayer& r) { return r.GetLife(); }, 77},
        {"max life", false, 1, 300, [](CPlayer& r) { return r.GetMaxLife(); }, 300},
        {"mana", true, 2, 40, [](CPlayer& r) { return r.GetMana(); }, 40},
        {"max mana", false, 3, 90, [](CPlayer& r) { return r.GetMaxMana(); }, 90},
        {"level", false, 13, 33, [](CPlayer& r) { return static_cast<DWORD>(r.GetLevel()); }, 33},
        {"kept 24", false, 24, 1234, [](CPlayer& r) { return r.GetUserAttrib(24); }, 1234},
        {"percentage capped", false, 28, 150, [](CPlayer& r) { return r.GetUserAttrib(28); }, 100},
        {"byte 90", false, 90, 0x1ff, [](CPlayer& r) { return r.GetUserAttrib(90); }, 0xff},
        {"attached figure", false, 50, 9, [](CPlayer& r) { return FollowerLook(r); }, 9},
        {"attached figure removed", false, 50, 0, [](CPlayer& r) { return FollowerLook(r); }, 0},
        {"hero's attached figure", true, 50, 12, [](CPlayer& r) { return FollowerLook(r) + g_objHero.m_idHeroAttached; }, 24},
        {"hero gold", true, 4, 321, [](CPlayer&) { return g_objHero.GetMoneyAmount(); }, 321},
        {"hero magic stones", true, 46, 999, [](CPlayer&) { return g_objHero.GetMagicStone(); }, 999},
        {"hero tokens", true, 64, 55, [](CPlayer&) { return g_objHero.GetMoney2(); }, 55},
        {"tokens are not stones", true, 64, 56, [](CPlayer&) { return g_objHero.GetMagicStone(); }, 999},
        {"tokens are not gold", true, 64, 57, [](CPlayer&) { return g_objHero.GetMoneyAmount(); }, 321},
        {"money of another role ignored", false, 46, 5, [](CPlayer&) { return g_objHero.GetMoney(); }, 999},
        {"activity 85 doubled", true, 85, 21, [](CPlayer&) { return g_objHero.m_dwActivity[1]; }, 42},
        {"unknown kind", false, 200, 1, [](CPlayer& r) { return r.GetUserAttrib(200); }, 0},
        {"34 fills both values", false, 34, 8, [](CPlayer& r) { return r.GetUserAttrib(34) + r.m_dwAttrib34Second; }, 16},
        {"hero level resets the level-bound values", true, 13, 40,
         [](CPlayer&) { return g_objHero.m_dwLevelBound[0] + g_objHero.m_dwLevelBound[1]; }, 0},
    };
    // Values other than 0, so that the sum of 0 in the last row shows a reset and not fields that
    // were never touched.
    g_objHero.m_dwLevelBound[0] = 5;
    g_objHero.m_dwLevelBound[1] = 6;
    for (const Case& c : cases) {
        // The cast gives both branches the type CPlayer, so the conditional yields a reference to
        // the real object.
        CPlayer& role = c.bHero ? static_cast<CPlayer&>(g_objHero) : *m_pRole;
        Run(Attrib(role.GetID(), {{c.dwKind, c.dwValue}}));
        EXPECT_EQ(c.expected, c.read(role)) << c.name;
    }
    // A held life stays.
    m_pRole->m_bLifeHeld = TRUE;
    // 5 is sent while the hold flag is set; the 77 expected below is still the life from the first
    // row of the table.
    Run(Attrib(kAttribRoleId, {{0, 5}}));
    EXPECT_EQ(77u, m_pRole->GetLife());
    m_pRole->m_bLifeHeld = FALSE;
    // The hero's look stores the nobility value 1013.
    Run(Attrib(kAttribHeroId, {{12, 1005}}));
    EXPECT_EQ(1013u, GetNobilityManager()->GetValue());
}

TEST_F(MsgUserAttribTest, StatusWordsAreBuiltFromTheKindsSent) {
    // Each word starts with a value of its own, so a word that no entry names must visibly fall
    // back to 0 instead of keeping its old content.
    m_pRole->SetStatus(1, 2, 3, 4);
    Run(Attrib(kAttribRoleId, {{26, 0x10}, {26, 0x01}}));
    CStatusSet set{};
    m_pRole->GetStatusSet(set);
    EXPECT_EQ(0u, set.dwData[0]);
    EXPECT_EQ(0u, set.dwData[1]);
    // Two entries of kind 26 in one packet add up in word 2: 0x10 and 0x01 give 0x11.
    EXPECT_EQ(0x11u, set.dwData[2]);
    EXPECT_EQ(0u, set.dwData[3]);
    Run(Attrib(kAttribRoleId, {{70, 5}, {71, 6}, {36, 7}}));
    m_pRole->GetStatusSet(set);
    EXPECT_EQ(5u, set.dwData[0]);
    EXPECT_EQ(6u, set.dwData[1]);
    // The second packet has no entry of kind 26, so the 0x11 of the first one is gone. Kinds 70,
    // 71 and 36 fill words 0, 1 and 3.
    EXPECT_EQ(0u, set.dwData[2]);
    EXPECT_EQ(7u, set.dwData[3]);
}

TEST_F(MsgUserAttribTest, ThirdCurrencyRisesShowTheirSize) {
    struct Case {
        DWORD dwFrom, dwTo, dwText;
    };
    // The rises sit at the edges of the steps: 99 still gives the first text, 100 the second, and
    // 1000 the third. A fall and an unchanged value give none, written here as text 0.
    const Case cases[] = {{100, 199, 1090001}, {100, 200, 1090002}, {100, 1100, 1090003}, {500, 400, 0}, {5, 5, 0}};
    for (const Case& c : cases) {
        // The start amount is set before the commands are dropped, so nothing posted by setting it
        // can be counted as a text of the packet.
        testkit::SetHeroGold(c.dwFrom);
        Commands();
        m_commands.clear();
        Run(Attrib(kAttribHeroId, {{4, c.dwTo}}));
        std::vector<DWORD> texts;
        for (const Command& cmd : Commands())
            if (cmd.dwCmd == 1312) texts.push_back(cmd.dwData);
        // The whole list is compared, so a second text for the same rise would fail as well as a
        // wrong one.
        EXPECT_EQ(c.dwText ? std::vector<DWORD>{c.dwText} : std::vector<DWORD>{}, texts) << c.dwTo;
        // The new amount is stored in every row, also where no text is shown.
        EXPECT_EQ(c.dwTo, g_objHero.m_dwMoney3);
    }
}

TEST_F(MsgUserAttribTest, PanelsRefreshUnlessTheLastKindIsAValueOfItsOwn) {
    struct Case {
        Entries entries;
        OBJID id;
        size_t refreshes;
    };
    // The first two rows send the same entries in reverse order: ending on kind 46 gives no
    // refresh, ending on kind 1 gives one. Kinds 0 and 64 on their own give none either. Kind 24
    // refreshes for the hero but not for the other role, and an empty packet does nothing.
    const Case cases[] = {
        {{{1, 10}, {46, 5}}, kAttribHeroId, 0},
        {{{46, 5}, {1, 10}}, kAttribHeroId, 1},
        {{{0, 10}}, kAttribHeroId, 0},
        {{{64, 1}}, kAttribHeroId, 0},
        {{{24, 1}}, kAttribHeroId, 1},
        {{{24, 1}}, kAttribRoleId, 0},
        {{}, kAttribHeroId, 0},
    };
    for (const Case& c : cases) {
        Commands();
        m_commands.clear();
        Run(Attrib(c.id, c.entries));
        EXPECT_EQ(c.refreshes, CountCommands(1026)) << c.entries.size();
    }
}

TEST_F(MsgUserAttribTest, ExperienceTravelsAsTwoWords) {
    Run(Attrib(kAttribHeroId, {{5, 7}, {47, 2}}));
    // Kind 5 carries the low 32 bits and kind 47 the high 32 bits, so 7 and 2 make 2 * 4294967296
    // + 7 = 8589934599.
    EXPECT_EQ((2LL << 32) + 7, g_objHero.GetExp());
    // Kind 5 alone does not apply; kind 47 applies the pair.
    Run(Attrib(kAttribHeroId, {{5, 9}}));
    EXPECT_EQ((2LL << 32) + 7, g_objHero.GetExp());
    g_objHero.m_bExpHoldB = TRUE;
    // With the hold flag set the pair would make 1, but the total stays as it was and the low word
    // waits in m_dwParkedExp[0].
    Run(Attrib(kAttribHeroId, {{5, 1}, {47, 0}}));
    EXPECT_EQ((2LL << 32) + 7, g_objHero.GetExp());
    EXPECT_EQ(1u, g_objHero.m_dwParkedExp[0]);
    g_objHero.m_bExpHoldB = FALSE;
    // From a far negative experience to a large one: the gain shown is held
    // at the largest, not wrapped round.
    Run(Attrib(kAttribHeroId, {{5, 0}, {47, 0x80000000u}}));
    // High word 0x80000000 sets only the sign bit, which makes the lowest 64-bit value. The check
    // below on the gain means something only if the start really is negative.
    ASSERT_LT(g_objHero.GetExp(), 0);
    Run(Attrib(kAttribHeroId, {{5, 0xffffffffu}, {47, 0x7fffffffu}}));
    EXPECT_EQ(LLONG_MAX, g_objHero.GetExp());
    // The true gain from the lowest to the highest value is 2 to the power of 64 minus 1, which a
    // signed 64-bit number cannot hold.
    EXPECT_EQ(LLONG_MAX, g_objHero.m_i64ShownExpGain);
}

TEST_F(MsgUserAttribTest, ATeamMemberOutOfViewGetsOnlyItsLife) {
    g_objHero.AddTeamMember(CTeamMemberInfo{4444444, 10, 5});
    // The id belongs to no role on the map, so the team record is the one place the values can go.
    // Kinds 0 and 1 land there; kind 46 must not end up in the hero's purse, which is checked
    // below.
    Run(Attrib(4444444, {{0, 8}, {1, 20}, {46, 77}, {13, 99}}));
    const CTeamMemberInfo* pMember = g_objHero.GetTeamMember(4444444);
    ASSERT_NE(nullptr, pMember);
    EXPECT_EQ(8u, pMember->dwLife);
    EXPECT_EQ(20u, pMember->dwMaxLife);
    EXPECT_NE(77u, g_objHero.GetMoney());
    // A role that is neither in view nor in the team changes nothing.
    Run(Attrib(4444445, {{0, 8}}));
    // No commands were dropped since SetUp, so this count covers the packet for the team member
    // too.
    EXPECT_EQ(0u, CountCommands(1026));
}

// The entries that lie whole within the packet's size limit the reading, and the count field can
// only lower that number. Life serves as the probe, and each row starts from the life the row
// before it left.
TEST_F(MsgUserAttribTest, EntriesAreReadOnlyWithinTheSizeField) {
    struct Case {
        const char* name;
        Entries entries;
        int nAmount;
        DWORD expectedLife;
    };
    // "count zero" sends 12 but expects the 11 of the first row, because no entry is read. With a
    // count of 1 only the first of two entries applies, which gives 13 and not 14.
    const Case cases[] = {
        {"count above the entries", {{0, 11}}, 100000, 11},
        {"count zero", {{0, 12}}, 0, 11},
        {"count below the entries", {{0, 13}, {0, 14}}, 1, 13},
        {"count of all ones", {{0, 15}}, -2, 15},
    };
    for (const Case& c : cases) {
        // Attrib takes a negative amount as no claim, so -2 is a marker in the table and is turned
        // into 0x7fffffff, the largest count an int can pass.
        Run(Attrib(kAttribRoleId, c.entries, c.nAmount == -2 ? 0x7fffffff : c.nAmount));
        EXPECT_EQ(c.expectedLife, m_pRole->GetLife()) << c.name;
    }
    // 127 entries in a full packet: only 126 are read.
    Entries full(127, {24, 1});
    // The last entry is the only one that would change the life, so a life of 99 would betray that
    // it was read.
    full[126] = {0, 99};
    std::string packet = Attrib(kAttribRoleId, full);
    // The full packet has 12 bytes before the entries and 127 * 8 = 1016 bytes of them, 1028 in
    // all. Cutting it to 1024 leaves 126 whole entries and the kind of the last one without its
    // value.
    ASSERT_GT(packet.size(), 1024u);
    packet.resize(1024);
    // The size field is little-endian: bytes 0 and 4 make 0x0400, which is 1024 and matches the
    // shortened packet.
    packet[0] = 0;
    packet[1] = 4;
    Run(packet);
    EXPECT_EQ(15u, m_pRole->GetLife());
    // A cut entry is not read: its value would lie past the size.
    std::string cut = Attrib(kAttribRoleId, {{0, 42}});
    // The packet of 4 + 8 + 8 = 20 bytes loses two and ends in the middle of the value.
    cut.resize(cut.size() - 2);
    // The new size of 18 fits the low byte, and the high byte is already 0.
    cut[0] = static_cast<char>(cut.size());
    Run(cut);
    EXPECT_EQ(15u, m_pRole->GetLife());
}

TEST_F(MsgUserAttribTest, LookKindSetsFaceSexAndTheRightForm) {
    Run(Attrib(kAttribRoleId, {{12, 3021015}}));
    // The sex is the last decimal digit of the look: 3021015 gives 5, and the looks further down
    // that end in 2 and 8 give 2 and 8.
    EXPECT_EQ(5, m_pRole->m_Info.nSex);
    EXPECT_FALSE(m_pRole->HasSecondForm());
    // Status word 3 value 0x1000000: the transformation becomes the second form.
    Run(Attrib(kAttribRoleId, {{12, 0}}));
    m_pRole->SetStatus(0, 0, 0, 0x1000000);
    // 1800 * 1000000 + 2 is 1800000002, which still fits 32 bits. The part above the seventh
    // digit, 180, is the transformation, and the last digit gives sex 2.
    Run(Attrib(kAttribRoleId, {{12, 1800 * 1000000u + 2}}));
    EXPECT_TRUE(m_pRole->HasSecondForm());
    EXPECT_EQ(2, m_pRole->m_Info.nSex);
    // The hero keeps its sex too.
    Run(Attrib(kAttribHeroId, {{12, 1008}}));
    EXPECT_EQ(8, g_objHero.m_ucSex);
}

TEST_F(MsgUserAttribTest, HeroKindsRunTheirHelpTipsAndEffects) {
    // Gives ranks 4 and 5 differently named effects, so the checks at the end can tell which
    // rank's effect the hero wears.
    m_folder.Write("data/roledataex/03.tsv",
                   "Rank\tName\tLevel\tEffect1\tEffect2\tAni\tInsignia\tInsigniaSmall\tBadge\n"
                   "4\tDuke\t4\tnoble4\tnoble4b\t\t\t\t\n"
                   "5\tKing\t5\tnoble5\tnoble5b\t\t\t\t\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    struct Case {
        DWORD dwKind, dwValue;
        int nTip;
    };
    // Records whose conditions hold for the hero: 2 (a teacher and nobility
    // rank 4), 4 (role-data key 0), 6 (user-information value 0). Kind 7
    // runs the tip of its value: condition 4 here.
    m_folder.Write("data/roledata/helptip.tsv", "Condition\tParam\tText\n2\t4\tnoble\n4\t0\tkey\n6\t0\tinfo\n");
    platform::data::ReloadDataLibraries();
    // The record goes into the global tutor and provides the teacher that condition 2 asks for.
    // ClearMembers below empties the list again, so later tests do not find a teacher.
    CRoleListInfo* pTeacher = new CRoleListInfo;
    pTeacher->dwKind = CRoleListInfo::KIND_TUTOR;
    GetTutor()->AddMember(pTeacher);
    // Rank 4 matches the Param column of the condition 2 record; with another rank that tip would
    // not come up.
    hero.SetNobilityRank(4);
    // Tips are shown only with the switch on.
    for (const Case& c : {Case{33, 1, 2}, Case{18, 4, 4}, Case{25, 1, 6}, Case{7, 4, 4}}) {
        hero.m_bHelpTipsOn = FALSE;
        // The state goes back to 0 before each packet, so the 1 expected later comes from that
        // packet and not from the kind before it.
        hero.SetHelpTipState(0);
        Run(Attrib(kAttribHeroId, {{c.dwKind, c.dwValue}}));
        EXPECT_EQ(0, hero.GetHelpTipState()) << c.dwKind;
        hero.m_bHelpTipsOn = TRUE;
        Run(Attrib(kAttribHeroId, {{c.dwKind, c.dwValue}}));
        // Checks that the condition itself holds, so that a state of 0 would point at the handling
        // of the kind and not at the test data.
        EXPECT_TRUE(hero.TestTipCondition(c.nTip)) << c.dwKind;
        EXPECT_EQ(1, hero.GetHelpTipState()) << c.dwKind;
        // Another role's entry shows no tip of the hero.
        hero.SetHelpTipState(0);
        Run(Attrib(kAttribRoleId, {{c.dwKind, c.dwValue}}));
        EXPECT_EQ(0, hero.GetHelpTipState()) << c.dwKind;
    }
    hero.m_bHelpTipsOn = FALSE;
    GetTutor()->ClearMembers();
    // The nobility effect follows the rank: the old one goes.
    EXPECT_EQ(4, hero.GetShownNobility());
    // Kind 18 was last sent to the hero with 4 in the loop, so this effect is the one that rank 5
    // must replace.
    EXPECT_NE(0, hero.GetBodyEffect().Test("noble4"));
    Run(Attrib(kAttribHeroId, {{18, 5}}));
    EXPECT_EQ(0, hero.GetBodyEffect().Test("noble4"));
    EXPECT_NE(0, hero.GetBodyEffect().Test("noble5"));
    // The name from the Effect2 column is not put on the hero's body; only the one from Effect1
    // is.
    EXPECT_EQ(0, hero.GetBodyEffect().Test("noble5b"));
    Run(Attrib(kAttribHeroId, {{18, 0}}));
    EXPECT_EQ(0, hero.GetBodyEffect().Test("noble5"));
}

TEST_F(MsgUserAttribTest, RecordKindsReachTheirManagers) {
    CHero& hero = g_objHero;
    // The role starts without any check of its syndicate manager, so the pointer is tested first:
    // a null one ends the test here instead of crashing in the next line.
    Run(Attrib(kAttribRoleId, {{20, 4711}, {74, 1005}}));
    ASSERT_NE(nullptr, m_pRole->GetSynMgr());
    EXPECT_EQ(4711u, m_pRole->GetSynMgr()->GetSynId());
    EXPECT_EQ(1005u, m_pRole->m_dwTitleKind);
    // Kind 56: a grown guide value gives mode 4, an equal one mode 0; the query
    // goes out only while no guide timer ran since the reset.
    CGuideManager* pGuide = GetGuideManager();
    pGuide->Reset();
    // The entry of kind 56 is compared with this stored value: 4 is more than 3 and gives mode 4.
    // The same 4 sent again equals it and gives mode 0, and after that 9 is more than 4.
    pGuide->SetGuideValue(3);
    // Sent hands out the packets and empties its list, so each later check counts only the queries
    // since the one before.
    Sent();
    Run(Attrib(kAttribHeroId, {{54, 9}, {56, 4}}));
    EXPECT_EQ(9, pGuide->GetMaskValue());
    EXPECT_EQ(4u, pGuide->GetGuideValue());
    EXPECT_EQ(4, pGuide->GetGuideMode());
    EXPECT_EQ(Sent().size(), 1u) << "the guide query";
    Run(Attrib(kAttribHeroId, {{56, 4}}));
    EXPECT_EQ(0, pGuide->GetGuideMode());
    EXPECT_EQ(Sent().size(), 1u);
    pGuide->StartGuideTimer(30);
    Run(Attrib(kAttribHeroId, {{56, 9}, {57, 45}, {72, 3}}));
    EXPECT_EQ(4, pGuide->GetGuideMode());
    EXPECT_TRUE(Sent().empty()) << "a timer ran since the reset";
    EXPECT_EQ(45, pGuide->GetBonusStock());
    EXPECT_EQ(3, pGuide->GetDigitOffset());
    // The guide manager is global; the reset takes away the timer and the values for the tests
    // that follow.
    pGuide->Reset();
    // Kind 78 with 0 in a child client names the hero the leading character.
    GetKeyedDataMgr()->SetMainClient(0);
    Run(Attrib(kAttribHeroId, {{78, 1}}));
    EXPECT_EQ(0u, GetKeyedDataMgr()->GetLeadRoleId());
    // The value 1 sent before left the leading id at 0, so the id found now comes from this entry
    // alone.
    Run(Attrib(kAttribHeroId, {{78, 0}}));
    EXPECT_EQ(kAttribHeroId, GetKeyedDataMgr()->GetLeadRoleId());
    EXPECT_EQ(1u, CountCommands(3737));
    // Puts the global manager back to a main client without a leading character.
    GetKeyedDataMgr()->SetMainClient(1);
    GetKeyedDataMgr()->SetLeadRoleId(0);
    // Kind 80 re-evaluates the role on the hero's cell.
    const int nBefore = hero.GetCellRefreshCount();
    Run(Attrib(kAttribHeroId, {{80, 1}}));
    EXPECT_EQ(1u, CountCommands(4120));
    EXPECT_GE(hero.GetCellRefreshCount(), nBefore);
}

TEST_F(MsgUserAttribTest, ArmourKindLooksTheGarmentUpForPlayersOnly) {
    m_folder.Write("data/clientdata/40.tsv",
                   "Key\tHead\tGarment\tPart2\tPart3\tPart4\tAlternate\n"
                   "3000130\t77\t2130001\t0\t0\t0\t0\n");
    platform::data::ReloadDataLibraries();
    // The record is found by look * 1000000 + garment: 3 * 1000000 + 130 = 3000130, the key
    // written above. The number shown as armour is the Head column, 77.
    m_pRole->m_Info.idGarment = 130;
    m_pRole->m_Info.usLook = 3;
    m_pRole->m_bLookOverride = TRUE;
    Run(Attrib(kAttribRoleId, {{79, 1}}));
    EXPECT_EQ(77u, m_pRole->GetShownArmor());
    EXPECT_FALSE(m_pRole->m_bLookOverride);
    // Value 2 leaves the armour shown as it is. Value 0 takes it off and sets the override flag
    // again, which value 1 had cleared.
    Run(Attrib(kAttribRoleId, {{79, 2}}));
    EXPECT_EQ(77u, m_pRole->GetShownArmor());
    Run(Attrib(kAttribRoleId, {{79, 0}}));
    EXPECT_EQ(0u, m_pRole->GetShownArmor());
    EXPECT_TRUE(m_pRole->m_bLookOverride);
    // A monster keeps its look.
    CPlayer* pMonster = AddRole(400123, 12, 12);
    ASSERT_NE(nullptr, pMonster);
    // The same garment and look as the player's, so a lookup would find the record; 0 below
    // therefore shows that none was made for a monster.
    pMonster->m_Info.idGarment = 130;
    pMonster->m_Info.usLook = 3;
    Run(Attrib(400123, {{79, 1}}));
    EXPECT_EQ(0u, pMonster->GetShownArmor());
}

}  // namespace
