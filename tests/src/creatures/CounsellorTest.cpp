// Counsellor positions: the open flags come first, positions 10 and 11 give
// no text, and the client's 1040 request is 56 bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "messages/MsgCounsellor1040.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

// Checks the counsellor manager from its text and table files through to the refusals, bonuses and
// pixels it produces, and the size of one request message. The tests write their files, reload the
// data libraries and then call Init, in that order, because the manager answers from the loaded
// data. A counsellor's code gives its position by its tens, so 21 is position 2 and 100 is
// position 10, and code and value together pick its table row. The hero, the map cells and the
// clock feed the answers as well, so tests set them first and put back some that they changed.
class CounsellorTest : public herokit::HeroTest {};

TEST_F(CounsellorTest, AClosedPositionAnswersFourBeforeAnyOtherTest) {
    // Row 127600 has one flag for each of the eleven positions, in order. The third is 0, so
    // position 3 is closed whatever the hero's level.
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 0 1 1 1 1 1 1 1 1\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    EXPECT_EQ(mgr.Init(), 1);
    g_objHero.SetLevel(15);
    std::string text = "old";
    struct Case {
        int nPos, nState;
    };
    // Answer 4 covers the closed position 3, positions 10 and 11 in spite of their open flags, and
    // numbers outside 1 to 11. At level 15 position 1 answers 1 and position 9 answers 0.
    for (const Case& c : {Case{1, 1}, Case{3, 4}, Case{9, 0}, Case{10, 4}, Case{11, 4}, Case{0, 4}, Case{12, 4}, Case{-1, 4}})
        EXPECT_EQ(mgr.GetPositionText(c.nPos, &text), c.nState) << c.nPos;
    // The text started as "old", so a refused position must empty the caller's string and not
    // leave it as it was.
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(mgr.IsPositionOpen(3), 0);
    EXPECT_EQ(mgr.IsPositionOpen(12), 0);
}

TEST_F(CounsellorTest, WithoutOpenFlagsEveryPositionIsClosed) {
    CCounsellorManager mgr;
    // No flag row was written, so Init answers 0, and even level 100 opens nothing.
    EXPECT_EQ(mgr.Init(), 0);
    g_objHero.SetLevel(100);
    // The text pointer may be null when only the state is wanted.
    EXPECT_EQ(mgr.GetPositionText(2, nullptr), 4);
}

TEST(Counsellor1040Test, TheClientsRequestIs56Bytes) {
    char record[CMsgCounsellor1040::RECORD_SIZE] = {};
    record[0] = 7;
    CMsgCounsellor1040 msg;
    ASSERT_TRUE(msg.Create(2, record));
    EXPECT_EQ(msg.GetSize(), 56);
    // A null record makes Create fail, even on a message that was filled before.
    EXPECT_FALSE(msg.Create(2, nullptr));
}

