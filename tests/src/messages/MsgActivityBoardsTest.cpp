// Luck areas, challengers, the family task board, the creature side and
// another player's creature.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "messages/MsgFamilyTask2520.h"
#include "messages/MsgLuckArea.h"
#include "messages/MsgPetSide2100.h"
#include "social/SocialManagers.h"
#include "social/TaskBoardManager.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "views/LuckAreaManager.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// The writer's first four bytes are cut off with substr(4), leaving a bare record body that Luck
// can append several times to one message.
std::string AreaRecord(DWORD id, DWORD kind, DWORD map, const std::string& owner = "") {
    // The tests read some of these fields back: 7 as dwOccupier, 5 as nValue, and 86400 * 3, three
    // days in seconds, as nDays 3.
    return testkit::PacketWriter(0).U32(id).U32(7).U32(kind).U16(10).U16(12).U32(map).U32(5).U32(86400 * 3)
        .U32(60).Text(owner, 16).Build().substr(4);
}

// The record count is passed apart from the bodies, so a test can send a count that does not match
// what follows, as the first message of the guardian test does.
std::string Luck(WORD action, DWORD value, WORD records, const std::vector<std::string>& bodies) {
    testkit::PacketWriter w(2260);
    w.U16(action).U16(0).U32(value).U16(records).U16(0);
    for (const std::string& b : bodies) w.Bytes(b);
    return w.Build();
}

class MsgActivityBoardsTest : public interactkit::InteractTest {
protected:
    // The tables are written before ReloadDataLibraries so that the reload picks them up. The
    // final TakePosted drops commands left from the setup, because the tests compare the posted
    // list exactly.
    void SetUp() override {
        InteractTest::SetUp();
        // Kind 3 is the one row here, which makes kind 9 an unknown kind for the list test. Its
        // Addition of 1 comes back as nBonus.
        m_folder.Write("data/clientdata/luckarea.tsv", "Kind\tName\tEffect\tFee\tAddition\n3\tMeadow\tglow\t90\t1\n");
        m_folder.Write("data/text/board.txt", "290403\t%s won %u\n290301\ttop level\n");
        platform::data::ReloadDataLibraries();
        GetLuckAreaManager()->Reset();
        GetTaskBoardManager()->Reset();
        GetFamilyRankManager()->Reset();
        TakePosted();
    }
    // The managers are reached through global getters, so whatever one test leaves in them would
    // show up in the next unless it is reset here.
    void TearDown() override {
        GetLuckAreaManager()->Reset();
        GetTaskBoardManager()->Reset();
        GetFamilyRankManager()->Reset();
        InteractTest::TearDown();
    }
};

