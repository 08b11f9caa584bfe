// Chat line (type 1004, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgTalk : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1004;
    enum { FIXED_SIZE = 24, MAX_NAME = 16, MAX_WORDS = 256 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A line: colour at 4, style at 8, channel at 10, the local time as
    // hour * 100 + minute at 12, the face at 16, then the string pack of
    // sender, receiver, emotion (empty when null) and words; the size counts
    // three bytes past the pack. FALSE for a missing or too long sender,
    // receiver or words, a too long emotion, or a line feed in the words of
    // a channel of 2000 to 2017.
    BOOL Create(const char* pszSender, const char* pszReceiver, const char* pszWords, const char* pszEmotion,
                DWORD dwColor, WORD usAttribute, WORD usChannel, int nFace);
    // The answer-list channels: 2100 to the registration answers, 2101 to the
    // login answers (value 0); other channels are the chat's.
    void Process(void* pInfo) override;
};
