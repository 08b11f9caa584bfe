// The detail and brief cards of the egg list: what they show of a bestion,
// how they pick its description and draw it, and what their buttons and
// presses send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleDataRows.h"
#include "platform/ui/Messages.h"
#include "tests/support/EggListKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/LevelTable.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"

namespace bestion_card_test {

// Number of the hero's package that Bestion() fills and the destructor empties. Both have to name
// the same one, or bestions of one test would still be listed in the next.
constexpr int kBestions = 1;
constexpr DWORD kCommon = 0xFF9600;

// Each test starts with an empty bestion package, the detail card shown and the brief card hidden.
// A test creates bestions with Bestion(), changes their attributes, then calls Fill() so the card
// reads them. Positions count from 0 in the order of creation.
class BestionCardTest : public ::testing::Test {
protected:
    // The list is shown and switched to its mode before the cards are set. The brief card starts
    // hidden, so a test that looks at it has to show it first.
    BestionCardTest() : kit(testkit::EggListSetup()) {
        // The detail mode hides the egg rows, which lie over the cards.
        List().ShowWindow(SW_SHOW);
        List().ShowMode(CDlgBestionEggPages::MODE_DETAIL);
        Detail().ShowWindow(SW_SHOW);
        Brief().ShowWindow(SW_HIDE);
    }
    // The hero and the dialogs are globals that outlive the fixture, so the list is hidden and the
    // bestions are removed here.
    ~BestionCardTest() override {
        List().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionEggList& List() { return GetDlgBestionEggList(); }
    static CDlgBestionDetail& Detail() { return List().m_dlgDetail; }
    static CDlgBestionBrief& Brief() { return List().m_dlgBrief; }
    // A living bestion of level 12 and intimacy 80 at the next package index.
    CItem* Bestion(DWORD idItem, DWORD idType = 10700010) {
        // Attributes 6 and 7 come out on the card as life "100/120", 8 is the intimacy and 10 the
        // level. Tests rely on these defaults: level 12 must match the level table row of the
        // experience test, and intimacy 80 is the lowest that gives description kind 5.
        CItem* pItem = testkit::PutBestion(idItem, idType, "Tide Crab", kBestions);
        pItem->SetBstAttr(6, 100);
        pItem->SetBstAttr(7, 120);
        pItem->SetBstAttr(8, 80);
        pItem->SetBstAttr(10, 12);
        pItem->SetBstAttr(24, 1);
        return pItem;
    }
    // The card shows the bestion at a package index.
    template <class Card>
    void Fill(Card& card, int nIndex, int nSource = 0) {
        // m_idBestion takes the position in the list here, not the item id: 0 is the first bestion
        // a test made, whatever id it was given.
        card.m_idBestion = static_cast<DWORD>(nIndex);
        card.Refresh(nSource);
    }
    static std::string Text(CJxDialog& card, int nCtrl) { return card.GetCtrl(nCtrl)->GetWindowTextString(); }
    static bool Shown(CJxDialog& card, int nCtrl) { return card.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The cast is unchecked, so pass only ids of image controls.
    static CKvImage& Image(CJxDialog& card, int nCtrl) { return *static_cast<CKvImage*>(card.GetCtrl(nCtrl)); }

    // Built in the constructor's initializer list, so the egg list setup is done before the
    // constructor body touches the dialogs.
    testkit::GalleryKit kit;
};

TEST_F(BestionCardTest, ExperienceShowsItsShareOfTheNextLevel) {
    // The row makes level 12 need 5000 experience. With 1234 in attribute 9 the share is 1234 /
    // 5000 = 24.68%.
    testkit::WriteLevelTable(kit.Shell().Folder(), {{1, 12, 5000}});
    CItem* pItem = Bestion(101);
    pItem->SetBstAttr(9, 1234);
    Fill(Detail(), 0);
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_EXP), "24.68%");
    // The bar takes whole percents and drops the fraction: 24.68 becomes 24.
    EXPECT_EQ(static_cast<CJxProgress*>(Detail().GetCtrl(CDlgBestionDetail::IDC_EXP_BAR))->m_nValue, 24);
    Brief().ShowWindow(SW_SHOW);
    Fill(Brief(), 0);
    EXPECT_EQ(Text(Brief(), CDlgBestionBrief::IDC_EXP), "24.68%");
    // The high word of the experience counts: 2^32 + 1234 of a level needing 2^33.
    testkit::WriteLevelTable(kit.Shell().Folder(), {{1, 12, 8589934592LL}});
    // Attribute 42 is the high 32 bits. Were it ignored, 1234 of 2^33 would print as 0.00%, so the
    // 50.00% below proves that both words are joined.
    pItem->SetBstAttr(42, 1);
    Fill(Detail(), 0);
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_EXP), "50.00%");
    pItem->SetBstAttr(10, 13);  // no row: the level needs nothing
    Fill(Detail(), 0);
    // With no requirement there is nothing to divide by, and a fixed game text takes the place of
    // the percentage.
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_EXP), GameText(100168));
}