// One long sequence: the listed area 1 from action 6 stays in the manager until the closing
// messages, so steps cannot be reordered or dropped without changing the later expectations.
TEST_F(MsgActivityBoardsTest, LuckAreaListsGuardiansAndSelections) {
    CLuckAreaManager* pMgr = GetLuckAreaManager();
    const DWORD idMap = GetGameMap()->GetID();
    // The header says three records and two follow. Nothing is listed and no command is posted, so
    // the records that did arrive are not kept either.
    Run(Luck(4, 0, 3, {AreaRecord(1, 3, idMap), AreaRecord(2, 3, idMap)}));
    EXPECT_EQ(pMgr->GetListedAmount(), 0) << "a size that disagrees with the count drops the list";
    EXPECT_TRUE(TakePosted().empty());
    Run(Luck(6, 0, 2, {AreaRecord(1, 3, idMap, "Owner"), AreaRecord(2, 9, idMap)}));
    ASSERT_EQ(pMgr->GetListedAmount(), 1) << "a kind without a table row is dropped";
    EXPECT_EQ(pMgr->GetAreaAmount(), 0) << "lists fill the listed areas only";
    ASSERT_NE(pMgr->FindAreaByKey(1, 0), nullptr);
    EXPECT_EQ(pMgr->FindAreaByKey(1, 0)->nDays, 3);
    EXPECT_TRUE(pMgr->FindAreaByKey(1, 0)->bOccupied);
    EXPECT_EQ(pMgr->FindAreaByKey(1, 0)->nBonus, 1);
    EXPECT_EQ(pMgr->FindAreaByKey(1, 0)->nValue, 5);
    EXPECT_EQ(TakePosted(), (Posts{{3759, 0}}));

    const OBJID idGuardian = 900001;
    // A map id one above the current map stands for a map that is not loaded. The same record with
    // idMap then creates the guardian, so the map is the one difference between the two messages.
    Run(Luck(8, 0, 1, {AreaRecord(idGuardian, 3, idMap + 1)}));
    EXPECT_EQ(Role(idGuardian), nullptr) << "not on a loaded map";
    Run(Luck(8, 0, 1, {AreaRecord(idGuardian, 3, idMap)}));
    ASSERT_NE(Role(idGuardian), nullptr);
    EXPECT_EQ(Role(idGuardian)->m_Info.nRoleKind, 220);
    ASSERT_NE(pMgr->FindArea(idGuardian), nullptr) << "a single area";
    EXPECT_EQ(pMgr->FindArea(idGuardian)->dwOccupier, 7u);
    Run(Luck(8, 0, 1, {AreaRecord(idGuardian, 3, idMap)}));
    EXPECT_NE(Role(idGuardian), nullptr) << "a present guardian is kept";

    Run(Luck(10, 2, 0, {}));
    EXPECT_EQ(pMgr->IsOccupying(), 1);
    Run(Luck(11, 3, 0, {}));
    EXPECT_EQ(pMgr->IsOccupying(), 0);
    EXPECT_EQ(pMgr->IsChallenging(), 1);
    // Clears what the guardian and the two state messages posted, so that the exact comparison
    // after action 9 sees that message alone.
    TakePosted();
    Run(Luck(9, 2, 0, {}));
    EXPECT_EQ(pMgr->IsChallenging(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{3762, 0}, {3761, 0}, {4121, 0}}));
    // Actions 13 and 12 run before the notices are counted, which ties the added notice 115 to
    // action 14. Their posts are not taken separately: the last comparison covers all three
    // messages together.
    Run(Luck(13, 1, 0, {}));
    Run(Luck(12, 1, 0, {}));
    const size_t nNotices = CountNotices(115);
    Run(Luck(14, 1, 0, {}));
    EXPECT_EQ(CountNotices(115), nNotices + 1);
    EXPECT_EQ(pMgr->GetOccupiedArea(), 0u);
    EXPECT_EQ(pMgr->GetChallengedArea(), 0u);
    EXPECT_EQ(pMgr->FindAreaByKey(1, 0), nullptr);
    EXPECT_EQ(TakePosted(), (Posts{{3759, 0}, {3761, 0}}));
}

// The parameter extras is the count the packet claims and written is how many records it really
// holds, so the two can disagree. A negative count keeps its bit pattern through the WORD cast: -4
// goes out as 0xFFFC.
std::string Challenge(DWORD look, short extras, int written) {
    testkit::PacketWriter w(1144);
    w.U32(11).U32(interactkit::kPlayerId).Text("Rival", 16).U32(look).U16(30).U16(2).U16(5).U32(0).U32(410);
    // Nine values from 100 to 108, each telling its own place: the shown record must take life
    // from the first (100) and dodge from the last (108).
    for (int i = 0; i < 9; ++i) w.U32(100 + i);
    w.U32(82).U16(86).U16(static_cast<WORD>(extras));
    // Each extra record is 64 bytes of one letter, 'a' for the first, 'b' for the second and so
    // on, so a byte read back tells which record it came from.
    for (int i = 0; i < written; ++i) w.Bytes(std::string(64, static_cast<char>('a' + i)));
    return w.Build();
}

