// Account login with the picture key and soft-key marks (type 1097, 440
// bytes, sent): kind at 4, account at 8, block at 136, picture key at 264
// (65), marks at 329 (32), server key at 361 (32), version at 393 (32),
// number at 428, data at 432, has-number flag at 436.
#pragma once

#include "network/NetMsg.h"

class CMsgAccountLogin1097 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1097;
    enum { MSG_SIZE = 440, RECORD_SIZE = 65, MARKS_SIZE = 32 };

    // pRecord is the picture-key text, pMarks 32 bytes. Texts are copied up to
    // their field and never read past their end. FALSE for a null account or
    // one over 128 characters, a null block or record, a null server key or
    // one of 32 characters or more.
    BOOL Create(DWORD dwLoginKind, const char* szAccount, const BYTE* pBlock, const char* pRecord, const BYTE* pMarks,
                const char* szServerIp, const char* szResVersion, WORD usHasNumber, DWORD dwNumber, DWORD dwData);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
