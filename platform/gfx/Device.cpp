// Device and frame operations of CMyBitmap, and the device state behind them.
#include "platform/gfx/Device.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Screen.h"

namespace platform::gfx {

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
// Largest width or height that Init3DEx and ChangeDisplayResolution accept; larger requests are
// refused, not clamped.
constexpr int kMaxSide = 8192;

// The back buffer's width (low half) and height (high half), kept beside it
// so that the many size reads of a frame need not take the device lock.
constexpr uint64_t PackSize(int width, int height) {
    // The height is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // 1024 x 768 packs to 0x0000030000000400.
    return static_cast<uint32_t>(width) | static_cast<uint64_t>(static_cast<uint32_t>(height)) << 32;
}

struct DeviceState {
    // Recursive because a thread between Begin3D and End3D already holds it when the calls in
    // between lock it again.
    std::recursive_mutex mutex;
    Surface back{kDefaultWidth, kDefaultHeight, 0xff000000};
    std::atomic<uint64_t> backSize{PackSize(kDefaultWidth, kDefaultHeight)};
    // Kept the same size as the back buffer by Resize; Flip relies on that when it copies rows to
    // the same coordinates.
    Surface screen{kDefaultWidth, kDefaultHeight, 0xff000000};
    // Borrowed pointers, innermost target last. A surface must outlive its stay here, since
    // CurrentTarget dereferences the last entry.
    std::vector<Surface*> targets;
    int lost = 0;
    int graphicDetail = 0;
    bool grey = false;
    unsigned frames = 0;
    std::string dumpFolder;
    HWND window = nullptr;  // the window of Init3DEx
    FlipComposer composer = nullptr;
    // What a window flipped of its own place (a 3D view in its frame): it stays
    // over the game's frames, as a window's own surface does, until forgotten.
    struct WindowPart {
        int left = 0, top = 0;
        Surface pixels;
    };
    // One part per window, walked in key order, so where parts overlap the higher key ends on top,
    // whichever was flipped last.
    std::map<HWND, WindowPart> parts;
};

DeviceState& State() {
    static DeviceState* state = new DeviceState;  // lives until the process ends
    return *state;
}

FlipListener& FlipListenerSlot() {
    static FlipListener s_listener = nullptr;
    return s_listener;
}

// How many Begin3D calls of this thread still wait for their End3D.
thread_local int t_frameDepth = 0;

// Call with the device lock held. Both surfaces change together, and the packed size is published
// last, so lock-free readers see the new size only after the back buffer has it.
void Resize(int width, int height) {
    DeviceState& s = State();
    s.back.Resize(width, height, 0xff000000);
    s.screen.Resize(width, height, 0xff000000);
    s.backSize.store(PackSize(s.back.width, s.back.height), std::memory_order_release);
}

// A single atomic load yields a width and height from the same resize; two separate reads could
// mix an old width with a new height.
CMySize BackSize() {
    const uint64_t size = State().backSize.load(std::memory_order_acquire);
    return CMySize{static_cast<int>(static_cast<uint32_t>(size)), static_cast<int>(size >> 32)};
}

}  // namespace

std::recursive_mutex& DeviceMutex() { return State().mutex; }

Surface& CurrentTarget() {
    DeviceState& s = State();
    return s.targets.empty() ? s.back : *s.targets.back();
}

void PushTarget(Surface* target) { State().targets.push_back(target); }

void PopTarget(Surface* target) {
    auto& targets = State().targets;
    // Searches from the innermost end, so popping A from [A, B, A] leaves [A, B]. Targets may be
    // popped out of order, and one that is not on the stack is ignored.
    auto it = std::find(targets.rbegin(), targets.rend(), target);
    // base() of a reverse iterator points one element past it, so the iterator is advanced first
    // to erase the element that was found.
    if (it != targets.rend()) targets.erase(std::next(it).base());
}

