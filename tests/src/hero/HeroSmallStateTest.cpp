// The hero's small state: money checks, the relation of a named player, the
// daily account-security mark, the talk text steps, the special map range,
// the projected level, the guard clock, the values by id, the rose records,
// the relation flags and invitation kinds, the map item notes, the gauge
// band and the automatic path's stop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "platform/core/Profile.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/LevelTable.h"
#include "tests/support/HeroPackages.h"
#include "social/InvitationList.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/ChatLinkMgr.h"
#include "tests/support/HeroPurse.h"

namespace {

using herokit::HeroTest;

// The tests in this fixture set a little state on the global g_objHero, call one of its methods
// and compare the result, the stored records or the commands posted. That hero outlives a test, so
// TearDown empties the friend lists, contacts, talk link and id map before the base fixture ends.
// SetUp runs the base first, then writes the settings file that the advice and mark tests read
// back through Setting. Level tables and other data files are written by the tests that need them.
class HeroSmallStateTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The file starts without a PwdProtectTip section, so the daily mark reads as unset until
        // a test makes the hero write it.
        m_folder.Write("ini/GameSetUp.ini", "[Other]\nKey=1\n");
    }
    void TearDown() override {
        // Names left in these lists would still match in a later test, since relation kinds are
        // looked up by name on the same hero.
        g_objHero.ClearFriendLists();
        g_objHero.ClearContacts();
        GetChatLinkMgr()->ClearTalkLink();
        g_objHero.m_mapIdValue.clear();
        HeroTest::TearDown();
    }
    std::string Setting(const char* pszKey) {
        char szValue[32] = {};
        // The default is an empty string, so a missing key and an empty value read alike. Tests
        // use that to show that nothing was written.
        GetPrivateProfileStringA("PwdProtectTip", pszKey, "", szValue, sizeof szValue, "ini/GameSetUp.ini");
        return szValue;
    }
};

TEST_F(HeroSmallStateTest, MoneyCheckMayLetTheSecondCurrencyPay) {
    CHero& hero = g_objHero;
    testkit::SetHeroStones(50);
    testkit::SetHeroTokens(200);
    // The result tells which currency pays. At a price of 100 the 50 stones fall short, and only
    // TRUE lets the 200 tokens step in, giving 2. With FALSE the answer is 0, and a price equal to
    // the stones held still gives 1.
    EXPECT_EQ(hero.CheckMoney(100, TRUE), 2);
    EXPECT_EQ(hero.CheckMoney(100, FALSE), 0);
    EXPECT_EQ(hero.CheckMoney(50, FALSE), 1);
    testkit::SetHeroTokens(0);
    testkit::SetHeroStones(0);
}

TEST_F(HeroSmallStateTest, RelationKindTakesTheFirstMatch) {
    CHero& hero = g_objHero;
    // The hero's own name is put on a friend list on purpose: the own-name check must come first,
    // or this record would turn the 0 below into 1.
    hero.AddFriendRecord(CFriendInfo::Create(4700, "Hero", 0, 0), 0);
    hero.AddFriendRecord(CFriendInfo::Create(4701, "Pal", 0, 0), 0);
    // Pal stands on both lists and Far on the second only. List 0 is asked before list 1, so Pal
    // gives 1 and Far 5; contacts follow with 6, and a null or unknown name ends at 7.
    hero.AddFriendRecord(CFriendInfo::Create(4701, "Pal", 0, 0), 1);
    hero.AddFriendRecord(CFriendInfo::Create(4711, "Far", 0, 0), 1);
    hero.AddContactRecord(CContactInfo::Create(4712, "Met", 0, 0));
    EXPECT_EQ(hero.GetRelationKind(nullptr), 7);
    EXPECT_EQ(hero.GetRelationKind("Hero"), 0) << "the hero's own name, even as a friend's";
    EXPECT_EQ(hero.GetRelationKind("Pal"), 1);
    EXPECT_EQ(hero.GetRelationKind("Far"), 5);
    EXPECT_EQ(hero.GetRelationKind("Met"), 6);
    EXPECT_EQ(hero.GetRelationKind("Nobody"), 7);
}

