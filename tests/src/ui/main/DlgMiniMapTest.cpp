// The mini-map as the player meets it in the top right corner: the map's
// name, a click on the picture that sends the hero there and clicks beside
// it that go on to the world, the zoom and concise buttons, the automatic
// path button on a corps-war map and the frame-rate overlay.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "role/RoleStatus.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/Radar.h"

namespace {

class MiniMapTest : public ::testing::Test {
protected:
    MiniMapTest() : kit(KitSetup()) { kit.RunFrames(2); }
    ~MiniMapTest() override {
        GetAutoPathManager()->Stop();
        g_objHero.ClearAutoRunTarget();
        g_objHero.ClearStatus(StatusMask(31));
        if (Map().IsDebugInfo()) Map().ToggleDebugInfo();
        Map().SetShortNames(0);
    }
    static testkit::GalleryKitSetup KitSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "290217\tnot while bound\n";
        return setup;
    }
    static CDlgMiniMap& Map() { return GetDlgMiniMap(); }
    POINT Corner() {
        RECT rc{};
        Map().GetWindowRect(&rc);
        return POINT{rc.left, rc.top};
    }
    // A press and release at a point of the dialog, as the player makes them.
    void ClickAt(int x, int y) {
        const POINT corner = Corner();
        kit.Shell().ClickGui(corner.x + x, corner.y + y);
        kit.Shell().Pump();
    }
    // The path search a click started has reported, and the report is taken.
    void Searched() {
        GetAutoPathManager()->WaitForSearch();
        kit.Shell().Pump();
    }
    // Forgets what the main window got, the presses too.
    void ClearCommands() {
        kit.ClearCommands();
        m_nSeen = 0;
    }
    // The left presses that reached the main window's procedure since the last call.
    std::vector<std::pair<int, int>> WorldPresses() {
        std::vector<std::pair<int, int>> out;
        const auto& received = kit.Shell().Dlg().received;
        for (size_t i = m_nSeen; i < received.size(); ++i)
            if (received[i].message == WM_LBUTTONDOWN)
                out.emplace_back(static_cast<short>(LOWORD(received[i].lParam)),
                                 static_cast<short>(HIWORD(received[i].lParam)));
        m_nSeen = received.size();
        return out;
    }

    testkit::GalleryKit kit;
    size_t m_nSeen = 0;
};

TEST_F(MiniMapTest, ShortNamesCutALongNameAfterTenBytes) {
    CGameMap* pMap = GetGameMap();
    ASSERT_NE(pMap, nullptr);
    const std::string strOld = pMap->GetName();
    const struct {
        const char* pszName;
        int nMode;
        const char* pszShown;
    } cases[] = {
        {"Tenbytes10", 1, "Tenbytes10"},
        {"Elevenbytes", 1, "Elevenbyte..."},
        {"Elevenbytes", 0, "Elevenbytes"},
        // A double-byte character is never halved by the cut.
        {"abcdefghi\xb5\xd8\xcd\xbc", 1, "abcdefghi..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        pMap->SetName(c.pszName);
        Map().SetShortNames(c.nMode);
        EXPECT_EQ(Map().m_staMapName.GetText(), c.pszShown);
    }
    pMap->SetName(strOld.c_str());
}

TEST_F(MiniMapTest, APressOnThePictureSendsTheHeroThereAndOneBesideItGoesToTheWorld) {
    const POINT corner = Corner();
    for (const POINT pt : {POINT{7, 60}, POINT{60, 23}}) {
        SCOPED_TRACE(pt.x * 1000 + pt.y);
        ClearCommands();
        ClickAt(pt.x, pt.y);
        EXPECT_EQ(WorldPresses(), (std::vector<std::pair<int, int>>{{corner.x + pt.x, corner.y + pt.y}}));
        CMyPos posMark{0, 0};
        EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 0);
        EXPECT_FALSE(kit.GotCommand(332));
    }
    // On the picture: the cell under the point becomes the hero's mark, and
    // stays while the hero walks there once the path search has answered.
    for (const POINT pt : {POINT{64, 104}, POINT{100, 120}}) {
        SCOPED_TRACE(pt.x * 1000 + pt.y);
        ClearCommands();
        // The cell under the point when it is pressed: the path search's
        // worker can start the walk the last click asked for, and the picture
        // follows the hero, so by the release the point may lie over the next cell.
        POINT cell{corner.x + pt.x, corner.y + pt.y};
        Map().ViewToCell(cell);
        ClickAt(pt.x, pt.y);
        EXPECT_TRUE(WorldPresses().empty());
        CMyPos posMark{0, 0};
        EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 1);
        EXPECT_LE(std::abs(posMark.x - cell.x), 1);
        EXPECT_LE(std::abs(posMark.y - cell.y), 1);
        EXPECT_TRUE(kit.GotCommand(332, 1));
        Searched();
        EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 1);
        EXPECT_LE(std::abs(posMark.x - cell.x), 1);
        EXPECT_LE(std::abs(posMark.y - cell.y), 1);
    }
    // A point of the picture beyond the map's edge: no way leads there, and
    // the mark goes when the search says so.
    ClearCommands();
    ClickAt(8, 24);
    EXPECT_TRUE(kit.GotCommand(332, 1));
    Searched();
    CMyPos posMark{0, 0};
    EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 0);
}

