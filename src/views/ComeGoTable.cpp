#include "views/ComeGoTable.h"

#include <cstdio>

#include "messages/MsgStringAction.h"

BOOL CSpecialComeGoTable::RequestShow(int nKey) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d %d", nKey, 0);
    CMsgStringAction msg;
    return msg.Create(STRACT_EFFECT_REQ415, szText, 0) && msg.Send();
}

CSpecialComeGoTable* GetSpecialComeGoTable() {
    static CSpecialComeGoTable s_objTable;
    return &s_objTable;
}
