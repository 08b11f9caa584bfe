// The hero's target choice (Tab and the target head). So far: the calls the
// keyboard makes.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CTargetSelector {
public:
    // With id 0 the next target in view is picked.
    void Select(OBJID idRole, int nFlag) {
        m_idLastSelect = idRole;
        m_nLastFlag = nFlag;
        ++m_nSelects;
    }
    void Reset() { ++m_nResets; }
    OBJID m_idLastSelect = 0;
    int m_nLastFlag = 0;
    int m_nSelects = 0;
    int m_nResets = 0;
};

CTargetSelector& GetTargetSelector();