TEST_F(HeroSmallStateTest, SecurityMarkIsWrittenOnceADayByTheUtcDate) {
    CHero& hero = g_objHero;
    // The fixture's wall clock is 14:05 local on 7 March 2024.
    EXPECT_EQ(hero.CheckPwdProtectTip(FALSE), 1);
    // The return value 1 means the day is still open. With FALSE the call is a pure question, so
    // repeated checks cannot use up the day.
    EXPECT_EQ(Setting("LastTime"), "") << "a check without the mark never writes";
    EXPECT_EQ(hero.CheckPwdProtectTip(TRUE), 1);
    EXPECT_EQ(Setting("LastTime"), "20240307");
    EXPECT_EQ(Setting("Flag"), "1");
    // The stored date now equals the current one, which turns the answer to 0.
    EXPECT_EQ(hero.CheckPwdProtectTip(FALSE), 0);
    // Another day asks again.
    m_clock.Advance(24u * 3600u * 1000u);
    // Nothing erased the mark; 20240307 simply no longer equals the date of the moved clock. The
    // old entry can stay in the file.
    EXPECT_EQ(hero.CheckPwdProtectTip(FALSE), 1);
}

TEST_F(HeroSmallStateTest, AdviceOfAnotherKindComesBack) {
    m_folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\n10001\t1\t\n");
    // The library has to be reloaded after the table is written, or the new row would not be seen.
    platform::data::ReloadDataLibraries();
    g_objHero.m_nAdviceRole = 0;
    // Kind 5 is none of the kinds weighed in the next test (0, 2 and 3), so it is handed back as
    // it came and no command 1197 is posted.
    EXPECT_EQ(g_objHero.ShowSecurityAdvice(5), 5);
    EXPECT_EQ(CountCommands(1197), 0u);
    g_objHero.m_nAdviceRole = 1;  // the switch is off
    // Role 1 answers 0 before the kind matters: the same kind 5 came back as 5 a moment ago.
    EXPECT_EQ(g_objHero.ShowSecurityAdvice(5), 0);
    g_objHero.m_nAdviceRole = 0;
}

