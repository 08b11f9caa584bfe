// Picture files as the splash and other framework windows show them: JPEG,
// PNG or BMP, told apart by their first bytes, decoded to ARGB pixels.
#pragma once

#include <string>

#include "platform/gfx/Surface.h"

namespace platform::gfx {

// Pictures wider or higher than this are refused.
constexpr int kMaxPictureSide = 4096;

// Decodes the bytes of a picture file; false (and `out` emptied) for a
// picture of another kind, a broken or cut file, or one too large.
bool DecodePicture(const std::string& bytes, Surface& out);
// The same for a file of the client folder (at most 32 MiB).
bool LoadPictureFile(const char* name, Surface& out);

}  // namespace platform::gfx
