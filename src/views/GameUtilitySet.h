// One object of small utilities of the game: the screenshot manager, the
// hot-key table, the hero's deferred cast, the target-pick request of the
// battle map. Created on first use, destroyed at exit.
#pragma once

#include "network/TargetPickRequest.h"
#include "views/DeferredHeroAction.h"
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

    // The hero's cast deferred by its current action.
    CDeferredHeroAction& GetDeferredHeroAction() { return m_deferred; }
    void ClearDeferredAction() { m_deferred.Clear(); }

    CTargetPickRequest& GetTargetPickRequest() { return m_targetPick; }

    // The hero's cell magic kept while the server corrects its position; taken
    // once (FALSE when none is pending).
    struct CPendingMagic {
        DWORD idMagicType;
        int nPosX;
        int nPosY;
    };
    void SetPendingMagic(const CPendingMagic& magic) {
        m_pendingMagic = magic;
        m_bPendingMagic = TRUE;
    }
    BOOL TakePendingMagic(CPendingMagic& magic) {
        if (!m_bPendingMagic) return FALSE;
        magic = m_pendingMagic;
        m_bPendingMagic = FALSE;
        return TRUE;
    }

private:
    CScreenshotMgr m_objScreenshot;
    CHotKeyTable m_objHotKey;
    CDeferredHeroAction m_deferred;
    CTargetPickRequest m_targetPick;
    CPendingMagic m_pendingMagic{};
    BOOL m_bPendingMagic = FALSE;
};

// Created on the first call; null when it could not be (tried again next time).
CGameUtilitySet* GetGameUtilitySet();
