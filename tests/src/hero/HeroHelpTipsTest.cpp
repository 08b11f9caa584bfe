// The hero's help tips: the records an event takes by their conditions, the
// read flags, the flat line list and the record tests of the callers.
#include "hero/HeroHelpTips.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/DataLibraries.h"
#include "social/Tutor.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// A record line: the conditions, the keys and the text lines.
struct Tip {
    // A zero sets no restriction: a record made of defaults is taken at any level and on any map.
    // Level bounds are inclusive.
    int nProfession = 0, nSubject = 0, nMin = 0, nMax = 0, nBody = 0, nMap = 0, nCondition = 0, nParam = 0;
    // Compared with the three key arguments of SetHelpTip for equality, 0 included, so a record
    // with a key drops out when the event brings none.
    int nKeyA = 0, nKeyB = 0, nKeyC = 0;
    // A semicolon parts the text into lines: "d1;d2" is one tip with two lines.
    std::string strText = "tip";
};


// Writes a small tip table, sets the hero's state and looks at which records are taken. Teacher
// and mate name feed the conditions and live in shared objects, so SetUp starts without either.
class HeroHelpTipsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // This text stands for having no mate. A mate name equal to it counts as none, which is
        // how the condition cases set up an unmarried hero.
        m_folder.Write("data/text/tips.txt", "100122\tnone\n");
        GetTutor()->ClearMembers();
        g_objHero.m_szMateName[0] = '\0';
    }
    void TearDown() override {
        GetTutor()->ClearMembers();
        g_objHero.ResetHelpTips();
        // An empty table followed by a reload keeps the tips written here out of later tests.
        m_folder.Write("data/roledata/helptip.tsv", "");
        platform::data::ReloadDataLibraries();
        HeroTest::TearDown();
    }
    // Writes the whole table anew and reloads it, so a second call replaces the first. The order
    // of the arguments matters: SetHelpTip lists the records from the last down.
    void Tips(std::initializer_list<Tip> tips) {
        std::string s = "Profession\tLevelSubject\tMinLevel\tMaxLevel\tBody\tMap\tCondition\tParam\tKeyA\tKeyB\t"
                        "KeyC\tSpare\tText\n";
        for (const Tip& t : tips) {
            // The numbers must follow the order of the header. The closing 0 fills Spare; without
            // it the text would slide into that column.
            for (int n : {t.nProfession, t.nSubject, t.nMin, t.nMax, t.nBody, t.nMap, t.nCondition, t.nParam,
                          t.nKeyA, t.nKeyB, t.nKeyC, 0})
                s += std::to_string(n) + "\t";
            s += t.strText + "\n";
        }
        m_folder.Write("data/roledata/helptip.tsv", s);
        platform::data::ReloadDataLibraries();
    }
    // Conditions 1, 2 and 3 look for a tutor among the members. The record goes to the tutor
    // object, and ClearMembers takes it out again.
    static void AddTeacher() {
        CRoleListInfo* pTeacher = new CRoleListInfo;
        pTeacher->idRole = 55;
        pTeacher->dwKind = CRoleListInfo::KIND_TUTOR;
        GetTutor()->AddMember(pTeacher);
    }
};

