// The hero's magic list and casts: learning and groups, cool-downs and the
// busy time, the enabled states, the cast checks with their texts, the walk
// into range, the deferred cast and the scrambled magic attack; and the lock
// attack's PK rules.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "commands/CommandTable.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "items/Item.h"
#include "messages/MsgStringAction.h"
#include "network/NetMsg.h"
#include "network/Network.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/base/ReaderTestKit.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/ServerDelayProbe.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/Packet.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Builds one table line of 61 columns separated by spaces, counted from 1. Columns without an
// entry become "0", so {1: "1000", 3: "Bolt"} gives "1000 0 Bolt 0" and 57 more zeros.
std::string CastMagicLine(const std::map<int, std::string>& columns) {
    std::string line;
    for (int n = 1; n <= 61; ++n) {
        auto it = columns.find(n);
        line += (n > 1 ? " " : "") + (it != columns.end() ? it->second : std::string("0"));
    }
    return line + "\n";
}

// Columns: 1 type, 2 sort, 3 name, 4 offensive, 7 target flags, 8 level,
// 12 delay, 16 distance, 17 sub-sort, 21 kind, 22 weapon type, 33 delay 2,
// 51 interval, 61 cool-down.
struct MagicSpec {
    // The order here is type, level, sort, which the brace initialisers in Magics follow; in the
    // table line the sort is column 2 and the level column 8.
    int nType, nLevel, nSort;
    const char* pszName;
    int nFlags = 0, nDistance = 5, nKind = 0, nOffensive = 0, nWeapon = 0, nDelay = 0, nDelay2 = 0, nInterval = 0;
    int nSubSort = 0, nCoolDown = 0;
    // These two costs go to columns 10 and 29.
    int nUseXp = 0, nNeedStamina = 0;
};

std::string Line(const MagicSpec& m) {
    return CastMagicLine({{1, std::to_string(m.nType)},
                      {2, std::to_string(m.nSort)},
                      {3, m.pszName},
                      {4, std::to_string(m.nOffensive)},
                      {7, std::to_string(m.nFlags)},
                      {8, std::to_string(m.nLevel)},
                      {10, std::to_string(m.nUseXp)},
                      {12, std::to_string(m.nDelay)},
                      {16, std::to_string(m.nDistance)},
                      {17, std::to_string(m.nSubSort)},
                      {21, std::to_string(m.nKind)},
                      {22, std::to_string(m.nWeapon)},
                      {29, std::to_string(m.nNeedStamina)},
                      {33, std::to_string(m.nDelay2)},
                      {51, std::to_string(m.nInterval)},
                      {61, std::to_string(m.nCoolDown)}});
}

