// The skill interface a skill bar holds: a magic or a life skill.
#pragma once

#include "platform/core/Types.h"

class ISkill {
public:
    virtual DWORD GetType() const = 0;
    virtual DWORD TestTargetFlags(DWORD dwMask) const = 0;
    virtual DWORD GetOffensive() const = 0;
    virtual DWORD GetSort() const = 0;
    virtual BOOL IsLifeSkill() const = 0;
    virtual BOOL IsSort(DWORD dwSort) const = 0;
    virtual DWORD GetLevel() const = 0;
    virtual ~ISkill() = default;
};
