// The practice bar as the training ground drives it: the server's join
// answer (string action 245 with the skill) opens it with the hero's part
// and one part for each creature out, the magic answers (1103) fill and
// flash the parts, and ending the practice (the end button, or the bar
// hidden any other way) asks the server once to stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgSkillBar.h"
#include "views/TrainingGroundMgr.h"

namespace skill_bar_test {

// Drill: 500, 300 and 1000 experience at levels 0 to 2, level 3 the top.
// Steep: a skill whose first level needs hero level 50.
constexpr DWORD kDrill = 1901, kSteep = 1902;
constexpr OBJID kHero = testkit::GalleryKit::HERO_ID;
constexpr int kPetsPackage = 1;

OBJID RoleOf(DWORD idItem) { return 2000000000u + idItem; }

class SkillBarTest : public ::testing::Test {
protected:
    SkillBarTest() {
        m_strTable = kit.Shell().Folder().Read("ini/MagicType.ini");
        const DWORD kDrillLevels[][2] = {{500, 1}, {300, 1}, {1000, 1}, {0, 1}};
        for (DWORD dwLevel = 0; dwLevel < 4; ++dwLevel)
            testkit::AddPracticeSkillType(kit.Shell().Folder(), kDrill, dwLevel, kDrillLevels[dwLevel][0],
                                          kDrillLevels[dwLevel][1]);
        testkit::AddPracticeSkillType(kit.Shell().Folder(), kSteep, 0, 500, 50);
        g_objHero.SetLevel(20);
        kit.Sent();
    }
    ~SkillBarTest() override {
        GetTrainingGroundMgr()->Reset();
        Bar().ShowWindow(SW_HIDE);
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kPetsPackage)) pPackage->Clear(TRUE);
        g_objHero.ClearMagic();
        g_objHero.SetUserAttrib(39, 0);
        kit.Shell().Folder().Write("ini/MagicType.ini", m_strTable);
        g_objMagicData.Load();
    }
    static CDlgSkillBar& Bar() { return GetDlgSkillBar(); }

    // The server's answer about a magic of the hero or of a creature.
    void Magic(OBJID idOwner, DWORD idType, DWORD dwLevel, DWORD dwExp) {
        kit.Receive(testkit::PacketWriter(1103).U32(idOwner).U32(dwExp).U16(static_cast<uint16_t>(idType))
                        .U16(static_cast<uint16_t>(dwLevel)).Zeros(4).Build());
        kit.RunFrames(1);
    }
    // The server lets the hero into the ground, then starts the practice.
    void StartPractice(DWORD idType) {
        kit.Receive(testkit::PacketWriter(1015).U32(0).U16(246).Strings({}).Build());
        kit.Receive(testkit::PacketWriter(1015).U32(idType).U16(245).Strings({}).Build());
        kit.RunFrames(2);
    }
    // A creature out with its item in the creatures' package.
    void CallOut(DWORD idItem, const char* pszName) {
        testkit::PutBestion(idItem, 10700001, pszName, kPetsPackage);
        CPet* pPet = new CPet;
        pPet->SetID(RoleOf(idItem));
        pPet->SetItemId(idItem);
        g_objHero.AddPetRole(pPet, 0);
        g_objHero.AddActivePet(RoleOf(idItem));
    }
    int Width() {
        RECT rc{};
        Bar().GetWindowRect(&rc);
        return rc.right - rc.left;
    }
    // The widths of the two bars of a part, projected then current; empty
    // when none is drawn.
    std::vector<int> BarWidths(int nPart) {
        testkit::AniPainterRecorder painter;
        Bar().Show();
        RECT rc{};
        Bar().ProgressArea(nPart).GetWindowRect(&rc);
        std::vector<int> out;
        for (const auto& draw : painter.Draws())
            if (draw.x == rc.left && draw.y == rc.top && draw.source.right == 100 && draw.source.bottom == 12)
                out.push_back(draw.width);
        return out;
    }
    // The string actions the client sent since the last look.
    std::vector<int> SentActions() {
        std::vector<int> out;
        for (const std::string& packet : kit.Sent(1015)) {
            testkit::PacketReader r(packet);
            r.Seek(8);
            out.push_back(r.U16());
        }
        return out;
    }

    testkit::GalleryKit kit;
    std::string m_strTable;
};

