// The task windows and walks in the game: the walled test map, the commands
// the main window received since the last look, and the red system lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"

namespace taskkit {

using Commands = std::vector<std::pair<DWORD, DWORD>>;

// A 64 x 64 map walled at its edges, with a wall down x = 32 that leaves a
// gap at y 56 to 62.
constexpr DWORD kWalledMap = 1090;
inline bool WalledCell(int x, int y) { return x == 0 || y == 0 || x == 63 || y == 63 || (x == 32 && y < 56); }

inline testkit::GalleryKitSetup WalledSetup(int nHeroX = 10, int nHeroY = 10, const std::string& texts = "") {
    testkit::GalleryKitSetup setup;
    setup.strTexts = texts;
    setup.idMapDoc = kWalledMap;
    setup.nHeroX = nHeroX;
    setup.nHeroY = nHeroY;
    setup.prepare = [](testkit::ClientFolder& folder) {
        testkit::AddTestMap(folder, kWalledMap, "walled", 64, 64, WalledCell);
    };
    return setup;
}

// The commands (id, data) the main window received since the last call.
inline Commands TakeCommands(testkit::GalleryKit& kit) {
    kit.Shell().Pump();
    Commands out;
    std::vector<testkit::WindowMessage>& received = kit.Shell().Dlg().received;
    for (const testkit::WindowMessage& m : received)
        if (m.message == WM_MY_MESSAGE) out.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
    received.clear();
    return out;
}

inline bool Has(const Commands& commands, DWORD dwId, DWORD dwData) {
    for (const auto& c : commands)
        if (c.first == dwId && c.second == dwData) return true;
    return false;
}

// The texts of the system channel's lines, oldest first.
inline std::vector<std::string> SystemLines() {
    std::vector<std::string> out;
    for (const CChatLine& line : testkit::ChatLines())
        if (line.dwChannel == 2005) out.push_back(line.strText);
    return out;
}

}  // namespace taskkit
