// The demo road: the program plays a player's part against a server — it
// chooses the server in the login window, types the account and the password
// into its fields key by key, enters, chooses the offered character, waits for
// the world, walks by clicking on the map and exits — printing each step and
// saving the screen of the login, the character selection and the world.
// Started by the command line (--demo); it only injects input and reads state.
#pragma once

#include <string>

namespace demo {

struct DemoRoadOptions {
    std::string strAccount;
    // Wiped once typed.
    std::string strPassword;
    // Where the screen PNGs go (host folder); empty: none.
    std::string strShotFolder;
    // How far east of where the hero enters the walk ends.
    int nWalkCells = 10;
    // Frames a step may take before the road gives up.
    int nStepFrames = 1500;
};

// Installs the road before the frame loop (the options' password is moved out).
void StartDemoRoad(DemoRoadOptions& options);
bool IsDemoRoadStarted();
// Every step happened, or one failed.
bool IsDemoRoadOver();
// The step the road is at ("" once over), for tests.
const char* DemoRoadStepName();
// Back to no road and no hashes (tests).
void ResetDemoRoad();
// 0 when every step happened, 1 when one failed (the road then ends the run).
int DemoRoadResult();

// With a file, the hash of every flipped frame is listed there at the end of
// the run, one "frame <n> <hash>" line each, then "frames <n>" with the
// frames the run took (a playback of the run's record is compared with it).
void StartFrameHashes(const std::string& strFile);
void WriteFrameHashes();

// The frame hook of the application: one step of each before every frame.
void DemoFrameHook();

}  // namespace demo
