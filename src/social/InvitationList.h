// The hero's side of hosted events: who hosts the event the hero is part
// of, the event's type, place and host name, the guests, and the
// invitation answers the client sends and shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "role/RoleId.h"

class CInvitationList {
public:
    // TRUE when the id is the event host's.
    BOOL IsSender(OBJID id) const { return m_idSender != 0 && m_idSender == id; }
    OBJID GetHost() const { return m_idSender; }
    void SetHost(OBJID id) { m_idSender = id; }
    // The guests, the category counts and the join values go; the event
    // place, type and host name stay.
    void Reset();

    // The event type, 1 to 6, as the answers set it.
    int GetInviteType() const { return m_nInviteType; }
    void SetInviteType(int nType) { m_nInviteType = nType; }
    const char* GetHostName() const { return m_strHostName.c_str(); }
    void SetHostName(const char* pszName) { m_strHostName = pszName ? pszName : ""; }
    // The event place of answer 103; readable once marked valid.
    void SetEventPlace(const char* pszName, int nX, int nY);
    BOOL GetEventPlace(int& nX, int& nY) const;
    const std::string& GetPlaceName() const { return m_strPlaceName; }
    BOOL m_bPlaceValid = FALSE;

    // A guest: its name, the server's value, its role id and its relation
    // category (7 when received).
    struct Guest {
        std::string name;
        int nValue;
        OBJID id;
        int nCategory;
    };
    // Replaces a guest of the same id, then posts 4016.
    void AddGuest(const Guest& guest);
    // Posts 4016; FALSE when absent.
    BOOL RemoveGuest(OBJID id);
    void ClearGuests() { m_setGuest.clear(); }
    // The host's list by ascending category; a guest's own entry first.
    void ArrangeGuests(OBJID idHero);
    const Guest* GetInvitation(int nIndex) const;
    int GetGuestAmount() const { return static_cast<int>(m_setGuest.size()); }
    enum { MAX_GUEST = 500 };

    // Posts 4017 with the inviter's name, id and flag.
    void PostInviteReceived(const char* pszName, OBJID idInviter, int nFlag);
    // The hero's answer line of answer 114 and the host-gone line of 133.
    void ShowInviteAnswer(OBJID idHero, OBJID idOther, const char* pszName);
    void ShowHostGone();
    // Posts 4023 with the hero's part in the event.
    void PostEventNotice(OBJID idHero);
    // FALSE where the hero's map or state keeps invitations out.
    BOOL CanBeInvited() const;
    void SetJoinMode(int nMode) { m_nJoinMode = m_nJoinModeCopy = nMode; }
    int GetJoinMode() const { return m_nJoinMode; }
    // Answer 137's parameters.
    int m_nEventParam = 0;
    OBJID m_idEventMap = 0;
    // The global event flag of answers 107 and 110.
    static BOOL s_bEventFlag;

    // The invitation actions sent (CMsgInvite action, role id); recorded until
    // the invitation message gets its builder.
    void SendInvite(int nAction, OBJID idRole = 0);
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
    int m_nInviteType = 0;
    std::string m_strHostName;
    std::string m_strPlaceName;
    int m_nPlaceX = 0;
    int m_nPlaceY = 0;
    std::vector<Guest> m_setGuest;
    int m_nJoinMode = 0;
    int m_nJoinModeCopy = 0;
    std::vector<std::pair<int, OBJID>> m_vecSent;
    int m_nDropped = 0;
};

CInvitationList* GetInvitationList();