TEST_F(MiniMapTest, ThePictureAroundTheHeroMapsBackToTheHerosCell) {
    // The picture is centred on the screen's centre, where the hero stands.
    int nHeroX = 0, nHeroY = 0;
    g_objHero.GetPosXY(nHeroX, nHeroY);
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    GetGameMap()->Cell2World(nHeroX, nHeroY, &nWorldX, &nWorldY);
    GetGameMap()->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    CMyPos posOrigin{0, 0};
    float fScaleX = 0, fScaleY = 0;
    GetRadar()->GetMiniMapTransform(posOrigin, fScaleX, fScaleY);
    ASSERT_GT(fScaleX, 0.0f);
    const POINT corner = Corner();
    POINT pt{corner.x + 16 + static_cast<int>(nBgX * fScaleX) - posOrigin.x,
             corner.y + 24 + static_cast<int>(nBgY * fScaleY) - posOrigin.y};
    Map().ViewToCell(pt);
    EXPECT_NEAR(pt.x, nHeroX, 1);
    EXPECT_NEAR(pt.y, nHeroY, 1);
}

TEST_F(MiniMapTest, ABoundHeroGetsARefusalAndNoMark) {
    g_objHero.AddStatus(StatusMask(31));
    kit.ClearCommands();
    ClickAt(60, 60);
    CMyPos posMark{0, 0};
    EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 0);
    EXPECT_FALSE(kit.GotCommand(332));
    const testkit::ChatLineView lines = testkit::ChatLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().strText, "not while bound");
}

TEST_F(MiniMapTest, ZoomStaysBetweenNoneAndTwo) {
    ASSERT_EQ(Map().GetZoom(), 0);
    EXPECT_TRUE(Map().m_btnZoomIn.IsWindowVisible());
    EXPECT_FALSE(Map().m_btnZoomOut.IsWindowVisible());
    const struct {
        int nCtrl;
        int nZoom;
        bool bIn, bOut;  // the buttons shown after
    } steps[] = {{CDlgMiniMap::IDC_ZOOM_IN, 1, true, true},
                 {CDlgMiniMap::IDC_ZOOM_IN, 2, false, true},
                 {CDlgMiniMap::IDC_ZOOM_OUT, 1, true, true},
                 {CDlgMiniMap::IDC_ZOOM_OUT, 0, true, false}};
    for (const auto& step : steps) {
        kit.ClickCtrl(Map(), step.nCtrl);
        EXPECT_EQ(Map().GetZoom(), step.nZoom);
        EXPECT_EQ(Map().m_btnZoomIn.IsWindowVisible() != FALSE, step.bIn);
        EXPECT_EQ(Map().m_btnZoomOut.IsWindowVisible() != FALSE, step.bOut);
    }
    // The hidden button takes no click: zoom out at 0 changes nothing.
    Map().SendMessageA(WM_COMMAND, CDlgMiniMap::IDC_ZOOM_OUT, 0);
    EXPECT_EQ(Map().GetZoom(), 0);
}

