// The organisation windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "ui/organisation/DlgCorpsContribution.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/DlgCorpsFamily.h"
#include "ui/organisation/DlgCorpsMoneyInput.h"
#include "ui/organisation/DlgCorpsPayChoice.h"
#include "ui/organisation/DlgFamilyNotice.h"
#include "ui/organisation/DlgSyndicate.h"
#include "ui/organisation/OrganisationPages.h"

// The corps totem post, dialog 523 (corps totem posts window).
class CDlgCorpsTotemPost : public CKvDialog {
public:
    enum { IDD = 523 };
    CDlgCorpsTotemPost() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

// The corps appoint, dialog 499 (corps appointment window and its description child).
class CDlgCorpsAppoint : public CKvDialog {
public:
    enum { IDD = 499 };
    CDlgCorpsAppoint() : CKvDialog(IDD) {}
    // Least form: the corps appointment window fills it.
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    // The member chosen for a rank.
    DWORD GetChosenMemberId() const { return m_idChosenMember; }
    DWORD m_idChosenMember = 0;
    // The member the window was opened for (0: view only) and the rank its
    // options chose (0: none).
    DWORD m_idMember = 0;
    int m_nChosenRank = 0;
    // Appoints the member to the chosen rank (990 is the rank the leader
    // confers, asked as 0) and hides. Least form: the corps appointment
    // window adds the special ranks' level check and its sound.
    void DoAppoint();
};

// The corps appoint child, dialog 674 (corps appointment window and its description child).
class CDlgCorpsAppointChild : public CKvDialog {
public:
    enum { IDD = 674 };
    CDlgCorpsAppointChild() : CKvDialog(IDD) {}
    // Index 0..5: the description text 161387 + index; any other leaves it empty.
    void SetTextIndex(int nIndex);
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};

// The assistants, dialog 521 (assistant and confidant window, and the post holders list).
class CDlgAssistants : public CKvDialog {
public:
    enum { IDD = 521 };
    CDlgAssistants() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    DWORD m_idMember = 0;
    // The rank an option chose (0: none).
    int m_nChosenRank = 0;
    // Appoints the member to the chosen rank and hides.
    void DoAppoint();
};

// The post holder list, dialog 522 (assistant and confidant window, and the post holders list).
class CDlgPostHolderList : public CKvDialog {
public:
    enum { IDD = 522 };
    CDlgPostHolderList() : CKvDialog(IDD) {}
    // The rank whose holders it lists.
    void Refresh(int nRank) { m_nRank = nRank; }
    int GetRank() const { return m_nRank; }
    int m_nRank = 0;
    // The holder the list's selected row names (0: none).
    DWORD GetSelectedId() const { return m_idSelected; }
    DWORD m_idSelected = 0;
    // The request a holder's member query waits for (kind 4: a removal).
    int GetPendingKind() const { return m_nPendingKind; }
    DWORD GetPendingId() const { return m_idPending; }
    int m_nPendingKind = -1;
    DWORD m_idPending = 0;
};

// The corps totem rank, dialog 493 (corps creature-totem ranking window and two text popups).
class CDlgCorpsTotemRank : public CKvDialog {
public:
    enum { IDD = 493 };
    CDlgCorpsTotemRank() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    // Shown on a ranking page (the totem ranking window fills it).
    void Open(int nPage) {
        m_nPage = nPage;
        ShowWindow(SW_SHOW);
    }
    int m_nPage = 0;
    // The ranking page shown (from 0) and the row whose removal was asked.
    int m_nPageIndex = 0;
    int m_nRemovalRow = 0;
    // Takes the creature of the asked row off the totem and asks for the
    // shown page again.
    void DoDeregister();
};

// The place text, dialog 104 (corps creature-totem ranking window and two text popups).
class CDlgPlaceText : public CKvDialog {
public:
    enum { IDD = 104 };
    CDlgPlaceText() : CKvDialog(IDD) {}
    // Least form (the text kept): the place text window fills it.
    void SetText(const char* pszText) { m_strText = pszText ? pszText : ""; }
    std::string m_strText;
};

// The small close, dialog 670 (corps creature-totem ranking window and two text popups).
class CDlgSmallClose : public CKvDialog {
public:
    enum { IDD = 670 };
    CDlgSmallClose() : CKvDialog(IDD) {}
    // Least form (the text kept): the small closable prompt fills it.
    void SetText(const char* pszText) { m_strText = pszText ? pszText : ""; }
    std::string m_strText;
};

CDlgCorpsAlliance& GetDlgCorpsAlliance();
CDlgCorpsPost& GetDlgCorpsPost();
CDlgCorpsRankList& GetDlgCorpsRankList();
CDlgSyndicate& GetDlgSyndicate();
CDlgFamilyNotice& GetDlgFamilyNotice();
CDlgCorpsFamily& GetDlgCorpsFamily();
CDlgCorpsMemberInfo& GetDlgCorpsMemberInfo();
CDlgCorpsMoneyInput& GetDlgCorpsMoneyInput();
CDlgCorpsTotemPost& GetDlgCorpsTotemPost();
CDlgCorpsAppoint& GetDlgCorpsAppoint();
CDlgCorpsAppointChild& GetDlgCorpsAppointChild();
CDlgAssistants& GetDlgAssistants();
CDlgPostHolderList& GetDlgPostHolderList();
CDlgCorpsTotemRank& GetDlgCorpsTotemRank();
CDlgPlaceText& GetDlgPlaceText();
CDlgSmallClose& GetDlgSmallClose();
CDlgCorpsPayChoice& GetDlgCorpsPayChoice();
