// The turn of a figure preview while the player holds the left button on one
// of its two turn buttons: the character window, the hair shop and the soul
// form preview turn theirs the same way.
#pragma once

#include "platform/core/Clock.h"
#include "platform/ui/Input.h"

// Degrees a preview turns for each millisecond a turn button is held.
constexpr float kPreviewTurnPerMs = 0.08F;

// The angle to add this frame (negative to the left). `dwLastTick` is the
// preview's last frame, 0 after a showing: that first frame turns nothing.
inline float PreviewTurnStep(DWORD& dwLastTick, bool bOverLeft, bool bOverRight) {
    const DWORD dwNow = timeGetTime();
    const float fStep = dwLastTick == 0 ? 0.0F : static_cast<float>(dwNow - dwLastTick) * kPreviewTurnPerMs;
    dwLastTick = dwNow != 0 ? dwNow : 1;
    if (!(GetKeyState(VK_LBUTTON) & 0x8000)) return 0.0F;
    if (bOverLeft) return -fStep;
    if (bOverRight) return fStep;
    return 0.0F;
}