TEST_F(SkillBarTest, TheJoinAnswerOpensTheHerosPartWithAProjectionAcrossTwoLevels) {
    Magic(kHero, kDrill, 0, 400);
    StartPractice(kDrill);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(Bar().GetPractisedMagic(), kDrill);
    EXPECT_EQ(Bar().GetPartAmount(), 1);
    EXPECT_EQ(Width(), 80 + 14 + 160);
    EXPECT_TRUE(Bar().ProgressArea(0).IsWindowVisible());
    EXPECT_FALSE(Bar().ProgressArea(1).IsWindowVisible());
    kit.RunFrames(1);
    EXPECT_EQ(Bar().UpperLine(0).GetText(), "Lv 1  80.0%");
    // 400 + 1200 passes level 0 (500) and level 1 (300): 800 of level 2's 1000.
    EXPECT_EQ(Bar().LowerLine(0).GetText(), "After: Lv 3  80.0%");
    EXPECT_EQ(Bar().LowerLine(0).GetFontColor(), 0xFFFF00u);
    // Projected a level up: the whole bar under the current 80 percent of 156 pixels.
    EXPECT_EQ(BarWidths(0), (std::vector<int>{156, 124}));
}

TEST_F(SkillBarTest, TheTopLevelAndATooLowHeroShowTheirTexts) {
    struct Case {
        DWORD idType, dwLevel, dwExp;
        const char* pszUpper;
        const char* pszLower;
        DWORD dwLowerColour;
        std::vector<int> bars;
    };
    const Case cases[] = {
        // The top level: no lower line, no bars.
        {kDrill, 3, 0, "Top level reached", "", 0, {}},
        // The hero below the skill's level: the projection is the current state.
        {kSteep, 0, 250, "Lv 1  50.0%", "Hero level too low", 0xFF0000, {78, 78}},
        // Level 2 reaches the top with 1200 more: nothing beyond is projected.
        {kDrill, 2, 900, "Lv 3  90.0%", "After: Lv 4  0.0%", 0xFFFF00, {156, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszUpper);
        // Each case a practice of its own: a magic answer to a shown bar would flash it.
        GetTrainingGroundMgr()->Reset();
        Bar().ShowWindow(SW_HIDE);
        g_objHero.ClearMagic();
        Magic(kHero, c.idType, c.dwLevel, c.dwExp);
        StartPractice(c.idType);
        ASSERT_TRUE(Bar().IsWindowVisible());
        kit.RunFrames(1);
        EXPECT_EQ(Bar().UpperLine(0).GetText(), c.pszUpper);
        EXPECT_EQ(Bar().LowerLine(0).GetText(), c.pszLower);
        if (c.dwLowerColour) {
            EXPECT_EQ(Bar().LowerLine(0).GetFontColor(), c.dwLowerColour);
        }
        EXPECT_EQ(BarWidths(0), c.bars);
    }
}

TEST_F(SkillBarTest, CreaturesOutGetPartsAndTwoOfThemWithoutAThirdPlaceGetTheNotice) {
    Magic(kHero, kDrill, 1, 100);
    CallOut(850001, "Ember");
    CallOut(850002, "Moss");
    Magic(RoleOf(850001), kDrill, 0, 250);
    g_objHero.SetUserAttrib(39, 2);
    StartPractice(kDrill);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(Bar().GetPartAmount(), 3);
    // The notice in the third creature's place widens the bar to hold it.
    EXPECT_EQ(Width(), 80 + 14 + 160 + 14 + 2 * 160 + 160);
    EXPECT_TRUE(Bar().ProgressArea(1).IsWindowVisible());
    EXPECT_FALSE(Bar().ProgressArea(2).IsWindowVisible()) << "Moss does not know the skill";
    EXPECT_TRUE(Bar().GetCtrl(CDlgSkillBar::IDC_PET_LABEL)->IsWindowVisible());
    EXPECT_TRUE(Bar().GetCtrl(CDlgSkillBar::IDC_NOTICE)->IsWindowVisible());
    EXPECT_EQ(Bar().GetCtrl(CDlgSkillBar::IDC_NOTICE)->GetWindowTextString(), "Third creature not opened");
    kit.RunFrames(1);
    EXPECT_EQ(Bar().UpperLine(1).GetText(), "Lv 1  50.0%");
    EXPECT_EQ(Bar().LowerLine(1).GetText(), "After: Lv 3  65.0%");

    // With a third place open the notice stays hidden.
    g_objHero.SetUserAttrib(39, 3);
    kit.Command(1492, 0);
    EXPECT_FALSE(Bar().GetCtrl(CDlgSkillBar::IDC_NOTICE)->IsWindowVisible());
    EXPECT_EQ(Width(), 80 + 14 + 160 + 14 + 2 * 160);

    // Four creatures out are more than the bar's parts: the hero's part alone.
    CallOut(850003, "Flint");
    CallOut(850004, "Reed");
    kit.Command(1492, 0);
    EXPECT_EQ(Bar().GetPartAmount(), 1);
    EXPECT_FALSE(Bar().ProgressArea(1).IsWindowVisible());
    Magic(RoleOf(850004), kDrill, 0, 10);
    for (int i = 0; i < CDlgSkillBar::PARTS; ++i) EXPECT_FALSE(Bar().IsFlashing(i)) << i;
}

TEST_F(SkillBarTest, AMagicAnswerFlashesItsPartAndHoldsItsTextsFor2500Ms) {
    Magic(kHero, kDrill, 0, 100);
    StartPractice(kDrill);
    kit.RunFrames(1);
    ASSERT_EQ(Bar().UpperLine(0).GetText(), "Lv 1  20.0%");
    Magic(kHero, kDrill, 0, 300);
    EXPECT_TRUE(Bar().IsFlashing(0));
    EXPECT_TRUE(Bar().ProgressArea(0).TestFgEffect("exercise"));
    EXPECT_EQ(Bar().UpperLine(0).GetText(), "Lv 1  60.0%");
    EXPECT_EQ(BarWidths(0), std::vector<int>{}) << "no bars while it flashes";
    // A further gain while it flashes neither restarts the flash nor shows.
    kit.Shell().RunFrames(50, 20);
    Magic(kHero, kDrill, 0, 450);
    kit.Shell().RunFrames(50, 20);
    EXPECT_EQ(Bar().UpperLine(0).GetText(), "Lv 1  60.0%") << "held at 2000 ms";
    kit.Shell().RunFrames(30, 20);
    EXPECT_FALSE(Bar().IsFlashing(0));
    EXPECT_FALSE(Bar().ProgressArea(0).TestFgEffect("exercise"));
    kit.RunFrames(1);
    EXPECT_EQ(Bar().UpperLine(0).GetText(), "Lv 1  90.0%");
}

TEST_F(SkillBarTest, TheButtonsFoldChangeAndUseABook) {
    Magic(kHero, kDrill, 0, 100);
    StartPractice(kDrill);
    testkit::NewCommands commands(kit);
    commands();
    kit.ClickCtrl(Bar(), CDlgSkillBar::IDC_COLLAPSE);
    EXPECT_TRUE(Bar().IsCollapsed());
    EXPECT_EQ(Width(), 80);
    EXPECT_FALSE(Bar().ProgressArea(0).IsWindowVisible());
    EXPECT_STREQ(Bar().GetCtrl(CDlgSkillBar::IDC_COLLAPSE)->GetBackGroundAni(), "Exeparticular");
    kit.ClickCtrl(Bar(), CDlgSkillBar::IDC_COLLAPSE);
    EXPECT_FALSE(Bar().IsCollapsed());
    EXPECT_EQ(Width(), 254);
    EXPECT_STREQ(Bar().GetCtrl(CDlgSkillBar::IDC_COLLAPSE)->GetBackGroundAni(), "Execonceal");

    kit.ClickCtrl(Bar(), CDlgSkillBar::IDC_BOOK);
    kit.ClickCtrl(Bar(), CDlgSkillBar::IDC_CHANGE);
    const auto got = commands();
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(DWORD{700}, kDrill)), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(DWORD{1490}, DWORD{0})), got.end());
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(SkillBarTest, EndingOrHidingTheBarStopsThePracticeOnce) {
    Magic(kHero, kDrill, 0, 100);
    StartPractice(kDrill);
    ASSERT_TRUE(Bar().IsWindowVisible());
    ASSERT_TRUE(g_objHero.TestFlag(7));
    g_objHero.SetRoleMark(1);
    kit.ClickCtrl(Bar(), CDlgSkillBar::IDC_END);
    kit.RunFrames(2);
    EXPECT_FALSE(Bar().IsWindowVisible());
    EXPECT_EQ(SentActions(), std::vector<int>{250});
    EXPECT_FALSE(g_objHero.HasRoleMark());
    EXPECT_FALSE(g_objHero.TestFlag(7));
    EXPECT_EQ(GetTrainingGroundMgr()->GetValue(), 0);

    // Hidden by anything else (a scene change), the practice ends as well.
    StartPractice(kDrill);
    ASSERT_TRUE(Bar().IsWindowVisible());
    Bar().ShowWindow(SW_HIDE);
    kit.RunFrames(2);
    EXPECT_EQ(SentActions(), std::vector<int>{250});
    EXPECT_FALSE(g_objHero.TestFlag(7));
}

}  // namespace skill_bar_test
