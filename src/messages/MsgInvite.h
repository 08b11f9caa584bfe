// Invitations and the member list of the hero's group (type 2231, sent and
// received).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "network/NetMsg.h"

class CMsgInvite : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2231;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The fields and the text when given; size 27 + the pack (27 without).
    BOOL Create(int nAction, DWORD dwData2, DWORD dwListKind, DWORD dwData1, OBJID idTarget, const char* pszText);
    // The target and the action only.
    BOOL Create(OBJID idTarget, int nAction);
    // A list of role ids (kind 0) or of names (kind 1, in the pack).
    BOOL CreateIdList(int nAction, const std::set<OBJID>& setId);
    BOOL CreateNameList(int nAction, const std::vector<std::string>& vecName);
    void Process(void* pInfo) override;
};
