// What tests and the window see of the graphics device: the back buffer, the
// screen image that Flip fills, the frame count, and switches that make the
// device behave as a lost one. Read the surfaces while no other thread draws.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/gfx/Surface.h"

namespace platform::gfx {

const Surface& BackBuffer();
const Surface& ScreenImage();
// Frames shown with Flip since the last ResetForTest.
unsigned FrameCount();
// Called by every Flip right after the back buffer reached the screen image,
// before the image is saved or shown, with the device lock held: the windows
// laid over the frame paint onto it. hPresent is the window given to Flip, or
// without one the window of Init3DEx. Null removes it; ResetForTest keeps it.
using FlipComposer = void (*)(HWND hPresent, Surface& screen);
void SetFlipComposer(FlipComposer composer);
// A Flip with a source rectangle and a window shows that window's own place
// (a 3D view drawn in its frame); the game frame's later Flips keep it on top,
// as a window's own surface, until the window forgets it here.
void ForgetWindowPart(HWND hWnd);
// What IfDeviceLost answers from now on (0, 1 or 2); ResetDevice makes it 0.
void SetDeviceLost(int value);
// With a folder, every Flip also writes "<folder>/frame-NNNNNN.png"; empty
// switches it off.
void SetFlipDumpFolder(const std::string& folder);
// Called by every Flip once the screen image is filled, with the device
// lock held: the window shows the image. Null removes it; ResetForTest keeps it.
using FlipListener = void (*)(const Surface& screen);
void SetFlipListener(FlipListener listener);
// Called by ShowString, ShowStringEx and ShowEmotionString with each text they draw (point,
// colour, text, size as asked): tests read where a window put its lines.
// Null removes it; ResetForTest keeps it.
using TextListener = void (*)(int nX, int nY, DWORD dwColor, const char* pszText, int nFontSize);
void SetTextListener(TextListener listener);
// Back to a fresh 1024 x 768 device: black buffers, no targets, no post
// effect, default camera, frame count 0, device usable.
void ResetForTest();

// PNG of a surface (alpha kept) at a host path or a client file name.
bool SavePng(const Surface& surface, const std::string& path);

}  // namespace platform::gfx
