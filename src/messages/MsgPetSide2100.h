// The paired-action message (type 2100, 28 bytes, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgPetSide2100 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2100;
    static constexpr WORD MSG_SIZE = 28;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the third and fourth values 0, the fifth -1.
    BOOL Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, int nSide);
    // Cleared: the fourth value 0, the fifth -1.
    BOOL Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, DWORD dwData3, int nSide);
    // The paired-action request: the two role ids at 4 and 8, the action, kind
    // and mode at 12 to 14, the words at 16 and 20 and the direction (-1:
    // none) at 24.
    BOOL Create(OBJID idFirst, OBJID idSecond, BYTE ucAction, BYTE ucKind, BYTE ucMode, DWORD dwWord16, DWORD dwWord20,
                int nDir);
    void Process(void* pInfo) override;
};
