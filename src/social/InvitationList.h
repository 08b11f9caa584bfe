// The hero's side of hosted events: who hosts the event the hero is part
// of, the event's type, place and host name, the guests, and the
// invitation answers the client sends and shows.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "role/ReplyListener.h"
#include "role/RoleId.h"

class CGameMap;
class CInvitationList;

// A confirm box's OK for the invitation list (leave or notice).
class CInviteConfirmEvent : public CConfirmListener {
public:
    CInviteConfirmEvent(CInvitationList* pList, bool bLeave) : m_pList(pList), m_bLeave(bLeave) {}
    void OnConfirmOk(CMyData* pData) override;

private:
    CInvitationList* m_pList;
    bool m_bLeave;
};

class CInvitationList {
public:
    CInvitationList() : m_evtLeave(this, true), m_evtNotify(this, false) {}
    CInvitationList(const CInvitationList&) = delete;
    CInvitationList& operator=(const CInvitationList&) = delete;

    // TRUE when the id is the event host's.
    BOOL IsSender(OBJID id) const { return m_idSender != 0 && m_idSender == id; }
    OBJID GetHost() const { return m_idSender; }
    void SetHost(OBJID id) { m_idSender = id; }
    // The category counts, the guests, the pending list and the typed names
    // go, the host, the event parameters, the deferred go-now and the join
    // values become 0; candidates, place, type and host name stay.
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
    Guest* GetInvitation(int nIndex);
    int GetGuestAmount() const { return static_cast<int>(m_setGuest.size()); }
    enum { MAX_GUEST = 500 };

    // Guest counts per relation category.
    void CountGuestCategory(int nCategory, int nAmount);
    int GetGuestCategoryCount(int nCategory) const;
    void ClearGuestCategoryCount() { m_mapCategoryCount.clear(); }
    // The caption text of a category (140001 outside 0..6).
    static DWORD GetCategoryText(int nCategory);

    // Invitations put off for later; 4018 while some remain, 4015 once empty.
    struct Pending {
        OBJID idInviter;
        std::string strInviter;
        BOOL bNeedPrepare;
    };
    void AddPending(OBJID idInviter, const char* pszName, BOOL bNeedPrepare);
    const Pending* GetPending(int nIndex) const;
    BOOL RemovePending(int nIndex);
    void ClearPending() { m_setPending.clear(); }
    int GetPendingAmount() const { return static_cast<int>(m_setPending.size()); }
    // Follows a pending invitation the server answers: message 2231 action 122
    // with its id, except on the maps no one leaves that way (60000, 8800).
    void AnswerPending(OBJID idInviter);
    // The invitation being followed by a trip of the client's script.
    void SetCurrentId(OBJID id) { m_idSender = id; }
    // Counts the remaining-time request of the "LeftTime" test word; nothing more is asked of it.
    void RefreshLeftTime() { ++m_nLeftTimeRefreshes; }
    int m_nLeftTimeRefreshes = 0;

    // The candidates picked in the invitation window, grouped by category.
    struct Candidate {
        std::string name;
        int nMark;
        int nWord;
        int nCategory;
    };
    struct CandidateGroup {
        std::vector<Candidate> setCandidate;
        int nKey;
        // Appends a candidate of the group's category with its two marks.
        void AddRow(const char* pszName, int nPicked, int nInvited) {
            setCandidate.push_back(Candidate{pszName ? pszName : "", nPicked, nInvited, nKey});
        }
    };
    CandidateGroup* FindGroup(int nKey, BOOL bCreate);
    void RemoveGroup(int nKey);
    void ClearGroups() { m_setCandidateGroup.clear(); }
    int GetGroupAmount() const { return static_cast<int>(m_setCandidateGroup.size()); }
    CandidateGroup* GetGroup(int nIndex);
    BOOL IsCandidate(const char* pszName) const;
    // All groups' candidates as one sequence: `count` from `first` on.
    void GetCandidatePage(int nFirst, int nCount, std::vector<Candidate*>& vecOut);
    Candidate* GetCandidateAt(int nIndex);
    // Names typed into the invitation window.
    struct TypedName {
        std::string name;
        int nMark;
        DWORD pData;
    };
    TypedName* AddTypedName(const char* pszName, int nMark, DWORD pData);
    TypedName* FindByName(const char* pszName);

    // The stop step of the go-now flows, run by the interface refresh.
    void ApplyJoinMode();
    void SetGoNowDeferred(OBJID idInviter) { m_idGoNowDeferred = idInviter; }
    void RunDeferredGoNow();
    // FALSE in maps 60000 and 8800.
    BOOL CanGoNow() const;

