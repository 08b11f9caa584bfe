// The creature book opened from the main panel: one pillar per kind of the
// hero's type, grown to the book level, with feed, experience and milestone
// buttons that the player presses on the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/BookKinds.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace creature_book_test {

constexpr DWORD kPup = 10700010, kWolf = 10700023, kFox = 10700031, kAshcoat = 10700045, kPlant = 10710420;
// In these values the key is 500 plus the kind's hundreds and tens digits: 10710420 gives 42 and
// so 542, 10700023 gives 2 and so 502. The handbook and command 1602 take the key, while claim
// packets carry the kind. Fox has no key here because no test gives it a record.
constexpr DWORD kPupKey = 501, kWolfKey = 502, kAshcoatKey = 504, kPlantKey = 542;
// These index GetEntry() and GetModel(), so they must keep the order of the kinds written in the
// kit's setup below.
enum { PUP, WOLF, FOX, ASHCOAT, PLANT };

struct Claim {
    int nMilestone;
    DWORD dwKind;
};

// The hero, the handbook and the book window are shared by the tests, so the constructor sets a
// known state and the destructor hides the window and empties the records. What a test looks at is
// the entries, the posted commands and the packets sent.
class CreatureBookTest : public ::testing::Test {
protected:
    CreatureBookTest() : commands(kit) {
        kit.DeclineStartOffer();
        g_objHero.SetProfession(10);
        g_objHero.SetLevel(90);
        testkit::SetHeroGold(0);
        g_objHero.ClearPackages();
        GetPetHandbook()->Clear();
        kit.Sent();
    }
    ~CreatureBookTest() override {
        Book().ShowWindow(SW_HIDE);
        GetPetHandbook()->Clear();
        g_objHero.ClearPackages();
        g_objHero.SetProfession(0);
        kit.Shell().Dlg().SetOperateMode(0);
    }
    static CDlgBestionBook& Book() { return GetDlgBestionBook(); }
    // Dereferences without a check, so the index must be below GetEntryAmount(). The reference
    // stays tied to the live entry: copy a rectangle out of it when the old position is needed.
    static const BestionBookEntry& Entry(int i) { return *Book().GetEntry(i); }
    static POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    // The album's book tab (the main panel's book button starts disabled).
    void Open() {
        kit.Command(295, 0);
        kit.RunFrames(1);
    }
    // Frames until every pillar stands at its height.
    void Grow() { kit.RunFrames(160); }
    // The left button put down at a point, held for frames and let go.
    void PressAt(POINT pt, int nHeldFrames = 1) {
        // The press goes in twice, through mouse_event and through the shell with the point, and
        // the release does the same. The frames run between them are what make the press a held
        // one.
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        kit.Shell().PressScreen(pt.x, pt.y);
        kit.RunFrames(nHeldFrames);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        kit.Shell().ReleaseScreen(pt.x, pt.y);
        kit.RunFrames(1);
    }
    // Takes the 1010 packets out of the kit, keeps those whose word at offset 24 is 9843 and reads
    // the milestone word at 16 and the kind at 20. Packets are consumed, so a second call returns
    // just what was sent since: that is how the tests check that nothing new went out.
    std::vector<Claim> Claims() {
        std::vector<Claim> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            if (r.U16() != 9843) continue;
            r.Seek(16);
            const int nMilestone = r.U16();
            r.Seek(20);
            out.push_back(Claim{nMilestone, r.U32()});
        }
        return out;
    }
    bool Posted(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
        return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
    }
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) {
            // Five kinds, then the needed experience: level 50 needs 200. Level 70 has no row,
            // which the Ashcoat pillar relies on.
            testkit::WriteBookKinds(folder,
                                    {{kPup, "Ember Pup"}, {kWolf, "Grey wolf"}, {kFox, "Cinder Fox"},
                                     {kAshcoat, "Ashcoat"}, {kPlant, "Moss Toad"}},
                                    {{50, 200}});
            // Level data for the hero's levels the claims need.
            std::string strLevels = "Kind\tLevel\tExp\tPoint\tUnits\n";
            for (int nLevel = 1; nLevel <= 140; ++nLevel) strLevels += "0\t" + std::to_string(nLevel) + "\t1000\t0\t0\n";
            folder.Write("data/clientdata/level.tsv", strLevels);
        };
        setup.strTexts = "160369\tnot now\n";
        return setup;
    }()};
    // Must stay below kit: members are built in declaration order, and the constructor hands kit
    // to this one.
    testkit::NewCommands commands;
};

