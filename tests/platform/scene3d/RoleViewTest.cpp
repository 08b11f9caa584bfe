/*
 * Drives a role view through its interface and judges the result by counting pixels in the back
 * buffer, by return values and by the log of numbered calls. The fixture loads a small motion
 * table, clears the frame to opaque black and creates one view of kind 1 for the tests to share. A
 * drawing test sets position and colour, draws, then counts ink in boxes around the expected spot.
 * The back buffer keeps what was drawn, so a second picture in the same test needs its own clear.
 * The last test does the same for simple models.
 */
#include <gtest/gtest.h>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/RoleView.h"
#include "platform/scene3d/Simple3DObj.h"
#include "tests/support/ClientFolder.h"

namespace {

class RoleViews : public ::testing::Test {
protected:
    // The motion table has to be written before the data set is reloaded, or the frame counts 12
    // and 5 would not be found. The buffer is cleared after the graphics reset because Ink takes
    // opaque black as the empty background.
    void SetUp() override {
        m_folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t100\t12\nbody\t251\t5\n");
        platform::data::ReloadGameDataSet();
        platform::gfx::ResetForTest();
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        m_view = RoleViewCreate(1);
        ASSERT_NE(m_view, nullptr);
    }
    void TearDown() override {
        m_view->Release();
        platform::gfx::ResetForTest();
    }

    static uint32_t Pixel(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }
    // Counts the pixels in a half-open box that are not opaque black: right and bottom are left
    // out, so a box ending at y 300 holds row 299 but not row 300. It is of use only after a clear
    // to 0xff000000; the shadow test clears to grey and so compares single pixels instead.
    static int Ink(int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += Pixel(x, y) != 0xff000000;
        return n;
    }