TEST_F(CounsellorTest, AnOccupiedPositionIsReplacedAndTheClockShowsItsUses) {
    // The three rows belong to position 2 and differ in code, key and use limit, so the code and
    // the key must both match to find the right limit.
    m_folder.Write("data/clientdata/35.tsv",
                   "Position\tKey\tValue\tText\tCount\tUseFlag\tUseLimit\n"
                   "21\t500\t3\tjump\t2\t1\t12\n22\t600\t3\tjump\t2\t1\t1000\n20\t7\t3\tjump\t2\t1\t999\n");
    platform::data::ReloadDataLibraries();
    // This is the shared manager, not a local one, so its counsellors and counters outlive the
    // test unless Reset is called at the end.
    CCounsellorManager* pMgr = GetCounsellorManager();
    pMgr->Init();
    int nLeft = 0, nLimit = 0;
    EXPECT_FALSE(pMgr->GetTeleportUses(&nLeft, &nLimit)) << "no teleport counsellor";
    CCounsellorRecord first;
    first.idItem = 71;
    first.nPosCode = 21;
    first.nValue = 500;
    pMgr->SetCounsellor(first);
    // The second record differs only in its item. The position decides what is replaced, so item
    // 71 gives way to 72 and the amount stays 1.
    CCounsellorRecord second = first;
    second.idItem = 72;
    pMgr->SetCounsellor(second);
    EXPECT_EQ(pMgr->GetCounsellorAmount(), 1) << "the position holds one counsellor";
    EXPECT_EQ(pMgr->GetCounsellor(2)->idItem, 72u);
    EXPECT_EQ(pMgr->GetCounsellor(3), nullptr);
    // The second counter is the uses already made: with the limit of 12 from row 21/500, 12 - 4
    // leaves 8.
    pMgr->SetTeleportCounters(5, 4);
    ASSERT_TRUE(pMgr->GetTeleportUses(&nLeft, &nLimit));
    EXPECT_EQ(nLeft, 8);
    EXPECT_EQ(nLimit, 12);
    struct Case {
        DWORD dwCode;
        DWORD dwValue;
        BYTE ucLevel;
        int nLeft, nLimit;
    };
    // A limit above 999 shows 99/99; code 20 is keyed by the level byte.
    for (const Case& c : {Case{22, 600, 0, 99, 99}, Case{20, 1, 7, 995, 999}}) {
        // Each record takes position 2 from the one before. Code 20 finds the row with key 7
        // through ucLevel although its value is 1, and its limit of 999 is still shown as it is:
        // 999 - 4 = 995.
        CCounsellorRecord record = first;
        record.nPosCode = c.dwCode;
        record.nValue = c.dwValue;
        record.ucLevel = c.ucLevel;
        pMgr->SetCounsellor(record);
        ASSERT_TRUE(pMgr->GetTeleportUses(&nLeft, &nLimit)) << c.dwCode;
        EXPECT_EQ(nLeft, c.nLeft) << c.dwCode;
        EXPECT_EQ(nLimit, c.nLimit) << c.dwCode;
    }
    // One turn of twelve frames takes 180,000 ms; then the frame count.
    pMgr->SetTeleportCounters(5, 0);
    // A frame lasts 180,000 / 12 = 15,000 ms, counted from the setting of the counters. So 14,999
    // ms is still frame 0 and one more millisecond gives frame 1.
    EXPECT_EQ(pMgr->GetClockFrame(12), 0);
    m_clock.Advance(14999);
    EXPECT_EQ(pMgr->GetClockFrame(12), 0);
    m_clock.Advance(1);
    EXPECT_EQ(pMgr->GetClockFrame(12), 1);
    m_clock.Advance(165000);
    // After 15,000 + 165,000 ms the turn is complete and the answer is the frame count itself, one
    // past the last index counted from zero; it does not wrap to 0.
    EXPECT_EQ(pMgr->GetClockFrame(12), 12);
    // A clock without frames answers 0, so the frame count must not be used as a divisor before it
    // is tested.
    EXPECT_EQ(pMgr->GetClockFrame(0), 0);
    pMgr->Reset();
}

// An appointed counsellor of the position's code and value.
CCounsellorRecord Counsellor(DWORD idItem, DWORD dwCode, DWORD dwValue, const char* pszName = "Fang") {
    CCounsellorRecord record;
    // The level byte is not set here; a record of code 20 that needs its row must set ucLevel
    // itself.
    record.idItem = idItem;
    record.nPosCode = dwCode;
    record.nValue = dwValue;
    record.strName = pszName;
    return record;
}