TEST_F(CreatureBookTest, TheHerosTypeOpensWithAPillarPerKindGrownToItsBookLevel) {
    CPetHandbook& book = *GetPetHandbook();
    book.SetSkill(kPupKey, 50, 100, 0);
    book.SetSkill(kWolfKey, 100, 0, 0);
    book.SetSkill(kAshcoatKey, 70, 55, 0);
    commands();
    Open();
    ASSERT_TRUE(Book().IsWindowVisible());
    EXPECT_TRUE(Posted(commands(), 299, 123));
    EXPECT_STREQ(Book().GetTypeKey(), "Warrior");
    EXPECT_EQ(Book().GetCtrl(CDlgBestionBook::IDC_TAB0)->GetCheckValue(), 1);
    ASSERT_EQ(Book().GetEntryAmount(), 5);
    // Pup comes to 200 + 400 / 200 = 202; multiplying first matters, as 100 / 200 would be 0 in
    // whole numbers. Ashcoat has 55 experience but nothing to divide it by, so it stops at 70 x 4
    // = 280.
    const struct {
        int nIndex;
        int nTarget;
        const char* pszEffect;
    } kPillars[] = {
        {PUP, 50 * 4 + 100 * 4 / 200, "TJ01"},  // level x 4 and the share of the next level
        {WOLF, 400, "TJ03"},
        {FOX, 30, "TJ01"},      // not met yet
        {ASHCOAT, 280, "TJ02"}, // no needed experience: level x 4 alone
    };
    for (const auto& p : kPillars) {
        SCOPED_TRACE(p.nIndex);
        EXPECT_EQ(Entry(p.nIndex).nTarget, p.nTarget);
        EXPECT_TRUE(Book().GetModel(p.nIndex)->m_effPillar.Test(p.pszEffect));
    }
    Grow();
    for (const auto& p : kPillars) EXPECT_EQ(Entry(p.nIndex).nHeight, p.nTarget) << p.nIndex;
    // Pillars stand 100 apart after a margin of 20: index 3 gives 20 + 3 x 100 = 320. The view's
    // width follows the same sum, 520 for five pillars and 20 for none.
    EXPECT_EQ(Entry(PUP).nX, 20);
    EXPECT_EQ(Entry(ASHCOAT).nX, 320);

    // Five pillars fit the strip: the hot zones do not scroll it.
    EXPECT_EQ(Book().GetView()->nWidth, 5 * 100 + 20);
    RECT rc{};
    Book().GetWindowRect(&rc);
    kit.Shell().MoveScreen(rc.right - 5, (rc.top + rc.bottom) / 2);
    kit.RunFrames(5);
    EXPECT_EQ(Book().GetView()->nScroll, 0);

    // The checked tab stays checked and keeps its pillars; an empty type leaves an empty strip.
    const BestionBookEntry* pFirst = Book().GetEntry(0);
    kit.ClickCtrl(Book(), CDlgBestionBook::IDC_TAB0);
    EXPECT_EQ(Book().GetCtrl(CDlgBestionBook::IDC_TAB0)->GetCheckValue(), 1);
    // Compares addresses, not contents: a second click on the checked tab must not rebuild the
    // entries.
    EXPECT_EQ(Book().GetEntry(0), pFirst);
    kit.ClickCtrl(Book(), CDlgBestionBook::IDC_TAB2);
    EXPECT_EQ(Book().GetCtrl(CDlgBestionBook::IDC_TAB0)->GetCheckValue(), 0);
    EXPECT_STREQ(Book().GetTypeKey(), "Special");
    EXPECT_EQ(Book().GetEntryAmount(), 0);
    EXPECT_EQ(Book().GetView()->nWidth, 20);

    // Closing tells the main window and hides the type tabs.
    commands();
    kit.ClickCtrl(Book(), CDlgBestionBook::IDC_CLOSE);
    const auto got = commands();
    EXPECT_FALSE(Book().IsWindowVisible());
    EXPECT_TRUE(Posted(got, 191, 123));
    EXPECT_TRUE(Posted(got, 633, 0));
}

