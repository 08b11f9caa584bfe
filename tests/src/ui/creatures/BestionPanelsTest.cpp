// The bestion window's detail view and the attribute panel it holds: the
// background by kind, the icon and button columns, the digit pictures and
// the turning model; the values beside their initial values, the talent row,
// the description kind and its lines, and the two tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/ui/creatures/BestionMainFixture.h"

namespace bestion_main_test {

// Fixture on top of BestionMain. The detail view is a member of the main window and the attribute
// panel a member of the detail view, so both are reached through Main() and live as long as it
// does.
class BestionPanels : public BestionMain {
protected:
    static CDlgBestionMenu& Menu() { return Main().m_dlgMenu; }
    static CDlgBestionAttrib& Attrib() { return Menu().m_dlgAttrib; }
    // The detail button of the window shows the first bestion's details.
    void OpenDetails() {
        // Opens the main window and goes through the real button, so the view is filled the way a
        // player fills it. The tests give the bestion and set its attributes before calling this.
        // The frame afterwards lets the view settle before anything is read.
        Open();
        kit.ClickCtrl(Main(), CDlgBestionMain::IDC_DETAIL);
        kit.RunFrames(1);
    }
    static bool Shown(int nId) { return Menu().GetCtrl(nId)->IsWindowVisible() != FALSE; }
    static RECT Rect(int nId) {
        RECT rc;
        Menu().GetCtrl(nId)->GetWindowRect(&rc);
        return rc;
    }
    // Takes an index from the enum below, not a control id, and returns the text the static holds
    // at that moment.
    static std::string Value(int n) { return Attrib().Value(n).GetWindowTextString(); }
};

// Index of each value static in the panel's list, as the template orders them.
enum { kIdentity, kRebirths, kLife, kInitLife, kAttack, kInitAttack, kDefence, kInitDefence, kMagic, kInitMagic,
       // The order is the contract: counting from 0, kLife is 2, kMagicDefence 10 and kInitAgility
       // 14. A value inserted here without the same change in the panel's list shifts the names
       // after it onto the wrong statics.
       kMagicDefence, kInitMagicDefence, kLuck, kAgility, kInitAgility };

// Gives a bestion with identity 4031 and level 21, loads sixteen attributes with distinct values
// and reads the panel back. Because the values differ, a static wired to the wrong attribute shows
// up as a wrong number.
TEST_F(BestionPanels, TheAttributePageShowsEachValueBesideItsInitialValue) {
    CItem* pItem = Give({301, 0, 4031, 21});
    // Pairs of attribute number and value. The current values are not in display order: attributes
    // 6 and 7 give life as 820/1000, while attack takes its low end from 1 and its high end from
    // 0, and magic likewise from 3 and 2.
    for (const auto& [nAttr, nValue] : std::vector<std::pair<int, unsigned>>{
             {6, 820}, {7, 1000}, {1, 140}, {0, 180}, {4, 95}, {3, 120}, {2, 150}, {5, 88}, {13, 7}, {20, 2},
             {26, 1523}, {27, 1218}, {28, 812}, {29, 640}, {48, 30}, {49, 1500}})
        pItem->SetBstAttr(nAttr, nValue);
    OpenDetails();
    ASSERT_TRUE(Attrib().IsWindowVisible());
    EXPECT_EQ(Value(kIdentity), "4031");
    EXPECT_EQ(Value(kLife), "820/1000");
    EXPECT_EQ(Value(kInitLife), "640");
    EXPECT_EQ(Value(kAttack), "140/180");
    // Attributes 26 to 28 pack two initial values into one number, the first times 100 plus the
    // second. 1523 reads as 15 and 23 and is shown as a range.
    EXPECT_EQ(Value(kInitAttack), "15/23");
    EXPECT_EQ(Value(kDefence), "95");
    // 812 in attribute 28 splits the same way but into two separate statics: 8 is the initial
    // defence and 12 the initial magic defence.
    EXPECT_EQ(Value(kInitDefence), "8");
    EXPECT_EQ(Value(kMagic), "120/150");
    EXPECT_EQ(Value(kInitMagic), "12/18");
    EXPECT_EQ(Value(kMagicDefence), "88");
    EXPECT_EQ(Value(kInitMagicDefence), "12");
    EXPECT_EQ(Value(kLuck), "7");
    // 30 + 1500 x (21 - 1) / 1000
    EXPECT_EQ(Value(kAgility), "60");
    // Attribute 48 as it stands, without the growth by level that turns it into 60 above.
    EXPECT_EQ(Value(kInitAgility), "30");
    char szRebirths[64];
    // The expected text is built from the game's own string with the count from attribute 20, so a
    // changed wording does not break the test.
    FormatGameText(szRebirths, sizeof szRebirths, GameText(140047), {2});
    EXPECT_EQ(Value(kRebirths), szRebirths);
}

// Without an identity the static shows text 140028, formatted with an empty argument, instead of a
// bare 0. The agility sum must still come out as "0" and not as an empty text.
TEST_F(BestionPanels, NoIdentityShowsItsTextAndNoRecordReadsAsNothing) {
    Give({302});
    OpenDetails();
    char szNone[64];
    FormatGameText(szNone, sizeof szNone, GameText(140028), {""});
    EXPECT_EQ(Value(kIdentity), szNone);
    EXPECT_EQ(Value(kAgility), "0");
}

TEST_F(BestionPanels, TalentsPutTheLearntOnesFirst) {
    CItem* pItem = Give({303});
    const BYTE talents[5] = {255, 3, 0, 7, 255};
    // Written straight into the item, so it has to happen before OpenDetails builds the row.
    std::copy(talents, talents + 5, pItem->m_ucTalent);
    OpenDetails();
    // The row keeps its number of cells as user data. Of the five slots the one holding 0 is empty
    // and is left out, which leaves 4.
    EXPECT_EQ(Attrib().Talents().GetUserData(), 4);
    // The learnt talents 3 and 7 keep their slot order, and the two 255 entries move behind them.
    const DWORD expected[] = {3, 7, 255, 255};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(Attrib().Talents().GetCellId(n), expected[n]) << "cell " << n;
}

// Death outranks the rest, even with life 500 and intimacy 120. Next come bestions without life
// below 10000 in stars, where the type decides: one above the base type gives 4, two above gives
// 3. The others go by intimacy, 1 up to 79 and 5 from 80. Stars count in thousandths, so 9999 is
// still nine stars.
TEST_F(BestionPanels, TheDescriptionKindFollowsIntimacyLifeStarsAndDeath) {
    struct Case {
        const char* what;
        unsigned intimacy, life, stars;
        DWORD type;
        bool dead;
        int kind;
    };
    const Case cases[] = {
        {"intimacy 79", 79, 500, 0, kType, false, 1},
        {"intimacy 80", 80, 500, 0, kType, false, 5},
        {"no life, 9 stars, evolved once", 79, 0, 9999, kType + 1, false, 4},
        {"no life, 9 stars, evolved twice", 79, 0, 9999, kType + 2, false, 3},
        {"no life, 9 stars, not evolved", 80, 0, 9999, kType, false, 5},
        {"no life, 10 stars", 79, 0, 10000, kType + 1, false, 1},
        {"dead", 120, 500, 20000, kType + 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CItem* pItem = Give({304, c.stars, 0, 1, c.intimacy, c.type});
        pItem->SetBstAttr(6, c.life);
        // The death flag is separate from the life attribute, so the cases with life 0 are not
        // dead.
        pItem->GetPetInfo()->dwDead = c.dead ? 1 : 0;
        EXPECT_EQ(CDlgBestionAttrib::ChooseDescribeKind(*pItem), c.kind);
        // The cases reuse id 304, so the bag is emptied before the next one puts its bestion in.
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
}

// The separator is the two characters backslash and b, not the backspace control character. Text
// beyond 255 characters is dropped: of 300 the last 45 vanish and do not start a second line.
TEST_F(BestionPanels, ADescriptionBreaksAtBackslashBAndStopsAt255Characters) {
    EXPECT_EQ(CDlgBestionAttrib::SplitDescription("abc\\bdef"), (std::vector<std::string>{"abc", "def"}));
    EXPECT_EQ(CDlgBestionAttrib::SplitDescription("one"), (std::vector<std::string>{"one"}));
    const std::vector<std::string> lines = CDlgBestionAttrib::SplitDescription(std::string(300, 'x').c_str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 255u);
}

// The chosen tab does not outlive the view. Going to the list and back to the details selects the
// attributes again, although the main window stays open in between.
TEST_F(BestionPanels, TheTabsSwapThePagesAndReopeningReturnsToTheAttributes) {
    Give({305});
    OpenDetails();
    EXPECT_FALSE(Attrib().IsIntroShown());
    kit.ClickCtrl(Attrib(), CDlgBestionAttrib::IDC_TAB_INTRO);
    EXPECT_TRUE(Attrib().IsIntroShown());
    EXPECT_FALSE(Attrib().Value(kLife).IsWindowVisible());
    kit.ClickCtrl(Attrib(), CDlgBestionAttrib::IDC_TAB_INTRO);
    EXPECT_TRUE(Attrib().IsIntroShown()) << "the selected tab again changes nothing";
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_LIST);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_DETAIL);
    EXPECT_FALSE(Attrib().IsIntroShown());
    EXPECT_TRUE(Attrib().Value(kLife).IsWindowVisible());
}

// Hidden icons leave no gap. Ranking, totem and pill are off here, and the five icons that remain
// follow one another closely.
TEST_F(BestionPanels, TheIconColumnStacksOnlyTheShownIcons) {
    CItem* pItem = Give({306, 0, 0, 1, 85});
    ItemPetInfo* pRecord = pItem->GetPetInfo();
    pRecord->usBits = 2 | 8;  // locked and soul-bound
    pRecord->dwContractEnd = 20270101;
    OpenDetails();
    EXPECT_FALSE(Shown(CDlgBestionMenu::IDC_RANKING));
    EXPECT_FALSE(Shown(CDlgBestionMenu::IDC_TOTEM));
    EXPECT_FALSE(Shown(CDlgBestionMenu::IDC_PILL));
    const int order[] = {CDlgBestionMenu::IDC_CRYSTAL, CDlgBestionMenu::IDC_SOUL, CDlgBestionMenu::IDC_CONTRACT,
                         CDlgBestionMenu::IDC_LOCK, CDlgBestionMenu::IDC_INTIMACY};
    // The first icon starts at the top of a marker control, so moving that marker in the template
    // moves the whole column.
    EXPECT_EQ(Rect(order[0]).top, Rect(CDlgBestionMenu::IDC_ICON_TOP).top);
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i) {
        ASSERT_TRUE(Shown(order[i])) << order[i];
        // The gap is 10 pixels from the bottom of one icon to the top of the next, whatever their
        // heights are.
        EXPECT_EQ(Rect(order[i]).top, Rect(order[i - 1]).bottom + 10) << order[i] << " below " << order[i - 1];
    }
    // Intimacy 85 falls in the range from 80 to 99, which has mood frame 2.
    EXPECT_EQ(static_cast<CKvImage&>(Menu().Ctrl(CDlgBestionMenu::IDC_INTIMACY)).GetFrame(), 2);
}

