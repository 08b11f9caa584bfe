/*
 * Sends the life query for a role and passes refreshes to the target head for that role only.
 */
#include "views/TargetInfo.h"

#include "messages/MsgStringAction.h"
#include "ui/character/DlgHeads.h"

BOOL CTargetInfo::QueryLife(OBJID idRole) {
    // Stored before sending, so the role is watched even when FALSE comes back.
    m_idRole = idRole;
    CMsgStringAction msg;
    return msg.Create(STRACT_LIFE_QUERY, idRole) && msg.Send();
}

void CTargetInfo::Refresh(OBJID idRole) {
    if (idRole == m_idRole) GetDlgTargetHead().RefreshTarget(idRole);
}

CTargetInfo& GetTargetInfo() {
    static CTargetInfo s_info;
    return s_info;
}
