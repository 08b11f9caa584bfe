// Account login with the login kind and version (type 1095, 340 bytes, sent):
// kind at 4, account at 8, block at 136, server key at 264 (32), version at
// 296 (32), number at 328, data at 332, has-number flag at 336.
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1095 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1095;
    enum { MSG_SIZE = 340 };

    // FALSE for a null account or one over 128 characters, a null block, a
    // null server key or one of 32 characters or more.
    BOOL Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock, const char* szServerIp,
                const char* szResVersion, WORD usHasNumber, DWORD dwNumber, DWORD dwData);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
