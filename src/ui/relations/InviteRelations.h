// The relations the invitation window takes its candidates from, by
// relation code: the online members of each, in index order, with the two
// marks every member carries (picked in the window, invited already).
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

namespace invite {

enum {
    REL_SPOUSE = 0,
    REL_FRIEND = 1,
    REL_TUTOR = 2,
    REL_FAMILY = 4,
    REL_PARTNER = 5,
    REL_CONTACT = 6,
    REL_CUSTOM = 7,
    REL_FELLOW = 8
};

struct Member {
    const char* pszName = "";
    OBJID id = 0;
    int nPicked = 0;
    int nInvited = 0;
};

// The online members of a relation with members (friends, partners, tutor
// relations, fellows, family, contacts); 0 for the others.
int CountOnline(int nCode);
// FALSE past the last member.
BOOL GetOnline(int nCode, int nIndex, Member& out);
// A mark of none, or -1 to keep it.
void SetMarks(int nCode, int nIndex, int nPicked, int nInvited = -1);

}  // namespace invite
