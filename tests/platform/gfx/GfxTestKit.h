// Shared helpers of the graphics tests: a fresh device per test and pixel
// probes of the back buffer.
#pragma once

#include <gtest/gtest.h>

#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"

namespace gfxtest {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::gfx::ResetForTest(); }
    void TearDown() override { platform::gfx::ResetForTest(); }

    static uint32_t Pixel(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }
    // The bounding box of pixels that differ from `background`; empty (right
    // <= left) when none do.
    static RECT Changed(uint32_t background) {
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        RECT box{s.width, s.height, 0, 0};
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (s.At(x, y) != background) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
};

inline int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xff); }

}  // namespace gfxtest
