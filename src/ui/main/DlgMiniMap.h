// The mini map. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "platform/core/Types.h"

class CDlgMiniMap {
public:
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    // Its sub window, and the game state the game start sets.
    void ShowSubWindow(BOOL bShow) { m_bSubWindow = bShow; }
    BOOL IsSubWindowShown() const { return m_bSubWindow; }
    void SetGameState(BOOL bInGame) { m_bInGame = bInGame; }
    BOOL IsInGame() const { return m_bInGame; }

private:
    BOOL m_bVisible = FALSE;
    BOOL m_bSubWindow = FALSE;
    BOOL m_bInGame = FALSE;
};

CDlgMiniMap& GetDlgMiniMap();
