// What the bestion main window draws every frame: the page's background, the
// controls of each view, the shade of cooling skills, the row marks, the end
// of the new-arrival flag, and the tips of the hovered marks and heads.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/src/ui/creatures/BestionMainFixture.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/DlgTotemRegister.h"

namespace bestion_main_test {

class BestionMainShow : public BestionMain {
protected:
    static CJxCtrl& Ctrl(int nId) { return *Main().GetCtrl(nId); }
    static bool Shown(int nId) { return Ctrl(nId).IsWindowVisible() != FALSE; }
    // The frame a title of the control animation file draws.
    static const void* Picture(const char* pszTitle) {
        platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni("ani/Control.Ani", pszTitle, 1, 30000);
        return pAni ? pAni->GetFrame(0) : nullptr;
    }
    // One frame with the cursor over a control; the texts it drew.
    std::vector<testkit::DrawnText> HoverAndDraw(int nId) {
        kit.MoveToCtrl(Main(), nId);
        testkit::TextTrace trace;
        kit.RunFrames(1);
        return trace.Texts();
    }
    // A tip box splits its text into lines: its first line starts the text.
    static bool DrewStartOf(const std::vector<testkit::DrawnText>& texts, const char* pszText) {
        const std::string strText = pszText;
        for (const testkit::DrawnText& t : texts)
            if (!t.text.empty() && strText.compare(0, t.text.size(), t.text) == 0 && t.text.size() >= 4) return true;
        return false;
    }
};

TEST_F(BestionMainShow, TheThirdPageHasABackgroundOfItsOwn) {
    GiveMany(16);
    Open();
    for (int nPage : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "page index " << nPage);
        Main().SetPage(nPage);
        testkit::AniPainterRecorder recorder;
        kit.RunFrames(1);
        const bool bThird = nPage == 2;
        EXPECT_EQ(recorder.DrawsOf(Picture("PetMainBG3")).size(), bThird ? 1u : 0u);
        EXPECT_EQ(recorder.DrawsOf(Picture("PetMainBG1")).size(), bThird ? 0u : 1u);
    }
}

// The pictures drawn at a control's place, as rectangles on the screen (a
// draw without a size has the size of its source).
std::vector<RECT> DrawnAt(const testkit::AniPainterRecorder& recorder, const RECT& rcCtrl) {
    std::vector<RECT> out;
    for (const platform::data::CFrameDraw& d : recorder.Draws()) {
        if (d.x != rcCtrl.left || d.y != rcCtrl.top) continue;
        const int w = d.width > 0 ? d.width : d.source.right - d.source.left;
        const int h = d.height > 0 ? d.height : d.source.bottom - d.source.top;
        out.push_back(RECT{d.x, d.y, d.x + w, d.y + h});
    }
    return out;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// In the sample client the view tabs and page buttons draw inside their own
// places: none covers its neighbour or the page text; the detail panel's
// turn buttons keep off the model frame.
TEST_F(BestionMainShow, TabsPageButtonsAndTurnButtonsDrawInsideTheirPlaces) {
    GiveMany(5);
    Open();
    const int kRow[] = {CDlgBestionMain::IDC_DETAIL, CDlgBestionMain::IDC_SKILL,  CDlgBestionMain::IDC_ALBUM,
                        CDlgBestionMain::IDC_COUNSELLOR, CDlgBestionMain::IDC_DISCARD, CDlgBestionMain::IDC_PAGE_PREV,
                        CDlgBestionMain::IDC_PAGE_NEXT};
    testkit::AniPainterRecorder recorder;
    kit.RunFrames(1);
    std::vector<RECT> vecPlaces;
    for (int nId : kRow) {
        ASSERT_TRUE(Shown(nId)) << nId;
        RECT rc;
        Ctrl(nId).GetWindowRect(&rc);
        vecPlaces.push_back(rc);
    }
    RECT rcText;
    Ctrl(CDlgBestionMain::IDC_PAGE_TEXT).GetWindowRect(&rcText);
    vecPlaces.push_back(rcText);
    for (size_t i = 0; i + 1 < vecPlaces.size(); ++i) {
        const std::vector<RECT> drawn = DrawnAt(recorder, vecPlaces[i]);
        ASSERT_FALSE(drawn.empty()) << kRow[i];
        for (const RECT& d : drawn) {
            for (size_t k = 0; k < vecPlaces.size(); ++k) {
                if (k == i) continue;
                EXPECT_FALSE(Overlap(d, vecPlaces[k])) << kRow[i] << " over " << (k < 7 ? kRow[k] : 2332);
            }
        }
    }

    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_DETAIL);
    recorder.Clear();
    kit.RunFrames(1);
    CDlgBestionMenu& menu = Main().m_dlgMenu;
    RECT rcModel;
    menu.GetCtrl(CDlgBestionMenu::IDC_MODEL)->GetWindowRect(&rcModel);
    for (int nId : {CDlgBestionMenu::IDC_TURN_LEFT, CDlgBestionMenu::IDC_TURN_RIGHT}) {
        RECT rc;
        menu.GetCtrl(nId)->GetWindowRect(&rc);
        const std::vector<RECT> drawn = DrawnAt(recorder, rc);
        ASSERT_FALSE(drawn.empty()) << nId;
        for (const RECT& d : drawn) EXPECT_FALSE(Overlap(d, rcModel)) << nId;
    }
}

