// The quiz contest (type 1021, sent and received): questions, answers,
// timers, scores and results; texts in a string pack at 16, question blocks
// as raw bytes after the head.
#pragma once

#include <string>

#include "network/NetMsg.h"

class CMsgQuiz : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1021;
    static constexpr unsigned PACK_AT = 16;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action, the value, the id and the flag; an empty pack.
    BOOL Create(int nAction, int nValue, DWORD idQuestion, int nFlag);
    // The server's timed question (action 2): the numbers block scrambled
    // with the shared quiz table, then the text block. FALSE when they do
    // not fit.
    BOOL CreateQuestion(DWORD idQuestion, const char* pszNumbers, const std::string& strTextBlock);
    void Process(void* pInfo) override;
};
