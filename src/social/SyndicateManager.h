// A player's syndicate membership.
#pragma once

#include "platform/core/Types.h"

class CSyndicateManager {
public:
    // 0 = none.
    DWORD GetSynId() const { return m_idSyn; }
    void SetSynId(DWORD idSyn) { m_idSyn = idSyn; }

private:
    DWORD m_idSyn = 0;
};