// Fixture with a small magic table and a hero rich enough that costs do not get in the way unless
// a test lowers them. Learned magics, equipment, the PK mode and the busy time sit on globals, so
// TearDown resets them.
class HeroMagicTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/magic.txt",
                       "100203\t%s up\n100055\tbusy\n100056\tunknown\n100058\ttoo far\n127102\tarea too far\n"
                       "146044\tlater\n310027\t%s no target\n310071\t%d:%d %s cooling\n100117\ttwo weapons\n"
                       "100027\tno pk\n100165\tteam\n100157\tpeace\n230179\tweapon\n100057\tmana\n"
                       "100166\tno xp\n100118\tno stamina\n");
        std::string table;
        for (const MagicSpec& m : Magics()) table += Line(m);
        m_folder.Write("ini/MagicType.ini", table);
        // The libraries are reloaded first and the magic data loaded after that; both need the
        // files written above.
        platform::data::ReloadDataLibraries();
        g_objMagicData.Load();
        g_objHero.SetMana(1000);
        g_objHero.SetUserAttrib(35, 1000);
        g_objHero.SetUserAttrib(9, 1000);
        g_objHero.SetUserAttrib(37, 1000);
    }
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        // Both are undone because the next test would otherwise find magics already learned, or
        // have its first cast refused as busy.
        g_objHero.ClearMagic();
        g_objHero.EndMagicBusy();
        g_objHero.DelFlag(24);
        g_objHero.m_Info.nAction = 0;
        // The tests put items into these slots with new and nobody else frees them here. The slot
        // is set to null after the delete so that the hero does not keep a dangling pointer.
        for (CItem*& pItem : g_objHero.m_pEquipment) {
            delete pItem;
            pItem = nullptr;
        }
        g_nPkMode = 1;
        g_objMagicData.Clear();
        for (const auto& [nKind, dwValue] : {std::pair<int, DWORD>{35, 0}, {9, 0}, {37, 100}})
            g_objHero.SetUserAttrib(nKind, dwValue);
        HeroTest::TearDown();
    }
    // Assigning a fresh MagicSpec for each entry puts the optional fields back to their defaults,
    // so flags or delays of one magic do not run into the next. Type 1000 appears twice, as levels
    // 0 and 1, and just level 0 has delays and an interval.
    static std::vector<MagicSpec> Magics() {
        std::vector<MagicSpec> v;
        MagicSpec m{};
        auto add = [&v](MagicSpec s) { v.push_back(s); };
        m = MagicSpec{1000, 0, 0, "Bolt"}; m.nDelay = 100; m.nDelay2 = 50; m.nInterval = 250; add(m);
        m = MagicSpec{1000, 1, 0, "Bolt"}; add(m);
        m = MagicSpec{1001, 0, 29, "Hidden"}; add(m);
        m = MagicSpec{1002, 0, 0, "Xp"}; m.nKind = 1; add(m);
        m = MagicSpec{1003, 0, 0, "Third"}; m.nKind = 3; add(m);
        m = MagicSpec{1004, 0, 0, "Aura"}; m.nFlags = 8; add(m);
        m = MagicSpec{1005, 0, 0, "Other"}; add(m);
        m = MagicSpec{1254, 0, 254, "Far"}; m.nDistance = 1; add(m);
        m = MagicSpec{1244, 0, 244, "Area"}; m.nDistance = 2; add(m);
        m = MagicSpec{1300, 0, 0, "Self"}; m.nFlags = 1; add(m);
        m = MagicSpec{1301, 0, 0, "Rage"}; m.nFlags = 1; m.nUseXp = 100; add(m);
        m = MagicSpec{1302, 0, 0, "Dash"}; m.nFlags = 1; m.nNeedStamina = 30; add(m);
        m = MagicSpec{1051, 0, 0, "Charge"}; m.nOffensive = 1; add(m);
        m = MagicSpec{1115, 0, 0, "Twin"}; add(m);
        m = MagicSpec{1400, 0, 6, "Lock"}; m.nSubSort = 153; add(m);
        return v;
    }
    CPlayer* Place(OBJID id, int x, int y) { return PlaceRole(id, x, y, "Target"); }
    // Counts the type 1022 messages, the ones in which the casts of this file go out.
    size_t Interactions() { return SentOfType(1022).size(); }
    // Joins the chat lines into one string for a failure message, since a refused cast tells its
    // reason in the chat.
    std::string ChatText() const {
        std::string text;
        for (const CChatLine& line : testkit::ChatLines()) text += line.strText + "|";
        return text;
    }
};

// Learning a known type at another level replaces its level and experience in place, so Bolt stays
// at index 0 ahead of the magic learned after it. The effect is removed beforehand to show that
// the level-up plays it.
TEST_F(HeroMagicTest, LevelUpKeepsThePlaceShowsTheTextAndPlaysTheEffect) {
    CHero& hero = g_objHero;
    hero.AddMagic(1000, 0, 5);
    hero.AddMagic(1005, 0, 0);
    hero.GetBodyEffect().Del("magicup");
    hero.AddMagic(1000, 1, 9);
    ASSERT_EQ(hero.GetMagicAmount(), 2);
    CMagic* pFirst = hero.GetMagicByIndex(0);
    EXPECT_EQ(pFirst->GetType(), 1000u);
    EXPECT_EQ(pFirst->GetLevel(), 1u);
    EXPECT_EQ(pFirst->m_dwExp, 9u);
    EXPECT_EQ(CountChat("Bolt up"), 1u);
    EXPECT_TRUE(hero.GetBodyEffect().Test("magicup"));
    hero.AddMagic(1000, 7, 0);  // an unknown level changes nothing, silently
    EXPECT_EQ(hero.GetMagicByIndex(0)->GetLevel(), 1u);
    // Neither the type nor a level of it is known here, so a line names both and the list keeps
    // its two entries. An unknown level of a known type, as above, gives no such line.
    hero.AddMagic(4444, 2, 0);
    EXPECT_EQ(CountChat("Not found magic: id=4444, Lev=2"), 1u);
    EXPECT_EQ(hero.GetMagicAmount(), 2);
}

