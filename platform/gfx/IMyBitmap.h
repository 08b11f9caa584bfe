// A picture the graphics library draws: an animation frame or a bitmap made
// from a texture. Header only (core types), so the data set's frames can take
// this shape too.
//
// The alpha argument of the drawing calls is 1..255; 0 (the callers' usual
// value) draws at full strength. SetColor tints every later draw until the
// next SetColor: each channel of a pixel is multiplied by the tint's.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class IMyBitmap {
public:
    // Frees a bitmap its caller made; frames of the data set ignore it.
    virtual void Release() = 0;
    virtual void Show(int x, int y, int alpha = 0, DWORD flags = 0) const = 0;
    // `source` null: the whole picture; width or height 0: the source size.
    virtual void ShowEx(int x, int y, const RECT* source, int width, int height, int alpha = 0, DWORD flags = 0,
                        DWORD extra = 0) const = 0;
    // ShowEx with blend factors by the device's numbers (see Raster.h);
    // 0 and 0 add the picture onto what is there.
    virtual void ShowBlend(int x, int y, const RECT* source, int width, int height, int alpha, DWORD flags,
                           int srcBlend, int dstBlend) const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void GetSize(int& width, int& height) const = 0;
    virtual void SetColor(DWORD alpha, DWORD red, DWORD green, DWORD blue) = 0;
    // TRUE where the pixel has alpha 0, and outside the picture.
    virtual BOOL IsTransparent(int x, int y) const = 0;

protected:
    virtual ~IMyBitmap() = default;
};
