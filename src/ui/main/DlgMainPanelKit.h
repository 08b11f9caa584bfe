// Small helpers the main panel's sources share: showing and hiding member
// windows and the red refusal lines of the system channel.
#pragma once

#include "chat/ChatMsgManager.h"
#include "map/GameMap.h"
#include "platform/gui/JxBaseWindow.h"

namespace mainpanel {

constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kColourRed = 0xff0000;
// A binding list is shown: the main bar and most openers refuse.
constexpr DWORD kTextModalShown = 161466;
// The hero's status bits that refuse trades: busy (118) and dead (65).
constexpr int kStatusBusy = 118;
constexpr int kStatusDead = 65;
constexpr DWORD kTextHeroBusy = 142258;
constexpr DWORD kTextHeroDead = 10712;
// The team panel stays when a button hides every other window.
constexpr int kKeptWindowId = 141;

inline void SystemLine(DWORD idText) {
    GetChatMsgManager().AddMsgById(idText, kChannelSystem, kColourRed, 0, 0, 0);
}

inline void HideIfShown(CJxBaseWindow& wnd) {
    if (wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
}

inline void ShowIfHidden(CJxBaseWindow& wnd) {
    if (!wnd.IsWindowVisible()) wnd.ShowWindow(SW_SHOW);
}

// A point of the screen in the scene's coordinates (where effect holders draw).
inline POINT ScreenToScene(int x, int y) {
    POINT pt{x, y};
    if (CGameMap* pMap = GetGameMap()) {
        int nWorldX = 0, nWorldY = 0;
        pMap->Screen2World(x, y, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, reinterpret_cast<int*>(&pt.x), reinterpret_cast<int*>(&pt.y));
    }
    return pt;
}

}  // namespace mainpanel
