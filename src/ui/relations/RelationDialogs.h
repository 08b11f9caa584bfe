// The relation and team windows the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/chat/DlgChatContacts.h"
#include "social/RoleListInfo.h"
#include "role/RoleId.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgNobleDonate.h"
#include "ui/relations/DlgNobleDonateList.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/DlgOnlineShowSetup.h"
#include "ui/relations/DlgPlayerInfoCards.h"
#include "ui/relations/DlgRelationListChild.h"
#include "ui/relations/DlgStudentPanel.h"
#include "ui/relations/DlgTutorBoard.h"
#include "ui/relations/DlgTutorBoardCard.h"
#include "ui/relations/DlgTeamInvite.h"
#include "ui/relations/DlgTeamTroop.h"
#include "ui/relations/DlgTopPositions.h"

// The tutor exp, dialog 652 (tutor experience window).
class CDlgTutorExp : public CKvDialog {
public:
    enum { IDD = 652 };
    CDlgTutorExp() : CKvDialog(IDD) {}
    // Least form (what it was told kept, refreshes counted): the tutor
    // experience window fills it. Kinds 2-4, 5-7 and 8-10 are its three groups.
    BOOL IsKindA() const { return m_nKind >= 2 && m_nKind <= 4; }
    BOOL IsKindB() const { return m_nKind >= 5 && m_nKind <= 7; }
    BOOL IsKindC() const { return m_nKind >= 8 && m_nKind <= 10; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }
    int GetValue() const { return m_nValue; }
    int GetPage() const { return m_nPage; }
    void SetPage(int nPage) { m_nPage = nPage; }
    void Refresh() { ++m_nRefreshes; }
    void Notify() { ++m_nNotifies; }
    int m_nKind = 0;
    int m_nMode = 0;
    std::string m_strName;
    int m_nValue = 0;
    int m_nPage = 0;
    int m_nRefreshes = 0;
    int m_nNotifies = 0;
    CDlgDropDownList m_dlgDropDownList1;
    CDlgDropDownList m_dlgDropDownList2;
};

// Instance 1 to 2; any other number gives the first.
CDlgTutorExp& GetDlgTutorExp(int nInstance);
