// The map document window and the casino list as the game opens them: the
// document's map loaded in the background and shown zoomed in from far away
// until the window closes itself, the wheel that ends the view early, and the
// casino entries refilled at each showing.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/SampleMap.h"
#include "social/InvitationList.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/activities/DlgNumenSelect.h"
#include "ui/system/SystemDialogs.h"

namespace {

class MapViewsTest : public ::testing::Test {
protected:
    void TearDown() override {
        CDlgMapDocInfo& doc = GetDlgMapDocInfo();
        if (doc.GetSafeHwnd() && doc.IsWindowEnabled()) doc.EnableWindow(FALSE);
        GetGameMapManager()->JoinLoaders();
        GetDlgCasinoList().ShowWindow(SW_HIDE);
        GetDlgLightDirection().EnableWindow(FALSE);
        GetDlgCrystalBallToggle().ShowWindow(SW_HIDE);
        g_objHero.GetCasino().Reset();
    }
    // The document's map loaded, its answer (command 864) taken in.
    void Load(DWORD dwCmd, DWORD dwData) {
        kit.Command(dwCmd, dwData);
        GetGameMapManager()->JoinLoaders();
        kit.Shell().Pump();
    }
    // One tick of the zoom timer.
    void Tick() {
        kit.Shell().Clock().Advance(CDlgMapDocInfo::ZOOM_TIMER_MS);
        kit.Shell().Pump();
    }
    static BOOL Open() {
        CDlgMapDocInfo& doc = GetDlgMapDocInfo();
        return doc.GetSafeHwnd() && doc.IsWindowEnabled();
    }
    static void Wheel(short sDelta) {
        GetDlgMapDocInfo().SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(sDelta)) << 16, 0);
    }

    testkit::GalleryKit kit;
};

TEST_F(MapViewsTest, TheDocumentsMapZoomsInFromFarAwayAndTheWindowClosesItself) {
    CDlgMapDocInfo& doc = GetDlgMapDocInfo();
    GetDlgNumenSelect().ShowWindow(SW_SHOW);
    Load(865, testkit::kSampleMapDoc);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(GetDlgNumenSelect().IsWindowVisible());
    ASSERT_NE(doc.GetMap(), nullptr);
    EXPECT_NE(doc.GetMap(), GetGameMap()) << "a map of its own";
    EXPECT_EQ(doc.GetMode(), CDlgModelViewBase::MODE_SCENE);
    EXPECT_EQ(doc.GetZoom(), 32);
    // Centred on the middle of the map, not on its corner cell.
    int nWidth = 0, nHeight = 0, x = 0, y = 0;
    doc.GetMap()->GetMapSize(&nWidth, &nHeight);
    doc.GetMap()->Cell2World(nWidth / 2, nHeight / 2, &x, &y);
    EXPECT_EQ(doc.GetViewCentre().x, x);
    EXPECT_EQ(doc.GetViewCentre().y, y);
    for (int i = 1; i <= 12; ++i) Tick();
    EXPECT_EQ(doc.GetZoom(), 128) << "after 12 ticks";
    Tick();
    EXPECT_EQ(doc.GetZoom(), 256);
    EXPECT_TRUE(Open());
    Tick();
    EXPECT_FALSE(Open()) << "the fourteenth tick closes it";
}

TEST_F(MapViewsTest, TheWheelZoomsOutByNotchesAndEndsTheViewBelowHalf) {
    CDlgMapDocInfo& doc = GetDlgMapDocInfo();
    Load(4125, 0);  // the current map's document
    ASSERT_TRUE(Open());
    for (int i = 0; i < 13; ++i) Tick();
    ASSERT_EQ(doc.GetZoom(), 256);
    Wheel(-120);
    EXPECT_EQ(doc.GetZoom(), 256) << "towards the user: nothing";
    for (int nZoom : {224, 192, 160, 128}) {
        Wheel(120);
        EXPECT_EQ(doc.GetZoom(), nZoom);
        EXPECT_TRUE(Open());
    }
    Wheel(120);
    EXPECT_FALSE(Open()) << "at 128 the next notch ends the view";
}