TEST_F(BestionCardTest, ValuesAndInitialValuesFillTheirStatics) {
    CItem* pItem = Bestion(101);
    // The pairs are shown with the higher attribute number first: 1 before 0 gives "310/290", and
    // 3 before 2 gives "400/380".
    pItem->SetBstAttr(1, 310);
    pItem->SetBstAttr(0, 290);
    // 0xFFF6 is 65526, and 65526 - 65536 = -10, the text expected below.
    pItem->SetBstAttr(4, 0xFFF6);  // a signed 16-bit defence
    pItem->SetBstAttr(3, 400);
    pItem->SetBstAttr(2, 380);
    pItem->SetBstAttr(5, 77);
    pItem->SetBstAttr(13, 95);
    pItem->SetBstAttr(29, 60);
    // Initial values are packed two to a number, split by 100: 1234 gives "12/34". 5607 gives 56
    // and 7, printed as "56/7" without a leading zero. 910 fills two separate statics, 9 and 10.
    pItem->SetBstAttr(26, 1234);
    pItem->SetBstAttr(27, 5607);
    pItem->SetBstAttr(28, 910);
    Fill(Detail(), 0);
    struct Case {
        int ctrl;
        const char* text;
    };
    for (const Case& c : {Case{CDlgBestionDetail::IDC_NAME, "Tide Crab"}, Case{CDlgBestionDetail::IDC_LEVEL, "12"},
                          Case{CDlgBestionDetail::IDC_LIFE, "100/120"}, Case{CDlgBestionDetail::IDC_ATTACK, "310/290"},
                          Case{CDlgBestionDetail::IDC_DEFENCE, "-10"},
                          Case{CDlgBestionDetail::IDC_MAGIC_ATTACK, "400/380"},
                          Case{CDlgBestionDetail::IDC_MAGIC_DEFENCE, "77"}, Case{CDlgBestionDetail::IDC_LUCK, "95"},
                          Case{CDlgBestionDetail::IDC_INIT_LIFE, "60"},
                          Case{CDlgBestionDetail::IDC_INIT_ATTACK, "12/34"},
                          Case{CDlgBestionDetail::IDC_INIT_MAGIC, "56/7"},
                          Case{CDlgBestionDetail::IDC_INIT_DEFENCE, "9"},
                          Case{CDlgBestionDetail::IDC_INIT_MAGIC_DEFENCE, "10"}})
        EXPECT_EQ(Text(Detail(), c.ctrl), c.text) << c.ctrl;
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_IDENTITY), GameText(140028));
    Brief().ShowWindow(SW_SHOW);
    Fill(Brief(), 0);
    EXPECT_EQ(Text(Brief(), CDlgBestionBrief::IDC_ATTACK), "310/290");
    // The brief card has a command static too, but keeps it hidden for this bestion.
    EXPECT_FALSE(Shown(Brief(), CDlgBestionBrief::IDC_COMMAND));
}

TEST_F(BestionCardTest, CommandRequirementIsTheTypesLevelByteOrNone) {
    Bestion(101, 10700020);
    Bestion(102, 10700030);
    // Value initialisation zeroes the other fields, so the required level is the one thing set for
    // this type.
    ItemTypeInfo info{};
    info.ucReqLevel = 15;
    // Only the second bestion's type gets a level; the first shows text 10075 instead. The test
    // does not take the entry out again, and no other test in this file uses type 10700030.
    GetItemTypeData()->SetItemType(10700030, info);
    Fill(Detail(), 0);
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_COMMAND), GameText(10075));
    Fill(Detail(), 1);
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_COMMAND), "15");
}