TEST_F(CounsellorTest, CountsUsablePositionsAndBattleBonusesFollowTheStates) {
    // The eighth flag is 0 and closes position 8. Text 161262 takes the counsellor's name and two
    // numbers, and gives "Fang gives 0 and 7" below.
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 1 1 1 1 1 0 1 1 1\n161262\t%s gives %d and %d\n");
    // There is no row for codes 10, 20, 60 or 90, so counsellors can be appointed there without a
    // bonus row.
    m_folder.Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\n30\t250\t7\tbattle\n40\t250\t5\tbattle\n"
                                           "50\t250\t4\tbattle\n70\t250\t1\thurt\n");
    platform::data::ReloadDataLibraries();
    g_objHero.SetLevel(100);
    g_objHero.SetRoleDataKey(3, FALSE);
    CCounsellorManager mgr;
    ASSERT_EQ(mgr.Init(), 1);
    // Code 10 fills position 1 without a row and code 30 fills position 3 with its row of value 7,
    // so both kinds of appointment are counted.
    mgr.SetCounsellor(Counsellor(80, 10, 250));
    mgr.SetCounsellor(Counsellor(81, 30, 250));
    // 1 and 3 appointed; 2, 4, 6, 7, 9 wait; 5 needs level 101; 8 is closed.
    int nAppointed = 0, nOpen = 0;
    mgr.CountCounsellors(&nAppointed, &nOpen);
    EXPECT_EQ(nAppointed, 2) << "positions 10 and 11 always answer 4";
    // The open count includes the filled positions: two appointed and five waiting make 7.
    // Position 5 is left out by its level and position 8 by its flag.
    EXPECT_EQ(nOpen, 7);
    EXPECT_FALSE(mgr.AreOpenPositionsFilled());
    std::string text;
    EXPECT_EQ(mgr.GetPositionText(3, &text), 3);
    EXPECT_EQ(text, "Fang gives 0 and 7");
    struct Case {
        int nPos;
        bool bUsable;
    };
    // A position is usable when it is filled or could be filled now. Positions 2, 4 and 6 are
    // empty but waiting; 5 and 8 are neither.
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{4, true}, Case{5, false}, Case{6, true}, Case{8, false}})
        EXPECT_EQ(mgr.IsPositionUsable(c.nPos) != FALSE, c.bUsable) << c.nPos;
    std::vector<std::pair<int, int>> bonuses;
    mgr.GetBattleBonuses(bonuses);
    // The list has three entries even with one battle counsellor; an unused one is {-1, 0}. The 7
    // is the value in the row of code 30.
    EXPECT_EQ(bonuses, (std::vector<std::pair<int, int>>{{2, 7}, {-1, 0}, {-1, 0}}));
    EXPECT_EQ(mgr.GetBonusCount(), 2 + 7);
    // Every open position takes a counsellor; 5 with its row before the level test.
    int idItem = 90;
    // These codes fill positions 2, 4, 5, 6, 7 and 9, next to 1 and 3 from before. Position 8
    // stays empty, and being closed it does not count as unfilled.
    for (DWORD dwCode : {20u, 40u, 50u, 60u, 70u, 90u}) mgr.SetCounsellor(Counsellor(idItem++, dwCode, 250));
    EXPECT_TRUE(mgr.AreOpenPositionsFilled());
    EXPECT_TRUE(mgr.IsPositionUsable(5));
    // Code 60 has no row with key 250, so position 6 answers 1 although it is filled; position 3
    // answered 3 with its row.
    EXPECT_EQ(mgr.GetPositionText(6, nullptr), 1) << "a counsellor without its row";
    // The role key belongs to the global hero and would carry over into the next test.
    g_objHero.SetRoleDataKey(0, FALSE);
}