// The keepers' panels and the hatching window that open with the window stand
// in its right half: clear of its rows, its egg panel and the mini-map's
// corner, and inside the window's own width.
TEST_F(BestionMainShow, TheKeepersPanelsStandClearOfTheRowsAndTheEggPanel) {
    GiveMany(4);
    Open();
    RECT rcMain, rcBrood;
    Main().GetWindowRect(&rcMain);
    Main().m_dlgBrood.GetWindowRect(&rcBrood);
    std::vector<RECT> vecKept{rcBrood};
    for (int nRow = 0; nRow < CDlgBestionMain::ROWS; ++nRow) {
        RECT rc;
        Ctrl(CDlgBestionMain::s_idRowBg[nRow]).GetWindowRect(&rc);
        vecKept.push_back(rc);
    }
    const std::pair<const char*, CJxDialog*> kPanels[] = {
        {"rebuild", &GetDlgBestionRebuild()},     {"calcine", &GetDlgBestionCalcine()},
        {"star query", &GetDlgBestionStarQuery()}, {"purchase platform", &GetDlgBestionBuyPlatform()},
        {"totem registration", &GetDlgTotemRegister()}, {"keeper's store", &GetDlgStoreCheckIn()},
        {"batch hatching", &GetDlgBatchHatch()}};
    for (const auto& [pszName, pPanel] : kPanels) {
        RECT rc;
        pPanel->GetWindowRect(&rc);
        for (const RECT& rcKept : vecKept) EXPECT_FALSE(Overlap(rc, rcKept)) << pszName;
        EXPECT_GE(rc.left, rcMain.left) << pszName;
        EXPECT_LE(rc.right, rcMain.right) << pszName;
        EXPECT_LE(rc.bottom, rcMain.bottom) << pszName;
    }
}

TEST_F(BestionMainShow, EachViewShowsItsOwnControls) {
    GiveMany(2);
    Open();
    // The cover stands over the egg panel in the skill view.
    struct Case {
        int idButton;
        bool bGridAndCover, bSteps, bPageButtons, bPosition;
    };
    const Case cases[] = {
        {CDlgBestionMain::IDC_SKILL, true, true, false, false},
        {CDlgBestionMain::IDC_DETAIL, false, true, false, true},
        {CDlgBestionMain::IDC_LIST, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view button " << c.idButton);
        kit.ClickCtrl(Main(), c.idButton);
        kit.RunFrames(1);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_GRID), c.bGridAndCover);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_COVER), c.bGridAndCover);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_PREV), c.bSteps);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_NEXT), c.bSteps);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_PAGE_NEXT), c.bPageButtons);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_PAGE_TEXT), c.bPageButtons);
        EXPECT_EQ(Shown(CDlgBestionMain::IDC_POSITION), c.bPosition);
        EXPECT_EQ(Shown(CDlgBestionMain::s_idName[0]), c.idButton == CDlgBestionMain::IDC_LIST);
    }
}