TEST_F(HeroSmallStateTest, SecurityAdviceWeighsTheValuablesOncePerDay) {
    CHero& hero = g_objHero;
    hero.m_nAdviceRole = 2;
    // Rewriting the file drops the mark, which opens the day again without moving the clock.
    auto freshDay = [&] { m_folder.Write("ini/GameSetUp.ini", "[Other]\nKey=1\n"); };
    // This counts over all commands of the test, not just the latest call, so the totals grow:
    // code 2 is expected once after the worn item and twice after the bag item.
    auto advised = [&](DWORD nCode) {
        size_t n = 0;
        for (const Command& c : Commands()) n += c.dwCmd == 1197 && c.dwData == 143500 + nCode;
        return n;
    };
    // Nothing valuable: no advice and no mark.
    EXPECT_EQ(hero.ShowSecurityAdvice(0), -1);
    EXPECT_EQ(hero.ShowSecurityAdvice(2), -1);
    EXPECT_EQ(hero.ShowSecurityAdvice(3), -1);
    // A call that finds nothing must leave the day open, otherwise a valuable gained later the
    // same day would go without advice.
    EXPECT_EQ(Setting("Flag"), "");
    // Money alone gives code 1, then the day is marked.
    testkit::SetHeroStones(1000);
    EXPECT_NE(hero.ShowSecurityAdvice(0), -1);
    EXPECT_EQ(advised(1), 1u);
    EXPECT_EQ(Setting("Flag"), "1");
    EXPECT_EQ(hero.ShowSecurityAdvice(0), -1) << "once a day";
    // The stones go back to zero so that the following steps are decided by the items alone.
    testkit::SetHeroStones(0);
    // A worn item with both bytes: code 2, before anything else.
    freshDay();
    CItem* pWorn = NewItem(901, 111005);
    pWorn->m_ucAttribA = 1;
    pWorn->m_ucAttribB = 1;
    // The equipment array counts from 0 while positions count from 1. The slot is emptied again
    // below so that the bag checks do not meet the worn item.
    hero.m_pEquipment[6] = pWorn;  // position 7
    hero.ShowSecurityAdvice(0);
    EXPECT_EQ(advised(2), 1u);
    hero.m_pEquipment[6] = nullptr;
    // In the bag: one byte, quality above 2 and E above 11 is valuable (2);
    // a special kind makes it 3.
    freshDay();
    CItem* pBag = testkit::PutInPackage(902, 111005);
    pBag->m_ucAttribA = 1;
    // 12 is the lowest value above the limit of 11. Byte B stays unset here, as one of the two
    // bytes is enough in the bag.
    pBag->m_ucAttribE = 12;
    hero.ShowSecurityAdvice(2);
    EXPECT_EQ(advised(2), 2u);
    freshDay();
    // Item 902 is still in the bag, so this also shows that code 3 wins over code 2 when both
    // apply.
    CItem* pBox = testkit::PutInPackage(903, 1000000);
    pBox->SetKindName("MoonBoxEx");
    hero.ShowSecurityAdvice(2);
    EXPECT_EQ(advised(3), 1u);
    // A grown creature in package 2: the creature advice (code 0).
    freshDay();
    CItem* pPet = testkit::PutInPackage(904, 1000000, 2);
    pPet->SetCreatureRecord(CCreatureRecord{});
    // Growth counts a thousand to a level: 14999 is still level 14, and 15000 is the first value
    // of level 15.
    pPet->GetCreatureRecord()->dwGrowth = 14999;
    EXPECT_EQ(hero.ShowSecurityAdvice(3), -1) << "level 14 is not enough";
    pPet->GetCreatureRecord()->dwGrowth = 15000;
    // No fresh day is needed between the two calls, because the refused one before it wrote no
    // mark.
    hero.ShowSecurityAdvice(3);
    EXPECT_EQ(advised(0), 1u);
    hero.ClearPackages();
    hero.m_nAdviceRole = 0;
}

TEST_F(HeroSmallStateTest, TalkTextKeepsWhatStandsBeforeTheComment) {
    CHero& hero = g_objHero;
    char szOut[64] = {}, szOut2[64] = {};
    // The text is cut at the semicolon and the three spaces before it go too, while the space
    // between the words stays. Both buffers receive the same result.
    EXPECT_EQ(hero.PrepareTalkText("hello there   ; a note", szOut, szOut2, sizeof szOut), 1);
    EXPECT_STREQ(szOut, "hello there");
    EXPECT_STREQ(szOut2, "hello there");
    // A null text is refused with 0, and the second output may be null.
    EXPECT_EQ(hero.PrepareTalkText(nullptr, szOut, nullptr, sizeof szOut), 0);
    // A talk link goes in where its name stands, with 50 bytes of room only.
    CChatLinkMgr::CTalkLink link;
    link.nFirst = 1;
    link.nSecond = 22;
    link.nThird = 3;
    link.strName = "Sword";
    link.nLength = 5;
    GetChatLinkMgr()->SetTalkLink(link);
    char szText[80] = "see Sword now";
    // Room is the buffer size less the 13 characters already there: 62 - 13 = 49 is refused, 63 -
    // 13 = 50 passes. The limit is fixed, not fitted to the link, which here adds only 11
    // characters. Both sizes stay below the real 80 bytes.
    EXPECT_EQ(hero.InsertTalkLink(szText, 62), 0) << "49 bytes of room";
    EXPECT_STREQ(szText, "see Sword now");
    EXPECT_EQ(hero.InsertTalkLink(szText, 63), 1);
    // The name is replaced, not followed, by the link: its three numbers and the name inside the
    // brackets, with the rest of the sentence kept.
    EXPECT_STREQ(szText, "see $[1 22 3 Sword]$ now");
}

