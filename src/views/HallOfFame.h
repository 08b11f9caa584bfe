// The hall of fame: the number of records the server sent this login.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CHallOfFame {
public:
    int GetRecordAmount() const { return m_nRecords; }
    void SetRecordAmount(int value) { m_nRecords = value; }
    // Back to the state before login.
    void Reset() { *this = CHallOfFame{}; }

private:
    int m_nRecords = 0;
};

inline CHallOfFame* GetHallOfFame() {
    static CHallOfFame s_objMgr;
    return &s_objMgr;
}
