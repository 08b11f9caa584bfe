// The radar of the main window: the marked cell (-1, -1 when none).
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CRadar {
public:
    int GetMarkX() const { return m_nMarkX; }
    void SetMarkX(int value) { m_nMarkX = value; }
    int GetMarkY() const { return m_nMarkY; }
    void SetMarkY(int value) { m_nMarkY = value; }
    // Back to the state before login.
    void Reset() { *this = CRadar{}; }

private:
    int m_nMarkX = -1;
    int m_nMarkY = -1;
};

inline CRadar* GetRadar() {
    static CRadar s_objMgr;
    return &s_objMgr;
}
