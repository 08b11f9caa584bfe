// One object of small utilities of the game: the screenshot manager, the
// hot-key table, the target-pick request of the battle map. Created on first
// use, destroyed at exit.
#pragma once

#include "network/TargetPickRequest.h"
#include "views/HotKeyTable.h"
#include "views/ScreenshotMgr.h"

class CGameUtilitySet {
public:
    CGameUtilitySet() = default;
    virtual ~CGameUtilitySet() = default;
    CGameUtilitySet(const CGameUtilitySet&) = delete;
    CGameUtilitySet& operator=(const CGameUtilitySet&) = delete;

    CScreenshotMgr& GetScreenshotMgr() { return m_objScreenshot; }

    // The player's key bindings: FindCommand (modifiers Shift 1 + Ctrl 2 +
    // Alt 4, key) gives the main window's hot-key function.
    CHotKeyTable& GetHotKeyTable() { return m_objHotKey; }

    CTargetPickRequest& GetTargetPickRequest() { return m_targetPick; }

private:
    CScreenshotMgr m_objScreenshot;
    CHotKeyTable m_objHotKey;
    CTargetPickRequest m_targetPick;
};

// Created on the first call; null when it could not be (tried again next time).
CGameUtilitySet* GetGameUtilitySet();
