// The claim-and-sacrifice requests: two values the server sends for the
// star-progress reward window, and the requests of message 1035.
#pragma once

#include "platform/core/Types.h"

class CSacrificeRequester {
public:
    virtual ~CSacrificeRequester() = default;
    virtual BOOL SendAction2(DWORD dwA, DWORD dwB) { return Send(2, dwA, dwB); }
    virtual BOOL SendAction3(DWORD dwA, DWORD dwB) { return Send(3, dwA, dwB); }
    virtual BOOL SendAction5() { return Send(5, 0, 0); }
    virtual BOOL SendAction6() { return Send(6, 0, 0); }
    virtual BOOL SendAction7(DWORD dwA, DWORD dwB) { return Send(7, dwA, dwB); }
    // Action 8 with the hero's id and 0.
    virtual BOOL SendAction8();
    virtual DWORD GetSecond() const { return m_dwSecond; }
    virtual DWORD GetFirst() const { return m_dwFirst; }
    virtual void SetSecond(DWORD dwValue) { m_dwSecond = dwValue; }
    virtual void SetFirst(DWORD dwValue) { m_dwFirst = dwValue; }
    virtual void Clear() {
        m_dwFirst = 0;
        m_dwSecond = 0;
    }

private:
    static BOOL Send(int nAction, DWORD dwA, DWORD dwB);
    DWORD m_dwFirst = 0;
    DWORD m_dwSecond = 0;
};

CSacrificeRequester* GetSacrificeMgr();
