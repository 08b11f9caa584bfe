/*
 * Checks that the two cameras and the matrix helpers under them agree on where a world point lands
 * on the screen. The map camera (type 0) must give exact pixels, while the battle camera (type 1)
 * projects with perspective and is checked within tolerances. Camera tests set the points first
 * and then build, and compare WorldToScreen with ScreenToWorld, which answers with a point on the
 * ground plane z = 0. The last test needs no device and pins down the row-vector order that the
 * battle camera's eye is computed with.
 */
#include <cmath>

#include "platform/gfx/Camera.h"
#include "platform/gfx/D3DX.h"
#include "tests/platform/gfx/GfxTestKit.h"

namespace {

class Camera : public gfxtest::DeviceTest {};

TEST_F(Camera, DefaultMapCameraIsTheIdentity) {
    const CMyPos p = CMyBitmap::WorldToScreen(123, 456, 0);
    EXPECT_EQ(p.x, 123);
    EXPECT_EQ(p.y, 456);
}

TEST_F(Camera, MapCameraRoundTripsEveryScreenPoint) {
    struct Setup {
        float cx, cy;
        CMySize view;
    };
    // The look-at points include fractions and negatives, and the views cover one, two and about
    // 0.67 world units per pixel (683 / 1024), where rounding is most likely to slip by a pixel.
    const Setup setups[] = {
        {512, 384, {1024, 768}},
        {5000.5f, -3000.25f, {1024, 768}},
        {777, 333, {2048, 1536}},  // zoomed out
        {100, 100, {683, 512}},    // zoomed in, not a whole factor
    };
    for (const Setup& s : setups) {
        CMyBitmap::GameCameraSetType(0);
        CMyBitmap::GameCameraSet(s.cx, s.cy, -1000.0f, 3);
        CMyBitmap::GameCameraBuild(s.view);
        // The steps are odd and start outside the 1024x768 screen, so the grid also covers points
        // beyond all four edges.
        for (int y = -64; y <= 832; y += 37)
            for (int x = -64; x <= 1088; x += 41) {
                const D3DXVECTOR3 w = CMyBitmap::ScreenToWorld(x, y);
                EXPECT_EQ(w.z, 0.0f);
                const CMyPos back = CMyBitmap::WorldToScreen(w.x, w.y, w.z);
                ASSERT_EQ(back.x, x) << s.cx << " " << s.view.iWidth << " at " << x << "," << y;
                ASSERT_EQ(back.y, y) << s.cx << " " << s.view.iWidth << " at " << x << "," << y;
            }
    }
}

// Expected pixels come from the distance to the look-at point times screen width over view width:
// 200 * 1024 / 2048 = 100, so 512 + 100 = 612.
TEST_F(Camera, MapCameraCentresTheLookAtPointAndZooms) {
    CMyBitmap::GameCameraSet(2000, 1000, -1000, 3);
    CMyBitmap::GameCameraBuild(CMySize{2048, 1536});
    const CMyPos centre = CMyBitmap::WorldToScreen(2000, 1000, 0);
    EXPECT_EQ(centre.x, 512);
    EXPECT_EQ(centre.y, 384);
    const CMyPos right = CMyBitmap::WorldToScreen(2200, 1000, 0);
    EXPECT_EQ(right.x, 612) << "twice the view: half the pixels";
    // A negative height lifts a point up the screen.
    EXPECT_LT(CMyBitmap::WorldToScreen(2000, 1000, -50).y, 384);
    // Building for the screen again drops the zoom.
    CMyBitmap::GameCameraBuild();
    // At one unit per pixel the same 200 units give 512 + 200 = 712.
    EXPECT_EQ(CMyBitmap::WorldToScreen(2200, 1000, 0).x, 712);
}

TEST_F(Camera, BattleCameraRayMeetsTheGround) {
    CMyBitmap::GameCameraSetType(1);
    // The battle map's default: eye (0, -10, -1600) turned by the pitch,
    // look-at (0, -10, 0).
    D3DXMATRIX rx, ry, rz, m;
    D3DXMatrixRotationX(&rx, -0.33f);
    D3DXMatrixRotationY(&ry, -5.18f);
    D3DXMatrixRotationZ(&rz, 0.0f);
    D3DXMatrixMultiply(&m, &rx, &ry);
    // m is input and output at once, which D3DXMatrixMultiply allows. With row vectors the product
    // applies rx first, then ry, then rz.
    D3DXMatrixMultiply(&m, &m, &rz);
    const D3DXVECTOR3 eye0(0, -10, -1600);
    D3DXVECTOR3 eye;
    D3DXVec3TransformCoord(&eye, &eye0, &m);
    // Slot 1 takes the eye and slot 2 the look-at point.
    CMyBitmap::GameCameraSet(eye.x, eye.y, eye.z, 1);
    CMyBitmap::GameCameraSet(0, -10, 0, 2);
    CMyBitmap::GameCameraBuild();

    // The look-at point is in the middle of the screen.
    const CMyPos mid = CMyBitmap::WorldToScreen(0, -10, 0);
    EXPECT_NEAR(mid.x, 512, 1);
    EXPECT_NEAR(mid.y, 384, 1);
    // WorldToScreen gives whole pixels, and at this distance one pixel covers about 1600 / 1000 =
    // 1.6 units, more where the ground slants away. Hence the tolerance in world units here and
    // for the points below.
    const D3DXVECTOR3 hitMid = CMyBitmap::ScreenToWorld(512, 384);
    EXPECT_NEAR(hitMid.x, 0.0f, 2.0f);
    EXPECT_NEAR(hitMid.y, -10.0f, 2.0f);

    // Ground points project and come back.
    const float points[][2] = {{100, 50}, {-300, 200}, {250, -120}, {0, 400}};
    for (const auto& p : points) {
        const CMyPos s = CMyBitmap::WorldToScreen(p[0], p[1], 0);
        const D3DXVECTOR3 w = CMyBitmap::ScreenToWorld(s.x, s.y);
        EXPECT_EQ(w.z, 0.0f);
        EXPECT_NEAR(w.x, p[0], 3.0f) << p[0] << "," << p[1];
        EXPECT_NEAR(w.y, p[1], 3.0f) << p[0] << "," << p[1];
    }
    // Farther points look smaller.
    const float nearScale = platform::gfx::Project(0, -10, 0).scale;
    // About 1000 / 1600 = 0.625 is to be expected; only the bounds are held, as the turned eye
    // makes the depth differ a little.
    EXPECT_GT(nearScale, 0.0f);
    EXPECT_LT(nearScale, 1.0f) << "the eye is 1600 away, beyond the 1:1 distance of 1000";
}

TEST_F(Camera, BattleCameraLookingStraightAlongZ) {
    CMyBitmap::GameCameraSetType(1);
    CMyBitmap::GameCameraSet(0, 0, -1000, 1);
    CMyBitmap::GameCameraSet(0, 0, 0, 2);
    CMyBitmap::GameCameraBuild();
    // At the reference distance a unit is a pixel, x right and y down.
    const CMyPos p = CMyBitmap::WorldToScreen(100, 50, 0);
    // 512 + 100 = 612 across and 384 + 50 = 434 down.
    EXPECT_NEAR(p.x, 612, 1);
    EXPECT_NEAR(p.y, 434, 1);
    // Behind the eye nothing is visible.
    EXPECT_FALSE(platform::gfx::Project(0, 0, -2000).visible);
    // A ray along the ground plane cannot meet it: the look-at point answers.
    CMyBitmap::GameCameraSet(0, -1000, 0, 1);
    CMyBitmap::GameCameraSet(0, 0, 0, 2);
    const D3DXVECTOR3 w = CMyBitmap::ScreenToWorld(512, 384);
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST(D3DXMath, RowVectorConvention) {
    D3DXMATRIX rz;
    D3DXMatrixRotationZ(&rz, static_cast<float>(M_PI / 2));
    const D3DXVECTOR3 x(1, 0, 0);
    D3DXVECTOR3 out;
    D3DXVec3TransformCoord(&out, &x, &rz);
    // The tolerance is needed because a float cannot hold a quarter turn exactly, which leaves a
    // tiny cosine.
    EXPECT_NEAR(out.x, 0.0f, 1e-6f);
    EXPECT_NEAR(out.y, 1.0f, 1e-6f) << "x turns towards y";

    // A x B applies A first: rotate then translate.
    D3DXMATRIX t, m;
    D3DXMatrixTranslation(&t, 10, 0, 0);
    D3DXMatrixMultiply(&m, &rz, &t);
    D3DXVec3TransformCoord(&out, &x, &m);
    EXPECT_NEAR(out.x, 10.0f, 1e-5f);
    EXPECT_NEAR(out.y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m(3, 0), 10.0f) << "translation in the fourth row";

    // The other order moves first: (1, 0) becomes (11, 0), and the quarter turn takes that to (0,
    // 11). Swapping the factors in a product therefore changes the result.
    D3DXMatrixMultiply(&m, &t, &rz);
    D3DXVec3TransformCoord(&out, &x, &m);
    EXPECT_NEAR(out.x, 0.0f, 1e-4f);
    EXPECT_NEAR(out.y, 11.0f, 1e-4f);

    D3DXMATRIX rx;
    D3DXMatrixRotationX(&rx, static_cast<float>(M_PI / 2));
    const D3DXVECTOR3 y(0, 1, 0);
    D3DXVec3TransformCoord(&out, &y, &rx);
    EXPECT_NEAR(out.z, 1.0f, 1e-6f) << "y turns towards z";
    D3DXMATRIX ry;
    D3DXMatrixRotationY(&ry, static_cast<float>(M_PI / 2));
    const D3DXVECTOR3 z(0, 0, 1);
    D3DXVec3TransformCoord(&out, &z, &ry);
    EXPECT_NEAR(out.x, 1.0f, 1e-6f) << "z turns towards x";
    const D3DXVECTOR3 v(3, 4, 0);
    EXPECT_FLOAT_EQ(D3DXVec3Length(&v), 5.0f);
}

}  // namespace
