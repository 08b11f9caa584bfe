// A strip at the top of the screen changes height (command 371): the windows
// and the main window's controls under it move down by its height, keeping
// their left edges and sizes, and the map's view shrinks with it unless the
// hero's state fixes the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroStatus.h"
#include "ui/character/DlgHeads.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/tasks/DlgPathPanel.h"

namespace {

// Nothing is built when the fixture is constructed: a test calls Start itself, so it can choose
// the client's texts, and may call it again for a fresh client. Commands then go in through m_kit,
// and window places are read back in the main window's client pixels, the units in which the
// strip's height is given.
class TopLayoutCommandsTest : public ::testing::Test {
protected:
    // This body runs before m_kit is destroyed, so in most tests the client is still up here. The
    // last test drops its kit itself, hence the null check on the map. Bit 23 and the scale are
    // put back because they are reached through globals and not through a member of the fixture.
    ~TopLayoutCommandsTest() override {
        testkit::SetHeroStatusBit(23, false);
        if (CGameMap* pMap = GetGameMap()) pMap->SetScale(128, 0);
    }
    // A window's place in the main window's client pixels.
    RECT Place(const CJxBaseWindow& wnd) {
        RECT rc{0, 0, 0, 0};
        wnd.GetWindowRect(&rc);
        CMyShellDlg& dlg = m_kit->Shell().Dlg();
        // GetWindowRect answers in screen pixels; without a main window handle there is nothing to
        // convert by, and the rectangle stays in them.
        if (dlg.GetSafeHwnd()) dlg.ScreenToClient(&rc);
        return rc;
    }
    // A control that does not exist gives the all-zero rectangle, so a test comparing its top
    // fails on the number instead of crashing on a null pointer.
    RECT CtrlPlace(int nCtrlId) {
        RECT rc{0, 0, 0, 0};
        CMyShellDlg& dlg = m_kit->Shell().Dlg();
        CWnd* pCtrl = dlg.GetDlgItem(nCtrlId);
        if (!pCtrl) return rc;
        pCtrl->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return rc;
    }
    void Start(const std::string& strTexts = "") {
        // The old client goes first. Assigning the new one directly would build it while the old
        // one still lived, since make_unique runs before the assignment frees what m_kit held.
        m_kit.reset();
        // The lambda is called on the spot, so holding strTexts by reference is sound: it has
        // finished before Start returns.
        m_kit = std::make_unique<testkit::GalleryKit>([&strTexts] {
            testkit::GalleryKitSetup setup;
            setup.strTexts = strTexts;
            return setup;
        }());
    }
    std::unique_ptr<testkit::GalleryKit> m_kit;
};

TEST_F(TopLayoutCommandsTest, TheWindowsUnderTheStripMoveDownKeepingTheirLeftEdgesAndSizes) {
    Start();
    CJxBaseWindow& head = GetDlgRoleHead();
    CJxBaseWindow& miniMap = GetDlgMiniMap();
    CJxBaseWindow& bar = GetDlgBestionBar();
    CJxBaseWindow& path = GetDlgPathPanel();
    // These have to be read before the command, as the table below reads the same windows after
    // it.
    const RECT rcHead = Place(head), rcMap = Place(miniMap), rcBar = Place(bar), rcPath = Place(path);
    EXPECT_GE(rcBar.left, rcHead.right) << "the creature bar stands clear of the role head";
    EXPECT_LE(rcBar.right, rcMap.left) << "the creature bar stands clear of the mini map";
    const int nMapHeight = rcMap.bottom - rcMap.top;
    m_kit->Command(371, 40);
    // Place runs while the table is filled, so the table must stay below the command. The creature
    // bar is expected 2 pixels higher than the strip's height, at 38. The path panel hangs from
    // the mini map's bottom edge: the strip's 40 plus the map's height.
    const struct {
        const char* pszWindow;
        RECT rcBefore, rcAfter;
        int nTop;
    } kCases[] = {
        {"the role head", rcHead, Place(head), 40},
        {"the mini map", rcMap, Place(miniMap), 40},
        {"the creature bar", rcBar, Place(bar), 38},
        {"the path panel under the mini map", rcPath, Place(path), 40 + nMapHeight},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWindow);
        EXPECT_EQ(c.rcAfter.top, c.nTop);
        EXPECT_EQ(c.rcAfter.left, c.rcBefore.left);
        EXPECT_EQ(c.rcAfter.right - c.rcAfter.left, c.rcBefore.right - c.rcBefore.left);
        EXPECT_EQ(c.rcAfter.bottom - c.rcAfter.top, c.rcBefore.bottom - c.rcBefore.top);
    }
    CMyShellDlg& dlg = m_kit->Shell().Dlg();
    // The height has to arrive at these holders as well as at the windows, since they answer for
    // the offset through getters of their own; moving the windows alone would not satisfy the
    // test.
    EXPECT_EQ(dlg.m_nTopOffset, 40);
    EXPECT_EQ(GetChatMsgManager().GetTopOffset(), 40);
    EXPECT_EQ(g_objHero.GetTopOffset(), 40);
    EXPECT_EQ(g_objHero.GetViewTopOffset(), 40);
    EXPECT_EQ(GetDlgMultiClientBar().GetTopOffset(), 40);
    EXPECT_EQ(GetGuideManager()->GetTopOffset(), 40);
    m_kit->Command(371, 0);
    EXPECT_EQ(Place(head).top, 0) << "the strip gone, the windows go back up";
}

