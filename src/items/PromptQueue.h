// The form-and-prompt queue behind the submit form, the return form, the
// lost-items warehouse and the complaint prompt: the prompt shown now, the
// prompts the server queued, and the flag of the server's answer.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CPromptQueue {
public:
    struct PendingPrompt {
        int nValue;
        DWORD dwValue2;
        DWORD dwValue3;
    };

    virtual ~CPromptQueue() = default;
    // String action 220 with the text; nothing for a null or empty text.
    virtual BOOL SubmitText(const char* pszText);
    // Data array 225 with the five values.
    virtual BOOL SubmitForm(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e);
    // String action 227 with an empty text and the value.
    virtual BOOL SendQuery227(DWORD dwValue);
    // 1902 with 1 when set, else 1901 with 0.
    virtual void Notify(int nFlag);
    // With bPost also posts 1903.
    virtual void ShowPrompt(int a, int b, int c, int d, BOOL bPost);
    virtual void GetShownPrompt(int& a, int& b, int& c, int& d) const;
    // The new number of pending prompts.
    virtual int AddPending(const PendingPrompt& prompt);
    // Shows the oldest pending prompt (kind 1) and posts 1903; FALSE when none.
    virtual BOOL ShowNext();
    virtual BYTE GetAnswerFlag() const { return m_ucAnswerFlag; }
    virtual void SetAnswerFlag(BYTE ucFlag) { m_ucAnswerFlag = ucFlag; }
    // Nothing shown (first value -1), nothing pending, no answer.
    virtual void Reset();

    int GetPendingAmount() const { return static_cast<int>(m_deqPending.size()); }
    int GetShownValue(int nIndex) const { return nIndex >= 0 && nIndex < 4 ? m_nShown[nIndex] : 0; }

private:
    int m_nShown[4] = {-1, 0, 0, 0};
    std::deque<PendingPrompt> m_deqPending;
    BYTE m_ucAnswerFlag = 0;
};

// Created on first use.
CPromptQueue* GetPromptQueue();