TEST_F(CounsellorTest, CreaturesAndCounsellorsAreKeptByItem) {
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 1 1 1 1 1 1 1 1 1\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    ASSERT_EQ(mgr.Init(), 1);
    mgr.AddCreature(Counsellor(81, 0, 100, "Ash"));
    mgr.UpdateCreature(Counsellor(81, 0, 300, "Ash"));
    // Item 82 is not in the list yet. An update of an unknown item appends it, while the update of
    // 81 above changes the entry in place, so the amount is 2 and not 3.
    mgr.UpdateCreature(Counsellor(82, 0, 400, "Elm"));
    EXPECT_EQ(CountCommands(1468), 2u);
    ASSERT_EQ(mgr.GetCreatureAmount(), 2) << "the first replaced, the second appended";
    EXPECT_EQ(mgr.FindCreature(81)->nValue, 300u);
    // The index runs over the creatures, not over the appointments: nobody has been appointed at
    // this point. An index past the end or below zero gives null.
    EXPECT_EQ(mgr.GetCounsellorByIndex(1)->idItem, 82u);
    EXPECT_EQ(mgr.GetCounsellorByIndex(2), nullptr);
    EXPECT_EQ(mgr.GetCounsellorByIndex(-1), nullptr);
    // Positions 10 and 11 give no text even with a counsellor.
    g_objHero.SetLevel(120);
    // The same two items now also stand as counsellors, by codes 100 and 110. The two lists are
    // separate, so each removal below touches only one of them.
    mgr.SetCounsellor(Counsellor(81, 100, 500));
    mgr.SetCounsellor(Counsellor(82, 110, 500));
    EXPECT_EQ(mgr.GetPositionText(10, nullptr), 4);
    EXPECT_EQ(mgr.GetPositionText(11, nullptr), 4);
    EXPECT_EQ(mgr.HoldsItem(82), 1);
    // The argument is the item and not the position: it empties position 11 and leaves the
    // creature of item 82 in its list.
    mgr.RemoveCounsellor(82);
    EXPECT_EQ(mgr.HoldsItem(82), 0);
    EXPECT_EQ(mgr.GetCounsellor(11), nullptr);
    EXPECT_NE(mgr.FindCreature(82), nullptr) << "the creature stays";
    mgr.RemoveCreature(82);
    mgr.ClearCounsellors();
    EXPECT_EQ(mgr.FindCreature(82), nullptr);
    EXPECT_EQ(mgr.GetCounsellorAmount(), 0);
}