    // The leave and notice confirm boxes and their OK steps.
    void RequestLeaveConfirm();
    void RequestNotifyConfirm();
    void OnLeaveConfirmed();
    void OnNotifyConfirmed();
    // Command 4022 opening event tip 90, 93 or 106.
    void OpenEventTip90();
    void OpenEventTip93();
    void OpenEventTip106();

    // The invitation message senders; a list longer than one message holds
    // goes in several, in ascending order.
    void SendInvitations(const std::set<OBJID>& setId);
    void SendInvitationsByName(const std::set<std::string>& setName);
    void SendGoNow(OBJID idInviter);
    // A trip to an inviter is under way (the travel prompt's script went).
    void SetGoingFlag(BOOL bGoing) { m_bGoing = bGoing ? 1 : 0; }
    BOOL GetGoingFlag() const { return m_bGoing; }
    void SetGoingTarget(OBJID idInviter) { m_idGoingTarget = idInviter; }
    OBJID GetGoingTarget() const { return m_idGoingTarget; }
    void SendDecline(OBJID idInviter);
    void SendAskToLeave(OBJID idGuest);
    void SendRequest118();
    void SendRequest112WithHero();
    void SendRequest112();
    void SendRequest113();
    void SendRequest109();
    void SendRequest132();
    // The invitation answer of the confirm box (action 119); posts 4014.
    void SendAction119();
    // The list's state, kept with a process-wide copy; returns it.
    int SetState(int nState);
    int GetState() const { return m_nState; }
    static int s_nState;

    // Posts 4017 with the inviter's name, id and flag.
    void PostInviteReceived(const char* pszName, OBJID idInviter, int nFlag);
    // The hero's answer line of answer 114 and the host-gone line of 133.
    void ShowInviteAnswer(OBJID idHero, OBJID idOther, const char* pszName);
    void ShowHostGone();
    // Posts 4023 with the hero's part in the event.
    void PostEventNotice(OBJID idHero);
    // FALSE in maps 60000 and 8800, maps table 70 keeps out, maps flagged
    // 0x1000 or 0x80, while the hero trades and while its event-block word is set.
    BOOL CanBeInvited() const;
    void SetJoinMode(int nMode) { m_nJoinMode = m_nJoinModeCopy = nMode; }
    int GetJoinMode() const { return m_nJoinMode; }
    int GetJoinModeCopy() const { return m_nJoinModeCopy; }
    // Answer 137's parameters and the event map built from them: the map of
    // record m_idEventMap with the id m_nEventParam, kept by the map manager
    // under m_nEventMapKey. The map an earlier answer built is let go first.
    // FALSE (and no map) when that map cannot be made; else posts 4024 with 1.
    BOOL CreateEventMap();
    int m_nEventParam = 0;
    OBJID m_idEventMap = 0;
    CGameMap* m_pEventMap = nullptr;
    int m_nEventMapKey = 0;
    // The global event flag of answers 107 and 110.
    static BOOL s_bEventFlag;

    // The current invitation is forgotten.
    void ClearCurrent() { m_idSender = 0; }
    // A go-now whose preparation script did not run (1203): the current
    // inviter's pending entry goes (4018 or 4015 as RemovePending posts).
    void DropCurrent();
    // Count the host's step of trigger 1200 and the host state's reset of the
    // host layout (CMyShellDlg::OnTriggerEvent, ShowAscendHost); nothing more is asked of them.
    void RunSenderStep() { ++m_nSenderSteps; }
    void ResetHostState() { ++m_nHostResets; }
    int m_nSenderSteps = 0;
    int m_nHostResets = 0;

private:
    void SendAction(int nAction, OBJID idTarget, DWORD dwAt16 = 0);
    CInviteConfirmEvent m_evtLeave;
    CInviteConfirmEvent m_evtNotify;
    std::vector<Pending> m_setPending;
    std::map<int, int> m_mapCategoryCount;
    std::vector<CandidateGroup> m_setCandidateGroup;
    std::vector<TypedName> m_setTypedName;
    OBJID m_idGoNowDeferred = 0;
    BOOL m_bGoing = 0;
    OBJID m_idGoingTarget = 0;
    OBJID m_idSender = 0;
    int m_nInviteType = 0;
    std::string m_strHostName;
    std::string m_strPlaceName;
    int m_nPlaceX = 0;
    int m_nPlaceY = 0;
    std::vector<Guest> m_setGuest;
    int m_nJoinMode = 0;
    int m_nJoinModeCopy = 0;
    int m_nState = 0;
};

CInvitationList* GetInvitationList();
