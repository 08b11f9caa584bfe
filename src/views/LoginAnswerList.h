// The two answer lists through which the login chain and the network hand
// texts ("ANSWER_OK", "NEW_ROLE", "ROLE_RESUME_ERR" or a text for the player)
// to the client state machine.
#pragma once

#include "platform/core/Types.h"
#include "views/TextQueue.h"

class CLoginAnswerList {
public:
    CLoginAnswerList() = default;
    virtual ~CLoginAnswerList() = default;
    CLoginAnswerList(const CLoginAnswerList&) = delete;
    CLoginAnswerList& operator=(const CLoginAnswerList&) = delete;

    // Keeps nValue with the text, cut to 255 bytes (never inside a GBK
    // character); FALSE for a null text.
    BOOL AddText(const char* pszText, int nValue);
    const char* GetNext() { return m_queue.GetNext(); }
    void Clear() { m_queue.Clear(); }
    int GetValue() const { return m_nValue; }

    CTextQueue m_queue;
    int m_nValue = 0;
};

// Read by the login, password-protection, account-selection and exit states.
extern CLoginAnswerList g_objLoginAnswer;
// Read in _STATUS_REGISTER only.
extern CTextQueue g_objRegisterAnswer;
