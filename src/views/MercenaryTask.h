// The hero's mercenary task: its level and value as the server last told them.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CMercenaryTask {
public:
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int value) { m_nLevel = value; }
    int GetValue() const { return m_nValue; }
    void SetValue(int value) { m_nValue = value; }
    // Back to the state before login.
    void Reset() { *this = CMercenaryTask{}; }

private:
    int m_nLevel = 0;
    int m_nValue = 0;
};

inline CMercenaryTask* GetMercenaryTask() {
    static CMercenaryTask s_objMgr;
    return &s_objMgr;
}
