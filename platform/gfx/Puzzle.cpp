/*
 * Draws the two kinds of puzzle piece: a triangle of three stored vertices and a block shaded by a
 * grid of alphas. Both keep their state between calls, and Show hands it to the rasteriser under
 * the device lock with the current paint. The create functions return objects that live until
 * Release.
 */
#include "platform/gfx/Puzzle.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/Picture.h"

namespace platform::gfx {

namespace {

class PuzzleTriangle final : public IPuzzleTriangle {
public:
    void Release() override { delete this; }
    void SetParam(int nParam0, int nParam1, int nParam2) override {
        m_params[0] = nParam0;
        m_params[1] = nParam1;
        m_params[2] = nParam2;
    }
    void SetVertex(int nIndex, int x, int y, DWORD dwARGB, float u, float v) override {
        // Other indices are ignored, so the three stored vertices are the only ones ever written.
        if (nIndex < 0 || nIndex > 2) return;
        m_vertices[nIndex] = Vertex{static_cast<float>(x), static_cast<float>(y), dwARGB, u, v};
    }
    void Show(const IMyBitmap* pTexture) override {
        PixelView pixels;
        RECT source{};
        // When the picture has no pixels, the flag is false and the triangle shows its vertex
        // colours alone.
        Draw(PicturePixels(pTexture, pixels, source), pixels, source);
    }

private:
    // FillTriangle spreads u and v over a whole view, and a view has no row stride, so a frame
    // that is part of a larger picture is first cut out into packed rows. This happens before the
    // lock is taken.
    void Draw(bool textured, const PixelView& pixels, const RECT& source) {
        // Texture coordinates run over the frame's rectangle of its picture.
        PixelView frame = pixels;
        std::vector<uint32_t> copy;
        if (textured && (source.left != 0 || source.top != 0 || source.right != pixels.width ||
                         source.bottom != pixels.height)) {
            const int l = std::clamp<int>(source.left, 0, pixels.width), t = std::clamp<int>(source.top, 0, pixels.height);
            // Right and bottom are clamped from left and top up, so the cut size is never
            // negative.
            const int r = std::clamp<int>(source.right, l, pixels.width), b = std::clamp<int>(source.bottom, t, pixels.height);
            copy.reserve(static_cast<size_t>(r - l) * (b - t));
            for (int y = t; y < b; ++y) copy.insert(copy.end(), pixels.Row(y) + l, pixels.Row(y) + r);
            // The view borrows from the copy, which therefore has to stay in scope until
            // FillTriangle is done.
            frame = PixelView{copy.data(), r - l, b - t};
        }
        DeviceLock lock(DeviceMutex());
        FillTriangle(CurrentTarget(), m_vertices[0], m_vertices[1], m_vertices[2],
                     textured && !frame.Empty() ? &frame : nullptr, CurrentPaint());
    }

    Vertex m_vertices[3]{};
    int m_params[3]{};
};

class PuzzleBlock final : public IPuzzleBlock {
public:
    // One more vertex than cells on each side: 4 x 2 cells have 5 x 3 = 15 vertices.
    PuzzleBlock(int cols, int rows) : m_cols(cols), m_rows(rows), m_grid((cols + 1) * (rows + 1), 255) {}
    void Release() override { delete this; }
    void SetGridAlpha(int nVertex, int nAlpha) override {
        if (nVertex < 0 || nVertex >= static_cast<int>(m_grid.size())) return;
        // Vertices are numbered row by row, as DrawGridAlpha reads them: with 4 columns, vertex 7
        // is the third of the second row.
        m_grid[static_cast<size_t>(nVertex)] = static_cast<uint8_t>(std::clamp(nAlpha, 0, 255));
    }
    void Show(int x, int y, int nWidth, int nHeight, DWORD dwARGB) override {
        DeviceLock lock(DeviceMutex());
        // Without a source picture the block is filled with the paint's colour, here dwARGB.
        DrawGridAlpha(CurrentTarget(), nullptr, x, y, nWidth, nHeight, m_grid.data(), m_cols, m_rows,
                      CurrentPaint(dwARGB));
    }

private:
    int m_cols;
    int m_rows;
    std::vector<uint8_t> m_grid;
};

}  // namespace

}  // namespace platform::gfx

IPuzzleTriangle* PuzzelTriangleCreate() { return new platform::gfx::PuzzleTriangle; }

IPuzzleBlock* PuzzelBlockCreate(int nWidth, int nHeight, int nCols, int nRows) {
    // The pixel size is only checked, not kept: Show gets the size to draw.
    if (nWidth <= 0 || nHeight <= 0 || nWidth > 4096 || nHeight > 4096 || nCols <= 0 || nRows <= 0 || nCols > 64 ||
        nRows > 64)
        return nullptr;
    return new platform::gfx::PuzzleBlock(nCols, nRows);
}
