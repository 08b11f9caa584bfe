// The mini-map's target marker: the id of the role or place it points at.
// The mini map grows it in place.
#pragma once

#include "platform/core/Types.h"

class CMiniMapTarget {
public:
    void SetId(DWORD id) { m_id = id; }
    DWORD GetId() const { return m_id; }

private:
    DWORD m_id = 0;
};

CMiniMapTarget& GetMiniMapTarget();