TEST_F(HeroSmallStateTest, SpecialMapRangeAndGuardClockAndValuesById) {
    CHero& hero = g_objHero;
    // The ids lie just outside and just inside both ends, so an off-by-one at either border would
    // show.
    for (OBJID idMap : {8776u, 8777u, 8780u, 8781u}) {
        m_map.SetID(idMap);
        EXPECT_EQ(hero.IsOnSpecialMapRange(), idMap >= 8777 && idMap <= 8780) << idMap;
    }
    m_map.SetID(0);
    // The clock is an hour-minute number moved on by three minutes, with carry: 23:59 becomes
    // 00:02, read as 2, and 10:58 becomes 1101. Zero is kept as zero instead of turning into 3.
    hero.SetGuardClock(2359);
    EXPECT_EQ(hero.GetGuardClock(), 2);
    hero.SetGuardClock(1058);
    EXPECT_EQ(hero.GetGuardClock(), 1101);
    hero.SetGuardClock(0);
    EXPECT_EQ(hero.GetGuardClock(), 0);
    // The second argument is the key: both calls use 100, so the later value 8 replaces 7. After
    // the erase the key reads 0, the same as one never set.
    hero.SetIdValue(7, 100);
    hero.SetIdValue(8, 100);
    EXPECT_EQ(hero.GetIdValue(100), 8u);
    hero.EraseIdValue(100);
    EXPECT_EQ(hero.GetIdValue(100), 0u);
}

TEST_F(HeroSmallStateTest, ProjectedLevelCountsInLevelUnits) {
    CHero& hero = g_objHero;
    hero.SetLevel(10);
    // The columns after the level are experience, points and units: level 10 needs 1000 experience
    // and is worth 10 units, level 11 is worth 20.
    testkit::WriteLevelTable(m_folder, {{0, 10, 1000, 0, 10}, {0, 11, 2000, 0, 20}});
    hero.SetExp(500);  // half of level 10: 5 units
    // Two units on top of the 5 already earned make 7 of 10, hence 10.7.
    EXPECT_FLOAT_EQ(hero.ProjectLevel(2.0f), 10.7f);
    // Of the 10 units, 5 finish level 10 and the other 5 are a quarter of level 11.
    EXPECT_FLOAT_EQ(hero.ProjectLevel(10.0f), 11.25f);  // 5 units into level 11's 20
    // After level 10 is finished 95 units remain, more than level 11 holds. With no further record
    // the projection stops at the start of level 11.
    EXPECT_FLOAT_EQ(hero.ProjectLevel(100.0f), 11.0f);  // no record of level 12
    hero.SetExp(0);
}

}  // namespace

