// Pictures drawn into the current target: bitmaps made from textures, the
// data set's animation frames (IMyBitmaps whose draws reach this library
// through the painter it installs), and the common drawing rule they share.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/Raster.h"

namespace platform::data {
class CDataTexture;
}  // namespace platform::data

// A bitmap of the texture's picture; null without a texture or pixels.
// The caller releases it.
IMyBitmap* MyBitmapCreateEx(const platform::data::CDataTexture* pTexture);

namespace platform::gfx {

// Draws `source` of the pixels stretched to width x height (0: the source
// size) at (x, y), tinted, at alpha 1..255 (0: full), into the current target.
void ShowPixels(const PixelView& pixels, const RECT& source, int x, int y, int width, int height, int alpha,
                uint32_t tint, BlendMode blend);
// Blend factors of ShowBlend; 0 takes source alpha and one.
BlendMode BlendFromNumbers(int srcBlend, int dstBlend);

// The pixels and rectangle a picture (a bitmap of this library or a frame of
// the data set) shows; false for a picture of no pixels.
bool PicturePixels(const IMyBitmap* picture, PixelView& pixels, RECT& source);

// Lets the data set's frames and animations draw through this library: the
// data library cannot call it, so the device installs its painter there.
// Without `bReplace` another painter already in place is kept.
void InstallAniPainter(bool bReplace = false);

}  // namespace platform::gfx
