// The corps manager of the hero's syndicate.
#pragma once

#include "platform/core/Types.h"

class CCorpsManager {
public:
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    // Forgets the corps records (the query flag stays).
    void Reset() { ++m_nResets; }
    int GetResetCount() const { return m_nResets; }
    // The syndicate totem as the server reports it.
    void SetTotemState(int nState) { m_nTotemState = nState; }
    int GetTotemState() const { return m_nTotemState; }
    void SetTotemValue(int nValue) { m_nTotemValue = nValue; }
    int GetTotemValue() const { return m_nTotemValue; }
    void SetTotemFlag(bool bFlag) { m_bTotemFlag = bFlag; }
    bool GetTotemFlag() const { return m_bTotemFlag; }
    // A totem job of the creature item is done; nothing while no job is held.
    void OnJobDone(DWORD idItem) { (void)idItem; }

private:
    int m_nQueryFlag = 0;
    int m_nResets = 0;
    int m_nTotemState = 0;
    int m_nTotemValue = 0;
    bool m_bTotemFlag = false;
};

inline CCorpsManager* GetCorpsManager() {
    static CCorpsManager s_objMgr;
    return &s_objMgr;
}
