// The news ticker over the game screen. So far: its per-frame step and the
// pending flag that a return to the login screen clears.
#pragma once

#include "platform/core/Types.h"

class CNewsTicker {
public:
    void Process() { ++m_nSteps; }
    void SetPending(BOOL bPending) { m_bPending = bPending; }
    BOOL IsPending() const { return m_bPending; }
    int m_nSteps = 0;

private:
    BOOL m_bPending = FALSE;
};

CNewsTicker& GetNewsTicker();
