// The hero's keyed data table. So far: whether this process is a main client
// (started by the player) or a child client started by another instance,
// and the window position the clients share.
#pragma once

#include "platform/core/Types.h"

class CKeyedDataMgr {
public:
    CKeyedDataMgr() = default;
    virtual ~CKeyedDataMgr() = default;
    CKeyedDataMgr(const CKeyedDataMgr&) = delete;
    CKeyedDataMgr& operator=(const CKeyedDataMgr&) = delete;

    // Non-zero in a main client (the default), 0 in a child client.
    BOOL IsMainClient() const { return m_bMainClient; }
    void SetMainClient(DWORD bMainClient) { m_bMainClient = bMainClient ? TRUE : FALSE; }
    // The window position all clients of the user share (the title bar's
    // top-left corner).
    void SetWindowPos(int x, int y) { m_ptWindow = POINT{x, y}; }
    POINT GetWindowPos() const { return m_ptWindow; }
    // The alternate-character (VIP) client mode; off at start-up.
    BOOL IsVipActive() const { return m_bVipActive; }
    void SetVipActive(BOOL bActive) { m_bVipActive = bActive ? TRUE : FALSE; }

private:
    BOOL m_bMainClient = TRUE;
    POINT m_ptWindow{0, 0};
    BOOL m_bVipActive = FALSE;
};

// The singleton, created on first use.
CKeyedDataMgr* GetKeyedDataMgr();