TEST_F(BestionCardTest, RebirthsShowTheirCountsOrHide) {
    // The row gives type 10700010 a limit of 3 rebirths. Writing the file is not enough: the
    // reload after it makes the new row count.
    kit.Shell().Folder().Write("data/roledataex/04.tsv", "Key\tValue\n10700010\t3\n");
    platform::data::ReloadRoleDataEx();
    CItem* pItem = Bestion(101);
    pItem->SetBstAttr(20, 1);
    pItem->SetBstAttr(41, 2);
    Fill(Detail(), 0);
    char szExpected[128] = "";
    // The arguments are the rebirths done (attribute 20), the limit from the table and attribute
    // 41. Once attribute 41 is 0, the plain "2/3" is used instead.
    FormatGameText(szExpected, sizeof szExpected, GameText(160729), {1, 3, 2});
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_REBIRTHS), szExpected);
    EXPECT_TRUE(Shown(Detail(), CDlgBestionDetail::IDC_REBIRTH_BACK));
    pItem->SetBstAttr(20, 2);
    pItem->SetBstAttr(41, 0);
    Fill(Detail(), 0);
    EXPECT_EQ(Text(Detail(), CDlgBestionDetail::IDC_REBIRTHS), "2/3");
    // No rebirths hides the text and its background, even though the type still has a limit of 3.
    pItem->SetBstAttr(20, 0);
    Fill(Detail(), 0);
    EXPECT_FALSE(Shown(Detail(), CDlgBestionDetail::IDC_REBIRTHS));
    EXPECT_FALSE(Shown(Detail(), CDlgBestionDetail::IDC_REBIRTH_BACK));
    // Empties the table and reloads it, so the limit does not carry over to later tests.
    kit.Shell().Folder().Write("data/roledataex/04.tsv", "Key\tValue\n");
    platform::data::ReloadRoleDataEx();
}

TEST_F(BestionCardTest, DescriptionKindFollowsIntimacyEvolutionAndDeath) {
    struct Case {
        int intimacy;
        unsigned stars;
        DWORD type;
        bool dead;
        int kind;
    };
    // The cases fix the precedence. Death gives 2 whatever else holds, then readiness to evolve
    // gives 3 even at intimacy 40, and only then does intimacy decide, 79 giving 1 and 80 giving
    // 5. Stars are stored in thousandths, so 9999 is still short of ten.
    const Case kCases[] = {
        {79, 0, 10700010, false, 1},     {80, 0, 10700010, false, 5},
        {80, 10000, 10700010, false, 3},  // ten whole stars, not yet evolved
        {40, 10000, 10700010, false, 3},  {80, 9999, 10700010, false, 5},
        {80, 10000, 10700011, false, 5},  // evolved already
        {80, 10000, 10700010, true, 2},   {79, 0, 10700010, true, 2},
    };
    DWORD idItem = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.intimacy << " " << c.stars << " " << c.type << " " << c.dead);
        // Without clearing, position 0 would still hold the bestion of the first case and each
        // later round would check that one again.
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
        CItem* pItem = Bestion(++idItem, c.type);
        pItem->SetBstAttr(8, static_cast<unsigned>(c.intimacy));
        pItem->SetBstAttr(25, c.stars);
        pItem->GetPetInfo()->dwDead = c.dead ? 1 : 0;
        Fill(Detail(), 0);
        EXPECT_EQ(Detail().m_nDescribeKind, c.kind);
    }
}

TEST_F(BestionCardTest, DescriptionSplitsAtBackslashB) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // 300 characters come back as one line of 255: the excess is cut off, not wrapped onto a
    // second line.
    const std::string strLong(300, 'x');
    // "\\b" in the source is two characters, a backslash and a b. A separator at the end still
    // yields an empty last line, and a backslash before another letter stays in the text.
    for (const Case& c : {Case{"abc\\bdef", {"abc", "def"}}, Case{"NULL", {"NULL"}}, Case{"a\\b", {"a", ""}},
                          Case{"back\\slash", {"back\\slash"}}, Case{strLong, {std::string(255, 'x')}}})
        EXPECT_EQ(CDlgBestionCardBase::SplitDescription(c.text.c_str()), c.lines) << c.text.substr(0, 20);
}