// The magics are learned in an order that mixes the groups. 1000 comes last yet lands behind 1005
// in the same group and ahead of 1004 and 1002, whose groups follow. Six are learned but five are
// counted, as sort 29 has its own count and index.
TEST_F(HeroMagicTest, ListStaysGroupedAndLaterMagicsGoToTheEndOfTheirGroup) {
    CHero& hero = g_objHero;
    for (DWORD id : {1002u, 1004u, 1005u, 1003u, 1001u, 1000u}) hero.AddMagic(id, 0, 0);
    std::vector<DWORD> order;
    for (int i = 0; i < hero.GetMagicAmount(); ++i) order.push_back(hero.GetMagicByIndex(i)->GetType());
    // Sort 29 first (not counted here), kind 3, others, target bit 8, kind 1.
    EXPECT_EQ(order, (std::vector<DWORD>{1003, 1005, 1000, 1004, 1002}));
    EXPECT_EQ(hero.GetSort29MagicAmount(), 1);
    EXPECT_EQ(hero.GetSort29MagicByIndex(0)->GetType(), 1001u);
    EXPECT_EQ(hero.GetXpMagicByIndex(0)->GetType(), 1002u);
    EXPECT_EQ(hero.GetKind3MagicByIndex(0)->GetType(), 1003u);
    EXPECT_TRUE(hero.m_bHasKind1Magic);
    EXPECT_TRUE(hero.m_bHasKind3Magic);
}

// After 1500 of 5000 ms there are 3500 left, reported as 3 whole seconds. The end is inclusive: at
// 5000 the magic is still cooling down and at 5001 it is free. Cool-downs are kept per type, so
// 1001 is not affected.
TEST_F(HeroMagicTest, CoolDownsAndTheTimedLock) {
    CHero& hero = g_objHero;
    hero.SetCoolDownTime(1000, 5000);
    const DWORD dwNow = m_clock.Now();
    hero.StartCoolDown(1000, dwNow);
    DWORD dwSeconds = 0;
    EXPECT_TRUE(hero.IsInCoolDown(1000, dwNow + 1500, &dwSeconds));
    EXPECT_EQ(dwSeconds, 3u);
    EXPECT_TRUE(hero.IsInCoolDown(1000, dwNow + 5000, &dwSeconds));
    EXPECT_FALSE(hero.IsInCoolDown(1000, dwNow + 5001, &dwSeconds));
    EXPECT_FALSE(hero.IsInCoolDown(1001, dwNow, &dwSeconds));
    hero.AddMagic(1400, 0, 0);
    // As a signed 16-bit value 60000 would read as -5536, so the field has to stay unsigned.
    EXPECT_EQ(hero.GetMagic(1400)->GetLockTime(), 60000);  // unsigned 16 bits
}

// Magic 1115 needs two weapons. The two item types differ in their last three digits alone, so
// both count as weapon type 410 and the second one makes the magic usable.
TEST_F(HeroMagicTest, EnabledStatesFollowTheIntervalAndTheWeapons) {
    CHero& hero = g_objHero;
    hero.AddMagic(1115, 0, 0);
    CMagic* pTwin = hero.GetMagic(1115);
    hero.m_pEquipment[3] = new CItem(1, 104410123);  // position 4: a sword (weapon type 410)
    // One sword: greyed out (each frame sets it usable first, so each frame
    // reports the change).
    EXPECT_EQ(pTwin->ProcessEnable(), 1);
    EXPECT_FALSE(pTwin->m_bEnabled);
    EXPECT_EQ(pTwin->ProcessEnable(), 1);
    hero.m_pEquipment[4] = new CItem(2, 104410456);
    EXPECT_EQ(pTwin->ProcessEnable(), 0);
    EXPECT_TRUE(pTwin->m_bEnabled);
    // A magic of another owner is greyed only by the interval.
    pTwin->m_idOwner = 1500099;
    delete hero.m_pEquipment[4];
    hero.m_pEquipment[4] = nullptr;
    EXPECT_EQ(pTwin->ProcessEnable(), 0);
    EXPECT_TRUE(pTwin->m_bEnabled);
    // Right after a confirmed use the magic is greyed out for its interval.
    pTwin->m_dwLastUseTime = m_clock.Now();
    EXPECT_EQ(pTwin->ProcessEnable(), 0);
    EXPECT_FALSE(pTwin->m_bEnabled);
    // 300 ms is enough for this magic, whose row leaves the interval column at 0.
    m_clock.Advance(300);
    pTwin->ProcessEnable();
    EXPECT_TRUE(pTwin->m_bEnabled);
}

