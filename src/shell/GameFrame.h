// The game state's world steps of a frame: GameProcess advances the world,
// GameShow draws it.
#pragma once

// The current map's frame step.
void GameProcess();
// Draws the current map.
void GameShow();