TEST_F(CounsellorTest, PositionsAskForTheirLevelsAndRoleKeys) {
    // Only some refusals have a text here; a case whose text was not loaded expects an empty
    // string with its state.
    m_folder.Write("data/text/counsellor.txt",
                   "127600\t1 1 1 1 1 1 1 1 1 1 1\n146000\tlevel 30 first\n146001\tappoint one\n161260\tno key\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    ASSERT_EQ(mgr.Init(), 1);
    struct Case {
        int nPos, nLevel, nKey, nState;
        const char* pszText;
    };
    // The level is tested in steps: position 2 answers 0 at level 19, 1 at 25 and 2 at 30. The
    // role key can then change the answer at the same level: position 4 at level 80 answers 2 with
    // key 1 but 1 with key 7.
    for (const Case& c : {Case{2, 19, 1, 0, ""}, Case{2, 25, 1, 1, "level 30 first"}, Case{2, 30, 1, 2, "appoint one"},
                          Case{1, 9, 1, 0, ""}, Case{3, 70, 0, 1, "no key"}, Case{3, 70, 8, 0, ""},
                          Case{4, 69, 1, 0, ""}, Case{4, 80, 1, 2, ""}, Case{4, 80, 7, 1, ""}, Case{5, 110, 6, 1, ""},
                          Case{5, 110, 5, 2, ""}, Case{8, 99, 1, 0, ""}, Case{8, 104, 1, 1, ""}}) {
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetRoleDataKey(static_cast<DWORD>(c.nKey), FALSE);
        // A fresh "old" for each case shows that the call writes the string even when the answer
        // has no text.
        std::string text = "old";
        EXPECT_EQ(mgr.GetPositionText(c.nPos, &text), c.nState) << c.nPos << " " << c.nLevel << " " << c.nKey;
        EXPECT_EQ(text, c.pszText) << c.nPos << " " << c.nLevel;
    }
    g_objHero.SetRoleDataKey(0, FALSE);
}

TEST_F(CounsellorTest, TheTeleportRefusesClosedCellsAndPaysWithTheSmallerValue) {
    m_folder.Write("data/text/counsellor.txt", "146046\tclosed\n146034\tno means\n146030\tnot with a figure\n"
                                               "146031\tblocked\n146032\tused up\n146033\t%d: %d uses\n");
    // Both rows cost 30, with a Count of 2 and a UseLimit of 3. The steps below reach these three
    // numbers one at a time.
    m_folder.Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\tCount\tUseFlag\tUseLimit\n"
                                           "21\t500\t30\tjump\t2\t1\t3\n20\t7\t30\tjump\t2\t1\t3\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    mgr.Init();
    // Mask 128 closes the target cell. The refusal is "closed" although no counsellor is appointed
    // either, so the cell is tested first.
    m_map.SetMask(40, 40, 128);
    EXPECT_FALSE(mgr.CanTeleport(40, 40));
    EXPECT_EQ(CountChat("closed"), 1u);
    EXPECT_FALSE(mgr.CanTeleport(30, 30)) << "no counsellor at position 2";
    mgr.SetCounsellor(Counsellor(71, 21, 500));
    // The smaller of the two values must cover the cost: 50 would do, but 29 does not.
    g_objHero.SetTeleportValues(50, 29);
    EXPECT_FALSE(mgr.CanTeleport(30, 30));
    EXPECT_EQ(CountChat("no means"), 1u) << "29 is below the cost of 30";
    // The smaller value is now 30, exactly the cost, and that is enough.
    g_objHero.SetTeleportValues(31, 30);
    EXPECT_TRUE(mgr.CanTeleport(30, 31));
    // A teleport that is allowed also moves the hero's cell, so this is more than a question: each
    // success changes where the next call starts from.
    EXPECT_EQ(g_objHero.m_Info.posCell.x, 30);
    EXPECT_EQ(g_objHero.m_Info.posCell.y, 31);
    // From a blocked cell the use limit decides.
    m_map.SetMask(30, 31, 32);
    // The hero now stands on the blocked cell (30, 31). Three uses against a limit of 3 are
    // refused; two, set below, still pass.
    mgr.SetTeleportCounters(0, 3);
    EXPECT_FALSE(mgr.CanTeleport(20, 20));
    EXPECT_EQ(CountChat("used up"), 1u);
    mgr.SetTeleportCounters(0, 2);
    // This moves the hero to (20, 20), off the blocked cell, so the use limit no longer decides in
    // the steps that follow.
    EXPECT_TRUE(mgr.CanTeleport(20, 20));
    // With an attached figure and the count reached: the count's refusal.
    g_objHero.SetAttachedLook(9);
    // The first counter reaches the row's Count of 2, while the second is back at 0, so the
    // refusal cannot come from the use limit.
    mgr.SetTeleportCounters(2, 0);
    EXPECT_FALSE(mgr.CanTeleport(21, 21));
    EXPECT_EQ(CountChat("5: 2 uses"), 1u);
    CCounsellorRecord jump = Counsellor(72, 20, 1);
    // Code 20 finds its row by the level byte 7. With the same figure and the same counters it is
    // refused by a text of its own, not by the count.
    jump.ucLevel = 7;
    mgr.SetCounsellor(jump);
    EXPECT_FALSE(mgr.CanTeleport(21, 21));
    EXPECT_EQ(CountChat("not with a figure"), 1u);
    g_objHero.SetAttachedLook(0);
    g_objHero.SetTeleportValues(0, 0);
    m_map.SetMask(40, 40, 0);
    m_map.SetMask(30, 31, 0);
}

TEST_F(CounsellorTest, TheBonusShowsItsPictureSignAndPercent) {
    m_folder.Write("data/text/counsellor.txt", "127390\tnone\n127393\tgeneral\n127432\tjump\n127436\thurt\n"
                                               "127446\t14\n127663\tcharm %d\n");
    m_folder.Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\n60\t250\t75\thurt\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    mgr.Init();
    EXPECT_STREQ(mgr.GetRankText(3), "general");
    // Rank 3 reads row 127393, that is 127390 + 3. Rank 12 has no text of its own and falls back
    // to row 127390.
    EXPECT_STREQ(mgr.GetRankText(12), "none");
    CCounsellorShow info;
    const CCounsellorRecord hurt = Counsellor(1, 60, 250);
    // The last argument is the style. It selects the picture's name and whether the offset of text
    // 127446 applies, while the record selects the value.
    ASSERT_TRUE(mgr.ShowCounsellorInfo(&hurt, &info, 0));
    EXPECT_EQ(info.nOffsetX, 14);
    EXPECT_EQ(info.strPicture, "counsellor-hurt");
    EXPECT_FLOAT_EQ(info.fValue, -7.0f) << "75 / -10 in whole numbers";
    EXPECT_TRUE(info.bDecimal && info.bPercent);
    // The caption, the value with one decimal and the percent sign are joined without spaces.
    EXPECT_STREQ(mgr.FormatValue(&hurt), "hurt-7.0%");
    ASSERT_TRUE(mgr.ShowCounsellorInfo(&hurt, &info, 2));
    EXPECT_EQ(info.strPicture, "counsellor-offerhurt");
    EXPECT_EQ(info.nOffsetX, 0) << "style 2 has no offset";
    // Without a row: position 1 still shows 0.001, position 3 nothing.
    const CCounsellorRecord exp = Counsellor(2, 10, 5);
    ASSERT_TRUE(mgr.ShowCounsellorInfo(&exp, &info, 0));
    EXPECT_FLOAT_EQ(info.fValue, 0.001f);
    const CCounsellorRecord battle = Counsellor(3, 30, 5);
    // The same info is used again, so an empty picture shows that the call clears what an earlier
    // one left in it.
    ASSERT_TRUE(mgr.ShowCounsellorInfo(&battle, &info, 0));
    EXPECT_TRUE(info.strPicture.empty());
    const CCounsellorRecord jump = Counsellor(4, 20, 700);
    EXPECT_STREQ(mgr.FormatValue(&jump), "jump") << "a zero value: the caption only";
    // Code 100 needs no row: the record's own value is divided by 100 in whole numbers, so 1250
    // gives 12.
    const CCounsellorRecord charm = Counsellor(5, 100, 1250);
    EXPECT_STREQ(mgr.FormatValue(&charm), "charm 12");
    // No record gives an empty string and not a null pointer.
    EXPECT_STREQ(mgr.FormatValue(nullptr), "");
}

// A title of solid frames, one colour each.
std::string Frames(const std::string& title, const std::vector<std::string>& colours, int w, int h) {
    // One white frame of 6 by 8 titled "counsellor-slash" becomes "[counsellor-slash]", "Frames=1"
    // and "Frame0=#FFFFFFFF 6x8". Frame numbers start at 0 and must agree with the count.
    std::string s = "[" + title + "]\nFrames=" + std::to_string(colours.size()) + "\n";
    for (size_t i = 0; i < colours.size(); ++i)
        s += "Frame" + std::to_string(i) + "=#" + colours[i] + " " + std::to_string(w) + "x" + std::to_string(h) + "\n";
    return s;
}

TEST_F(CounsellorTest, TheClockShowsOnABlockedCellWithItsUses) {
    // Clock frames red then green; digits 0..9 in ten shades of blue.
    std::vector<std::string> digits;
    // The digit is the high half of the blue byte, so 8 is 0xff000080 and a single pixel tells
    // which digit was drawn.
    for (int d = 0; d < 10; ++d) digits.push_back("FF0000" + std::string(1, "0123456789"[d]) + "0");
    m_folder.Write("ani/Control.Ani", Frames("counsellor-clock", {"FFFF0000", "FF00FF00"}, 20, 20) +
                                          Frames("counsellor-clocknum", digits, 6, 8) +
                                          Frames("counsellor-slash", {"FFFFFFFF"}, 6, 8));
    // With these values the clock is drawn from (100, 100) and the digits from (100, 130) with a
    // step of 8; the pixels tested below follow from them.
    m_folder.Write("data/text/counsellor.txt", "146035\t100\n146036\t100\n146037\t100\n146038\t130\n146041\t8\n");
    m_folder.Write("data/clientdata/35.tsv",
                   "Position\tKey\tValue\tText\tCount\tUseFlag\tUseLimit\n21\t500\t3\tjump\t2\t1\t12\n");
    platform::data::ReloadDataLibraries();
    // The screen must be reset and created before anything is drawn or read back.
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
    CCounsellorManager mgr;
    mgr.Init();
    mgr.SetCounsellor(Counsellor(71, 21, 500));
    // Four uses made out of 12 leave 8, which is drawn with two digits as 08.
    mgr.SetTeleportCounters(0, 4);
    // Each call draws a complete picture: it clears to a grey that no frame uses, shows the clock
    // and flips before the screen is read.
    auto draw = [&mgr]() {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, 0xff202020);
        mgr.ShowTeleportClock();
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        return platform::gfx::ScreenImage();
    };
    EXPECT_EQ(draw().At(105, 105), 0xff202020u) << "not on a blocked cell";
    m_map.SetMask(10, 10, 32);
    // The turn of 180,000 ms shared by two frames gives 90,000 ms each, so the clock has just
    // reached its second frame.
    m_clock.Advance(90000);  // half a turn of two frames
    const platform::gfx::Surface screen = draw();
    EXPECT_EQ(screen.At(105, 105), 0xff00ff00u) << "the second clock frame";
    // "08/12": 0 at 100, 8 at 108, the slash at 116, 1 at 124, 2 at 132.
    EXPECT_EQ(screen.At(102, 132), 0xff000000u);
    // Each sample lies two pixels inside its glyph: the 8 starts at 108 and is read at 110.
    EXPECT_EQ(screen.At(110, 132), 0xff000080u);
    EXPECT_EQ(screen.At(118, 132), 0xffffffffu);
    EXPECT_EQ(screen.At(126, 132), 0xff000010u);
    EXPECT_EQ(screen.At(134, 132), 0xff000020u);
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("counsellor_clock.png")));
    // A copy is saved elsewhere only when the environment names a folder; the test does not depend
    // on it.
    if (const char* pszOut = std::getenv("VARNEL_CREATURES_PNG_DIR")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, std::string(pszOut) + "/counsellor_clock.png"));
    }
    m_map.SetMask(10, 10, 0);
}

