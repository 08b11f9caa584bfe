// A task one player publishes for others (type 2039): sent by the publishing
// window, received as its confirmation.
#pragma once

#include "network/NetMsg.h"

class CMsgTaskList2039 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2039;
    static constexpr int REWARD_AMOUNT = 5;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A task for a named player (mode 0); builds and sends itself. FALSE,
    // nothing sent, for a null text.
    BOOL Create(const char* pszTarget, const char* pszTitle, const char* pszText, DWORD dwData, BYTE ucChoice,
                const DWORD (&dwReward)[REWARD_AMOUNT]);
    // A task of mode 1 or 2 with the typed text; dwData goes as 16 bits.
    BOOL Create(const char* pszTyped, const char* pszTitle, const char* pszText, BYTE ucMode, DWORD dwValue,
                BYTE ucValue1, BYTE ucValue2, DWORD dwData, BYTE ucChoice, const DWORD (&dwReward)[REWARD_AMOUNT]);
    void Process(void* pInfo) override;

private:
    BOOL Build(const char* pszTitle, const char* pszText, const char* pszThird, const DWORD (&dwReward)[REWARD_AMOUNT]);
};