TEST_F(MapViewsTest, OpeningAgainClosesTheViewUntilTheNewMapIsLoaded) {
    Load(865, testkit::kSampleMapDoc);
    ASSERT_TRUE(Open());
    kit.Command(865, testkit::kSampleMapDoc);
    EXPECT_FALSE(Open()) << "closed while the map loads";
    GetGameMapManager()->JoinLoaders();
    kit.Shell().Pump();
    EXPECT_TRUE(Open());
    EXPECT_EQ(GetDlgMapDocInfo().GetZoom(), 32);
}

TEST_F(MapViewsTest, AnUnknownDocumentIsLoggedAndOpensNothing) {
    Load(865, 777);
    EXPECT_FALSE(Open());
    EXPECT_NE(kit.Shell().Log().find("@@ Get NULL by GetInfoByMapDoc(777)"), std::string::npos);
}

// The invitation answer 137 builds the event's map: the map view window
// opens on it (4024 with 1), follows the event's role and shows the crystal
// ball toggle; 4024 with 0 closes it, lets the map go and hides the toggle.
TEST_F(MapViewsTest, TheEventMapOpensTheMapViewWithItsToggleAndClosingLetsTheMapGo) {
    CDlgLightDirection& view = GetDlgLightDirection();
    testkit::PacketWriter w(2231);
    w.U8(137).Zeros(3).U32(1000444).U32(0).U32(1000555).U32(testkit::kSampleMapDoc).Strings({"Host"});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    ASSERT_TRUE(view.IsOpen());
    CInvitationList& list = *GetInvitationList();
    const int hMap = list.m_nEventMapKey;
    ASSERT_NE(hMap, 0);
    EXPECT_EQ(view.GetMap(), GetGameMapManager()->GetMap(hMap));
    EXPECT_NE(view.GetMap(), GetGameMap()) << "a map of its own";
    EXPECT_EQ(view.GetFollowRoleId(), OBJID{1000555});
    EXPECT_TRUE(GetDlgCrystalBallToggle().IsWindowVisible());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("tjpic+Screen"));
    RECT rc{};
    ASSERT_TRUE(view.GetViewRect(&rc));
    RECT rcTemplate{};
    view.LoadTemplateRect(&rcTemplate);
    EXPECT_EQ(rc.right - rc.left, rcTemplate.right - rcTemplate.left);

    kit.Command(4024, 0);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(GetGameMapManager()->GetMap(hMap), nullptr) << "the map went with the window";
    EXPECT_EQ(list.m_nEventMapKey, 0);
    EXPECT_FALSE(GetDlgCrystalBallToggle().IsWindowVisible());
    EXPECT_FALSE(g_objHero.GetBodyEffect().Test("tjpic+Screen"));

    // 857 opens it again; leaving the event (4030) closes it.
    kit.Command(857, 0);
    EXPECT_TRUE(view.IsOpen());
    EXPECT_TRUE(GetDlgCrystalBallToggle().IsWindowVisible());
    kit.Command(4030, 0);
    EXPECT_FALSE(view.IsOpen());
    EXPECT_FALSE(GetDlgCrystalBallToggle().IsWindowVisible());
}

TEST_F(MapViewsTest, TheCasinoListShowsTheEntriesAtEachShowing) {
    CDlgCasinoList& list = GetDlgCasinoList();
    kit.Command(118);
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.m_lstLines.GetCount(), 0) << "no entries";
    CHeroCasino& casino = g_objHero.GetCasino();
    casino.AddPlayer("Lin", 120, 0);
    casino.AddPlayer("Varnholt", -5, 3);
    list.Refresh();
    ASSERT_EQ(list.m_lstLines.GetCount(), 2);
    EXPECT_STREQ(list.m_lstLines.GetText(0), "Lin  120");
    EXPECT_STREQ(list.m_lstLines.GetText(1), "Varnholt  -5");
    // Hidden, a refresh leaves it; shown again it is refilled.
    kit.Command(118);
    ASSERT_FALSE(list.IsWindowVisible());
    casino.RemovePlayer("Lin");
    list.Refresh();
    EXPECT_EQ(list.m_lstLines.GetCount(), 2);
    kit.Command(118);
    ASSERT_EQ(list.m_lstLines.GetCount(), 1);
    EXPECT_STREQ(list.m_lstLines.GetText(0), "Varnholt  -5");
    kit.ClickCtrl(list, CDlgCasinoList::IDC_CLOSE);
    EXPECT_FALSE(list.IsWindowVisible());
}

}  // namespace