namespace {

TEST_F(HeroSmallStateTest, LevelLookupsReadTheClientLevelTable) {
    CHero& hero = g_objHero;
    // Before the table exists the lookups answer null and 0.
    EXPECT_EQ(hero.QueryLevelData(0, 1), nullptr);
    EXPECT_EQ(hero.GetLevUpExp(0), 0);
    testkit::WriteLevelTable(m_folder, {{0, 0, 50}, {0, 1, 100, 3, 7}, {0, 2, 200}, {8, 5, 900}});
    const CHero::CLevelRecord* pRecord = hero.QueryLevelData(0, 1);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->i64Exp, 100);
    EXPECT_EQ(pRecord->nPoint, 3);
    EXPECT_EQ(pRecord->nUnits, 7);
    // The pointers are equal, so the one-argument lookup uses kind 0 and returns the stored record
    // itself, not a copy.
    EXPECT_EQ(hero.QueryLevelRecord(2), hero.QueryLevelData(0, 2));
    EXPECT_EQ(hero.QueryLevelData(8, 1), nullptr);
    EXPECT_EQ(hero.CheckLevelData(0, 2), 200);
    EXPECT_EQ(hero.CheckLevelData(8, 5), 900);
    // A record for level 0 with 50 experience does exist in the table, so the 0 comes from the
    // level limit and not from a failed lookup.
    EXPECT_EQ(hero.CheckLevelData(0, 0), 0) << "below the lowest level (1 by default)";
    EXPECT_EQ(hero.CheckLevelData(0, 3), 0);
    // Despite its name the method returns the highest level on record for a kind: 2 for kind 0, 5
    // for kind 8 although that has a single row, and 0 for a kind without rows.
    EXPECT_EQ(hero.GetLevUpExp(0), 2);
    EXPECT_EQ(hero.GetLevUpExp(8), 5);
    EXPECT_EQ(hero.GetLevUpExp(1), 0);
}

TEST_F(HeroSmallStateTest, MessageFedRecordsKeepOnePerKey) {
    CHero& hero = g_objHero;
    // Status tips are found by their key; a second set replaces the record.
    CHero::CStatusTip tip;
    tip.dwEndTime = 5000;
    tip.strText = "first";
    hero.SetStatusTip(400, 0, tip);
    tip.strText = "second";
    hero.SetStatusTip(400, 0, tip);
    // The key is the pair of both numbers, so this tip stands beside the one for 400 and 0 and
    // survives its removal below.
    hero.SetStatusTip(400, 1, tip);
    ASSERT_NE(hero.FindStatusTip(400, 0), nullptr);
    EXPECT_EQ(hero.FindStatusTip(400, 0)->strText, "second");
    EXPECT_EQ(hero.FindStatusTip(401, 0), nullptr);
    hero.RemoveStatusTip(400, 0);
    EXPECT_EQ(hero.FindStatusTip(400, 0), nullptr);
    EXPECT_NE(hero.FindStatusTip(400, 1), nullptr);
    // Two ground item records of one id leave the later one.
    hero.AddMapItemRecord("old", 7, 901, 3, 4, 1);
    // Item id 901 is the key. The place is replaced with the rest, so the old cell 3, 4 no longer
    // reports a record.
    hero.AddMapItemRecord("new", 7, 901, 5, 6, 2);
    ASSERT_EQ(hero.m_dqMapItemRecord.size(), 1u);
    EXPECT_EQ(hero.m_dqMapItemRecord[0].strName, "new");
    EXPECT_EQ(hero.HasMapItemRecordAt(3, 4), 0);
    EXPECT_EQ(hero.HasMapItemRecordAt(5, 6), 1);
    hero.DelMapItemRecord(901);
    EXPECT_TRUE(hero.m_dqMapItemRecord.empty());
    // The viewed player is the hero itself, a role in view, or nobody.
    hero.SetViewedPlayer(hero.GetID());
    EXPECT_STREQ(hero.GetViewedPlayerName(), hero.GetName());
    // No role in view has this id, so the name is null and a caller must check it before use.
    hero.SetViewedPlayer(1234567);
    EXPECT_EQ(hero.GetViewedPlayerName(), nullptr);
    // Init empties what each login starts without.
    hero.SetCounters(3, 4);
    EXPECT_EQ(hero.GetCounterSum(), 7u);
    // The flag keeps eight bits: 0x1ff loses its top bit and reads as 0xff.
    hero.SetItemFlag(0x1ff);
    EXPECT_EQ(hero.GetItemFlag(), 0xffu);
    hero.Init();
    EXPECT_EQ(hero.FindStatusTip(400, 1), nullptr);
    // The sum falls from 7 to 4: the first counter starts again while the second keeps its value
    // through Init.
    EXPECT_EQ(hero.GetCounterSum(), 4u);
    EXPECT_EQ(hero.GetItemFlag(), 0u);
}

