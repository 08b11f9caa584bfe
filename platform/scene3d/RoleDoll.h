// The drawing of a role view's body: a paper doll standing on its screen
// point, in the current target.
#pragma once

#include "platform/core/Types.h"

namespace platform::scene3d {

struct DollLook {
    int look = 0;
    int hair = 0;
    int garment = 0;
    int rightWeapon = 0;
    int leftWeapon = 0;
    bool showRight = true;
    bool showLeft = true;
    DWORD bodyColour = 0;  // 0: made from the look and garment
    int angle = 0;         // degrees; the weapon hand follows the facing
    int frame = 0;
    int frames = 0;
    bool shadow = false;   // the body's own ground shadow
    uint32_t tint = 0xffffffff;
    float light = 1.0f;    // 0..1, multiplies the colours
};

// The doll's height in units: at the role base scale (0.75) it stands as
// tall as the 120 pixels above the feet where the game puts a role's name.
constexpr float kDollHeight = 160.0f;

// Draws the doll with its feet at (x, y) and `scale` pixels per unit; the
// screen box it covers goes to `box`.
void DrawDoll(const DollLook& doll, float x, float y, float scale, RECT& box);

}  // namespace platform::scene3d
