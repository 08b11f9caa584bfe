// What the crafting windows share: letting go of the item the mouse holds,
// the bag marks of the items they hold, the smith they work at and the
// blinking warning line.
#pragma once

#include "platform/core/Types.h"

class CItem;
class CKvStatic;

namespace craft {

// The item bag's two marks: the equipment (787) and the material (788).
constexpr DWORD CMD_MARK_ITEM = 787, CMD_MARK_MATERIAL = 788, CMD_CLEAR_MARKS = 789;

// The hero's item of the id in its packages; null for 0 or a vanished item.
CItem* BagItem(DWORD idItem);
// The mouse lets go of the held item and the item windows refresh (19 with
// 60, then 1003).
void LetGo();
// Marks the item as in use in the bag (flag 1) or clears the mark (0).
void PostBagMark(DWORD dwCmd, DWORD idItem, BOOL bOn);
// The role id of text 230126 is in the scene.
BOOL IsSmithPresent();
// The role the hero talks to gets the two arm effects and raises its arms
// (action 191 now, 192 after the delay); nothing without such a role.
// FALSE when there was none.
BOOL PlaySmithWork(const char* pszRightArm, const char* pszLeftArm, DWORD dwDelay);
// The milliseconds one run of a window effect's frames takes (ten a
// second): the GUI stand-in loops window effects, so the crafting windows
// end their one-shot effects themselves after this.
DWORD EffectLength(const char* pszEffect);
// The red system line of a text formatted already (numbered texts go
// through RedLine of the goods windows).
void RedText(const char* pszText);

// A warning line that blinks for the milliseconds of text 240090, then
// takes the colour of text 240092, and is cleared after those of 240091.
class CWarningLine {
public:
    void Set(CKvStatic& line, const char* pszText);
    void Clear(CKvStatic& line);
    // Each frame: the colour for the time since it was set.
    void Update(CKvStatic& line) const;
    // The colour t milliseconds after the line was set, while it blinks.
    static DWORD BlinkColour(DWORD t) { return (t / 100 % 16) * 0x21FFEF + 0xFF; }

private:
    DWORD m_dwSetTime = 0;
};

}  // namespace craft
