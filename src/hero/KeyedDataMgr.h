// The hero's keyed data table. So far: whether this process is a main client
// (started by the player) or a child client started by another instance.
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

private:
    BOOL m_bMainClient = TRUE;
};

// The singleton, created on first use.
CKeyedDataMgr* GetKeyedDataMgr();
