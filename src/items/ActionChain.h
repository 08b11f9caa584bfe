// The chain of actions a player plays one after the other: told when each
// command finishes and when the chain is to end.
#pragma once

#include "platform/core/Types.h"

class CActionChain {
public:
    // Ends the chain (1: at once).
    void End(int nMode) {
        m_nEndMode = nMode;
        ++m_nEnds;
    }
    // A command of a type finished with its sequence number.
    void OnActionDone(int nCmdType, int nSeq, BOOL bMounted, BOOL bInFlight) {
        m_nLastType = nCmdType;
        m_nLastSeq = nSeq;
        m_bLastMounted = bMounted;
        m_bLastInFlight = bInFlight;
        ++m_nDone;
    }
    int GetEndCount() const { return m_nEnds; }
    int GetEndMode() const { return m_nEndMode; }
    int GetDoneCount() const { return m_nDone; }
    int GetLastType() const { return m_nLastType; }
    int GetLastSeq() const { return m_nLastSeq; }
    BOOL GetLastMounted() const { return m_bLastMounted; }
    BOOL GetLastInFlight() const { return m_bLastInFlight; }

private:
    int m_nEnds = 0;
    int m_nEndMode = 0;
    int m_nDone = 0;
    int m_nLastType = 0;
    int m_nLastSeq = 0;
    BOOL m_bLastMounted = FALSE;
    BOOL m_bLastInFlight = FALSE;
};
