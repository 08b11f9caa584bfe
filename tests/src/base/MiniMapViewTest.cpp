/*
 * Checks the geometry of CMiniMapView: zoom limits, the picture rectangle that is shown, clamping
 * of the centre, and conversions between picture and world positions. Most tests set the view's
 * public fields directly and need no map. The fixture further down registers a real map and an ani
 * file, so that picture lookup and drawing can be followed through to a recording painter.
 */
#include "base/MiniMapView.h"

#include <gtest/gtest.h>

#include <vector>

#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/DataAni.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace {

using platform::data::CAniFrame;
using platform::data::CFrameDraw;

// A view 200 x 100 over a 1000 x 600 picture, width following the height off.
CMiniMapView MakeView() {
    // The zoom is left at its constructed value of 1, which is also the upper limit, so one view
    // pixel covers one picture pixel.
    CMiniMapView view;
    view.m_nViewWidth = 200;
    view.m_nViewHeight = 100;
    view.m_fMinZoom = 0.5f;
    view.m_nPicWidth = 1000;
    view.m_nPicHeight = 600;
    return view;
}

TEST(MiniMapViewTest, ConstructedValues) {
    CMiniMapView view;
    // Starts away from zero so that the zeros below prove that GetCenter wrote them.
    CMyPos center{7, 7};
    view.GetCenter(&center);
    EXPECT_EQ(0, center.x);
    EXPECT_EQ(0, center.y);
    EXPECT_EQ(1, view.m_nViewWidth);
    EXPECT_EQ(1, view.m_nViewHeight);
    EXPECT_FLOAT_EQ(1.0f, view.m_fZoom);
    EXPECT_FLOAT_EQ(1.0f, view.m_fMaxZoom);
    EXPECT_EQ(nullptr, view.GetMap());
}

TEST(MiniMapViewTest, SetZoomHoldsAtTheBoundsAndSaysWhich) {
    struct Case {
        float fIn;
        int nResult;
        float fZoom;
    } cases[] = {{0.5f, 1, 0.5f}, {0.1f, 1, 0.5f}, {0.75f, 0, 0.75f}, {1.0f, 2, 1.0f}, {3.0f, 2, 1.0f}};
    for (const Case& c : cases) {
        CMiniMapView view = MakeView();
        EXPECT_EQ(c.nResult, view.SetZoom(c.fIn)) << c.fIn;
        EXPECT_FLOAT_EQ(c.fZoom, view.m_fZoom) << c.fIn;
    }
}

TEST(MiniMapViewTest, SourceRectIsTheViewOverTheZoomAroundTheCentre) {
    CMiniMapView view = MakeView();
    // Set directly, so the clamping in SetCenter plays no part in the rectangle.
    view.m_posCenter = {500, 300};
    view.m_fZoom = 0.75f;  // 266.67 x 133.33 cut to 266 x 133
    RECT rect{};
    EXPECT_EQ(&rect, view.CalcSourceRect(&rect));
    // Half of each size is cut to a whole number and the far edge is the near edge plus the full
    // size. A height of 133 therefore reaches 66 above the centre and 67 below it.
    EXPECT_EQ(500 - 133, rect.left);
    EXPECT_EQ(500 - 133 + 266, rect.right);
    EXPECT_EQ(300 - 66, rect.top);
    EXPECT_EQ(300 - 66 + 133, rect.bottom);
    EXPECT_EQ(rect.left, view.m_rectSource.left);
    EXPECT_EQ(rect.bottom, view.m_rectSource.bottom);
}

TEST(MiniMapViewTest, FitAspectMakesOneSideFollowTheOther) {
    CMiniMapView view = MakeView();
    view.m_nViewWidth = 300;
    view.m_nViewHeight = 200;
    int w = 100, h = 101;
    view.FitAspect(w, h);  // height follows: 200 * 100 / 300 = 66.67
    EXPECT_EQ(100, w);
    EXPECT_EQ(67, h);
    view.m_bAspectMode = 1;
    // In this mode the incoming width is ignored and replaced, so zero is as good as any other
    // value.
    w = 0;
    h = 45;
    view.FitAspect(w, h);  // width follows: 300 * 45 / 200 = 67.5
    EXPECT_EQ(68, w);
    EXPECT_EQ(45, h);
}

