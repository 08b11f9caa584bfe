// The quiz of the running login: its state word (0: no quiz) and the question shown.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CQuizManager {
public:
    int GetState() const { return m_nState; }
    void SetState(int value) { m_nState = value; }
    DWORD GetQuestionId() const { return m_idQuestion; }
    void SetQuestionId(DWORD value) { m_idQuestion = value; }
    // Back to the state before login.
    void Reset() { *this = CQuizManager{}; }

private:
    int m_nState = 0;
    DWORD m_idQuestion = 0;
};

inline CQuizManager* GetQuizManager() {
    static CQuizManager s_objMgr;
    return &s_objMgr;
}