TEST_F(MsgActivityBoardsTest, ChallengersAndTheirRecords) {
    // A look of 0 makes no challenger role and posts nothing, even though the rest of the packet
    // is well formed.
    Run(Challenge(0, 1, 1));
    EXPECT_EQ(GetFamilyRankManager()->GetChallengerRole(), nullptr);
    EXPECT_TRUE(TakePosted().empty());
    // Five records are claimed and five are present, so it is the limit of three, not the packet's
    // end, that stops the reading. Index 2 is the last one kept and holds 'c'.
    Run(Challenge(1230503, 5, 5));
    const CFamilyRankManager::CChallengeRecord& record = GetFamilyRankManager()->GetChallengeInfo();
    EXPECT_EQ(record.nExtra, 3) << "at most three extra records";
    EXPECT_EQ(record.ucExtra[2][0], 'c');
    EXPECT_STREQ(record.szName, "Rival");
    EXPECT_EQ(record.dwValue[8], 108u);
    ASSERT_NE(GetFamilyRankManager()->GetChallengerRole(), nullptr);
    EXPECT_EQ(GetFamilyRankManager()->GetChallengerRole()->m_Info.nBodyClass, 3);
    EXPECT_EQ(TakePosted(), (Posts{{3404, 0}}));
    // The celebrity the challenge window shows is the same record.
    const CFamilyRankManager::CShownRecord* pShown = GetFamilyRankManager()->GetShownRecord();
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->dwFirst, 11u);
    EXPECT_EQ(pShown->idRole, interactkit::kPlayerId);
    // The length is bounded by the field's size, so a name that fills szName without a terminating
    // zero is not read past its end.
    EXPECT_EQ(std::string(pShown->szName, strnlen(pShown->szName, sizeof pShown->szName)), "Rival");
    EXPECT_EQ(pShown->nLevel, 30);
    EXPECT_EQ(pShown->nProfession, 2);
    EXPECT_EQ(pShown->nBattlePower, 82);
    EXPECT_EQ(pShown->nRank, 86);
    EXPECT_EQ(pShown->nLife, 100);
    EXPECT_EQ(pShown->nDodge, 108);
    // Four bytes of 'a' (0x61) make this word. As the bytes are equal, the check does not depend
    // on byte order.
    EXPECT_EQ(pShown->aCreature[0].idType, 0x61616161u) << "a creature record's first word is its type";
    EXPECT_EQ(pShown->aCreature[2].idType, 0x63636363u);
    Run(Challenge(1230503, -4, 2));
    EXPECT_EQ(GetFamilyRankManager()->GetChallengeInfo().nExtra, 0) << "a negative count reads none";
    Run(Challenge(1230503, 3, 1));
    EXPECT_EQ(GetFamilyRankManager()->GetChallengeInfo().nExtra, 1) << "only records inside the packet";
}

// The fixed part is 76 bytes long. Header, action, padding and the two numbers take 4 + 1 + 3 + 8
// = 16 of them, and zeros fill the rest so that the strings start at offset 76.
std::string Board(BYTE action, DWORD id, DWORD second, const std::vector<std::string>& strings = {}) {
    testkit::PacketWriter w(2520);
    w.U8(action).Zeros(3).U32(id).U32(second);
    w.Zeros(76 - 16);
    return w.Strings(strings).Build();
}

