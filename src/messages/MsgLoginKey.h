// Picture-key request and answer (type 1075, 70 bytes, both directions): the
// key text field at 4 (65 bytes). The request carries a fixed sentence that
// the key server knows; the answer carries the picture key.
#pragma once

#include "network/NetMsg.h"

// The 16-character request sentence shared with the key server.
extern const char* const LOGIN_KEY_REQUEST;

class CMsgLoginKey : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1075;
    enum { MSG_SIZE = 70, KEY_SIZE = 65 };

    // Bounded copy of the text (null: empty); never refuses.
    BOOL Create(const char* szKey);
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Hands the key text to the login callback (code 15).
    void Process(void* pInfo) override;
};