// The busy time is the sum 250 + 50 + 100 = 400 ms of the level 0 row. At 399 ms the hero is still
// busy, at 400 the next ProcessMagicBusy call ends it; the flag does not drop without that call.
TEST_F(HeroMagicTest, BusyTimeEndsAfterTheIntervalAndBothDelays) {
    CHero& hero = g_objHero;
    hero.AddMagic(1000, 0, 0);
    CPlayer* pTarget = Place(1500001, 12, 10);
    // PK mode 0 lets the cast hit a player; the tests that cast at one switch to it because the
    // fixture leaves the mode at 1.
    g_nPkMode = 0;
    ASSERT_EQ(hero.UseMagic(1000, pTarget->GetID(), TRUE, 0, 0, 0, 0), 1) << ChatText();
    EXPECT_TRUE(hero.m_bMagicBusy);
    hero.AddMagic(1005, 0, 0);  // ready, but the busy time refuses it
    EXPECT_EQ(hero.UseMagic(1005, pTarget->GetID(), TRUE, 0, 0, 0, 0), 0);
    EXPECT_EQ(CountChat("busy"), 1u);
    m_clock.Advance(250 + 50 + 100 - 1);
    hero.ProcessMagicBusy();
    EXPECT_TRUE(hero.m_bMagicBusy);
    m_clock.Advance(1);
    hero.ProcessMagicBusy();
    EXPECT_FALSE(hero.m_bMagicBusy);
}

// The hero's id travels in the clear and is the key for undoing the target, the cell and the type.
// The level is undone with the time stamp and the type as it stood in the message, so usType has
// to be kept in its scrambled form until then.
TEST_F(HeroMagicTest, MagicAttackFieldsRoundTripThroughTheServersUndo) {
    CHero& hero = g_objHero;
    hero.AddMagic(1000, 1, 0);
    CPlayer* pTarget = Place(1500002, 13, 11);
    g_nPkMode = 0;
    ClearSent();
    ASSERT_EQ(hero.UseMagic(1000, pTarget->GetID(), TRUE, 0, 0, 0, 0), 1);
    const std::vector<std::string> sent = SentOfType(1022);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    const DWORD dwStamp = r.U32();
    const DWORD idUser = r.U32();
    const DWORD dwTarget = r.U32();
    const WORD usX = r.U16(), usY = r.U16();
    r.Seek(20);
    EXPECT_EQ(r.U16(), 21);
    r.Seek(24);
    const WORD usType = r.U16();
    const WORD usLevelWire = r.U16();
    EXPECT_EQ(idUser, kHeroId);
    EXPECT_EQ(UnscrambleTargetId(idUser, dwTarget), pTarget->GetID());
    // The target stands at (13, 11), yet the message carries the caster's own cell.
    EXPECT_EQ(UnscramblePosX(idUser, usX), 10);  // the hero's cell
    EXPECT_EQ(UnscramblePosY(idUser, usY), 10);
    EXPECT_EQ(UnscrambleMagicType(idUser, usType), 1000);
    WORD usLevel = 0;
    EXPECT_TRUE(UnscrambleMagicLevel(dwStamp, usType, usLevelWire, &usLevel));
    EXPECT_EQ(usLevel, 1);
}

// The 16-bit rotation first drops the higher bits: 0x12345 becomes 0x2345, and four bits to the
// right give 0x5234. A count outside the width, such as 16 or -1, is logged and the value comes
// back unrotated.
TEST(MagicScramble, RotationsLogABadCount) {
    testkit::ClientFolder folder;
    EXPECT_EQ(RotateRight16(0x12345, 4), 0x5234);
    EXPECT_EQ(RotateRight32(0x12345678u, 8), 0x78123456u);
    EXPECT_EQ(RotateRight16(0xABCD, 16), 0xABCD);
    EXPECT_EQ(RotateRight32(0xABCDu, -1), 0xABCDu);
    const std::string log = readerkit::ReadDebugLog(folder);
    EXPECT_NE(log.find("★ASSERT(nBits >= 0 && nBits < 16) in "), std::string::npos) << log;
    EXPECT_NE(log.find("★ASSERT(nBits >= 0 && nBits < 32) in "), std::string::npos) << log;
    // Key and value are tried at both ends of their ranges, since the undo must restore the type
    // for any id.
    for (DWORD idKey : {0u, 1000777u, 0xFFFFFFFFu})
        for (WORD us : {WORD{0}, WORD{1000}, WORD{0xFFFF}}) EXPECT_EQ(UnscrambleMagicType(idKey, ScrambleMagicType(idKey, us)), us);
}

