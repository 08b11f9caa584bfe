// Hero request, 32 bytes (type 1119, sent): the kind at 4, the hero's id at
// 8, a word at 12 and a value at 28.
#pragma once

#include "messages/MsgBuild.h"
#include "network/NetMsg.h"

class CMsgHeroRequest1119 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1119;
    enum { MSG_SIZE = 32 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(OBJID idHero, WORD usKind, DWORD dwValue12, DWORD dwValue28) {
        Init();
        msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
        msgbuild::PutWord(m_bufMsg + 4, usKind);
        msgbuild::PutDword(m_bufMsg + 8, idHero);
        msgbuild::PutDword(m_bufMsg + 12, dwValue12);
        msgbuild::PutDword(m_bufMsg + 28, dwValue28);
        return TRUE;
    }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
