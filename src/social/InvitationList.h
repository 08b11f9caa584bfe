// The map-event invitations the hero received; the current one is the last.
#pragma once

#include "role/RoleId.h"

class CInvitationList {
public:
    // TRUE when the current invitation's sender id equals the id.
    BOOL IsSender(OBJID id) const { return m_idSender != 0 && m_idSender == id; }
    OBJID GetSender() const { return m_idSender; }
    void SetSender(OBJID id) { m_idSender = id; }
    void Reset() { m_idSender = 0; }

private:
    OBJID m_idSender = 0;
};

CInvitationList* GetInvitationList();
