// The set-up that the tests of the world's surroundings share: a client
// folder with the weather animations, a 1024 x 768 screen, the current map
// as a 40 x 40 grid viewed with cell (20, 20) at the screen's centre, the
// seeded generator, the virtual clock and a sound manager that lists plays.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "map/GameMap.h"
#include "platform/core/Rand.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/sound/SoundManager.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace effectskit {

// A title of n solid frames of one colour and size.
inline std::string AniTitle(const std::string& title, int frames, const std::string& colour, int w, int h) {
    std::string s = "[" + title + "]\nFrames=" + std::to_string(frames) + "\n";
    for (int i = 0; i < frames; ++i)
        s += "Frame" + std::to_string(i) + "=#" + colour + " " + std::to_string(w) + "x" + std::to_string(h) + "\n";
    return s;
}

inline std::string WeatherAniFile() {
    std::string s;
    for (int i = 1; i <= 6; ++i) s += AniTitle("Leaf" + std::to_string(i), 24, "FFC07030", 6, 4);
    s += AniTitle("flying1", 24, "FFF0F0F0", 3, 3);
    s += AniTitle("dandelion", 24, "FFFFFFFF", 4, 4);
    s += AniTitle("Snow", 1, "FFFFFFFF", 3, 3);
    s += AniTitle("Ripple", 4, "FFB0C0D0", 5, 2);
    s += AniTitle("RippleWater", 4, "FF80A0FF", 7, 3);
    for (int i = 1; i <= 8; ++i) s += AniTitle("YinFa" + std::to_string(i), 8, i % 2 ? "FFFFD040" : "FFFF60A0", 3, 3);
    s += AniTitle("firebug", 24, "FFFFFF80", 3, 3);
    return s;
}

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        srand(1);
        m_folder.Write("ani/weather.ani", WeatherAniFile());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
        if (!QuerySoundManagerInstance()) CreateSoundManagerInstance();
        if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->ClearPlayed();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(40, 40);
        int x = 0, y = 0;
        m_pMap->Cell2World(20, 20, &x, &y);
        m_pMap->SetViewPos(x - 512, y - 384);
    }
    ~EffectsTest() override { m_pMap->ResetGrid(0, 0); }

    std::vector<SoundPlayRecord> Played() { return QuerySoundManagerInstance()->GetPlayed(); }
    // Clears the frame to a dark sky before drawing.
    static void BeginFrame(DWORD dwColor = 0xff101828) {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, dwColor);
    }
    static void EndFrame() {
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
    }
    // Pixels of the screen image that differ from the background colour.
    static int LitPixels(DWORD dwBackground = 0xff101828) {
        const platform::gfx::Surface& s = platform::gfx::ScreenImage();
        int n = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) n += s.At(x, y) != dwBackground;
        return n;
    }
    // Saves the screen image in the folder and, when the variable names a
    // folder, there too.
    void SavePicture(const std::string& name) {
        const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
        ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath(name)));
        if (const char* out = std::getenv("VARNEL_EFFECTS_PNG_DIR")) {
            EXPECT_TRUE(platform::gfx::SavePng(screen, std::string(out) + "/" + name));
        }
    }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
    CGameMap* m_pMap = nullptr;
};

}  // namespace effectskit