// One row of the cast table: whom or what to aim at, whether a message goes out, whether the walk
// flag 24 is set, and the chat line expected. A null line means the chat is not checked.
struct CastCase {
    const char* pszCase;
    DWORD idType;
    int nTargetX, nTargetY;  // -1: the hero itself; -2: a cell cast at the target cell
    bool bSent;
    bool bWalks;
    const char* pszLine;
};

TEST_F(HeroMagicTest, CastRulesAsATable) {
    // The distances come from Magics: "Far" has 1 and still reaches (40, 40), while "Area" has 2,
    // so cell (30, 30) is refused and (11, 11), one step away, is accepted.
    const CastCase cases[] = {
        {"no flags, the hero is never its own target", 1005, -1, -1, false, false, "Other no target"},
        {"target bit 1, always its own target", 1300, -1, -1, true, false, nullptr},
        {"sort 254 is never out of range", 1254, 40, 40, true, false, nullptr},
        {"sort 244 out of range never walks", 1244, -2, 30, false, false, "area too far"},
        {"sort 244 in range on a cell", 1244, -2, 11, true, false, nullptr},
        {"unknown magic", 4444, 11, 11, false, false, "unknown"},
        {"twin weapons missing", 1115, 11, 11, false, false, "two weapons"},
    };
    CHero& hero = g_objHero;
    g_nPkMode = 0;
    for (const CastCase& c : cases) {
        // All five are learned again for each row because the row ends by clearing the list; chat
        // and sent messages are emptied too, so the counts belong to this row alone.
        for (DWORD id : {1005u, 1300u, 1254u, 1244u, 1115u}) hero.AddMagic(id, 0, 0);
        g_objChatMsgManager.ClearLines(1);
        ClearSent();
        int nResult = 0;
        if (c.nTargetX == -1) {
            nResult = hero.UseMagic(c.idType, kHeroId, FALSE, 0, 0, 0, 0);
        } else if (c.nTargetX == -2) {
            // For a cell cast the row's second number serves as both x and y.
            nResult = hero.UseMagicEx(c.idType, c.nTargetY, c.nTargetY, 0, 0, 0);
        } else {
            CPlayer* pTarget = Place(1600000 + c.nTargetX, c.nTargetX, c.nTargetY);
            nResult = hero.UseMagic(c.idType, pTarget->GetID(), TRUE, 0, 0, 0, 0);
        }
        EXPECT_EQ(Interactions(), c.bSent ? 1u : 0u) << c.pszCase;
        EXPECT_EQ(nResult, c.bSent ? 1 : 0) << c.pszCase;
        // The walk flag is checked for the refused casts as well: an area out of range must not
        // send the hero walking.
        EXPECT_EQ(hero.TestFlag(24) != 0, c.bWalks) << c.pszCase;
        if (c.pszLine) {
            EXPECT_EQ(CountChat(c.pszLine), 1u) << c.pszCase;
        }
        // Without ending the busy time here, a row that sent its cast would make the next one fail
        // as busy.
        hero.ClearMagic();
        hero.EndMagicBusy();
        hero.DelFlag(24);
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
    }
}

// "Rage" costs 100 XP points and "Dash" 30 stamina. Both carry target bit 1 and are cast on the
// hero itself, so range and PK rules stay out of the result.
TEST_F(HeroMagicTest, XpAndStaminaCostsReadTheHerosAttributes) {
    // The XP points (attribute 35) and the stamina with its maximum
    // (attributes 9 and 37) as the server's attribute updates leave them.
    const struct {
        const char* pszCase;
        DWORD idType;
        DWORD dwXp, dwStamina, dwMaxStamina;
        bool bSent;
        const char* pszLine;
    } kCases[] = {
        {"XP short of the cost", 1301, 99, 100, 100, false, "no xp"},
        {"XP full", 1301, 100, 0, 100, true, nullptr},
        {"stamina short of the cost", 1302, 0, 20, 100, false, "no stamina"},
        {"stamina above a maximum short of it", 1302, 0, 90, 25, false, "no stamina"},
        {"stamina enough", 1302, 0, 30, 100, true, nullptr},
    };
    CHero& hero = g_objHero;
    // In the row with 90 stamina and a maximum of 25 the usable amount is the smaller of the two,
    // and 25 does not cover 30. The row with 30 shows that an exact match is enough.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        hero.AddMagic(c.idType, 0, 0);
        hero.SetUserAttrib(35, c.dwXp);
        hero.SetUserAttrib(9, c.dwStamina);
        hero.SetUserAttrib(37, c.dwMaxStamina);
        g_objChatMsgManager.ClearLines(1);
        ClearSent();
        EXPECT_EQ(hero.UseMagic(c.idType, kHeroId, FALSE, 0, 0, 0, 0), c.bSent ? 1 : 0);
        EXPECT_EQ(Interactions(), c.bSent ? 1u : 0u);
        if (c.pszLine) {
            EXPECT_EQ(CountChat(c.pszLine), 1u);
        }
        hero.ClearMagic();
        hero.EndMagicBusy();
    }
}

