#include "social/InvitationList.h"

CInvitationList* GetInvitationList() {
    static CInvitationList* s_pList = new CInvitationList;
    return s_pList;
}
