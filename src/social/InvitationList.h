// The map-event invitations the hero received; the current one is the last.
#pragma once

#include <utility>
#include <vector>

#include "role/RoleId.h"

class CInvitationList {
public:
    // TRUE when the current invitation's sender id equals the id.
    BOOL IsSender(OBJID id) const { return m_idSender != 0 && m_idSender == id; }
    OBJID GetSender() const { return m_idSender; }
    void SetSender(OBJID id) { m_idSender = id; }
    void Reset() { m_idSender = 0; }

    // The invitation actions sent (CMsgInvite action, role id); recorded until
    // the invitation message gets its builder.
    void SendInvite(int nAction, OBJID idRole = 0) { m_vecSent.emplace_back(nAction, idRole); }
    const std::vector<std::pair<int, OBJID>>& GetSent() const { return m_vecSent; }
    // The current invitation is forgotten; DropCurrent also removes its entry.
    void ClearCurrent() { m_idSender = 0; }
    void DropCurrent() {
        ++m_nDropped;
        m_idSender = 0;
    }
    int GetDropped() const { return m_nDropped; }
    // The answer step of the ascension invitation for a role (button 3487).
    void RunAnswerStep(OBJID idRole) { m_vecAnswered.push_back(idRole); }
    std::vector<OBJID> m_vecAnswered;
    // The sender's step when the hero's invitation was taken (trigger 1200),
    // the host state of the hero's ascension and the invitation itself.
    void RunSenderStep() { ++m_nSenderSteps; }
    // The movie of the hero's invitation has ended.
    void SendMovieOver() { ++m_nMovieOvers; }
    int m_nMovieOvers = 0;
    void ResetHostState() { ++m_nHostResets; }
    void ResetInvitation() { ++m_nInviteResets; }
    int m_nSenderSteps = 0;
    int m_nHostResets = 0;
    int m_nInviteResets = 0;
    void ClearRecord() {
        m_vecSent.clear();
        m_nDropped = 0;
    }

private:
    OBJID m_idSender = 0;
    std::vector<std::pair<int, OBJID>> m_vecSent;
    int m_nDropped = 0;
};

CInvitationList* GetInvitationList();
