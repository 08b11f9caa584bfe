// Account login with the password text (type 1060, 276 bytes, sent only; not
// made by the factory): account at 4 (128), password at 132 (128 bytes as
// given), server key at 260 (16).
#pragma once

#include "network/NetMsg.h"

enum { LOGIN_PASSWORD_BLOCK_SIZE = 128 };

class CMsgAccountLogin : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1060;
    enum { MSG_SIZE = 276 };

    // FALSE for a null or 128-character account, a null block, a null or
    // 16-character server key.
    BOOL Create(const char* szAccount, const BYTE* pPassword, const char* szServerIp);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
