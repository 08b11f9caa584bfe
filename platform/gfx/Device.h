// The drawing device inside the graphics library: the back buffer, the screen
// image, the render-target stack, the post-effect state and the device lock.
// Every drawing call holds the lock while it touches a surface.
#pragma once

#include <mutex>

#include "platform/gfx/Raster.h"
#include "platform/gfx/Surface.h"

namespace platform::gfx {

std::recursive_mutex& DeviceMutex();
using DeviceLock = std::lock_guard<std::recursive_mutex>;

// The surface drawing goes to: the innermost render target, else the back
// buffer. Call with the lock held.
Surface& CurrentTarget();
void PushTarget(Surface* target);
void PopTarget(Surface* target);

// Source treatment of the current post effect (grey while effect 1 runs).
Paint CurrentPaint(uint32_t tint = 0xffffffff, BlendMode blend = kBlendNormal);

}  // namespace platform::gfx