TEST_F(CreatureBookTest, AMilestoneIsClaimedOncePerPressWhenTheHeroIsTenLevelsAbove) {
    GetPetHandbook()->SetSkill(kAshcoatKey, 70, 0, 0);
    Open();
    Grow();
    EXPECT_EQ(Book().GetEntry(PUP)->rcBadge[0].right, 0) << "no record, no badge";
    const RECT rcBadge = Entry(ASHCOAT).rcBadge[0];
    ASSERT_GT(rcBadge.right, rcBadge.left);

    // The 70 milestone needs hero level 80: at 79 the press gives command 427 with the milestone
    // and sends no claim.
    g_objHero.SetLevel(79);
    commands();
    PressAt(Centre(rcBadge));
    EXPECT_TRUE(Posted(commands(), 427, 70));
    EXPECT_TRUE(Claims().empty());

    g_objHero.SetLevel(80);
    // If the button were acted on in each frame it is down, these five frames would send five
    // claims.
    PressAt(Centre(rcBadge), 5);
    std::vector<Claim> claims = Claims();
    ASSERT_EQ(claims.size(), 1u) << "held for five frames, claimed once";
    EXPECT_EQ(claims[0].nMilestone, 70);
    EXPECT_EQ(claims[0].dwKind, kAshcoat);
    EXPECT_STREQ(Book().GetPendingName(), "Ashcoat");
    // While the claim is on its way the badge fades and takes no press.
    PressAt(Centre(rcBadge));
    EXPECT_TRUE(Claims().empty());
    kit.RunFrames(80);
    EXPECT_TRUE(Entry(ASHCOAT).wFlags & 1) << "faded out: claimed";
}

TEST_F(CreatureBookTest, TheGreatRewardAsksForLevel132AndMoneyFirst) {
    GetPetHandbook()->SetSkill(kWolfKey, 100, 0, 4);
    Open();
    Grow();
    const RECT rcBadge = Entry(WOLF).rcBadge[2];
    ASSERT_GT(rcBadge.right, rcBadge.left);
    // The guide's fifth digit: 5 or more while the guide is not finished.
    const struct {
        // Each refused row breaks one condition: 131 is a level short with money to spare, 99999
        // is one short of 100000, and 50000 has a fifth digit of 5 where 40000 has 4. The accepted
        // row must stay last, since a claimed badge fades and takes no press meanwhile.
        int nLevel;
        DWORD dwMoney;
        int nGuide;
        DWORD dwRefusal;  // 0: claimed
    } kCases[] = {{131, 200000, 0, 418}, {132, 99999, 0, 416}, {132, 100000, 50000, 417}, {132, 100000, 40000, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nLevel << " " << c.dwMoney << " " << c.nGuide);
        g_objHero.SetLevel(c.nLevel);
        testkit::SetHeroGold(c.dwMoney);
        GetGuideManager()->SetDigitValue(c.nGuide);
        commands();
        PressAt(Centre(rcBadge));
        const std::vector<Claim> claims = Claims();
        if (c.dwRefusal) {
            EXPECT_TRUE(Posted(commands(), c.dwRefusal, 0));
            EXPECT_TRUE(claims.empty());
        } else {
            ASSERT_EQ(claims.size(), 1u);
            EXPECT_EQ(claims[0].nMilestone, 132);
            EXPECT_EQ(claims[0].dwKind, kWolf);
        }
    }
    // The guide manager is global and the destructor does not touch it, so the test ends by
    // setting -1 itself.
    GetGuideManager()->SetDigitValue(-1);
}

TEST_F(CreatureBookTest, BadgesShowFromLevel65AndLightUpAtTheMilestone) {
    GetPetHandbook()->SetSkill(kAshcoatKey, 64, 0, 0);
    Open();
    Grow();
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pBadge = pData->GetDataAni(g_szControlAni, "Enclev70", 1, 30000);
    ASSERT_NE(pBadge, nullptr);
    // The recorder lives for one call, so the count covers the draws of a single game frame.
    // nFrame picks the picture: 0 is the badge shown from level 65, 1 the lit one at 70.
    auto badgeFrames = [&](int nFrame) {
        testkit::AniPainterRecorder painter;
        kit.RunFrames(1);
        return painter.DrawsOf(pBadge->GetFrame(nFrame)).size();
    };
    EXPECT_EQ(badgeFrames(0) + badgeFrames(1), 0u) << "level 64";
    const struct {
        int nLevel;
        int nFrame;
    } kLevels[] = {{65, 0}, {70, 1}};
    for (const auto& l : kLevels) {
        SCOPED_TRACE(l.nLevel);
        GetPetHandbook()->SetSkill(kAshcoatKey, static_cast<DWORD>(l.nLevel), 0, 0);
        // The record is changed first; the command then names its key and makes the open book take
        // the new level.
        kit.Command(1602, kAshcoatKey);
        Grow();
        EXPECT_EQ(Entry(ASHCOAT).nHeight, l.nLevel * 4);
        EXPECT_GT(badgeFrames(l.nFrame), 0u);
    }
}