// Reads the grey flag without locking, so the caller must hold the device lock. The flag is copied
// into the paint: a later BeginPostEffect or EndPostEffect does not alter a paint already made.
Paint CurrentPaint(uint32_t tint, BlendMode blend) {
    Paint paint;
    paint.tint = tint;
    paint.blend = blend;
    paint.grey = State().grey;
    return paint;
}

const Surface& BackBuffer() { return State().back; }
const Surface& ScreenImage() { return State().screen; }

unsigned FrameCount() {
    DeviceLock lock(DeviceMutex());
    return State().frames;
}

// The value is what IfDeviceLost reports until ResetDevice puts it back to 0.
void SetDeviceLost(int value) {
    DeviceLock lock(DeviceMutex());
    State().lost = value;
}

// An empty folder turns the per-flip PNG files off.
void SetFlipDumpFolder(const std::string& folder) {
    DeviceLock lock(DeviceMutex());
    State().dumpFolder = folder;
}

// The listener runs inside Flip on the flipping thread with the device lock held, so a slow one
// holds up other threads' drawing. Null removes it.
void SetFlipListener(FlipListener listener) {
    DeviceLock lock(DeviceMutex());
    FlipListenerSlot() = listener;
}

void SetFlipComposer(FlipComposer composer) {
    DeviceLock lock(DeviceMutex());
    State().composer = composer;
}

// Only the stored copy goes; its pixels stay in the screen image until a later Flip copies over
// them.
void ForgetWindowPart(HWND hWnd) {
    DeviceLock lock(DeviceMutex());
    State().parts.erase(hWnd);
}

// The composer and the flip listener are left installed; a test that set them must clear them
// itself.
void ResetForTest() {
    DeviceLock lock(DeviceMutex());
    DeviceState& s = State();
    Resize(kDefaultWidth, kDefaultHeight);
    s.targets.clear();
    s.lost = 0;
    s.graphicDetail = 0;
    s.grey = false;
    s.frames = 0;
    s.dumpFolder.clear();
    s.window = nullptr;
    s.parts.clear();
    ResetCamera();
    InstallAniPainter(true);
}

}  // namespace platform::gfx

using namespace platform::gfx;

int CMyBitmap::Init3DEx(HWND hWnd, int nWidth, int nHeight, int, int) {
    // Checked before any state is touched, so a refused size leaves the window, surfaces and
    // camera as they were.
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxSide || nHeight > kMaxSide) return 0;
    DeviceLock lock(DeviceMutex());
    State().window = hWnd;
    Resize(nWidth, nHeight);
    ResetCamera();
    InstallAniPainter();
    return 1;
}

BOOL CMyBitmap::SetupPostEffectResources(int, int) { return TRUE; }

int CMyBitmap::IfDeviceLost() {
    DeviceLock lock(DeviceMutex());
    return State().lost;
}

BOOL CMyBitmap::ResetDevice() {
    DeviceLock lock(DeviceMutex());
    State().lost = 0;
    return TRUE;
}

BOOL CMyBitmap::Begin3D() {
    InstallAniPainter();
    // Locked by hand because the lock has to outlast this call. The matching End3D must run on the
    // same thread, as a mutex may be unlocked only by its owner.
    DeviceMutex().lock();
    ++t_frameDepth;
    return TRUE;
}

void CMyBitmap::End3D() {
    // An End3D without its Begin3D must not free a lock this thread does not hold.
    if (t_frameDepth <= 0) return;
    --t_frameDepth;
    DeviceMutex().unlock();
}

