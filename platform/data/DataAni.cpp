/*
 * Turns requests to draw an animation frame into one call on an installed painter. Show on an
 * animation looks up the frame by index, and the frame's own Show passes through ShowEx to
 * ShowBlend, which moves the source rectangle into picture coordinates and calls the painter. Size
 * and transparency queries go through the same source rectangle and need no painter.
 */
#include "platform/data/DataAni.h"

#include <atomic>

namespace platform::data {

namespace {

// Shared by all frames. The atomic makes swapping the pointer safe across threads but doesn't keep
// the painter alive, so it must outlive any draw that has already loaded it.
std::atomic<IAniPainter*> g_painter{nullptr};

// The device's blend numbers of an ordinary draw.
constexpr int kSourceAlpha = 5;
constexpr int kInverseSourceAlpha = 6;

}  // namespace

void SetAniPainter(IAniPainter* painter) { g_painter.store(painter); }

IAniPainter* GetAniPainter() { return g_painter.load(); }

CAniFrame::CAniFrame(const CDataPicture* picture, const RECT* rect)
    : m_picture(picture), m_hasRect(rect != nullptr), m_rect(rect ? *rect : RECT{0, 0, 0, 0}) {}

RECT CAniFrame::GetSourceRect() const {
    if (m_hasRect) return m_rect;
    return RECT{0, 0, m_picture ? m_picture->GetWidth() : 0, m_picture ? m_picture->GetHeight() : 0};
}

int CAniFrame::GetWidth() const {
    RECT r = GetSourceRect();
    return r.right - r.left;
}

int CAniFrame::GetHeight() const {
    RECT r = GetSourceRect();
    return r.bottom - r.top;
}

void CAniFrame::GetSize(int& width, int& height) const {
    width = GetWidth();
    height = GetHeight();
}

void CAniFrame::SetColor(DWORD alpha, DWORD red, DWORD green, DWORD blue) {
    // Each channel keeps only its low 8 bits, so 0x1FF becomes 0xFF. Example: (255, 16, 32, 48)
    // gives 0xFF102030.
    m_color = ((alpha & 0xFF) << 24) | ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

BOOL CAniFrame::IsTransparent(int x, int y) const {
    RECT r = GetSourceRect();
    if (x < 0 || y < 0 || x >= r.right - r.left || y >= r.bottom - r.top || !m_picture) return TRUE;
    int px = r.left + x, py = r.top + y;
    // The frame's rectangle isn't clipped to the picture when it is stored, so a point inside the
    // frame can still miss the pixels.
    if (px >= m_picture->GetWidth() || py >= m_picture->GetHeight() || px < 0 || py < 0) return TRUE;
    const DWORD* pixels = m_picture->GetPixels();
    if (!pixels) return TRUE;
    return (pixels[static_cast<size_t>(py) * m_picture->GetWidth() + px] >> 24) == 0 ? TRUE : FALSE;
}

void CAniFrame::Show(int x, int y, int alpha, DWORD flags) const { ShowEx(x, y, nullptr, 0, 0, alpha, flags); }

void CAniFrame::ShowEx(int x, int y, const RECT* source, int width, int height, int alpha, DWORD flags,
                       DWORD /*extra*/) const {
    ShowBlend(x, y, source, width, height, alpha, flags, kSourceAlpha, kInverseSourceAlpha);
}

void CAniFrame::ShowBlend(int x, int y, const RECT* source, int width, int height, int alpha, DWORD flags,
                          int srcBlend, int dstBlend) const {
    // Loaded once, so the null test and the call use the same painter even if another thread
    // replaces it.
    IAniPainter* painter = GetAniPainter();
    if (!painter) return;
    RECT frame = GetSourceRect();
    RECT src = frame;
    if (source) {
        // The caller's rectangle is in frame coordinates.
        src = RECT{frame.left + source->left, frame.top + source->top, frame.left + source->right,
                   frame.top + source->bottom};
    }
    painter->DrawFrame(*this, CFrameDraw{x, y, src, width, height, alpha, flags, srcBlend, dstBlend});
}

IMyBitmap* CDataAni::GetFrame(int frame) {
    return frame >= 0 && frame < GetFrameAmount() ? m_frames[frame].get() : nullptr;
}

BOOL CDataAni::GetSize(int frame, int& width, int& height) const {
    width = height = 0;
    if (frame < 0 || frame >= GetFrameAmount()) return FALSE;
    m_frames[frame]->GetSize(width, height);
    return TRUE;
}

BOOL CDataAni::Show(int frame, int x, int y, int alpha, DWORD flags) {
    IMyBitmap* f = GetFrame(frame);
    // A negative index also returns TRUE. FALSE means only that the frame exists, even when no
    // painter is installed.
    if (!f) return TRUE;
    f->Show(x, y, alpha, flags);
    return FALSE;
}

BOOL CDataAni::ShowEx(int frame, int x, int y, const RECT* source, int width, int height, int alpha,
                      DWORD flags) {
    IMyBitmap* f = GetFrame(frame);
    if (!f) return TRUE;
    f->ShowEx(x, y, source, width, height, alpha, flags);
    return FALSE;
}

}  // namespace platform::data