TEST_F(HeroSmallStateTest, BackgroundMusicGoesThroughTheHerosForwarders) {
    CHero& hero = g_objHero;
    // The switch belongs to the global hero, so its value is saved here and put back once the
    // forwarder has been checked.
    const int nSwitch = hero.GetBgMusicSwitch();
    hero.SetBgMusicSwitch(3);
    EXPECT_EQ(hero.GetBgMusicSwitch(), 3);
    EXPECT_EQ(hero.m_objBgMusic.GetSwitch(), 3);
    hero.SetBgMusicSwitch(nSwitch);
    // Loads are compared with the amount before the call, so earlier loads do not disturb the
    // result.
    const int nLoads = hero.m_objBgMusic.GetLoadAmount();
    hero.LoadBgMusic();
    EXPECT_EQ(hero.m_objBgMusic.GetLoadAmount(), nLoads + 1);
}

TEST_F(HeroSmallStateTest, RoseRankingPagesAreKeptOncePerKeyAndCountsByName) {
    CHero& hero = g_objHero;
    CRoseRecord first;
    first.dwValue = 1;
    SafeStrCopy(first.szName, sizeof first.szName, "Ann");
    CRoseRecord second = first;
    second.dwValue = 2;
    hero.AddRoseRecords(7, {first, second});
    // The second page for key 7 is ignored: the amount stays 2, where replacing would give 1 and
    // appending 3.
    hero.AddRoseRecords(7, {second});
    EXPECT_EQ(hero.GetRoseRecordAmount(7), 2) << "a key is stored once";
    EXPECT_EQ(hero.GetRoseRecordAmount(8), 0);
    // The index comes first and the key second. A negative index, an index at the amount and an
    // unknown key all give null.
    ASSERT_NE(hero.GetRoseRecord(1, 7), nullptr);
    EXPECT_EQ(hero.GetRoseRecord(1, 7)->dwValue, 2u);
    EXPECT_EQ(hero.GetRoseRecord(2, 7), nullptr);
    EXPECT_EQ(hero.GetRoseRecord(-1, 7), nullptr);
    EXPECT_EQ(hero.GetRoseRecord(0, 8), nullptr);
    hero.ClearRoseRecords();
    EXPECT_EQ(hero.GetRoseRecordAmount(7), 0);

    EXPECT_EQ(hero.AddRoseCount(nullptr, 1000, 5), 0);
    // The result is the new total of that name for the kind given: 5, then 5 + 3 = 8. Kind 2000
    // has its own total and starts at 2.
    EXPECT_EQ(hero.AddRoseCount("Ann", 1000, 5), 5);
    EXPECT_EQ(hero.AddRoseCount("Ann", 1000, 3), 8);
    EXPECT_EQ(hero.AddRoseCount("Ann", 2000, 2), 2);
    EXPECT_EQ(hero.AddRoseCount("Ann", 3000, 9), 0) << "another kind changes nothing";
    // The unknown kind adds nothing, yet Bob still gets an entry with both totals at zero, as the
    // checks on index 1 show.
    EXPECT_EQ(hero.AddRoseCount("Bob", 3000, 9), 0);
    ASSERT_NE(hero.GetRoseCount(0), nullptr);
    EXPECT_EQ(hero.GetRoseCount(0)->nRed, 8);
    EXPECT_EQ(hero.GetRoseCount(0)->nWhite, 2);
    ASSERT_NE(hero.GetRoseCount(1), nullptr);
    EXPECT_STREQ(hero.GetRoseCount(1)->szName, "Bob");
    EXPECT_EQ(hero.GetRoseCount(1)->nRed + hero.GetRoseCount(1)->nWhite, 0);
    EXPECT_EQ(hero.GetRoseCount(2), nullptr);
    hero.Init();
    EXPECT_EQ(hero.GetRoseCount(0), nullptr);
}

