// The organisation windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "ui/organisation/DlgAssistants.h"
#include "ui/organisation/DlgCorpsAppoint.h"
#include "ui/organisation/DlgCorpsContribution.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/DlgCorpsFamily.h"
#include "ui/organisation/DlgCorpsMoneyInput.h"
#include "ui/organisation/DlgCorpsPayChoice.h"
#include "ui/organisation/DlgFamilyNotice.h"
#include "ui/organisation/DlgPostHolderList.h"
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