// Each case gets a table with a single record, so an amount of 1 or 0 says whether its condition
// holds. The parameter is read differently by type: for 2 it is the nobility rank, for 3 and 5 the
// wanted yes or no, and for 6 the user-information value.
TEST_F(HeroHelpTipsTest, ConditionTypesHoldByTheHerosState) {
    CHero& hero = g_objHero;
    // With the switch at 0, records with a condition above 0 are passed over, and the cases would
    // say nothing about the conditions.
    hero.SetHelpTipMapSwitch(1);
    struct Case {
        const char* pszWhat;
        int nCondition, nParam;
        bool bTeacher, bNoMateText;
        int nNobility, nUserInfo;
        bool bHolds;
    } cases[] = {
        {"0 always", 0, 7, false, false, 0, 0, true},
        {"1 no teacher, a mate, no values", 1, 0, false, false, 0, 0, true},
        {"1 with a teacher", 1, 0, true, false, 0, 0, false},
        {"1 with the no-mate text", 1, 0, false, true, 0, 0, false},
        {"1 with a user-information value", 1, 0, false, false, 0, 3, false},
        {"2 a teacher and the rank", 2, 4, true, false, 4, 0, true},
        {"2 the rank without a teacher", 2, 4, false, false, 4, 0, false},
        {"2 a teacher and another rank", 2, 4, true, false, 5, 0, false},
        {"3 with a teacher, P 1", 3, 1, true, false, 0, 0, true},
        {"3 without a teacher, P 1", 3, 1, false, false, 0, 0, false},
        {"3 without a teacher, P 0", 3, 0, false, false, 0, 0, true},
        {"4 the role-data key 0", 4, 0, false, false, 0, 0, true},
        {"4 another key", 4, 9, false, false, 0, 0, false},
        {"5 the no-mate text, P 1", 5, 1, false, true, 0, 0, true},
        {"5 a mate, P 1", 5, 1, false, false, 0, 0, false},
        {"5 a mate, P 0", 5, 0, false, false, 0, 0, true},
        {"6 the user-information value", 6, 3, false, false, 0, 3, true},
        {"6 another value", 6, 3, false, false, 0, 2, false},
        {"7 unknown", 7, 0, false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Teacher, mate name, rank and value are set again for each case, so none is inherited
        // from the case before.
        GetTutor()->ClearMembers();
        if (c.bTeacher) AddTeacher();
        std::snprintf(hero.m_szMateName, sizeof hero.m_szMateName, "%s", c.bNoMateText ? "none" : "Spouse");
        hero.SetNobilityRank(c.nNobility);
        hero.SetUserInfoValue(c.nUserInfo);
        Tips({Tip{0, 0, 0, 0, 0, 0, c.nCondition, c.nParam, 0, 0, 0, "line"}});
        hero.SetHelpTip(0, 0, 0, TRUE);
        EXPECT_EQ(c.bHolds ? 1 : 0, hero.GetTipAmount()) << c.pszWhat;
        // TestTipCondition is given no parameter, so it has to take it from the table just
        // written: the two cases of type 3 without a teacher differ in nothing else, yet their
        // answers differ.
        if (c.nCondition > 0) {
            EXPECT_EQ(c.bHolds, hero.TestTipCondition(c.nCondition) != FALSE) << c.pszWhat;
        }
    }
    hero.SetNobilityRank(0);
    hero.SetUserInfoValue(0);
}

// The records differ from the plain "anywhere" in map, level range, condition or key, so the
// amount and the texts show which filter was at work.
TEST_F(HeroHelpTipsTest, TheMapSwitchLevelsAndKeysChooseTheRecords) {
    CHero& hero = g_objHero;
    hero.SetLevel(30);
    GetGameMap()->SetID(1001);
    Tips({Tip{0, 0, 0, 0, 0, 1001, 0, 0, 0, 0, 0, "on this map"}, Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "anywhere"},
          Tip{0, 0, 31, 40, 0, 0, 0, 0, 0, 0, 0, "too high"}, Tip{0, 0, 20, 30, 0, 0, 0, 0, 0, 0, 0, "in range"},
          Tip{0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, "condition 4"}, Tip{0, 0, 0, 0, 0, 0, 0, 0, 777, 0, 0, "item"},
          Tip{0, 0, 5, 9, 0, 0, 0, 0, 0, 0, 0, "needs force"}});
    hero.SetLevel(7);
    // Level 7 lies within 5 to 9, so the missing force alone keeps "needs force" out.
    hero.SetHelpTip(0, 0, 0, FALSE);
    EXPECT_EQ(1, hero.GetTipAmount()) << "without force, a record above level 2 needs keys";
    EXPECT_STREQ("anywhere", hero.GetTipText(0, 0));
    hero.SetLevel(30);
    // At level 30 the range 20 to 30 still holds and 31 to 40 does not. The map record is left out
    // although the hero stands on 1001, because the switch is 0.
    hero.SetHelpTip(0, 0, 0, TRUE);
    ASSERT_EQ(2, hero.GetTipAmount()) << "switch 0: no map record and no condition above 0";
    EXPECT_STREQ("in range", hero.GetTipText(0, 0)) << "the records from the last down";
    EXPECT_STREQ("anywhere", hero.GetTipText(1, 0));
    hero.SetHelpTipMapSwitch(1);
    hero.SetHelpTip(0, 0, 0, TRUE);
    EXPECT_EQ(4, hero.GetTipAmount()) << "the map's record and condition 4 join";
    hero.SetHelpTip(777, 0, 0, TRUE);
    ASSERT_EQ(1, hero.GetTipAmount()) << "the keys must be equal, 0 included";
    EXPECT_STREQ("item", hero.GetLastTipSingleText());
    EXPECT_TRUE(HasTipForKey(777));
    EXPECT_FALSE(HasTipForKey(778));
    // The list holds just the item tip by now, yet the map is found: these tests look at the table
    // and not at the hero's list.
    EXPECT_TRUE(HasTipForMap(1001));
    EXPECT_FALSE(HasTipForSecondKey(777));
}