TEST_F(HeroSmallStateTest, RelationFlagsOfRolesForTheirNameTags) {
    CHero& hero = g_objHero;
    hero.AddFriendRecord(CFriendInfo::Create(4801, "Pal", 0, 0), 0);
    hero.AddFriendRecord(CFriendInfo::Create(4801, "Pal", 0, 0), 1);
    hero.AddFriendRecord(CFriendInfo::Create(4802, "Trader", 0, 0), 1);
    CFriendInfo* pBusy = CFriendInfo::Create(4803, "Busy", 0, 0);
    pBusy->dwWord = 1;
    hero.AddFriendRecord(pBusy, 1);
    // The first list gives 1 and the second 2, so a player on both has 3.
    EXPECT_EQ(hero.GetRelationFlagsById(4801), 3u);
    EXPECT_EQ(hero.GetRelationFlagsById(4802), 2u);
    EXPECT_EQ(hero.GetRelationFlagsById(4899), 0u);
    EXPECT_EQ(hero.GetRelationFlags(nullptr), 0u);
    EXPECT_TRUE(hero.IsSecondListContact(4802));
    EXPECT_FALSE(hero.IsSecondListContact(4803)) << "its state word is set";
    EXPECT_FALSE(hero.IsSecondListContact(4801 + 100));
    // The mate's role adds 32.
    CPlayer mate;
    mate.SetID(4802);
    mate.SetName("Trader");
    SafeStrCopy(hero.m_szMateName, sizeof hero.m_szMateName, "Trader");
    // The mate is known by name and the lists by id: 2 for the second list plus 32 makes 34. Once
    // the mate's name is emptied only the 2 remains.
    EXPECT_EQ(hero.GetRelationFlags(&mate), 34u);
    hero.m_szMateName[0] = 0;
    EXPECT_EQ(hero.GetRelationFlags(&mate), 2u);
    // Texts go to the id's records of both lists.
    hero.SetRelationText(4801, "note");
    // An id without a record and a null text are both harmless; the text of 4802 stays empty.
    hero.SetRelationText(0, "none");
    hero.SetRelationText(4802, nullptr);
    EXPECT_STREQ(hero.GetFriend(4801, 0)->detailText, "note");
    EXPECT_STREQ(hero.GetFriend(4801, 1)->detailText, "note");
    EXPECT_STREQ(hero.GetFriend(4802, 1)->detailText, "");
}

TEST_F(HeroSmallStateTest, MapItemNotesFlagTheFieldsGivenAndKeepOnePerItem) {
    CHero& hero = g_objHero;
    hero.AddMapItemNote(31, 1, 2, 0, 5, 0, "", 0);
    hero.AddMapItemNote(32, 1, 2, 4, 5, 6, "a note longer than fifteen", 7);
    // The earlier note of item 31 is removed and the new one appended, so item 32 moves up to
    // index 0.
    hero.AddMapItemNote(31, 8, 9, 3, 5, 0, nullptr, 0);
    ASSERT_EQ(hero.GetMapItemNoteAmount(), 2);
    const CMapItemNote* pFull = hero.GetMapItemNote(0);
    ASSERT_NE(pFull, nullptr);
    EXPECT_EQ(pFull->idItem, 32u);
    EXPECT_EQ(pFull->dwFlags, 1u | 4u | 8u | 16u) << "B only without A";
    EXPECT_EQ(pFull->dwB, 0u);
    // Text is cut to fifteen characters plus the terminator.
    EXPECT_STREQ(pFull->szText, "a note longer t");
    const CMapItemNote* pLater = hero.GetMapItemNote(1);
    ASSERT_NE(pLater, nullptr);
    EXPECT_EQ(pLater->idItem, 31u) << "the later note of an id replaces the first, at the end";
    EXPECT_EQ(pLater->dwFirst, 8u);
    EXPECT_EQ(pLater->dwFlags, 1u);
    // With A at zero, B is kept and sets flag 2. Note 32 above had both, so its B was dropped and
    // flag 1 set.
    hero.AddMapItemNote(33, 0, 0, 0, 5, 0, nullptr, 0);
    EXPECT_EQ(hero.GetMapItemNote(2)->dwFlags, 2u);
    EXPECT_EQ(hero.GetMapItemNote(2)->dwB, 5u);
    EXPECT_EQ(hero.GetMapItemNote(3), nullptr);
    hero.Init();
    EXPECT_EQ(hero.GetMapItemNoteAmount(), 0);
}

