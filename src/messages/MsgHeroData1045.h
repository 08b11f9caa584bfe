// The depot exchange (type 1045, sent and received, 24 bytes): items,
// creatures and money between the hero and the depot record.
#pragma once

#include "network/NetMsg.h"

class CMsgHeroData1045 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1045;
    enum { MSG_SIZE = 24 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Both refuse an action whose low 16 bits are 0.
    BOOL Create(DWORD dwAction, DWORD dwValue8);
    BOOL Create(DWORD dwAction, DWORD dwValue8, DWORD dwValue12, BYTE ucKind, BYTE ucDirection, DWORD dwSwitch1,
                DWORD dwSwitch2);
    void Process(void* pInfo) override;
};
