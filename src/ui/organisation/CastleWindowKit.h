// What the castle windows share: the hero's gold and wood, the colours of a
// met and a short requirement, numbered texts formatted into one buffer, and
// the red system line of a walk that found no way.
#pragma once

#include <initializer_list>
#include <string>

#include "base/GameTextFormat.h"
#include "platform/core/Types.h"

namespace castlewnd {

constexpr DWORD kShortColor = 0xFF0000;
constexpr DWORD kTopLevelColor = 0x00FF00;
constexpr int kSystemChannel = 2005;
constexpr DWORD kCmdMessageBox = 1197;
// The tree lists tell the row chosen with this message.
constexpr UINT kListRowMessage = 336;
constexpr DWORD kTextLevel = 160816, kTextGroupCount = 160808, kTextNoWay = 160872;
constexpr DWORD kTextPlacedCount = 160814, kTextPlacedKinds = 160815;

// The hero's gold (the third currency) and wood (user attribute 52): the
// values the castle manager's upgrade check compares with.
DWORD HeroGold();
DWORD HeroWood();
// The castle's lord acts on it; the lord and a visitor shown it may walk in it.
BOOL IsOwner();
BOOL IsShownCastle();
// A numbered text formatted with the arguments (256 bytes).
std::string Text(DWORD idText, std::initializer_list<GameTextArg> args = {});
// The decimal value with "," between groups of three digits.
std::string Thousands(unsigned long long uValue);
// A red line of the system channel.
void SystemLine(int idText);

}  // namespace castlewnd

namespace castlewnd {

// The number of distinct type ids among the castle's placed facilities.
int DistinctLandscapeTypes();

}  // namespace castlewnd