TEST_F(MiniMapTest, ConciseTwiceReturnsTheShortcutButtonsToTheirPlaces) {
    const int ids[] = {CDlgMiniMap::IDC_BIG, CDlgMiniMap::IDC_AUTO_PATH, CDlgMiniMap::IDC_REMOTE_AUCTION,
                       CDlgMiniMap::IDC_REMOTE_BOOTH};
    std::vector<POINT> before;
    for (int id : ids) before.push_back(Map().GetCtrl(id)->GetPos());
    kit.ClickCtrl(Map(), CDlgMiniMap::IDC_CONCISE);
    ASSERT_TRUE(Map().IsConcise());
    EXPECT_STREQ(Map().m_btnConcise.GetBackGroundAni(), "MapMaximize");
    EXPECT_STREQ(Map().GetBackGroundAni(), "MiniMap_BackSmall");
    EXPECT_FALSE(Map().m_btnZoomIn.IsWindowVisible());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Map().GetCtrl(ids[i])->GetPos().y, before[i].y - 131) << "up under the name row";
    kit.ClickCtrl(Map(), CDlgMiniMap::IDC_CONCISE);
    EXPECT_FALSE(Map().IsConcise());
    EXPECT_STREQ(Map().m_btnConcise.GetBackGroundAni(), "MapDeoxidize");
    EXPECT_STREQ(Map().GetBackGroundAni(), "MiniMap_Back");
    EXPECT_TRUE(Map().m_btnZoomIn.IsWindowVisible());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Map().GetCtrl(ids[i])->GetPos().x, before[i].x);
        EXPECT_EQ(Map().GetCtrl(ids[i])->GetPos().y, before[i].y);
    }
}

TEST_F(MiniMapTest, ACorpsWarMapTurnsThePathButtonAndLeavingItClosesTheWarWindows) {
    CGameMap* pMap = GetGameMap();
    const unsigned long long u64Old = pMap->GetFlag();
    pMap->SetFlag(static_cast<DWORD>(u64Old | 0x80), static_cast<DWORD>(u64Old >> 32));
    kit.RunFrames(1);
    EXPECT_EQ(Map().GetAutoPathState(), 1);
    EXPECT_STREQ(Map().m_btnAutoPath.GetBackGroundAni(), "CorpsW_jtz");
    kit.ClearCommands();
    kit.ClickCtrl(Map(), CDlgMiniMap::IDC_AUTO_PATH);
    EXPECT_TRUE(kit.GotCommand(602, 0));
    testkit::NewCommands commands(kit);
    commands();
    pMap->SetFlag(static_cast<DWORD>(u64Old & ~0x80ULL), static_cast<DWORD>(u64Old >> 32));
    kit.RunFrames(1);
    EXPECT_EQ(Map().GetAutoPathState(), 0);
    EXPECT_STREQ(Map().m_btnAutoPath.GetBackGroundAni(), "path_auto");
    const auto got = commands();
    for (DWORD dwCmd : {603u, 1879u, 4202u}) {
        int nTimes = 0;
        for (const auto& c : got) nTimes += c.first == dwCmd && c.second == 0 ? 1 : 0;
        EXPECT_EQ(nTimes, 1) << dwCmd;
    }
    kit.ClearCommands();
    kit.ClickCtrl(Map(), CDlgMiniMap::IDC_AUTO_PATH);
    EXPECT_TRUE(kit.GotCommand(331, 0));
}

TEST_F(MiniMapTest, TheOverlaySpacesFramesThirtyMillisecondsApart) {
    Map().ToggleDebugInfo();
    kit.RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        const DWORD dwBefore = timeGetTime();
        kit.Shell().RunFrame(5);
        EXPECT_GE(timeGetTime() - dwBefore, 30u);
    }
    Map().ToggleDebugInfo();
    const DWORD dwBefore = timeGetTime();
    kit.Shell().RunFrame(5);
    EXPECT_EQ(timeGetTime() - dwBefore, 5u) << "off: the frame keeps its own pace";
}

}  // namespace
