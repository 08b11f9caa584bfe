// The road's steps and the small helpers the step lists share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CJxBaseWindow;
class CPlayer;

namespace demo {

// One step of the road: called every frame until it says it is done.
struct RoadStep {
    const char* pszName;
    std::function<bool()> tick;
    bool bAwaitsServer;
};

// Frames a window or a moment of the world is left on the screen before its
// picture.
constexpr int kShowFrames = 8;

// A line of the road's report, with one text in place of its "%s".
void Say(const char* pszFormat, const std::string& strText = "");
// The screen as a PNG in the road's screen folder, when it has one.
void Shoot(const char* pszName);
// A few frames of nothing, so the screen shows what the last step did.
std::function<bool()> WaitFrames(int nFrames);
// No gained item or money is still dropping into its main-bar button (the
// pick-up icons are gone and the buttons no longer lit by them).
bool GainsDropped();
// Frames of nothing, then until the gains have dropped.
std::function<bool()> WaitGainsShown(int nFrames);

// A click as a player makes it, one frame each: the pointer comes to the
// point with the press (windows answer what lies under it), then the
// release. The point is asked for on the first frame; no point, no click yet.
std::function<bool()> ClickAt(std::function<bool(POINT*)> where);
// The pointer brought to a point and left there; no point, no move yet.
std::function<bool()> PointAt(std::function<bool(POINT*)> where);
// A click on a shown control of a shown dialog, looked up when the step runs.
using WindowOf = CJxBaseWindow& (*)();
std::function<bool()> ClickCtrl(WindowOf dialog, int nCtrlId);
// Esc, down one frame and up the next.
std::function<bool()> PressEsc();
// A role of the player set in view; null when it is not there.
CPlayer* RoleInView(OBJID idRole);
// The newest red line of the system channel (a refusal, the server's or the
// client's) as its tick and text; empty text without one.
struct ChatMark {
    DWORD dwTick = 0;
    std::string strText;
    // A line said after the earlier mark (a repeat renews its tick); a
    // line that expired since is none.
    bool IsAfter(const ChatMark& earlier) const {
        if (strText.empty()) return false;
        if (earlier.strText.empty()) return true;
        return static_cast<int>(dwTick - earlier.dwTick) > 0 || (dwTick == earlier.dwTick && strText != earlier.strText);
    }
};
ChatMark NewestRefusal();
// The first answer of the shown talk dialog, on the screen; false without one.
bool FirstAnswerPoint(POINT* pPoint);
// The hero's items of the type in its first bag.
int ItemsInBag(DWORD idType);
// The screen point of a role in view, on its figure; false when it is not.
bool RolePoint(OBJID idRole, POINT* pPoint);

// In the world: the bag, the talk with the character and its task, the
// friends page and the character window, each opened the way a player opens
// it, its screen saved, then closed with Esc.
void AddWindowSteps(std::vector<RoadStep>& steps);
// In the world: a click on the merchant, the answer of its talk that opens
// its shop, one of its goods bought into the bag and an item of the bag
// sold to it, each moved the way a player moves it (a press lifts, a press
// on the other grid lets go), then the shop closed with Esc.
void AddShopSteps(std::vector<RoadStep>& steps);
// In the world: a click on the monster by the hero, the fight until it
// dies, then a click on what it dropped, picked up into the bag.
void AddFightSteps(std::vector<RoadStep>& steps);
// In the world: a click on a player's booth, its wares shown, the first one
// bought into the bag, then the booth closed with Esc.
void AddBoothSteps(std::vector<RoadStep>& steps);
// In the world: the team window from the main bar, a team made that the
// walking player joins, then left again through the confirmed leave button.
void AddTeamSteps(std::vector<RoadStep>& steps);
// In the world: the creature window from the main bar, the creature of its
// first row called out with its call-out button, then the window closed
// with Esc.
void AddCreatureSteps(std::vector<RoadStep>& steps);
// The way out: the main bar's system menu, its exit button, the offline
// training offer the server's answer brings, declined with OK, and the
// continue prompt, which leaves the game when its countdown ends.
void AddExitSteps(std::vector<RoadStep>& steps);

}  // namespace demo