TEST_F(BestionPanels, ButtonsFollowTheSourceTheMarkModeAndTheEvolution) {
    CItem* pItem = Give({307, 12000});
    const DWORD adwOffer[6] = {1, 2, 3, 0, 0, 0};
    pItem->SetSaleOffer(adwOffer);
    OpenDetails();
    EXPECT_TRUE(Shown(CDlgBestionMenu::IDC_TOTEM_REGISTER));
    EXPECT_TRUE(Shown(CDlgBestionMenu::IDC_PURCHASE));
    EXPECT_TRUE(Shown(CDlgBestionMenu::IDC_EVOLVE)) << "twelve stars and not evolved";
    EXPECT_TRUE(Shown(CDlgBestionMenu::IDC_RENAME));
    EXPECT_FALSE(Shown(CDlgBestionMenu::IDC_TRADE));
    EXPECT_FALSE(Shown(CDlgBestionMenu::IDC_SECOND_EVOLVE));
    testkit::NewCommands commands(kit);
    // Takes away what opening the window posted, so the next call returns what the click caused.
    commands();
    kit.ClickCtrl(Menu(), CDlgBestionMenu::IDC_EVOLVE);
    const auto posted = commands();
    // The evolve button posts command 175 with the bestion's item id. Other commands may come
    // along with it, hence a search and not an exact match.
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{175}, DWORD{307})), posted.end());

    // The same bestion had its evolve button a moment ago. With attribute 6 at 0 it is refused at
    // once, so the check reads the item afresh and does not rely on what the view showed.
    pItem->SetBstAttr(6, 0);
    EXPECT_FALSE(CDlgBestionMenu::CanEvolve(0)) << "no life, no evolution";

    // A bestion of another source: no action button, no crystal, no rename.
    g_objHero.m_vecAttachedPet.push_back(307);
    // The second argument chooses the source. Id 307 has just joined the hero's attached list, so
    // index 0 of source 1 is that same bestion, and the differences come from the source alone.
    Menu().SetBestion(0, 1);
    kit.RunFrames(1);
    for (int id : {CDlgBestionMenu::IDC_TOTEM_REGISTER, CDlgBestionMenu::IDC_PURCHASE, CDlgBestionMenu::IDC_EVOLVE,
                   CDlgBestionMenu::IDC_CRYSTAL, CDlgBestionMenu::IDC_RENAME})
        EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(BestionPanels, StarsAndLevelDrawInDigitPictures) {
    // Whole stars are drawn and the thousandths dropped: 12345 gives 12, hence the pictures for
    // one and two. Below 1000 a zero is drawn, not an empty list.
    EXPECT_EQ(CDlgBestionMenu::StarDigitPictures(12345), (std::vector<std::string>{"Pet_onePic", "Pet_twoPic"}));
    EXPECT_EQ(CDlgBestionMenu::StarDigitPictures(999), (std::vector<std::string>{"Pet_zeroPic"}));
    // Level 57 is drawn as 57.000, with the small digit set and three fixed decimals.
    EXPECT_EQ(CDlgBestionMenu::LevelDigitPictures(57),
              (std::vector<std::string>{"Pet_SfivePic", "Pet_SsevenPic", "Pet_pointPic", "Pet_SzeroPic",
                                        "Pet_SzeroPic", "Pet_SzeroPic"}));
}

