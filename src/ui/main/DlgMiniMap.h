// The mini map (dialog 278). So far: shown, hidden and tested by the main
// window's keys, its sub window and the game state the game start sets.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgMiniMap : public CKvDialog {
public:
    enum { IDD = 278 };
    CDlgMiniMap() : CKvDialog(IDD) {}
    void RefreshMapName() { ++m_nMapNameRefreshes; }
    int m_nMapNameRefreshes = 0;
    // The castle sub-bar.
    void ShowSubBar(BOOL bShow) { m_bCastleSubBar = bShow; }
    BOOL m_bCastleSubBar = FALSE;
    // The castle's name on the sub-bar.
    void SetCastleText(const char* pszText) { m_strCastleText = pszText ? pszText : ""; }
    const std::string& GetCastleText() const { return m_strCastleText; }
    // The bar toggle's face: TRUE the castle things' ("alc_thing", tip 180001), FALSE the creatures' ("alc_pet", tip 180000).
    void SetBarToggle(BOOL bPlacement) { m_bBarToggle = bPlacement; }
    BOOL m_bBarToggle = TRUE;
    void ShowSubWindow(BOOL bShow) { m_bSubWindow = bShow; }
    BOOL IsSubWindowShown() const { return m_bSubWindow; }
    void SetGameState(BOOL bInGame) { m_bInGame = bInGame; }
    BOOL IsInGame() const { return m_bInGame; }

private:
    std::string m_strCastleText;
    BOOL m_bSubWindow = FALSE;
    BOOL m_bInGame = FALSE;
};

CDlgMiniMap& GetDlgMiniMap();