// The offset already in force (the game start's 0) places the windows too:
// a window that stands elsewhere goes to its place for no strip, and a strip
// shown and hidden again leaves every window where the game start put it.
TEST_F(TopLayoutCommandsTest, TheOffsetInForcePlacesTheWindowsSoAStripShownAndHiddenLeavesThemBack) {
    Start();
    CJxBaseWindow& head = GetDlgRoleHead();
    CJxBaseWindow& miniMap = GetDlgMiniMap();
    CJxBaseWindow& bar = GetDlgBestionBar();
    CJxBaseWindow& path = GetDlgPathPanel();
    // The offset is 0 before the command that sends 0 below, so that command changes no value. A
    // handler that returned early on an equal offset would leave the path panel where the test
    // puts it.
    ASSERT_EQ(m_kit->Shell().Dlg().m_nTopOffset, 0);
    const RECT rcPath = Place(path);
    // Left edge and size are passed back unchanged; the panel's top alone is made wrong.
    path.MoveWindow(rcPath.left, 300, rcPath.right - rcPath.left, rcPath.bottom - rcPath.top, FALSE);
    m_kit->Command(371, 0);
    EXPECT_EQ(Place(path).top, Place(miniMap).bottom) << "the path panel under the mini map";
    EXPECT_EQ(Place(path).left, rcPath.left);

    // Taken anew now that the command has set the panel back, so the round trip through 40 is
    // measured from places the command itself chose.
    const RECT rcHead = Place(head), rcMap = Place(miniMap), rcBar = Place(bar), rcPathAtStart = Place(path);
    m_kit->Command(371, 40);
    m_kit->Command(371, 0);
    const struct {
        const char* pszWindow;
        RECT rcStart, rcAfter;
    } kCases[] = {
        {"the role head", rcHead, Place(head)},
        {"the mini map", rcMap, Place(miniMap)},
        {"the creature bar", rcBar, Place(bar)},
        {"the path panel", rcPathAtStart, Place(path)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWindow);
        EXPECT_EQ(c.rcAfter.top, c.rcStart.top);
        EXPECT_EQ(c.rcAfter.left, c.rcStart.left);
    }
}

TEST_F(TopLayoutCommandsTest, TheMapsViewShrinksWithTheStripUnlessTheHerosStateFixesIt) {
    Start();
    CMyShellDlg& dlg = m_kit->Shell().Dlg();
    // The rows share one client, so their order counts. The strip takes 19/108 of its height off
    // 128, rounded down: 54 * 19 = 1026, 1026 / 108 = 9, 128 - 9 = 119; for 108 it is 19, which
    // leaves 109. The last two rows expect that 109 to survive. Recomputed, they would give 119
    // and 128, so moving them up in the table would change what they must expect.
    const struct {
        const char* pszCase;
        int nTop;
        int nStatusBit;
        int nScale;
    } kCases[] = {
        {"no strip", 0, -1, 128},
        {"54 pixels: 128 - 1026 / 108", 54, -1, 119},
        {"108 pixels", 108, -1, 109},
        {"status bit 23 keeps the scale", 54, 23, 109},
        {"status bit 4 keeps it too", 0, 4, 109},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // A bit of -1 means none. The bit is held just around the command, so the next row starts
        // without it.
        if (c.nStatusBit >= 0) testkit::SetHeroStatusBit(c.nStatusBit, true);
        m_kit->Command(371, static_cast<DWORD>(c.nTop));
        if (c.nStatusBit >= 0) testkit::SetHeroStatusBit(c.nStatusBit, false);
        EXPECT_EQ(dlg.m_nViewScale, c.nScale);
        ASSERT_NE(GetGameMap(), nullptr);
        EXPECT_EQ(GetGameMap()->GetScale(), c.nScale);
        // Fixing the view does not fix the windows: in the bit 23 row the role head still goes to
        // 54 while the scale stays at 109.
        EXPECT_EQ(GetDlgRoleHead().GetPos().y, c.nTop) << "the windows move in every case";
    }
}

// The texts are lines of id, tab and value. A value that reads as 0, be it a word or the digit,
// gives way to the defaults 87 and 110. With a strip of 20 the two groups of controls then stand
// at 107 and 130; with the texts 60 and 75 they stand at 80 and 95.
TEST_F(TopLayoutCommandsTest, TheWarGaugesTakeTheirOffsetsFromTheTextsOrTheirDefaults) {
    const struct {
        const char* pszCase;
        std::string strTexts;
        int nFirst, nSecond;
    } kCases[] = {
        {"texts that read as 0", "161094\tnone\n161095\t0\n", 87, 110},
        {"texts with numbers", "161094\t60\n161095\t75\n", 60, 75},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // A new client for each row, because the texts are part of its setup.
        Start(c.strTexts);
        // Checked first so that a main window lacking its controls stops the test here, and not as
        // a run of zero tops from CtrlPlace.
        ASSERT_NE(m_kit->Shell().Dlg().GetDlgItem(1523), nullptr);
        m_kit->Command(371, 20);
        for (int nId : {1523, 3070, 1629}) EXPECT_EQ(CtrlPlace(nId).top, 20 + c.nFirst) << nId;
        for (int nId : {1524, 3071, 1622}) EXPECT_EQ(CtrlPlace(nId).top, 20 + c.nSecond) << nId;
        m_kit.reset();
    }
}

}  // namespace
