// The game camera as the 3D objects use it: where a scene point lands on the
// screen and how many pixels one scene unit spans there.
#pragma once

namespace platform::gfx {

struct Projection {
    float x;
    float y;
    // Pixels per scene unit at the point (the zoom, and the perspective of
    // the battle camera).
    float scale;
    // False behind the battle camera.
    bool visible;
};

Projection Project(float x, float y, float z);
// The default camera: type 0 centred on the screen, one pixel per unit.
void ResetCamera();

}  // namespace platform::gfx
