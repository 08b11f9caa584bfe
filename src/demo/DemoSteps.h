// The road's steps and the small helpers the step lists share.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace demo {

// One step of the road: called every frame until it says it is done.
struct RoadStep {
    const char* pszName;
    std::function<bool()> tick;
    bool bAwaitsServer;
};

// A line of the road's report, with one text in place of its "%s".
void Say(const char* pszFormat, const std::string& strText = "");
// The screen as a PNG in the road's screen folder, when it has one.
void Shoot(const char* pszName);
// A few frames of nothing, so the screen shows what the last step did.
std::function<bool()> WaitFrames(int nFrames);

// In the world: the bag, the talk with the character and its task, the
// friends page and the character window, each opened the way a player opens
// it, its screen saved, then closed with Esc.
void AddWindowSteps(std::vector<RoadStep>& steps);

}  // namespace demo
