// Drawing primitives on a surface: spans, rectangles, lines, ellipses, rings,
// triangles and stretched pictures, clipped to the surface and blended.
#pragma once

#include <cstdint>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

// Blend factors by the original device's numbers: 1 zero, 2 one, 3 source
// colour, 4 inverse source colour, 5 source alpha, 6 inverse source alpha,
// 7 target alpha, 8 inverse target alpha, 9 target colour, 10 inverse target
// colour. Unknown numbers read as 5 (source) and 2 (target).
struct BlendMode {
    int src;
    int dst;
};
constexpr BlendMode kBlendNormal{5, 6};
constexpr BlendMode kBlendAdditive{5, 2};

// How a source pixel is treated before it is blended.
struct Paint {
    uint32_t tint = 0xffffffff;  // multiplies every channel, alpha included
    BlendMode blend = kBlendNormal;
    bool grey = false;  // turned to its grey level first
};

// a * b / 255, rounded.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

uint32_t Grey(uint32_t argb);
uint32_t Modulate(uint32_t argb, uint32_t tint);
// The source drawn over the target: straight alpha.
inline void BlendOver(uint32_t& dst, uint32_t src) {
    const uint32_t a = Alpha(src);
    if (a == 255) {
        dst = src;
        return;
    }
    if (a == 0) return;
    const uint32_t ia = 255 - a;
    const uint32_t d = dst;
    dst = Argb(a + Mul255(Alpha(d), ia), Mul255(Red(src), a) + Mul255(Red(d), ia),
               Mul255(Green(src), a) + Mul255(Green(d), ia), Mul255(Blue(src), a) + Mul255(Blue(d), ia));
}
void BlendPixel(uint32_t& dst, uint32_t src, BlendMode mode);
// src[0, n) drawn over dst[0, n) exactly as BlendOver does it pixel by pixel,
// many pixels at a time where the processor can; wholly clear blocks are
// skipped and wholly opaque ones copied.
void BlendOverRun(uint32_t* dst, const uint32_t* src, int n);

// One colour over dst[0, n) exactly as BlendOver draws it pixel by pixel,
// many pixels at a time where the processor can.
void BlendColourOverRun(uint32_t* dst, int n, uint32_t argb);
// Its wide forms, for tests: 8 or 1 pixels at a time where the processor
// runs that form (0 drawn when it cannot); a translucent colour only.
bool CanBlendColourOverRunOf(int nPixels);
int BlendColourOverRunOf(int nPixels, uint32_t* dst, int n, uint32_t argb);

// The wide forms of a translucent fill, for tests: blends argb over [x0, x1)
// of a row 16, 8 or 4 pixels at a time where the processor runs that form
// and returns where it stopped (x0 when it cannot run it).
bool CanBlendConstantRunOf(int nPixels);
int BlendConstantRunOf(int nPixels, uint32_t* row, int x0, int x1, uint32_t argb);

// The wide forms of a picture row drawn over a target row, for tests: draws
// src[0, n) over dst[0, n) as BlendOver does, 8, 4 or 1 pixels at a time
// where the processor runs that form, and returns how many pixels it drew
// (0 when it cannot run it).
bool CanBlendOverRunOf(int nPixels);
int BlendOverRunOf(int nPixels, uint32_t* dst, const uint32_t* src, int n);

// Right and bottom exclusive.
void FillRect(Surface& s, int left, int top, int right, int bottom, uint32_t argb);
// Both end points drawn.
void DrawLine(Surface& s, int x1, int y1, int x2, int y2, uint32_t argb);
void DrawFrame(Surface& s, int left, int top, int right, int bottom, uint32_t argb);
void FillEllipse(Surface& s, float cx, float cy, float rx, float ry, uint32_t argb);
// An elliptic ring `thickness` pixels wide on the x radius (y in proportion).
void FillRing(Surface& s, float cx, float cy, float rx, float ry, float thickness, uint32_t argb);

struct Vertex {
    float x;
    float y;
    uint32_t argb;
    float u;
    float v;
};
// Barycentric fill with the top-left rule (shared edges are drawn once), the
// vertex colours interpolated and, with a texture, modulating its nearest
// texel.
void FillTriangle(Surface& s, const Vertex& a, const Vertex& b, const Vertex& c, const PixelView* texture,
                  const Paint& paint);

// The source rectangle (sx, sy, sw, sh) stretched onto (dx, dy, dw, dh),
// nearest texel.
void DrawPicture(Surface& dst, const PixelView& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                 int dh, const Paint& paint);

// A picture (or, with `src` null, the paint's tint alone) stretched onto
// (dx, dy, dw, dh) whose alpha is shaped by a grid of (cols + 1) x (rows + 1)
// vertex alphas, row by row, interpolated across each cell.
void DrawGridAlpha(Surface& dst, const PixelView* src, int dx, int dy, int dw, int dh, const uint8_t* grid,
                   int cols, int rows, const Paint& paint);

}  // namespace platform::gfx
