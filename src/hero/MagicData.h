// The magic-type data: the actions that magic may not replace.
#pragma once

#include <set>

#include "platform/core/Types.h"

class CMagicData {
public:
    CMagicData() = default;
    virtual ~CMagicData() = default;

    // TRUE when the action id is one of the exempt actions.
    BOOL IsExemptAction(int idAction) const { return m_setExempt.count(idAction) != 0; }
    void AddExemptAction(int idAction) { m_setExempt.insert(idAction); }

private:
    std::set<int> m_setExempt;
};

extern CMagicData g_objMagicData;