TEST_F(BestionCardTest, StarBestionsChangeBackgroundsAndColours) {
    CItem* pStar = Bestion(101, 10700015);
    pStar->SetBstAttr(25, 12345);
    // Without a rebirth the rebirth background would be hidden, and its star picture could not be
    // checked.
    pStar->SetBstAttr(20, 1);
    Bestion(102);
    Fill(Detail(), 0);
    kit.RunFrames(1);
    EXPECT_STREQ(Image(Detail(), CDlgBestionDetail::IDC_BIG_BACK).GetTitle(), "SPetAttributeBG");
    EXPECT_STREQ(Image(Detail(), CDlgBestionDetail::IDC_REBIRTH_BACK).GetTitle(), "PetDatum06");
    EXPECT_FALSE(Shown(Detail(), 2048));
    EXPECT_EQ(Detail().GetCtrl(CDlgBestionDetail::IDC_LEVEL)->GetFontColor(), 0u);
    EXPECT_EQ(Detail().GetCtrl(CDlgBestionDetail::IDC_NAME)->GetFontColor(), kCommon);
    // The same card goes from a star bestion to a common one, so this also checks that a refresh
    // undoes the star look.
    Fill(Detail(), 1);
    kit.RunFrames(1);
    EXPECT_STREQ(Image(Detail(), CDlgBestionDetail::IDC_BIG_BACK).GetTitle(), "PetAttributeBG");
    EXPECT_TRUE(Shown(Detail(), 2048));
    EXPECT_EQ(Detail().GetCtrl(CDlgBestionDetail::IDC_LEVEL)->GetFontColor(), kCommon);
}

TEST_F(BestionCardTest, StatusIconsFollowTheBestionsState) {
    CItem* pItem = Bestion(101);
    Fill(Detail(), 0);
    kit.RunFrames(1);
    const int kIcons[] = {CDlgBestionDetail::IDC_LOCK,       CDlgBestionDetail::IDC_TOTEM,
                          CDlgBestionDetail::IDC_CONTRACT,   CDlgBestionDetail::IDC_PERIOD,
                          CDlgBestionDetail::IDC_UNTRADABLE, CDlgBestionDetail::IDC_RANKING,
                          CDlgBestionDetail::IDC_SUSPICIOUS};
    // All icons must start hidden, otherwise the check after the fields are set would prove
    // nothing.
    for (int nIcon : kIcons) EXPECT_FALSE(Shown(Detail(), nIcon)) << nIcon;
    // The fields are set together and light all seven icons at once, so a failure names the icon
    // but not the field behind it.
    pItem->GetPetInfo()->usBits = 2 | 8;
    pItem->GetPetInfo()->dwTotem = 1;
    pItem->GetPetInfo()->dwContractEnd = 2027013112;
    // The low word decides the ranking: 0x30001 has 1 there and counts as ranked, while 0x30000
    // further down has 0.
    pItem->GetPetInfo()->dwRankCode = 0x30001;
    pItem->SetBstAttr(37, 1u << 24);
    pItem->m_ucProperty = 64;
    Fill(Detail(), 0);
    kit.RunFrames(1);
    for (int nIcon : kIcons) EXPECT_TRUE(Shown(Detail(), nIcon)) << nIcon;
    pItem->GetPetInfo()->dwRankCode = 0x30000;  // only the high word: not ranked
    Fill(Detail(), 0);
    EXPECT_FALSE(Shown(Detail(), CDlgBestionDetail::IDC_RANKING));
}

TEST_F(BestionCardTest, ButtonsAndPressesReachTheMainWindowAndServer) {
    CItem* pItem = Bestion(4711);
    pItem->GetPetInfo()->usBits = 8;
    pItem->GetPetInfo()->dwTotem = 1;
    pItem->GetPetInfo()->dwRankCode = 1;
    Fill(Detail(), 0);
    kit.RunFrames(1);
    // Discards what was sent so far, so that the single 1010 message expected below can only come
    // from the click.
    kit.Sent();
    kit.ClickCtrl(Detail(), CDlgBestionDetail::IDC_RANKING);
    const std::vector<std::string> sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Two 32-bit fields are read from offsets 4 and 8. The reader then stands at 12 and jumps to
    // 20 for the bestion's id, followed by a 16-bit number. Bytes 12 to 19 are not checked.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), static_cast<uint32_t>(testkit::GalleryKit::HERO_ID));
    r.Seek(20);
    EXPECT_EQ(r.U32(), 4711u);
    EXPECT_EQ(r.U16(), 9764);
    struct Case {
        int ctrl;
        DWORD cmd;
        DWORD data;
    };
    // The rename command carries 0, unlike the other three, which carry the bestion's id.
    for (const Case& c : {Case{CDlgBestionDetail::IDC_TOTEM, 1423, 4711}, Case{CDlgBestionDetail::IDC_MODEL, 80, 4711},
                          Case{CDlgBestionDetail::IDC_CONTRACT, 616, 4711}, Case{CDlgBestionDetail::IDC_RENAME, 1125, 0}}) {
        // Cleared in each round, so a command from an earlier click cannot satisfy the check.
        kit.ClearCommands();
        kit.ClickCtrl(Detail(), c.ctrl);
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(c.cmd, c.data)) << c.ctrl;
    }
    // A card of another source has no rename button.
    Fill(Detail(), 0, 5);
    EXPECT_FALSE(Shown(Detail(), CDlgBestionDetail::IDC_RENAME));
}