TEST_F(CreatureBookTest, AChangedRecordMovesItsPillarAndTheCreatureSpeaks) {
    GetPetHandbook()->SetSkill(kPupKey, 50, 0, 0);
    Open();
    Grow();
    GetPetHandbook()->SetSkill(kPupKey, 10, 0, 0);
    kit.Command(1602, kPupKey);
    // Read before any frame runs: the command itself sets state 2 and the target 10 x 4 = 40, and
    // the pillar then sinks from 200 during Grow().
    EXPECT_EQ(Entry(PUP).nState, 2);
    EXPECT_EQ(Entry(PUP).nTarget, 40);
    EXPECT_STREQ(Book().GetModel(PUP)->m_objBubble.GetText(), "I feel weaker.");
    Grow();
    EXPECT_EQ(Entry(PUP).nHeight, 40);
    const BestionBookEntry* pBefore = Book().GetEntry(PUP);
    kit.Command(1602, 999);
    EXPECT_EQ(Book().GetEntry(PUP), pBefore) << "a key of no kind changes nothing";
}

TEST_F(CreatureBookTest, TheFeedButtonOffersAFittingPlantBookAndTheExpButtonASeminar) {
    GetPetHandbook()->SetSkill(kPlantKey, 72, 0, 0);
    Open();
    Grow();
    const BestionBookEntry& plant = Entry(PLANT);
    ASSERT_GT(plant.rcFeed.right, plant.rcFeed.left);
    ASSERT_GT(plant.rcExp.right, plant.rcExp.left) << "level 70 and more: the experience button";
    EXPECT_EQ(Entry(FOX).rcExp.right, Entry(FOX).rcExp.left) << "not met yet: no experience button";

    // At level 72 the advanced book does not fit, so the press ends in command 363 with the
    // creature's kind although a plant book is in the package.
    CItem* pAdvanced = testkit::PutInPackage(7501, 1080042);
    pAdvanced->SetKindName("AdvancedBstPlantbook");
    commands();
    PressAt(Centre(plant.rcFeed));
    EXPECT_TRUE(Posted(commands(), 363, kPlant)) << "no advanced book from level 70";

    CItem* pPrimary = testkit::PutInPackage(7502, 1080142);
    pPrimary->SetKindName("PrimaryBstPlantbook");
    pPrimary->SetName("Green book");
    PressAt(Centre(plant.rcFeed));
    EXPECT_TRUE(Posted(commands(), 394, 7502));
    EXPECT_EQ(Book().GetFeedBookKind(), 1);
    EXPECT_STREQ(Book().GetFeedItemName(), "Green book");
    EXPECT_EQ(Book().GetFeedLevel(), 72);

    PressAt(Centre(plant.rcExp));
    EXPECT_TRUE(Posted(commands(), 1086, 0)) << "no seminar item";
    CItem* pSeminar = testkit::PutInPackage(7503, 1080001);
    pSeminar->SetKindName("PlantBstSminar");
    PressAt(Centre(plant.rcExp));
    EXPECT_TRUE(Posted(commands(), 292, kPlant));
    EXPECT_EQ(g_objHero.GetUseItems().count(7503), 1u);
}

TEST_F(CreatureBookTest, TheItemsUpgradeShakesItsPillar) {
    Open();
    // 1070542 % 100 = 42, and 42 x 10 + 10710000 = 10710420, which is kPlant. The command carries
    // the item's id, not its type, so the item must be in the package before it is sent.
    testkit::PutInPackage(7301, 1070542);
    kit.Command(289, 7301);
    EXPECT_TRUE(Entry(PLANT).bShake) << "type % 100 x 10 + 10710000 is the kind";
    EXPECT_TRUE(Book().GetModel(PLANT)->m_effPillar.Test("bstbook_uplev"));
    EXPECT_FALSE(Entry(PUP).bShake);
}

}  // namespace creature_book_test
