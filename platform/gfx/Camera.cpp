// The game camera.
//
// Type 0 (the 2D map): a flat view of `view` scene units centred on the
// look-at point; x right, y down, a negative z lifts a point up the screen.
// Type 1 (the battle map): a perspective camera from the eye to the look-at
// point, "up" along -y; the vertical field of view shows `view` height units
// at a distance of 1000, so both types agree at that distance.
#include "platform/gfx/Camera.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx/Device.h"
#include "platform/gfx/MyBitmap.h"

namespace platform::gfx {

namespace {

constexpr float kReferenceDistance = 1000.0f;

struct CameraState {
    int type = 0;
    glm::vec3 eye{0.0f, 0.0f, -kReferenceDistance};
    glm::vec3 lookAt{0.0f, 0.0f, 0.0f};
    bool centreSet = false;
    glm::vec2 centre{0.0f, 0.0f};
    // Scene units the view spans; 0 means the screen size.
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
};

CameraState& Camera() {
    static CameraState state;
    return state;
}

struct Frame {
    float screenW, screenH;
    float viewW, viewH;
};

Frame CurrentFrame() {
    const CMySize screen = CMyBitmap::GetScreenSize();
    const CameraState& c = Camera();
    Frame f;
    f.screenW = static_cast<float>(screen.iWidth);
    f.screenH = static_cast<float>(screen.iHeight);
    f.viewW = c.viewWidth > 0.0f ? c.viewWidth : f.screenW;
    f.viewH = c.viewHeight > 0.0f ? c.viewHeight : f.screenH;
    return f;
}

glm::vec2 Centre(const Frame& f) {
    const CameraState& c = Camera();
    return c.centreSet ? c.centre : glm::vec2(f.screenW * 0.5f, f.screenH * 0.5f);
}

struct Perspective {
    glm::mat4 view;
    glm::mat4 proj;
    float focalPixels;  // pixels per unit at depth 1
};

Perspective BuildPerspective(const Frame& f) {
    const CameraState& c = Camera();
    glm::vec3 forward = c.lookAt - c.eye;
    if (glm::length(forward) < 1e-4f) forward = glm::vec3(0.0f, 0.0f, 1.0f);
    forward = glm::normalize(forward);
    glm::vec3 up(0.0f, -1.0f, 0.0f);
    if (std::fabs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, -1.0f);
    const float fovy = 2.0f * std::atan(f.viewH * 0.5f / kReferenceDistance);
    Perspective p;
    p.view = glm::lookAtRH(c.eye, c.eye + forward, up);
    p.proj = glm::perspectiveRH_NO(fovy, f.viewW / f.viewH, 1.0f, 1000000.0f);
    p.focalPixels = f.screenH * 0.5f / std::tan(fovy * 0.5f);
    return p;
}

}  // namespace

Projection Project(float x, float y, float z) {
    DeviceLock lock(DeviceMutex());
    const Frame f = CurrentFrame();
    if (Camera().type != 1) {
        const glm::vec2 centre = Centre(f);
        const float kx = f.screenW / f.viewW, ky = f.screenH / f.viewH;
        return Projection{(x - centre.x) * kx + f.screenW * 0.5f, (y + z - centre.y) * ky + f.screenH * 0.5f, kx,
                          true};
    }
    const Perspective p = BuildPerspective(f);
    const glm::vec4 eyeSpace = p.view * glm::vec4(x, y, z, 1.0f);
    const float depth = -eyeSpace.z;
    if (depth < 1.0f) return Projection{-100000.0f, -100000.0f, 0.0f, false};
    const glm::vec4 clip = p.proj * eyeSpace;
    const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w;
    return Projection{(ndcX + 1.0f) * 0.5f * f.screenW, (1.0f - ndcY) * 0.5f * f.screenH, p.focalPixels / depth,
                      true};
}

void ResetCamera() {
    DeviceLock lock(DeviceMutex());
    Camera() = CameraState{};
}

}  // namespace platform::gfx

using namespace platform::gfx;

void CMyBitmap::GameCameraSetType(int nType) {
    DeviceLock lock(DeviceMutex());
    Camera().type = nType == 1 ? 1 : 0;
}

void CMyBitmap::GameCameraSet(float fX, float fY, float fZ, int nType) {
    if (!std::isfinite(fX) || !std::isfinite(fY) || !std::isfinite(fZ)) return;
    DeviceLock lock(DeviceMutex());
    CameraState& c = Camera();
    switch (nType) {
        case 1: c.eye = glm::vec3(fX, fY, fZ); break;
        case 2: c.lookAt = glm::vec3(fX, fY, fZ); break;
        case 3:
            c.centre = glm::vec2(fX, fY);
            c.centreSet = true;
            break;
        default: break;
    }
}

void CMyBitmap::GameCameraBuild() {
    DeviceLock lock(DeviceMutex());
    Camera().viewWidth = 0.0f;
    Camera().viewHeight = 0.0f;
}

void CMyBitmap::GameCameraBuild(CMySize sizeView) {
    DeviceLock lock(DeviceMutex());
    // A view of no size cannot be shown; it keeps the screen size.
    Camera().viewWidth = sizeView.iWidth > 0 ? static_cast<float>(sizeView.iWidth) : 0.0f;
    Camera().viewHeight = sizeView.iHeight > 0 ? static_cast<float>(sizeView.iHeight) : 0.0f;
}

void CMyBitmap::GameCameraDestroy() { ResetCamera(); }

CMyPos CMyBitmap::WorldToScreen(float fX, float fY, float fZ) {
    const Projection p = Project(fX, fY, fZ);
    auto toInt = [](float v) {
        if (!(v > -1e9f)) return -1000000000;
        if (!(v < 1e9f)) return 1000000000;
        return static_cast<int>(std::lround(v));
    };
    return CMyPos{toInt(p.x), toInt(p.y)};
}

D3DXVECTOR3 CMyBitmap::ScreenToWorld(int nX, int nY) {
    DeviceLock lock(DeviceMutex());
    const Frame f = CurrentFrame();
    if (Camera().type != 1) {
        const glm::vec2 centre = Centre(f);
        return D3DXVECTOR3((nX - f.screenW * 0.5f) * f.viewW / f.screenW + centre.x,
                           (nY - f.screenH * 0.5f) * f.viewH / f.screenH + centre.y, 0.0f);
    }
    const Perspective p = BuildPerspective(f);
    const glm::mat4 inverse = glm::inverse(p.proj * p.view);
    const float ndcX = 2.0f * nX / f.screenW - 1.0f, ndcY = 1.0f - 2.0f * nY / f.screenH;
    glm::vec4 nearPoint = inverse * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    const glm::vec3 dir = b - a;
    // A ray along the ground never meets it: the look-at point is the answer.
    if (std::fabs(dir.z) < 1e-6f) return D3DXVECTOR3(Camera().lookAt.x, Camera().lookAt.y, 0.0f);
    const float t = -a.z / dir.z;
    const glm::vec3 hit = a + dir * t;
    return D3DXVECTOR3(hit.x, hit.y, 0.0f);
}