TEST_F(BestionCardTest, TurningButtonsTurnTheFigureWhileHeld) {
    Bestion(101);
    Fill(Detail(), 0);
    kit.RunFrames(1);
    EXPECT_EQ(Detail().m_nAngle, 0);
    kit.PressCtrl(Detail(), CDlgBestionDetail::IDC_TURN_LEFT);
    EXPECT_EQ(Detail().m_nRotate, 1);
    kit.RunFrames(3);
    const int nTurned = Detail().m_nAngle;
    EXPECT_LT(nTurned, 0);
    // Checks the step without fixing how many steps three frames make: -9 leaves remainder 0,
    // while -10 would leave -1.
    EXPECT_EQ(nTurned % 3, 0);
    kit.ReleaseCtrl(Detail(), CDlgBestionDetail::IDC_TURN_LEFT);
    EXPECT_EQ(Detail().m_nRotate, 0);
    kit.RunFrames(2);
    // Releasing the button stops the turn but keeps the angle, and the right button then turns on
    // from there.
    EXPECT_EQ(Detail().m_nAngle, nTurned);
    kit.PressCtrl(Detail(), CDlgBestionDetail::IDC_TURN_RIGHT);
    kit.RunFrames(2);
    EXPECT_GT(Detail().m_nAngle, nTurned);
    kit.ReleaseCtrl(Detail(), CDlgBestionDetail::IDC_TURN_RIGHT);
    // Shown again, the card starts straight.
    Detail().ShowWindow(SW_HIDE);
    Detail().ShowWindow(SW_SHOW);
    EXPECT_EQ(Detail().m_nAngle, 0);
}

TEST_F(BestionCardTest, AMissingBestionLeavesTheCardsEmpty) {
    Brief().ShowWindow(SW_SHOW);
    Bestion(101);
    Fill(Brief(), 0);
    // The card has to show something first, or the hidden controls below might never have been
    // visible.
    ASSERT_TRUE(Shown(Brief(), CDlgBestionBrief::IDC_LEVEL));
    // Past the list, a source with nothing, an unknown source.
    for (int nSource : {0, 7, 99}) {
        SCOPED_TRACE(nSource);
        // The package holds one bestion, so position 5 is past its end for source 0 as well.
        Fill(Brief(), 5, nSource);
        for (int nCtrl : {CDlgBestionBrief::IDC_LEVEL, CDlgBestionBrief::IDC_NAME, CDlgBestionBrief::IDC_MODEL,
                          CDlgBestionBrief::IDC_AFFINITY, CDlgBestionBrief::IDC_EXP_BAR, CDlgBestionBrief::IDC_RENAME})
            EXPECT_FALSE(Shown(Brief(), nCtrl)) << nCtrl;
        Fill(Detail(), 5, nSource);
        kit.RunFrames(2);
        EXPECT_STREQ(Image(Detail(), CDlgBestionDetail::IDC_BIG_BACK).GetTitle(), "PetAttributeBG");
        EXPECT_FALSE(Shown(Brief(), CDlgBestionBrief::IDC_TURN_LEFT));
        kit.ClearCommands();
        // The buttons are clicked while the card has no bestion; neither click may post its
        // command.
        kit.ClickCtrl(Detail(), CDlgBestionDetail::IDC_TOTEM);
        kit.ClickCtrl(Detail(), CDlgBestionDetail::IDC_MODEL);
        kit.RunFrames(1);
        EXPECT_FALSE(kit.GotCommand(1423));
        EXPECT_FALSE(kit.GotCommand(80));
    }
}

}  // namespace bestion_card_test