// A cooling skill's cell is unusable and shaded by the part of the cool-down
// still to run; a dead bestion has every cell shaded alike.
TEST_F(BestionMainShow, CoolingSkillsShadeTheirCellsByTheTimeLeft) {
    kit.Shell().Folder().Write("data/roledata/56.tsv",
                               "Type\tKind\tPower\tCoolDown\tName\n3\t0\t0\t2000\tThree\n7\t0\t0\t0\tSeven\n"
                               "9\t0\t0\t2000\tNine\n");
    platform::data::ReloadDataLibraries();
    CItem* pItem = Give({981});
    const BYTE talents[5] = {3, 7, 9, 0, 0};
    std::copy(talents, talents + 5, pItem->m_ucTalent);
    CPet* pPet = CallOut(981);
    Open();
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_SKILL);
    // The next frame draws 20 ms on: then skill 3 was used 500 ms before, with
    // 1500 of its 2000 ms to go, an alpha of trunc(172 x 3/4) = 129.
    const DWORD dwDrawn = timeGetTime() + 20;
    pPet->StartCoolDown(3, dwDrawn - 500);
    pPet->StartCoolDown(7, dwDrawn - 10);    // no cool-down at all
    pPet->StartCoolDown(9, dwDrawn - 2500);  // over
    kit.Shell().RunFrame(20);
    CKvGrid& grid = Main().SkillGrid();
    EXPECT_FALSE(grid.GetGridEnable(0));
    EXPECT_EQ(grid.GetCellValue2(0), 129u << 24);
    EXPECT_TRUE(grid.GetGridEnable(1)) << "a skill without a cool-down";
    EXPECT_EQ(grid.GetCellValue2(1), 0u);
    EXPECT_TRUE(grid.GetGridEnable(2)) << "a cool-down that has passed";
    EXPECT_EQ(grid.GetCellValue2(2), 0u);

    // Dead: every cell is shaded.
    pItem->SetBstAttr(6, 0);
    kit.RunFrames(1);
    for (int k = 0; k < CDlgBestionMain::FORGET_AMOUNT; ++k) {
        EXPECT_FALSE(grid.GetGridEnable(k)) << "cell " << k;
        EXPECT_EQ(grid.GetCellValue2(k), 0xAC000000u) << "cell " << k;
    }
}

TEST_F(BestionMainShow, RowMarksFollowOriginCrystalsAndElixir) {
    CItem* pNative = Give({991, 0, 0, 30});
    pNative->m_ucOrigin = 21;
    CItem* pWild = Give({992, 0, 0, 20});
    pWild->m_ucOrigin = 10;
    pWild->GetPetInfo()->dwCrystal = 5;
    pWild->SetBstAttr(47, static_cast<unsigned long long>(platform::clock::Now()) + 125);
    Open();
    kit.RunFrames(1);
    EXPECT_TRUE(Shown(CDlgBestionMain::s_idNative[0]));
    EXPECT_FALSE(Shown(CDlgBestionMain::s_idWild[0]));
    EXPECT_FALSE(Shown(CDlgBestionMain::s_idNative[1]));
    EXPECT_TRUE(Shown(CDlgBestionMain::s_idWild[1]));
    EXPECT_FALSE(Shown(CDlgBestionMain::s_idNativePartner[0]));
    EXPECT_STREQ(Ctrl(CDlgBestionMain::s_idCrystal[0]).GetBackGroundAni(), "Petbststone");
    EXPECT_STREQ(Ctrl(CDlgBestionMain::s_idCrystal[1]).GetBackGroundAni(), "PetbstGraystone");
    EXPECT_FALSE(Shown(CDlgBestionMain::s_idElixir[0]));
    ASSERT_TRUE(Shown(CDlgBestionMain::s_idElixir[1]));
    char szTip[128];
    const int nSeconds = pWild->GetElixirSeconds();
    FormatGameText(szTip, sizeof szTip, GameText(240257), {nSeconds / 60, nSeconds % 60});
    EXPECT_EQ(Ctrl(CDlgBestionMain::s_idElixir[1]).GetTipText(), szTip);
    EXPECT_NE(std::string(szTip).find("2"), std::string::npos) << "two whole minutes: " << szTip;
}

TEST_F(BestionMainShow, TheNewArrivalFlagEndsTenSecondsAfterTheWindowSawIt) {
    Give({995});
    Main().m_bNewArrival = TRUE;
    Open();
    ASSERT_NE(Main().m_dwNewArrivalTime, 0u);
    kit.Shell().RunFrames(19, 500);
    EXPECT_TRUE(Main().m_bNewArrival) << "9.5 s on";
    kit.Shell().RunFrames(2, 500);
    EXPECT_FALSE(Main().m_bNewArrival) << "10.5 s on";
    EXPECT_EQ(Main().m_dwNewArrivalTime, 0u);
}