// The target is 10 cells away and the magic reaches 5. UseMagic refuses with a line, sets flag 24
// and stores the cast in m_dataMagicTarget; ProcessMagicTarget then waits for the hero to come
// within DisLen and casts from the stored values.
TEST_F(HeroMagicTest, OutOfRangeWalksThenRetriesOnceWithTheStoredValues) {
    CHero& hero = g_objHero;
    hero.AddMagic(1000, 0, 0);
    CPlayer* pFar = Place(1500003, 20, 10);
    g_nPkMode = 0;
    ClearSent();
    EXPECT_EQ(hero.UseMagic(1000, pFar->GetID(), TRUE, 0, 0, 2000000077u, 0), 0);
    EXPECT_EQ(CountChat("too far"), 1u);
    EXPECT_TRUE(hero.TestFlag(24));
    EXPECT_EQ(hero.m_dataMagicTarget["DisLen"].GetInt(), 5);
    // This id still fits a signed int, whose largest value is 2147483647.
    EXPECT_EQ(hero.m_dataMagicTarget["idSender"].GetInt(), 2000000077);
    hero.ProcessMagicTarget();  // still 10 cells away: waits
    EXPECT_TRUE(hero.TestFlag(24));
    hero.CRole::SetCellPos(15, 10);  // 5 cells: within DisLen
    // Requests recorded so far are dropped, so the one counted below comes from the retry.
    hero.m_vecMagicRequest.clear();
    hero.ProcessMagicTarget();
    EXPECT_FALSE(hero.TestFlag(24));
    ASSERT_EQ(hero.m_vecMagicRequest.size(), 1u);
    EXPECT_EQ(hero.m_vecMagicRequest[0].idMagicType, 1000u);
    EXPECT_EQ(hero.m_vecMagicRequest[0].idTarget, pFar->GetID());
    EXPECT_EQ(hero.m_vecMagicRequest[0].idCreature, 0u);  // the sender id is not passed again
    const std::vector<std::string> sent = SentOfType(1022);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Offset 8 holds the sending role: the retry goes out in the hero's name although the first
    // cast named a creature.
    r.Seek(8);
    EXPECT_EQ(r.U32(), kHeroId);
    hero.ProcessMagicTarget();  // once only
    EXPECT_EQ(hero.m_vecMagicRequest.size(), 1u);
}

// For this type UseMagic puts command 24 into the hero's slot and sends no message itself. The
// interval is 1000 ms, and the refused try at 999 ms does not start it anew, as the one a
// millisecond later passes.
TEST_F(HeroMagicTest, Magic1051GoesThroughACommandAtMostOnceASecond) {
    CHero& hero = g_objHero;
    hero.AddMagic(1051, 0, 0);
    CPlayer* pTarget = Place(500001, 11, 10);  // a monster
    g_nPkMode = 0;
    ClearSent();
    EXPECT_EQ(hero.UseMagic(1051, pTarget->GetID(), TRUE, 0, 0, 0, 0), 0);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 24);
    EXPECT_EQ(hero.m_Info.cmdProc.idTarget, pTarget->GetID());
    EXPECT_TRUE(SentOfType(1022).empty());
    // The slot is emptied so that finding type 24 again can only mean that a new command was
    // given.
    hero.m_Info.cmdProc = CommandInfo{};
    m_clock.Advance(999);
    hero.UseMagic(1051, pTarget->GetID(), TRUE, 0, 0, 0, 0);
    EXPECT_NE(hero.m_Info.cmdProc.iType, 24);
    m_clock.Advance(1);
    hero.UseMagic(1051, pTarget->GetID(), TRUE, 0, 0, 0, 0);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 24);
}