// Copies the back buffer to the screen image, restores the remembered window parts, then hands the
// image to the composer, the PNG dump and the listener in that order. The destination rectangle is
// ignored: pixels keep their back buffer coordinates.
void CMyBitmap::Flip(const RECT* pSrc, const RECT*, HWND hWnd) {
    DeviceLock lock(DeviceMutex());
    DeviceState& s = State();
    int left = 0, top = 0, right = s.back.width, bottom = s.back.height;
    if (pSrc) {
        left = std::clamp<int>(pSrc->left, 0, s.back.width);
        top = std::clamp<int>(pSrc->top, 0, s.back.height);
        // Right and bottom are clamped from left and top upwards, so an inverted rectangle becomes
        // empty, not negative. With a 1024 x 768 buffer, (1000, 700, 1100, 800) becomes (1000,
        // 700, 1024, 768), which is 24 x 68 pixels.
        right = std::clamp<int>(pSrc->right, left, s.back.width);
        bottom = std::clamp<int>(pSrc->bottom, top, s.back.height);
    }
    for (int y = top; y < bottom; ++y)
        std::copy(s.back.Row(y) + left, s.back.Row(y) + right, s.screen.Row(y) + left);
    // A window flipping its own piece has it remembered, replacing its earlier one. A flip without
    // a window lays the pieces back over what was just copied. A whole-buffer flip that names a
    // window does neither.
    if (pSrc && hWnd) {
        DeviceState::WindowPart& part = s.parts[hWnd];
        part.left = left;
        part.top = top;
        part.pixels.Resize(right - left, bottom - top);
        for (int y = top; y < bottom; ++y) std::copy(s.back.Row(y) + left, s.back.Row(y) + right, part.pixels.Row(y - top));
    } else if (!hWnd) {
        for (const auto& [hPart, part] : s.parts)
            for (int y = 0; y < part.pixels.height; ++y) {
                const int yScreen = part.top + y;
                if (yScreen >= s.screen.height) break;
                // A part may stick out after the screen has shrunk: at left 900 and 300 wide on a
                // 1024 screen, 124 columns are copied. Starting beyond the right edge gives a
                // count of zero or less, and the row is skipped.
                const int n = std::min(part.pixels.width, s.screen.width - part.left);
                if (n > 0) std::copy(part.pixels.Row(y), part.pixels.Row(y) + n, s.screen.Row(yScreen) + part.left);
            }
    }
    if (s.composer) s.composer(hWnd ? hWnd : s.window, s.screen);
    // Counted before the dump, so the first file after a reset is frame-000001.png.
    ++s.frames;
    if (!s.dumpFolder.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06u.png", s.frames);
        if (!SavePng(s.screen, s.dumpFolder + name)) platform::Logf("Flip: cannot write %s%s", s.dumpFolder.c_str(), name);
    }
    if (FlipListener listener = FlipListenerSlot()) listener(s.screen);
}

void CMyBitmap::ClearBuffer(BOOL, BOOL bTarget, DWORD dwColor) {
    if (!bTarget) return;
    DeviceLock lock(DeviceMutex());
    CurrentTarget().Fill(dwColor);
}

void CMyBitmap::HintGraphicDetail(int nLevel) {
    DeviceLock lock(DeviceMutex());
    State().graphicDetail = nLevel;
}

// The size getters take no lock, so they do not wait while another thread is between Begin3D and
// End3D.
int CMyBitmap::GetScreenWidth() { return BackSize().iWidth; }

int CMyBitmap::GetScreenHeight() { return BackSize().iHeight; }

CMySize CMyBitmap::GetScreenSize() { return BackSize(); }

// Unlike Init3DEx this keeps the window and does not reset the camera. Remembered window parts
// also survive, and Flip clips them to the new size.
BOOL CMyBitmap::ChangeDisplayResolution(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxSide || nHeight > kMaxSide) return FALSE;
    DeviceLock lock(DeviceMutex());
    Resize(nWidth, nHeight);
    return TRUE;
}

BOOL CMyBitmap::BeginPostEffect(int nEffect) {
    DeviceLock lock(DeviceMutex());
    // A single flag, not a stack: any number other than 1 switches grey off, and one EndPostEffect
    // ends it however many begins came before.
    State().grey = nEffect == 1;
    return TRUE;
}

void CMyBitmap::EndPostEffect() {
    DeviceLock lock(DeviceMutex());
    State().grey = false;
}

void CMyBitmap::PrepareSprite() {}
void CMyBitmap::PrepareLine() {}