TEST_F(MsgActivityBoardsTest, BoardNoticesAndLevelProgress) {
    // The three messages cover equal, lower and higher: 4 against 4 posts, 3 against 4 does not,
    // and 5 against 4 does. The counter keeps running through the test, so each expectation builds
    // on the one before.
    Run(Board(105, 4, 4));
    EXPECT_EQ(CountDataCommands(4022), 1u);
    Run(Board(105, 3, 4));
    EXPECT_EQ(CountDataCommands(4022), 1u) << "a first number below the second posts nothing";
    Run(Board(105, 5, 4));
    EXPECT_EQ(CountDataCommands(4022), 2u);
    Run(Board(107, 0, 0, {"x"}));
    EXPECT_EQ(CountDataCommands(4022), 3u);
    Run(Board(107, 0, 0, {"x", "y"}));
    EXPECT_EQ(CountDataCommands(4022), 3u) << "exactly one string";

    // The single string carries an id, an amount and a name. They are put into text 290403, "%s
    // won %u", with the name first, which gives "Winner won 300".
    Run(Board(106, 0, 0, {"5 300 Winner"}));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines().begin()->strText, "Winner won 300");
    EXPECT_EQ(TakePosted(), (Posts{{3965, 0}}));
    // With the hero's own id in the string, command 3965 is not posted.
    Run(Board(106, 0, 0, {std::to_string(interactkit::kHeroId) + " 300 Hero"}));
    EXPECT_TRUE(TakePosted().empty());

    testkit::PacketWriter w(2520);
    // Written by hand because this action has more fields, but the fixed part is again 76 bytes:
    // 21 up to and including the byte 2, then 55 zeros. The records begin right after it.
    w.U8(104).Zeros(3).U32(8).U32(0).U32(500).U8(2).Zeros(55);
    for (int i = 0; i < 2; ++i)
        w.U32(60 + i).U32(0).Text("First", 16).U32(20250315).U32(0).Text("Second", 16).Zeros(8).U32(7).U32(0)
            .U32(9);
    Run(w.Build());
    CTaskBoardManager::Page page;
    GetTaskBoardManager()->GetPage(&page, 1, 0);
    ASSERT_EQ(page.size(), 2u) << "records only inside the packet";
    // The packed number is split by its decimal digits: 20250315 gives 20 from the first two and
    // 25 from the next two, while dwPacked keeps it whole.
    EXPECT_EQ(page[1].nFirstPart, 20);
    EXPECT_EQ(page[1].nSecondPart, 25);
    EXPECT_EQ(page[1].dwPacked, 20250315u);
    EXPECT_EQ(GetTaskBoardManager()->GetPageAmount(1), 8);
}

TEST_F(MsgActivityBoardsTest, LevelProgressWithoutExperienceShowsThreeZeros) {
    // The table stops at level 2, and that is where the text changes to string 290301. At level 1
    // the experience needed is 1000.
    m_folder.Write("data/clientdata/level.tsv", "Kind\tLevel\tExp\tPoint\tUnits\n0\t1\t1000\t0\t0\n0\t2\t2000\t0\t0\n");
    platform::data::ReloadDataLibraries();
    g_objHero.SetLevel(1);
    g_objHero.SetExp(0);
    ASSERT_LT(g_objHero.GetLevel(), g_objHero.GetLevUpExp(0));
    EXPECT_EQ(HeroLevelProgressText(), "1.000");
    // Experience a thousand times of which passes 64 bits.
    g_objHero.SetExp(1LL << 62);
    // Two to the power 62 is 4611686018427387904. Calling rfind with position 0 tests the start of
    // the text, so only the first thirteen digits count and a difference further on would not
    // fail.
    EXPECT_EQ(HeroLevelProgressText().rfind("4611686018427", 0), 0u) << HeroLevelProgressText();
    g_objHero.SetExp(0);
    g_objHero.SetLevel(2);
    EXPECT_EQ(HeroLevelProgressText(), "top level");
}

