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
    // What one list message holds: 249 ids, or names whose pack (a count
    // byte, then a length byte and the bytes of each) fills 997 bytes.
    enum { MAX_IDS = 249, NAME_PACK_ROOM = 997, MAX_NAMES = 255 };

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