TEST(HeroGaugeBandTest, FiveBandsOfTwentyPercentAndNoneOutside) {
    // The band is the whole percentage divided by 20, plus one, held at 5 for a full gauge. Thus 1
    // of 3 is 33 percent and band 2. A zero value, a zero maximum and a value above the maximum
    // have no band.
    struct Case {
        DWORD dwValue, dwMax;
        int nBand;
    } cases[] = {{0, 100, 0}, {5, 0, 0},  {19, 100, 1}, {20, 100, 2}, {39, 100, 2}, {40, 100, 3},
                 {59, 100, 3}, {60, 100, 4}, {79, 100, 4}, {80, 100, 5}, {100, 100, 5}, {101, 100, 0},
                 {1, 3, 2},     // 33 percent
                 {0xFFFFFFFFu, 0xFFFFFFFFu, 5}};
    // The largest pair guards against overflow: in 32 bits, 0xFFFFFFFF times 100 would wrap and
    // come out as 0 percent instead of 100.
    for (const Case& c : cases) EXPECT_EQ(CHero::GetGaugeBand(c.dwValue, c.dwMax), c.nBand) << c.dwValue << "/" << c.dwMax;
}

TEST_F(HeroSmallStateTest, InvitationGuestsTakeTheirRelationKindsAndAreCounted) {
    CHero& hero = g_objHero;
    hero.AddFriendRecord(CFriendInfo::Create(4851, "Pal", 0, 0), 0);
    hero.AddContactRecord(CContactInfo::Create(4852, "Met", 0, 0));
    CInvitationList& list = *GetInvitationList();
    list.Reset();
    for (const char* pszName : {"Pal", "Met", "Nobody", "Hero", "Pal"})
        list.AddGuest(CInvitationList::Guest{pszName, 0, static_cast<OBJID>(list.GetGuestAmount() + 1), 7});
    // Category 7 is given a stale count of 40, so the later count of 1 proves that the update
    // clears the counts before it adds.
    list.CountGuestCategory(7, 40);
    hero.UpdateInvitationKinds();
    std::vector<int> kinds;
    for (int i = 0; i < list.GetGuestAmount(); ++i) kinds.push_back(list.GetInvitation(i)->nCategory);
    // The guests keep their order, and each gets the kind its name has in GetRelationKind,
    // including 0 for the hero's own name.
    EXPECT_EQ(kinds, (std::vector<int>{1, 6, 7, 0, 1}));
    EXPECT_EQ(list.GetGuestCategoryCount(1), 2);
    EXPECT_EQ(list.GetGuestCategoryCount(7), 1) << "the counts start again";
    EXPECT_EQ(list.GetGuestCategoryCount(0), 1);
    list.Reset();
}

TEST_F(HeroSmallStateTest, TheAutoPathStopsOnlyWhileItRuns) {
    CHero& hero = g_objHero;
    GetAutoPathManager()->MoveTo(3, 4, nullptr, 0, 0, 1);
    ASSERT_TRUE(GetAutoPathManager()->IsSearching());
    hero.StopAutoPath();
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    // A second stop without a running search must change nothing.
    hero.StopAutoPath();
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
}

}  // namespace