TEST_F(MsgActivityBoardsTest, CreatureSideRequestsAndAnswers) {
    CMsgPetSide2100 msg;
    // The arguments do not go out in the order they are given: the first, second and last become
    // the bytes at offsets 12, 13 and 14, after the header and two ids.
    ASSERT_TRUE(msg.Create(3, 4, 11, 22, 2));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 28);
    r.Seek(12);
    EXPECT_EQ(r.U8(), 3);
    EXPECT_EQ(r.U8(), 4);
    EXPECT_EQ(r.U8(), 2);
    r.Seek(24);
    EXPECT_EQ(r.U32(), 0xffffffffu);

    // Follows the same 28-byte layout as the created request, with three bytes from offset 12 on.
    // The fixed 9 at offset 13 is what GetInvitation later returns as the kind.
    auto side = [](BYTE action, BYTE side, DWORD d1, DWORD d2, DWORD d3) {
        return testkit::PacketWriter(2100).U32(d1).U32(d2).U8(action).U8(9).U8(side).U8(0).U32(d3).U32(4).U32(5)
            .Build();
    };
    CPairActionManager* pMgr = GetPairActionManager();
    // This manager is not among those the fixture's own SetUp resets, so the test clears it before
    // use and again at its end.
    pMgr->Reset();
    // The second id is sent as 0, yet the pair's idSecond must be the hero: the invited side is
    // filled in on arrival and not taken from the packet.
    Run(side(0, 1, interactkit::kPlayerId, 0, 0x10003));
    EXPECT_EQ(pMgr->GetMode(), 1) << "offset 14 carries the mode";
    OBJID idInviter = 0;
    int nKind = 0;
    pMgr->GetInvitation(&idInviter, &nKind);
    EXPECT_EQ(idInviter, interactkit::kPlayerId);
    EXPECT_EQ(nKind, 9);
    EXPECT_EQ(pMgr->GetPairBlock()->idSecond, interactkit::kHeroId);
    EXPECT_EQ(pMgr->GetState(), 1);
    EXPECT_EQ(TakePosted(), (Posts{{1969, 1}}));
    // An end while only invited clears the pair and closes the prompt.
    Run(side(5, 1, interactkit::kPlayerId, interactkit::kHeroId, 0));
    EXPECT_EQ(pMgr->GetState(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{1969, 0}}));
    pMgr->Reset();
}

// The 90500 comes back as 90 from GetLifeSeconds, so the packet carries milliseconds and the
// fraction is dropped. The name is written last, with no fixed width.
std::string OtherPet(DWORD flag, DWORD mode, OBJID owner, const std::string& name = "Fang") {
    return testkit::PacketWriter(2101).U32(interactkit::kCreatureId).U32(flag).U32(mode).U32(0x20003).U32(401)
        .U32(owner).U32(90500).Bytes(name).Build();
}

TEST_F(MsgActivityBoardsTest, AnotherPlayersCreatureBesideItsOwner) {
    // Two refusals for different reasons: the first message has the flag set, the second has it
    // clear but comes before the owner has been added to the view.
    Run(OtherPet(1, 0, interactkit::kPlayerId));
    Run(OtherPet(0, 0, interactkit::kPlayerId));
    EXPECT_EQ(Role(interactkit::kCreatureId), nullptr) << "flag set or owner out of view";
    CPlayer* pOwner = AddViewed(interactkit::kPlayerId, 12, 12);
    ASSERT_NE(pOwner, nullptr);
    Run(OtherPet(0, 2, interactkit::kPlayerId));
    EXPECT_EQ(Role(interactkit::kCreatureId), nullptr) << "mode above 1";
    Run(OtherPet(0, 1, interactkit::kPlayerId, std::string(40, 'n')));
    CPet* pPet = dynamic_cast<CPet*>(Role(interactkit::kCreatureId));
    ASSERT_NE(pPet, nullptr);
    EXPECT_EQ(std::string(pPet->GetName()), std::string(15, 'n')) << "the name is bounded";
    EXPECT_EQ(pPet->GetLifeSeconds(), 90u);
    EXPECT_EQ(pPet->m_Info.idType, 401u);
    EXPECT_EQ(pPet->GetFollowOwner(), 1);
    // The link is kept on both sides: the creature knows its master, and the owner knows which
    // creature is shown beside it.
    EXPECT_EQ(pPet->GetMasterId(), interactkit::kPlayerId);
    EXPECT_EQ(pOwner->GetShownPet(), interactkit::kCreatureId);
    // Following is switched off by hand, so finding it on again proves that the next message
    // reached this same object.
    pPet->SetFollowOwner(0);
    Run(OtherPet(0, 0, interactkit::kPlayerId));
    EXPECT_EQ(pPet->GetFollowOwner(), 1) << "a creature in view is updated in place";
}

}  // namespace
