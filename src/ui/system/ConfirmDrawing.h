// Lines the confirm box draws over itself for a few questions that come both
// as typed boxes and as confirm requests: one drawing for both.
#pragma once

#include "platform/core/Types.h"
#include "ui/system/ConfirmHandler.h"

// A picture of the control animation file with its top left at a screen
// point; its size goes out. FALSE (nothing drawn) when it is missing.
BOOL DrawControlPicture(const char* pszTitle, int x, int y, int* pnWidth, int* pnHeight);
// The first frame of a picture of "ani/Control.ANI" stretched to 64 x 64 at
// a screen point; FALSE when the picture or its first frame is missing.
BOOL DrawBallPicture(const char* pszTitle, int x, int y);

// The exercise question: the item of the hero's second store that runs out
// first with its minutes and seconds, or the no-item text of targets 0 and 1.
void DrawExerciseLines(const CConfirmTextStyle& style, POINT box, int nTarget);
// The trade request: its title with the requester's name and three lines.
void DrawTradeRequestLines(const CConfirmTextStyle& style, POINT box, const char* pszName);
// The question of command 27: a title by the target's high word (text
// idFirstTitle when it is 1, else 141506), the message with the low word,
// and a foot line.
void DrawCmd27Lines(const CConfirmTextStyle& style, POINT box, int nTarget, const char* pszMessage,
                    DWORD idFirstTitle);
// The syndicate name entry: the prompt and three help lines.
void DrawSynNameLines(const CConfirmTextStyle& style, POINT box);