    testkit::ClientFolder m_folder;
    IRoleView* m_view = nullptr;
};

TEST_F(RoleViews, ActionsAnswerTheirMotionFrames) {
    // The answer is the Frames column of the row for the motion: body 100 gives 12, body 251 gives
    // 5.
    EXPECT_EQ(m_view->SetAction(100, 1, 0, 0, 0, 0, 0), 12);
    EXPECT_EQ(m_view->SetAction(251, 1, 1, 10, 20, 1, 3), 5);
    EXPECT_EQ(m_view->SetAction(999, 1, 0, 0, 0, 0, 0), 8) << "a motion without a row has the data set's default";
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(m_view);
    ASSERT_NE(log, nullptr);
    // SetAction is logged under number 1, and the call for the unknown motion 999 counts as well.
    EXPECT_EQ(log->Count(1), 3);
}

TEST_F(RoleViews, VariablesAreKeptByNumber) {
    EXPECT_EQ(m_view->GetVariable(39), 1) << "the ground spot is there until the role says otherwise";
    m_view->SetVariable(0, 3);
    m_view->SetVariable(62, 70001);
    m_view->SetVariable(500, 1);  // outside the table: ignored
    EXPECT_EQ(m_view->GetVariable(0), 3);
    EXPECT_EQ(m_view->GetVariable(62), 70001);
    EXPECT_EQ(m_view->GetVariable(500), 0);
    // A number below the table reads as 0, just like one above it.
    EXPECT_EQ(m_view->GetVariable(-1), 0);
}

TEST_F(RoleViews, BodyStandsOnItsProjectedPoint) {
    m_view->SetVariable(0, 2);
    m_view->SetPos(400, 300, 0, -45, 1.0f);
    m_view->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(m_view->Draw(0, 0));
    // The feet are at y 300, where this box ends, so the ink counted belongs to the body above
    // them. The box holds 40 x 60 = 2400 pixels, of which more than 300 must be set.
    EXPECT_GT(Ink(380, 240, 420, 300), 300) << "the body stands above its feet";
    EXPECT_EQ(Ink(0, 0, 300, 200), 0);
    EXPECT_EQ(Ink(380, 310, 420, 400), 0) << "nothing below the feet without a shadow";
    EXPECT_TRUE(m_view->Slot09(400, 270, 0, 0)) << "the hit test sees the drawn body";
    EXPECT_FALSE(m_view->Slot09(600, 270, 0, 0));

    // The camera moves the body with the view.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::GameCameraSet(712, 384, -1000, 3);
    m_view->Draw(0, 0);
    EXPECT_EQ(Ink(380, 240, 420, 300), 0);
    // This is the first box moved 200 pixels to the left: the new camera shifts the body from x
    // 400 to x 200 and leaves its height alone.
    EXPECT_GT(Ink(180, 240, 220, 300), 300);
}

// The game writes a role's name 120 pixels (and two font sizes) above its
// feet at the base scale 0.75: the body reaches up to there, not half way.
TEST_F(RoleViews, BodyAtTheBaseScaleIsAsTallAsTheNamesPlace) {
    m_view->SetVariable(0, 2);
    m_view->SetPos(400, 300, 0, -45, 0.75f);
    m_view->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    ASSERT_TRUE(m_view->Draw(0, 0));
    // 300 - 120 = 180, so the head has to leave ink in rows 180 to 199. The next check ends at row
    // 175 and leaves a few rows of tolerance between the two.
    EXPECT_GT(Ink(380, 180, 420, 200), 100) << "the head stands about 120 pixels above the feet";
    EXPECT_EQ(Ink(360, 0, 440, 175), 0) << "and not above the name";
    EXPECT_TRUE(m_view->Slot09(400, 190, 0, 0)) << "the hit test takes the head";
}

// Booths and stalls are hit by cell: the game passes the mouse's cell and
// the role's cell.
TEST_F(RoleViews, BoothViewsAreHitOnTheirOwnCell) {
    for (int nKind : {6, 13}) {
        IRoleView* booth = RoleViewCreate(nKind);
        booth->SetPos(400, 300, 0, -45, 1.0f);
        booth->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        // The hit test depends on an earlier Draw: the same cells that miss here must hit once the
        // booth has been drawn.
        EXPECT_FALSE(booth->Slot09(16, 14, 16, 14)) << "not drawn yet";
        booth->Draw(0, 0);
        EXPECT_TRUE(booth->Slot09(16, 14, 16, 14)) << nKind;
        // One row off is already a miss, so the two cells have to be equal.
        EXPECT_FALSE(booth->Slot09(16, 13, 16, 14));
        EXPECT_FALSE(booth->Slot09(400, 270, 16, 14)) << "a screen point is no cell";
        booth->Release();
    }
}

TEST_F(RoleViews, ShadowModeTwoDrawsTheGroundShadow) {
    m_view->SetPos(400, 300, 0, 0, 1.0f);
    m_view->SetLight(2, 300.0f, -300.0f, -1000.0f, 0.5f, 0, 0, 0);
    // Grey instead of black, since a shadow can only be seen where there is something to darken.
    CMyBitmap::ClearBuffer(1, 1, 0xff808080);
    m_view->Draw(0, 0);
    // Compares the lowest byte, blue, with the cleared value 0x80. The point lies 10 pixels to the
    // right of the feet and 2 below them, clear of the body.
    EXPECT_LT(Pixel(410, 302) & 0xff, 0x80u) << "the ground darkens beside the feet";
    CMyBitmap::ClearBuffer(1, 1, 0xff808080);
    // Only the first argument differs from the call above, so the change in the pixel comes from
    // the mode alone.
    m_view->SetLight(1, 300.0f, -300.0f, -1000.0f, 0.5f, 0, 0, 0);
    m_view->Draw(0, 0);
    EXPECT_EQ(Pixel(410, 302), 0xff808080u) << "mode 1 leaves the shadow to the caller";
}

TEST_F(RoleViews, ColourAlphaZeroDrawsNothingAndTintsApply) {
    m_view->SetPos(400, 300, 0, 0, 1.0f);
    // The first factor is alpha. At zero, Draw reports FALSE and leaves the buffer untouched,
    // which is why the tinted draw below needs no clear in between.
    m_view->SetColor(0.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(m_view->Draw(0, 0));
    EXPECT_EQ(Ink(370, 130, 430, 310), 0);
    // Byte values are taken as well as factors: pure red tint.
    m_view->SetColor(255.0f, 255.0f, 0.0f, 0.0f);
    m_view->Draw(0, 0);
    const uint32_t p = Pixel(400, 202);
    EXPECT_NE(p, 0xff000000u);
    // The mask keeps the green and blue bytes. The check before it makes sure the pixel was drawn
    // at all, since plain black would pass this one too.
    EXPECT_EQ(p & 0x0000ffffu, 0u) << "green and blue tinted away";
}

TEST_F(RoleViews, StaticObjectViewsDrawNoBody) {
    for (int nKind : {9, 11}) {
        IRoleView* pView = RoleViewCreate(nKind);
        ASSERT_NE(pView, nullptr);
        // The view gets a look, a position and a scale as a body would, so it is the kind that
        // keeps Draw from drawing.
        pView->SetVariable(0, 2);
        pView->SetPos(400, 300, 0, 0, 1.0f);
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        EXPECT_FALSE(pView->Draw(0, 0)) << nKind;
        EXPECT_EQ(Ink(370, 130, 430, 310), 0) << "the map draws the object of kind " << nKind;
        pView->Release();
    }
}

TEST_F(RoleViews, WeaponPartCanBeHidden) {
    m_view->SetPos(400, 300, 0, 0, 1.0f);
    m_view->SetVariable(5, 410001);
    m_view->Draw(0, 0);
    // The box lies to the right of the body's middle at x 400, where the weapon of variable 5
    // shows.
    const int withWeapon = Ink(416, 145, 436, 200);
    // Without this clear the weapon's pixels from the first draw would remain and the two counts
    // could not differ.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    m_view->ShowPart(5, FALSE);
    m_view->Draw(0, 0);
    // Only fewer pixels are asked for, not none, because other parts may reach into the box.
    // Variable 5 keeps its value; hiding the part is enough.
    EXPECT_LT(Ink(416, 145, 436, 200), withWeapon);
}

TEST_F(RoleViews, PartEffectsAreAddedOnce) {
    m_view->AddPartEffect(3, "body_air_cyc");
    m_view->AddPartEffect(3, "body_air_cyc");
    EXPECT_TRUE(m_view->HasPartEffect(3, "body_air_cyc"));
    // Effects are kept per part: the same name on part 2 is not found.
    EXPECT_FALSE(m_view->HasPartEffect(2, "body_air_cyc"));
    EXPECT_TRUE(m_view->Slot24(3, "body_air_cyc"));
    m_view->SetPos(400, 300, 0, 0, 1.0f);
    for (int frame = 0; frame < 40; ++frame) m_view->Draw(0, 0);
    EXPECT_TRUE(m_view->HasPartEffect(3, "body_air_cyc")) << "a body effect stays on the body";
    // One removal is enough after two adds, which shows that the second add did not stack another
    // copy.
    m_view->DelPartEffect(3, "body_air_cyc");
    EXPECT_FALSE(m_view->HasPartEffect(3, "body_air_cyc"));
    m_view->AddEffect(0, "wedding");
    m_view->DelEffect(0, "wedding");
}

TEST_F(RoleViews, CarriedBodySitsOnTheCarriersSeat) {
    IRoleView* rider = RoleViewCreate(1);
    m_view->SetPos(300, 400, 0, 0, 1.0f);
    // The link mode is 1 for a free body and turns to 0 once it is linked to a carrier.
    EXPECT_EQ(rider->GetLinkMode(), 1);
    rider->LinkTo(m_view);
    EXPECT_EQ(rider->GetLinkMode(), 0);
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    ASSERT_TRUE(m_view->GetPartMatrix("mount", "v_mount", &m));
    // The fourth row of a D3DX matrix holds the translation, so x and y are the carrier's own
    // position. Up is negative z, and the 1 at (0, 0) is the carrier's scale.
    EXPECT_FLOAT_EQ(m(3, 0), 300.0f);
    EXPECT_FLOAT_EQ(m(3, 1), 400.0f);
    EXPECT_LT(m(3, 2), 0.0f) << "the seat is above the feet";
    EXPECT_FLOAT_EQ(m(0, 0), 1.0f);
    EXPECT_TRUE(rider->DrawWithMatrix(0, 0, &m));
    // The carrier is never drawn here, so the ink is the rider's. The rider was given no position
    // of its own: the matrix alone places it, and the box ends 28 pixels above the carrier's feet
    // at y 400.
    EXPECT_GT(Ink(280, 300, 320, 372), 0);
    EXPECT_FALSE(rider->DrawWithMatrix(0, 0, nullptr));
    rider->Release();
}

TEST_F(RoleViews, ArrowsChildIsAnEffectSet) {
    IRoleViewChild* children = m_view->Slot13();
    ASSERT_NE(children, nullptr);
    IGame3DEffect* arrows = children->QueryEffect("arrows");
    ASSERT_NE(arrows, nullptr);
    // A second query gives the same object, so effects added through one pointer are seen through
    // the other. An unknown name gives null.
    EXPECT_EQ(children->QueryEffect("arrows"), arrows);
    EXPECT_EQ(children->QueryEffect("other"), nullptr);
    const int index = arrows->Add("arrow01", 1);
    arrows->StartIndex(index);
    m_view->SetPos(400, 300, 0, 0, 1.0f);
    // Only the view is drawn; the test never processes or shows the effect set itself, and the
    // arrow still has to be found after 30 frames.
    for (int frame = 0; frame < 30; ++frame) m_view->Draw(0, 0);
    EXPECT_TRUE(arrows->Test("arrow01"));
}

TEST_F(RoleViews, NumberedOperationsAreRecorded) {
    m_view->Slot26(TRUE);
    m_view->Slot02(251);
    m_view->Slot19(1, 1);
    m_view->Slot20(26, 0);
    m_view->Slot21(nullptr, nullptr, 0);
    // The second argument comes back as the answer.
    EXPECT_EQ(m_view->Slot22("body", 3000000u), 3000000u);
    m_view->Slot23(4, 5);
    m_view->Slot14(7, "name");
    m_view->StopMotion();
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(m_view);
    ASSERT_NE(log, nullptr);
    // Last gives the newest entry for a number and is tested for null before use. Number arguments
    // are stored as doubles, so TRUE reads back as 1, while a string goes to the entry's text.
    ASSERT_NE(log->Last(26), nullptr);
    EXPECT_DOUBLE_EQ(log->Last(26)->args[0], 1);
    ASSERT_NE(log->Last(2), nullptr);
    EXPECT_DOUBLE_EQ(log->Last(2)->args[0], 251);
    ASSERT_NE(log->Last(14), nullptr);
    EXPECT_EQ(log->Last(14)->text, "name");
    EXPECT_EQ(log->Count(20), 1);
}

TEST_F(RoleViews, SimpleModelIsAQuadOnItsPoint) {
    ISimple3DObj* model = Simple3DObjCreate(8001);
    ASSERT_NE(model, nullptr);
    model->Slot09(0);
    model->Slot10(0);
    model->Prepare(0);
    const float size[2] = {40, 20};
    model->SetTransform(2, size, nullptr);
    model->SetPos(500, 400, 0, 0, 1.0f);
    model->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    model->Show(0, 0, 5, 6);
    // The position is the middle of the lower edge: a 40 x 20 quad at (500, 400) covers x 480 to
    // 519 and y 380 to 399, all 800 pixels of the box. The box below it stays empty.
    EXPECT_EQ(Ink(480, 380, 520, 400), 40 * 20);
    EXPECT_EQ(Ink(480, 400, 520, 420), 0);
    model->Slot04(100, 100, 0, 0, 0.5f);
    model->Slot02(0, 0, 5, 6);
    // Scale 0.5 halves both sides to 20 x 10, so around (100, 100) the quad fills x 90 to 109 and
    // y 90 to 99, 200 pixels.
    EXPECT_EQ(Ink(90, 90, 110, 100), 20 * 10);
    const platform::scene3d::SlotLog* log = platform::scene3d::RecordedSlots(model);
    ASSERT_NE(log, nullptr);
    // The test calls Slot02 once, yet number 2 counts twice: one more of the calls above is logged
    // under it.
    EXPECT_EQ(log->Count(2), 2);
    EXPECT_EQ(log->Count(9), 1);
    model->Release();

    // A procedural object shows its texture (the data set's checker here).
    ISimple3DObj* ground = Simple3DProcedureObjCreate(4242, 0, 1, 5, 6);
    ASSERT_NE(ground, nullptr);
    // Nine floats are three corners of x, y and z, six are their texture pairs: enough for one
    // triangle. A count of 0 or missing corners are refused.
    const float vertex[9] = {0}, uv[6] = {0};
    EXPECT_TRUE(ground->AddProcPhy(1, vertex, uv));
    EXPECT_FALSE(ground->AddProcPhy(0, vertex, uv));
    EXPECT_FALSE(ground->AddProcPhy(1, nullptr, uv));
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    ground->SetPos(700, 600, 0, 0, 1.0f);
    ground->Show(0, 0, 5, 6);
    // All corners passed were zero, so the 64 x 64 picture does not get its size from them. It
    // stands on its point like the model: x 668 to 731, y 536 to 599.
    EXPECT_EQ(Ink(668, 536, 732, 600), 64 * 64);
    ground->Release();
}

}  // namespace