TEST(MiniMapViewTest, CentreIsPulledBackInsideThePicture) {
    struct Case {
        CMyPos posIn;
        // At zoom 1 the rectangle is 200 x 100, so the centre may lie from 100 to 900 across and
        // from 50 to 550 down.
        CMyPos posOut;
    } cases[] = {
        {{500, 300}, {500, 300}},   // inside
        {{990, 590}, {900, 550}},   // past the right and bottom edges
        {{-40, 10}, {100, 50}},     // before the left and top edges
        {{100, 50}, {100, 50}},     // exactly at the bounds
    };
    for (const Case& c : cases) {
        CMiniMapView view = MakeView();
        // The result is 50 in each of the four cases, even where the centre ends at y 300 or 550,
        // so it must not be taken for the new coordinate.
        EXPECT_EQ(50, view.SetCenter(c.posIn.x, c.posIn.y));
        EXPECT_EQ(c.posOut.x, view.m_posCenter.x) << c.posIn.x;
        EXPECT_EQ(c.posOut.y, view.m_posCenter.y) << c.posIn.y;
        RECT rect{};
        view.CalcSourceRect(&rect);
        EXPECT_GE(rect.left, 0);
        EXPECT_LE(rect.right, 1000);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.bottom, 600);
    }
}

TEST(MiniMapViewTest, ARectangleWiderThanThePictureKeepsTheLeftBound) {
    CMiniMapView view = MakeView();
    view.m_nPicWidth = 120;
    view.m_nPicHeight = 80;
    view.SetCenter(60, 40);
    // The limits cross here: the lower one is 100 and the upper one 120 - 100 = 20. The lower one
    // wins, and likewise 50 over 30 for the height.
    EXPECT_EQ(100, view.m_posCenter.x);  // w / 2
    EXPECT_EQ(50, view.m_posCenter.y);   // h / 2
}

TEST(MiniMapViewTest, ZeroZoomOrScaleDoesNotBreakTheArithmetic) {
    CMiniMapView view = MakeView();
    view.m_fMinZoom = 0.0f;
    view.SetZoom(0.0f);
    RECT rect{};
    view.CalcSourceRect(&rect);
    view.SetCenter(10, 10);
    // Close to the top of the int range, so adding a large rectangle size to it could pass the
    // limit.
    view.m_posCenter = {2000000000, 2000000000};
    view.CalcSourceRect(&rect);
    view.m_fScale = 0.0f;
    int x = 1, y = 1;
    // A zero scale still reports success and gives 0, so callers get no failure to test for.
    EXPECT_TRUE(view.BgToPicture(0, 5, &x, &y));
    EXPECT_EQ(0, x);
}

TEST(MiniMapViewTest, FixedCentreWinsWhileSet) {
    CMiniMapView view = MakeView();
    view.SetCenter(400, 200);
    view.m_posFixedCenter = {700, 500};
    CMyPos pos{};
    // GetCenter returns the pointer it was given, which allows the chained read.
    EXPECT_EQ(400, view.GetCenter(&pos)->x);
    view.m_bFixedCenter = TRUE;
    EXPECT_EQ(700, view.GetCenter(&pos)->x);
    EXPECT_EQ(500, pos.y);
    // Show copies the fixed centre into m_posCenter, replacing 400, 200. The point 700, 500 is
    // within the limits, so clamping leaves it as it is.
    view.Show();  // no map: only the centre moves, clamped
    EXPECT_EQ(700, view.m_posCenter.x);
    EXPECT_EQ(500, view.m_posCenter.y);
}

TEST(MiniMapViewTest, BgToPictureRoundsToTheNearest) {
    CMiniMapView view;
    view.m_fScale = 4.0f;
    int x = 0, y = 0;
    EXPECT_TRUE(view.BgToPicture(10, -10, &x, &y));
    EXPECT_EQ(3, x);   // 2.5
    // Halves round away from zero on both sides. Adding 0.5 and cutting would give -2 here.
    EXPECT_EQ(-3, y);  // -2.5
}

TEST(MiniMapViewTest, ConversionsFailWithoutAMap) {
    CMiniMapView view;
    // No map is registered under this number. The conversions must then fail and leave x and y as
    // they were.
    view.m_idMap = 987654;
    int x = 11, y = 12;
    EXPECT_FALSE(view.PictureToBg(1, 2, &x, &y));
    EXPECT_FALSE(view.MapToView(1, 2, &x, &y));
    EXPECT_FALSE(view.WorldToPicture(1, 2, &x, &y));
    EXPECT_EQ(11, x);
    EXPECT_EQ(12, y);
    EXPECT_EQ(nullptr, view.GetMiniMapAni(1));
    EXPECT_EQ(nullptr, view.GetPicture());
}

// Stands in for the real painter and records each call. Frames are kept by address only, while the
// draw parameters are copied.
class RecordingPainter : public platform::data::IAniPainter {
public:
    void DrawFrame(const CAniFrame& frame, const CFrameDraw& draw) override {
        frames.push_back(&frame);
        draws.push_back(draw);
    }
    std::vector<const CAniFrame*> frames;
    std::vector<CFrameDraw> draws;
};

