// A question to the server whether a player of a name exists and may be
// asked: each object takes the next number of a process-wide counter, and the
// answer (string action 450 carrying that number, which the speech handlers
// pass on) reaches its OnResult.
#pragma once

#include "platform/core/Types.h"

class CNameCheck {
public:
    CNameCheck();
    virtual ~CNameCheck();
    CNameCheck(const CNameCheck&) = delete;
    CNameCheck& operator=(const CNameCheck&) = delete;

    // Nothing for a null name; a name of 16 bytes or more is not sent.
    void Request(const char* pszName);
    WORD GetId() const { return m_usId; }

protected:
    virtual void OnResult(const char* pszName, BOOL bValid) = 0;

private:
    WORD m_usId;
};
