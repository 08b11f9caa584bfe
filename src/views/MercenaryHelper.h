// The hero's mercenary level and its six mercenary values (types 1 to 6) as
// the server last told them, for the mercenary guild windows.
#pragma once

#include "platform/core/Types.h"

class CMercenaryHelper {
public:
    enum { MAX_TYPE = 6 };
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int value) { m_nLevel = value; }
    // Types outside 1..6 read 0 and are not stored.
    int GetValue(int nType) const { return nType >= 1 && nType <= MAX_TYPE ? m_nValue[nType - 1] : 0; }
    void SetValue(int nType, int nValue) {
        if (nType >= 1 && nType <= MAX_TYPE) m_nValue[nType - 1] = nValue;
    }
    // Sends the values' query (2531 action 1).
    BOOL SendQuery();
    // Back to the state before login.
    void Reset() { *this = CMercenaryHelper{}; }

private:
    int m_nLevel = 0;
    int m_nValue[MAX_TYPE] = {};
};

CMercenaryHelper* GetMercenaryHelper();