// While the action is GetRoleData(38) a cast is stored and answered with a line instead of being
// sent. ProcessMagicTarget leaves it alone; the body of command 4044 in the second dispatch stage
// sends it, once.
TEST_F(HeroMagicTest, CastDuringADeferringActionIsReplayedOnce) {
    CHero& hero = g_objHero;
    hero.AddMagic(1000, 0, 0);
    CPlayer* pTarget = Place(1500004, 11, 11);
    g_nPkMode = 0;
    hero.m_Info.nAction = hero.GetRoleData(38);
    ClearSent();
    EXPECT_EQ(hero.UseMagic(1000, pTarget->GetID(), TRUE, 0, 0, 0, 0), 0);
    EXPECT_EQ(CountChat("later"), 1u);
    EXPECT_TRUE(SentOfType(1022).empty());
    hero.ProcessMagicTarget();  // only the jump's end runs it
    EXPECT_TRUE(SentOfType(1022).empty());
    hero.m_Info.nAction = hero.GetRoleData(8);
    CommandBody pRunDeferred = GetCommandTable().FindBody(CMD_STAGE_DISPATCH2, 4044);
    // The body is called through this pointer, so the test has to stop here if the table has none.
    ASSERT_NE(pRunDeferred, nullptr);
    CMyShellDlg shell;
    pRunDeferred(shell, 0);
    EXPECT_EQ(SentOfType(1022).size(), 1u);
    ClearSent();
    // With the busy time ended, the second run staying silent shows that the stored cast was used
    // up, not that the hero was busy.
    hero.EndMagicBusy();
    pRunDeferred(shell, 0);
    EXPECT_TRUE(SentOfType(1022).empty());
}

// Adds nothing of its own: it gives the lock attack tests their own suite name while keeping the
// setup and the clean-up, which also puts the PK mode back to 1.
class HeroAttackTest : public HeroMagicTest {};

// The player is four cells east. The hero gets a walk to (13, 10) rather than the attack command
// 19, and the "no pk" line is not shown at this point.
TEST_F(HeroAttackTest, PkModeOneWalksNextToAPlayerWithoutALine) {
    CHero& hero = g_objHero;
    CPlayer* pPlayer = Place(1500010, 14, 10);
    g_nPkMode = 1;
    hero.StartLockAttack(pPlayer, FALSE);
    EXPECT_EQ(CountChat("no pk"), 0u);
    EXPECT_NE(hero.m_Info.cmdProc.iType, 19);
    EXPECT_EQ(hero.m_Info.cmdProc.posTarget.x, 13);  // the cell before the player
    EXPECT_EQ(hero.m_Info.cmdProc.posTarget.y, 10);
}

// The member stands next to the hero, so distance cannot be the cause of the refusal; the single
// "team" line names it.
TEST_F(HeroAttackTest, PkModeTwoRefusesAnAdjacentTeamMember) {
    CHero& hero = g_objHero;
    CPlayer* pMate = Place(1500011, 11, 10);
    hero.m_objTeam.AddMember(CTeamMemberInfo{pMate->GetID(), 100, 100});
    g_nPkMode = 2;
    EXPECT_FALSE(hero.CanAttack(pMate, FALSE));
    EXPECT_EQ(CountChat("team"), 1u);
    hero.m_objTeam.Clear();
}