// A view over a registered map whose record number names its picture.
class MiniMapViewMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The section title has to equal the map's record number, 1017, for the lookup to find it.
        // The file is written before the reload so that the reload can pick it up.
        folder.Write("ani/MiniMap.ani", "[1017]\nFrames=2\nFrame0=#FF102030 800x400\nFrame1=#FF405060 40x20\n");
        platform::data::ReloadGameDataSet();
        m_pMap = new CGameMap;
        m_pMap->SetMapSize(10, 10);
        m_pMap->SetDocID(1017);
        m_nHandle = GetGameMapManager()->AddMap(m_pMap);
        view = MakeView();
        view.m_idMap = m_nHandle;
        view.m_fScale = 3.0f;
    }
    void TearDown() override {
        // The painter may be a local of the test body that has already ended, so it must not stay
        // registered for later tests.
        platform::data::SetAniPainter(nullptr);
        GetGameMapManager()->DelMap(m_nHandle);
        platform::data::ReloadGameDataSet();
    }

    testkit::ClientFolder folder;
    CGameMap* m_pMap = nullptr;
    int m_nHandle = 0;
    CMiniMapView view;
};

TEST_F(MiniMapViewMapTest, PictureComesFromTheMapsRecordNumber) {
    EXPECT_EQ(m_pMap, view.GetMap());
    ASSERT_NE(nullptr, view.GetMiniMapAni(1));
    IMyBitmap* pFirst = view.GetPicture();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(800, pFirst->GetWidth());
    view.m_nFrame = 1;
    ASSERT_NE(nullptr, view.GetPicture());
    EXPECT_EQ(40, view.GetPicture()->GetWidth());
    view.m_nFrame = 5;
    // The section has two frames, so index 5 gives null and does not wrap round or fall back to
    // another frame.
    EXPECT_EQ(nullptr, view.GetPicture());
    // The record number is looked up again on each call: the same view loses its picture as soon
    // as the map's number changes.
    m_pMap->SetDocID(4);  // no such title
    EXPECT_EQ(nullptr, view.GetPicture());
}

TEST_F(MiniMapViewMapTest, ShowDrawsTheSourceRectIntoTheView) {
    RecordingPainter painter;
    platform::data::SetAniPainter(&painter);
    view.m_nViewX = 15;
    view.m_nViewY = 25;
    // Far outside the picture, so Show has to clamp it before it works out the rectangle.
    view.m_posFixedCenter = {2000, 2000};
    view.m_bFixedCenter = TRUE;
    view.Show();
    ASSERT_EQ(1u, painter.draws.size());
    const CFrameDraw& draw = painter.draws[0];
    EXPECT_EQ(15, draw.x);
    EXPECT_EQ(25, draw.y);
    EXPECT_EQ(200, draw.width);
    EXPECT_EQ(100, draw.height);
    EXPECT_EQ(800, draw.source.left);  // centre pulled back to 900, 550
    // The limits come from the view's own 1000 x 600 picture size, not from the 800 x 400 frame in
    // the ani file.
    EXPECT_EQ(1000, draw.source.right);
    EXPECT_EQ(500, draw.source.top);
    EXPECT_EQ(600, draw.source.bottom);
}

TEST_F(MiniMapViewMapTest, PictureAndWorldPositionsConvertBothWays) {
    int nOriginX = 0, nOriginY = 0;
    m_pMap->GetBgOrigin(&nOriginX, &nOriginY);
    int wx = 0, wy = 0;
    ASSERT_TRUE(view.MapToView(10, 7, &wx, &wy));
    // 10 and 7 times the scale of 3, shifted by the map's background origin.
    EXPECT_EQ(30 + nOriginX, wx);
    EXPECT_EQ(21 + nOriginY, wy);
    // The last point lies outside the picture, which shows that the conversions do not clamp.
    const CMyPos starts[] = {{0, 0}, {10, 7}, {333, 125}, {-4, 999}};
    for (float fScale : {3.0f, 0.7f, 2.35f}) {
        view.m_fScale = fScale;
        for (const CMyPos& start : starts) {
            int px = 0, py = 0;
            ASSERT_TRUE(view.MapToView(start.x, start.y, &wx, &wy));
            ASSERT_TRUE(view.WorldToPicture(wx, wy, &px, &py));
            // World positions are whole numbers, so a fraction is lost on the way: 7 at scale 0.7
            // is 4.9. The way back may therefore be off by one.
            EXPECT_NEAR(start.x, px, 1) << fScale;
            EXPECT_NEAR(start.y, py, 1) << fScale;
        }
    }
}

}  // namespace
