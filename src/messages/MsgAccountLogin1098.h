// Account login of a locally bound account (type 1098, 440 bytes, sent):
// account at 4, block at 132 (32 bytes enciphered), bound code at 260,
// picture key at 264 (65), marks at 329 (32), server key at 361 (32),
// number at 428, data at 432, has-number flag at 436.
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1098 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1098;
    enum { MSG_SIZE = 440, MARKS_SIZE = 32 };

    // FALSE for any null pointer. Texts are copied up to their field and
    // never read past their end; pMarks is 32 bytes.
    BOOL Create(const char* szAccount, const BYTE* pBlock, DWORD dwData4, const BYTE* pMarks, const char* szPicKey,
                const char* szServerIp, WORD usHasNumber, DWORD dwNumber, DWORD dwData);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