TEST_F(BestionMainShow, StarLinesSplitWholeStarsFromThousandths) {
    struct Case {
        int nScore;
        const char *pszLarge, *pszSmall;
        int nHeight;
    };
    for (const Case& c : {Case{12345, "12", "345", 24}, Case{1000, "1", "000", 24}, Case{999, "", "999", 18},
                          Case{7, "", "7", 18}}) {
        SCOPED_TRACE(c.nScore);
        const CDlgBestionMain::StarLine line = CDlgBestionMain::BuildStarLine("Star", c.nScore);
        EXPECT_EQ(line.strText, "Star = ");
        EXPECT_EQ(line.strLarge, c.pszLarge);
        EXPECT_EQ(line.strSmall, c.pszSmall);
        EXPECT_EQ(line.nBoxHeight, c.nHeight);
        // 4 pixels a single-byte character, 12 more a large digit, 7 a digit, 8 of margin.
        const int nDigits = static_cast<int>(line.strLarge.size() + line.strSmall.size());
        EXPECT_EQ(line.nBoxWidth, 7 * 4 + 12 * static_cast<int>(line.strLarge.size()) + 7 * nDigits + 8);
    }
    // A double-byte character counts 14 pixels.
    EXPECT_EQ(CDlgBestionMain::BuildStarLine("星", 5).nBoxWidth, 14 + 3 * 4 + 7 + 8);

    // Hovered: the whole stars large in orange, the thousandths in the small font.
    Give({996, 12345});
    Open();
    const std::vector<testkit::DrawnText> texts = HoverAndDraw(CDlgBestionMain::s_idStarText[0]);
    bool bLarge = false, bSmall = false;
    for (const testkit::DrawnText& t : texts) {
        if (t.text == "12" && t.nFontSize == 24 && t.dwColor == 0xFFFF8A00) bLarge = true;
        if (t.text == "345" && t.nFontSize != 24) bSmall = true;
    }
    EXPECT_TRUE(bLarge);
    EXPECT_TRUE(bSmall);
}

TEST_F(BestionMainShow, HoveredMarksAndPageButtonsTipTheirTexts) {
    CItem* pWild = Give({997, 0, 0, 30});
    pWild->m_ucOrigin = 10;
    CItem* pFed = Give({998, 0, 0, 20});
    pFed->GetPetInfo()->dwCrystal = 5;
    Open();
    struct Case {
        int idCtrl;
        DWORD idText;
    };
    for (const Case& c : {Case{CDlgBestionMain::IDC_PAGE_NEXT, 160084}, Case{CDlgBestionMain::IDC_PAGE_PREV, 160085},
                          Case{CDlgBestionMain::s_idWild[0], 290160}, Case{CDlgBestionMain::s_idCrystal[0], 200174},
                          Case{CDlgBestionMain::s_idCrystal[1], 200175}}) {
        SCOPED_TRACE(testing::Message() << "control " << c.idCtrl << ", text " << c.idText);
        EXPECT_TRUE(DrewStartOf(HoverAndDraw(c.idCtrl), GameText(c.idText)));
    }
    // Nothing hovered, no tip.
    kit.MoveToCtrl(Main(), CDlgBestionMain::IDC_TITLE);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    EXPECT_FALSE(DrewStartOf(trace.Texts(), GameText(160084)));
}

// The bestion tip opens left of the head, or right of it when there is no
// room on the left.
TEST_F(BestionMainShow, TheBestionTipOpensLeftOfTheHeadOrRightNearTheEdge) {
    CItem* pItem = Give({999});
    pItem->SetName("Quillback");
    Open();
    RECT rcWindow;
    Main().GetWindowRect(&rcWindow);
    const int nWidth = rcWindow.right - rcWindow.left, nHeight = rcWindow.bottom - rcWindow.top;
    for (const int x : {400, 0}) {
        SCOPED_TRACE(testing::Message() << "window at x " << x);
        Main().MoveWindow(x, rcWindow.top, nWidth, nHeight, TRUE);
        RECT rcHead;
        Main().Head(0).GetWindowRect(&rcHead);
        RECT rcName;
        Main().NameText(0).GetWindowRect(&rcName);
        const std::vector<testkit::DrawnText> texts = HoverAndDraw(CDlgBestionMain::s_idHead[0]);
        bool bLeft = false, bRight = false;
        for (const testkit::DrawnText& t : texts) {
            if (t.text.find("Quillback") == std::string::npos) continue;
            if (t.x < rcHead.left) bLeft = true;
            if (t.x >= rcHead.right + 30) bRight = true;
        }
        EXPECT_EQ(bLeft, x == 400);
        EXPECT_EQ(bRight, x == 0);
    }
    Main().MoveWindow(rcWindow.left, rcWindow.top, nWidth, nHeight, TRUE);
}

}  // namespace bestion_main_test