// In mode 2 the hero's syndicate is 5 and its ally 9. A player of 9 may be attacked, one of 5 is
// refused with the syndicate line, and one of 7, neither own nor ally, gets the team line.
TEST_F(HeroAttackTest, PkModeTwoSparesTheOwnSyndicateAndThoseNotAllied) {
    m_folder.Write("data/text/syn.txt", "100126\town syndicate\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    // The own syndicate is kept both in the hero's info and in its manager, so the test sets both
    // and puts both back at the end.
    hero.GetSynInfo().idSyn = 5;
    hero.GetSynMgr()->SetSynId(5);
    // The server names syndicate 9 an ally of the hero's (string action 102).
    const std::string packet =
        testkit::PacketWriter(1015).U32(0).U16(STRACT_SYN_ADD_A).Strings({"9 Hawks 1 1"}).Build();
    // The relation is made by the message a server would send, so the parsing of "9 Hawks 1 1"
    // into syndicate 9 is covered along with the rule.
    ProcessMsgGuarded(CreateMsg(packet.data(), static_cast<int>(packet.size())));
    g_nPkMode = 2;
    const struct {
        OBJID id;
        OBJID idSyn;
        bool bAllowed;
        const char* pszLine;
    } kCases[] = {
        {1500021, 9, true, nullptr},
        {1500022, 5, false, "own syndicate"},
        {1500023, 7, false, "team"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idSyn);
        CPlayer* pPlayer = Place(c.id, 11, 10);
        pPlayer->GetSynInfo().idSyn = c.idSyn;
        g_objChatMsgManager.ClearLines(1);
        EXPECT_EQ(hero.CanAttack(pPlayer, FALSE) != FALSE, c.bAllowed);
        if (c.pszLine) {
            EXPECT_EQ(CountChat(c.pszLine), 1u);
        }
        // Each row uses the same cell, so its player leaves before the next one is placed.
        m_map.GetPlayerSet()->DelPlayer(c.id, TRUE, TRUE);
    }
    hero.GetSynMgr()->DelRelationA(9);
    hero.GetSynMgr()->SetSynId(0);
    hero.GetSynInfo().idSyn = 0;
}

// Text 220010 holds a map id as its value. Once the map carries that id, 1001, a player can be
// attacked in each of the modes 1 to 4, even those that refuse some players elsewhere.
TEST_F(HeroAttackTest, SpecialMapAllowsEveryTargetButOwnOnes) {
    CHero& hero = g_objHero;
    m_folder.Write("data/text/special.txt", "220010\t1001\n");
    platform::data::ReloadDataLibraries();
    m_map.SetID(1001);
    CPlayer* pPlayer = Place(1500012, 11, 10);
    for (int nMode : {1, 2, 3, 4}) {
        g_nPkMode = nMode;
        EXPECT_TRUE(hero.CanAttack(pPlayer, FALSE)) << nMode;
    }
    m_map.SetID(0);
}

// Under bit 57 the reach grows with the sizes of both roles. Three cells away is the last distance
// that gives command 19 at once; the same-sized target at four cells does not get it.
TEST_F(HeroAttackTest, RangeUnderBit57AndTheDesignatedOpponent) {
    CHero& hero = g_objHero;
    g_nPkMode = 0;
    hero.m_Info.nSize = 2;
    CPlayer* pNear = Place(500002, 13, 10);  // R = 1 + (2 + 1 + 1) / 2 = 3
    CPlayer* pFar = Place(500003, 14, 10);
    pNear->m_Info.nSize = 1;
    pFar->m_Info.nSize = 1;
    SetStatusBit(57, true);
    hero.StartLockAttack(pFar, TRUE);
    EXPECT_NE(hero.m_Info.cmdProc.iType, 19);
    hero.StartLockAttack(pNear, TRUE);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 19);
    EXPECT_EQ(hero.m_Info.cmdProc.idTarget, pNear->GetID());
    SetStatusBit(57, false);
    // With bit 118 only the opponent and its creatures.
    hero.m_Info.cmdProc = CommandInfo{};
    SetStatusBit(118, true);
    hero.m_idCombatOpponent = 1500013;
    CPlayer* pOpponent = Place(1500013, 11, 11);
    // This creature is accepted through its owner, the designated opponent; its own id is not the
    // one stored in m_idCombatOpponent.
    CPlayer* pPet = Place(2000000300u, 11, 9);
    pPet->m_Info.idOwner = 1500013;
    hero.StartLockAttack(pFar, TRUE);
    EXPECT_NE(hero.m_Info.cmdProc.iType, 19);
    hero.StartLockAttack(pPet, TRUE);
    EXPECT_EQ(hero.m_Info.cmdProc.idTarget, pPet->GetID());
    hero.StartLockAttack(pOpponent, TRUE);
    EXPECT_EQ(hero.m_Info.cmdProc.idTarget, pOpponent->GetID());
    SetStatusBit(118, false);
    hero.m_idCombatOpponent = 0;
}

// One StartLockAttack call sets three things: the hero's command 19, the hero's stored creature
// target and the target of each called-out creature in the scene.
TEST_F(HeroAttackTest, ALockAttackHandsItsTargetToTheCalledOutCreatures) {
    CHero& hero = g_objHero;
    g_nPkMode = 0;
    CPlayer* pMonster = Place(500004, 11, 10);
    CPlayer* pPet = Place(2000000301u, 9, 10);
    pPet->m_Info.idOwner = kHeroId;
    hero.AddActivePet(pPet->GetID());
    hero.StartLockAttack(pMonster, TRUE);
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 19);
    EXPECT_EQ(hero.GetPetAttackTarget(), pMonster->GetID());
    EXPECT_EQ(pPet->m_idAttackTarget, pMonster->GetID());
    // The target leaves: the creatures drop it as well.
    pMonster->AddStatus(StatusMask(65));
    hero.ProcessPetTarget();
    EXPECT_EQ(hero.GetPetAttackTarget(), 0u);
    EXPECT_EQ(pPet->m_idAttackTarget, 0u);
    hero.ClearActivePets();
}

}  // namespace