// One picture of a single solid frame per name.
std::string Pictures(const std::vector<std::pair<std::string, std::string>>& pictures, int w, int h) {
    std::string s;
    // Each name becomes a title of its own with only Frame0, because glyphs such as
    // "counsellor-num7" are looked up by name and not by frame.
    for (const auto& [name, colour] : pictures) s += Frames(name, {colour}, w, h);
    return s;
}

TEST_F(CounsellorTest, FacesDrawTheBonusPictureSignDigitsAndPercent) {
    // Digits: "counsellor-num<d>" in blues 0x?0, offer digits in greens.
    std::vector<std::pair<std::string, std::string>> glyphs = {
        {"counsellor-sign2", "FFFF0000"},      {"counsellor-sign4", "FFFF8000"}, {"counsellor-point", "FFFFFF00"},
        {"counsellor-sign1", "FFFF00FF"},      {"counsellor-offersign2", "FF800000"},
        {"counsellor-offerpoint", "FF808000"}, {"counsellor-offersign1", "FF800080"}};
    // The normal digits vary in blue and the offer digits in green: 7 is 0xff000070 in one set and
    // 0xff007000 in the other, so a glyph from the wrong set shows.
    for (int d = 0; d < 10; ++d) {
        glyphs.push_back({"counsellor-num" + std::to_string(d), "FF0000" + std::string(1, "0123456789"[d]) + "0"});
        glyphs.push_back({"counsellor-offer" + std::to_string(d), "FF00" + std::string(1, "0123456789"[d]) + "000"});
    }
    m_folder.Write("ani/Control.Ani", Pictures({{"counsellor-hurt", "FF00FFFF"}, {"counsellor-offerhurt", "FF008080"},
                                                {"counsellor-rosiness", "FFFFC0C0"}},
                                               12, 12) +
                                          Pictures(glyphs, 6, 8));
    // Position 6's icon offset 14; style 0: digits from (+40, +2) a step of 8;
    // style 2: from (+20, +1) a step of 7; the face digits from (+20, +3), 7.
    m_folder.Write("data/text/counsellor.txt", "127446\t14\n127601\t40\n127602\t2\n127456\t8\n127483\t20\n"
                                               "127484\t1\n127485\t7\n127682\t20\n127683\t3\n127684\t7\n");
    m_folder.Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\n60\t250\t75\thurt\n");
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
    CCounsellorManager mgr;
    mgr.Init();
    mgr.SetCounsellor(Counsellor(61, 60, 250));    // hurt: -7.0%
    mgr.SetCounsellor(Counsellor(62, 100, 1250));  // rosiness 12
    mgr.SetCounsellor(Counsellor(63, 20, 700));    // jump: no value
    constexpr DWORD kBack = 0xff202020;
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, kBack);
    // The faces are 50 pixels apart and the pictures at most 12 high, so no face can reach the
    // samples of another.
    mgr.ShowCounsellorFace(6, 100, 100, 0);
    mgr.ShowCounsellorFace(6, 100, 150, 2);
    mgr.ShowCounsellorFace(10, 100, 200, 0);
    mgr.ShowCounsellorFace(2, 100, 250, 0);
    mgr.ShowCounsellorFace(3, 100, 300, 0);  // nobody appointed
    CCounsellorShow info;
    // The value is not zero, so a sign that stays away is due to the style or the position and not
    // to an empty value.
    info.fValue = 5.0f;
    info.nX = 100;
    info.nY = 350;
    mgr.ShowCounsellorSign(6, &info, 3);   // no such style
    mgr.ShowCounsellorSign(11, &info, 0);  // positions 10 and 11 have no sign
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface screen = platform::gfx::ScreenImage();
    struct Case {
        int x, y;
        DWORD dwColour;
        const char* pszWhat;
    };
    // Samples lie two pixels inside a glyph. At style 0 "-7.0%" starts at 140 with a step of 8,
    // read at 142, 150, 158, 166 and 174. At style 2 it starts at 120 with a step of 7, read at
    // 122, 129, 136, 143 and 150. The icon starts at 100 + 14 = 114, so 116 is inside it and 105
    // is background.
    const Case cases[] = {
        {116, 105, 0xff00ffff, "the icon moved by its offset"},
        {105, 105, kBack, "nothing left of the offset"},
        {142, 105, 0xffff0000, "minus"},
        {150, 105, 0xff000070, "7"},
        {158, 105, 0xffffff00, "point"},
        {166, 105, 0xff000000, "0"},
        {174, 105, 0xffff00ff, "percent"},
        {182, 105, kBack, "nothing after"},
        {102, 155, 0xff008080, "the offer icon, no offset"},
        {122, 155, 0xff800000, "offer minus"},
        {129, 155, 0xff007000, "offer 7"},
        {136, 155, 0xff808000, "offer point"},
        {143, 155, 0xff000000, "offer 0"},
        {150, 155, 0xff800080, "offer percent"},
        {102, 205, 0xffffc0c0, "rosiness"},
        {122, 205, 0xff000010, "1"},
        {129, 205, 0xff000020, "2"},
        {102, 255, kBack, "a zero value draws nothing"},
        {102, 305, kBack, "no counsellor"},
        {102, 352, kBack, "no sign"},
    };
    for (const Case& c : cases) EXPECT_EQ(screen.At(c.x, c.y), c.dwColour) << c.pszWhat;
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("counsellor_faces.png")));
    if (const char* pszOut = std::getenv("VARNEL_CREATURES_PNG_DIR")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, std::string(pszOut) + "/counsellor_faces.png"));
    }
}

}  // namespace
