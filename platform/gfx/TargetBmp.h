// Off-screen render targets. Between BeginRender and EndRender every drawing
// call of the library draws into the target (clear it with ClearBuffer); the
// thread holds the device lock meanwhile. Show draws the target like a
// picture, its alpha shaped by a 5 x 5 grid of vertex alphas.
#pragma once

#include "platform/core/Types.h"

namespace platform::data {
class CDataTexture;
}

namespace platform::gfx {
struct Surface;
}

class ITargetBmp {
public:
    virtual void Release() = 0;
    // Nonzero when drawing into the target may start.
    virtual BOOL BeginRender() = 0;
    virtual void EndRender() = 0;
    // Vertex 0..24 (row by row), alpha 0..255; all 255 when made.
    virtual void SetGridAlpha(int nVertex, int nAlpha) = 0;
    // Stretched to width x height at (x, y), tinted by dwARGB.
    virtual void Show(int x, int y, int nWidth, int nHeight, DWORD dwARGB) = 0;
    // The pixels drawn so far (for TextureCreateEx and for tests).
    virtual const platform::gfx::Surface* GetSurface() const = 0;

protected:
    virtual ~ITargetBmp() = default;
};

// Null for a size outside 1..4096.
ITargetBmp* TargetBmpCreate(int nWidth, int nHeight);

// A texture of a copy of the pixels drawn into a target so far; the texture
// lives until the process ends. Null without pixels.
platform::data::CDataTexture* TextureCreateEx(const platform::gfx::Surface* pSurface, int nMode);
