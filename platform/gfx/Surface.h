// A 32-bit ARGB pixel buffer: the back buffer, the screen image, render
// targets and pictures are all surfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <vector>

namespace platform::gfx {

// Read-only pixels of a surface or of a picture held elsewhere.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel is pixels[0] (a solid picture): drawn without reading the rest.
    bool uniform = false;

    const uint32_t* Row(int y) const { return pixels + static_cast<size_t>(y) * width; }
    bool Empty() const { return !pixels || width <= 0 || height <= 0; }
};

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0) { Resize(w, h, fill); }

    void Resize(int w, int h, uint32_t fill = 0) {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        pixels.assign(static_cast<size_t>(width) * height, fill);
    }
    // Every pixel one colour, with the C library's wide fill (a 32-bit
    // wchar_t on this platform), several times the speed of a plain loop.
    void Fill(uint32_t argb) {
        static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wmemset fills 32-bit pixels");
        if (!pixels.empty()) std::wmemset(reinterpret_cast<wchar_t*>(pixels.data()), static_cast<wchar_t>(argb), pixels.size());
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // 0 outside the surface.
    uint32_t At(int x, int y) const { return Contains(x, y) ? pixels[static_cast<size_t>(y) * width + x] : 0; }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    PixelView View() const { return PixelView{pixels.data(), width, height}; }
};

inline uint32_t Alpha(uint32_t argb) { return argb >> 24; }
inline uint32_t Red(uint32_t argb) { return (argb >> 16) & 0xff; }
inline uint32_t Green(uint32_t argb) { return (argb >> 8) & 0xff; }
inline uint32_t Blue(uint32_t argb) { return argb & 0xff; }
inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace platform::gfx