// The records are listed from the last down, so the list reads a, b, c and then the tip with the
// lines d1 and d2 at index 3.
TEST_F(HeroHelpTipsTest, UnreadTipsAreCountedAndMarkedInOrder) {
    CHero& hero = g_objHero;
    Tips({Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "d1;d2"}, Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "c"},
          Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "b"}, Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "a"}});
    hero.SetHelpTip(0, 0, 0, TRUE);
    ASSERT_EQ(4, hero.GetTipAmount());
    EXPECT_EQ(2, hero.GetTipTextAmount(3));
    EXPECT_EQ(nullptr, hero.GetTipText(4, 0));
    EXPECT_EQ(nullptr, hero.GetLastTipSingleText()) << "the last has two lines";
    // Set to 9 so that the 0 below can be seen to come from MarkTipsRead, which resets the counter
    // as well.
    hero.SetHelpTipCounter(4, 9);
    hero.MarkTipsRead(0);
    EXPECT_EQ(0, hero.GetHelpTipCounter(4));
    EXPECT_EQ(3, hero.GetUnreadTipAmount());
    EXPECT_STREQ("b", hero.GetUnreadTipText(0, 0)) << "read entries before it are skipped";
    // The argument counts unread entries, not places in the list. With a already read, 1 covers b
    // and c and leaves the tip with two lines.
    hero.MarkTipsRead(1);
    EXPECT_EQ(1, hero.GetUnreadTipAmount()) << "the first two unread";
    EXPECT_STREQ("d2", hero.GetUnreadTipText(0, 1));
    EXPECT_EQ(2, hero.GetUnreadTipTextAmount(0));
    hero.MarkTipsRead(5);
    EXPECT_EQ(1, hero.GetUnreadTipAmount()) << "above the list size: nothing";
    EXPECT_FALSE(hero.IsTipRecordFree(0));
    hero.SetHelpTip(0, 0, 0, TRUE);
    EXPECT_EQ(4, hero.GetUnreadTipAmount()) << "a rebuild forgets the read flags";
    hero.ResetHelpTips();
    EXPECT_EQ(0, hero.GetTipAmount());
    EXPECT_EQ(0, hero.GetHelpTipState());
    EXPECT_EQ(0, hero.GetHelpTipMapSwitch());
}

// The flat list runs through the table from the first record down, opposite to SetHelpTip, and
// puts "$" behind each record taken. Two lines and one line with their marks make 3 + 2 = 5
// entries. The other records fall out by level, by an item the hero does not hold and by an
// unknown condition.
TEST_F(HeroHelpTipsTest, TheFlatListEndsEachRecordWithItsSeparator) {
    CHero& hero = g_objHero;
    hero.SetLevel(10);
    Tips({Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "one;two"}, Tip{0, 0, 11, 20, 0, 0, 0, 0, 0, 0, 0, "later"},
          Tip{0, 0, 0, 0, 0, 0, 0, 0, 4242, 0, 0, "item not held"}, Tip{0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, "fails"},
          Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "three"}});
    EXPECT_EQ(5, hero.BuildHelpTipTexts());
    const char* expected[] = {"one", "two", "$", "three", "$"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(expected[i], hero.GetHelpTipText(i)) << i;
    EXPECT_EQ(nullptr, hero.GetHelpTipText(5));
    hero.ClearHelpTipTexts();
    EXPECT_EQ(0, hero.GetHelpTipTextAmount());
}

// RunHelpTip stops without a trace unless tips are switched on and a record of the given condition
// exists and holds; the state stays 0 then.
TEST_F(HeroHelpTipsTest, RunningATipNeedsTheSwitchAndAHoldingCondition) {
    CHero& hero = g_objHero;
    Tips({Tip{0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, "key"}, Tip{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "plain"}});
    hero.RunHelpTip(4);
    EXPECT_EQ(0, hero.GetHelpTipState()) << "switched off";
    hero.m_bHelpTipsOn = TRUE;
    hero.RunHelpTip(6);
    EXPECT_EQ(0, hero.GetHelpTipState()) << "no record of condition 6";
    // Condition 4 holds because its parameter is 0. That record starts the run but does not appear
    // in the resulting list, since the map switch shuts out conditions above 0.
    hero.RunHelpTip(4);
    EXPECT_EQ(1, hero.GetHelpTipState());
    EXPECT_EQ(1, hero.GetTipAmount()) << "the map switch is 0: the plain tip only";
    // Put back here, as this fixture's TearDown does not reset the switch.
    hero.m_bHelpTipsOn = FALSE;
}

}  // namespace