// A held button turns the model 3 degrees per frame, left negative and right positive. The press
// itself adds no step.
TEST_F(BestionPanels, TheModelTurnsWhileATurnButtonIsHeld) {
    Give({308});
    OpenDetails();
    kit.PressCtrl(Menu(), CDlgBestionMenu::IDC_TURN_LEFT);
    kit.RunFrames(1);
    EXPECT_EQ(Menu().GetAngle(), -3);
    kit.RunFrames(118);
    // 1 + 118 frames make 119 steps of -3. The next one would reach -360 and goes to 0 instead, so
    // the angle stays within one turn.
    EXPECT_EQ(Menu().GetAngle(), -357);
    kit.RunFrames(1);
    EXPECT_EQ(Menu().GetAngle(), 0) << "120 left turns come round";
    kit.ReleaseCtrl(Menu(), CDlgBestionMenu::IDC_TURN_LEFT);
    kit.RunFrames(3);
    EXPECT_EQ(Menu().GetAngle(), 0);
    kit.PressCtrl(Menu(), CDlgBestionMenu::IDC_TURN_RIGHT);
    kit.RunFrames(2);
    kit.ReleaseCtrl(Menu(), CDlgBestionMenu::IDC_TURN_RIGHT);
    EXPECT_EQ(Menu().GetAngle(), 6);
}

TEST_F(BestionPanels, BackgroundsFollowTheKindsClass) {
    struct Case {
        int nClass;
        const char* pszPicture;
    };
    // Classes 1 to 4 have a background of their own; 0 and 9 lie outside and fall back to the
    // picture of class 2.
    for (const Case& c : {Case{1, "Pet_HHBG"}, Case{2, "Pet_HDBG"}, Case{3, "Pet_JGBG"}, Case{4, "Pet_XLBG"},
                          Case{0, "Pet_HDBG"}, Case{9, "Pet_HDBG"}})
        EXPECT_STREQ(CDlgBestionMenu::BackgroundOf(c.nClass), c.pszPicture) << c.nClass;
}

}  // namespace bestion_main_test
