// The chat and friends windows the main panel holds before their own windows
// are built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include <string>

#include "base/MyData.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "ui/chat/DlgChatPartnerRecommend.h"
#include "ui/chat/DlgCommandMenu.h"
#include "ui/organisation/DlgPlayerCard.h"
#include "ui/relations/DlgFlowerReceived.h"
#include "ui/relations/DlgFriendPanel.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgOnlineRank.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/DlgPlayerInfoAmity.h"
#include "ui/relations/DlgReturnCountdown.h"

// The greeting input, dialog 739 (greeting input).
class CDlgGreetingInput : public CKvDialog {
public:
    enum { IDD = 739 };
    CDlgGreetingInput() : CKvDialog(IDD) {}
    // Least form (the kind it was opened with kept, refreshes counted): the greeting input fills it.
    int GetKind() const { return m_nKind; }
    void Open(int nKind) {
        m_nKind = nKind;
        if (nKind == 1 || nKind == 2) ShowWindow(SW_SHOW);
    }
    void Refresh() { ++m_nRefreshes; }
    int m_nKind = 0;
    int m_nRefreshes = 0;
};

// The show setup, dialog 740 (show settings).
class CDlgShowSetup : public CKvDialog {
public:
    enum { IDD = 740 };
    CDlgShowSetup() : CKvDialog(IDD) {}
    // Least form (the kind it was opened with kept, refreshes counted): the show setup fills it.
    int GetKind() const { return m_nKind; }
    void Open(int nKind) {
        m_nKind = nKind;
        ShowWindow(SW_SHOW);
    }
    void Refresh() { ++m_nRefreshes; }
    int m_nKind = 0;
    int m_nRefreshes = 0;
};

// The show preview, dialog 741 (show preview).
class CDlgShowPreview : public CKvDialog {
public:
    enum { IDD = 741 };
    CDlgShowPreview() : CKvDialog(IDD) {}
    // Reads its keys ("LookFace", "ArmorType" ...) from the tree and shows itself.
    void Open(CMyData& data) {
        m_nLookFace = data["LookFace"].GetInt();
        ShowWindow(SW_SHOW);
    }
    int m_nLookFace = 0;
};

// The candidate page of the invitation window, dialog 904.
class CDlgInviteCandidateList : public CKvDialog {
public:
    enum { IDD = 904 };
    CDlgInviteCandidateList() : CKvDialog(IDD) {}
};

// The business-partner page of the invitation window, dialog 905.
class CDlgInviteListPartner : public CKvDialog {
public:
    enum { IDD = 905 };
    CDlgInviteListPartner() : CKvDialog(IDD) {}
};

// The tutor page of the invitation window, dialog 913.
class CDlgInviteListTutor : public CKvDialog {
public:
    enum { IDD = 913 };
    CDlgInviteListTutor() : CKvDialog(IDD) {}
};

// The typed-name page of the invitation window, dialog 908.
class CDlgInviteListCustom : public CKvDialog {
public:
    enum { IDD = 908 };
    CDlgInviteListCustom() : CKvDialog(IDD) {}
};

// The fellow-apprentice page of the invitation window, dialog 914.
class CDlgInviteListFellow : public CKvDialog {
public:
    enum { IDD = 914 };
    CDlgInviteListFellow() : CKvDialog(IDD) {}
};

// The family page of the invitation window, dialog 915.
class CDlgInviteListFamily : public CKvDialog {
public:
    enum { IDD = 915 };
    CDlgInviteListFamily() : CKvDialog(IDD) {}
};

// The contact page of the invitation window, dialog 917.
class CDlgInviteListContact : public CKvDialog {
public:
    enum { IDD = 917 };
    CDlgInviteListContact() : CKvDialog(IDD) {}
};

// The spouse page of the invitation window, dialog 918.
class CDlgInviteSpouse : public CKvDialog {
public:
    enum { IDD = 918 };
    CDlgInviteSpouse() : CKvDialog(IDD) {}
};

// The invite, dialog 903 (invitation window).
class CDlgInvite : public CKvDialog {
public:
    enum { IDD = 903 };
    CDlgInvite() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    CDlgInviteCandidateList m_dlgCandidateList;
    CDlgInviteListPartner m_dlgListPartner;
    CDlgInviteListTutor m_dlgListTutor;
    CDlgInviteListCustom m_dlgListCustom;
    CDlgInviteListFellow m_dlgListFellow;
    CDlgInviteListFamily m_dlgListFamily;
    CDlgInviteListContact m_dlgListContact;
    CDlgInviteSpouse m_dlgSpouse;
};

// The rose rank, dialog 614 (rose ranking).
class CDlgRoseRank : public CKvDialog {
public:
    enum { IDD = 614 };
    CDlgRoseRank() : CKvDialog(IDD) {}
    // 0 red roses, 1 white.
    void ShowList(int nList) { m_nList = nList; }
    int m_nList = -1;
    // The ranking word the client asks its pages with.
    DWORD m_dwRankWord = 0;
};

// The friend share rank, dialog 644 (friend share ranking).
class CDlgFriendShareRank : public CKvDialog {
public:
    enum { IDD = 644 };
    CDlgFriendShareRank() : CKvDialog(IDD) {}
    // Least form: the friend share ranking fills it.
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};


CDlgGreetingInput& GetDlgGreetingInput();
CDlgShowSetup& GetDlgShowSetup();
CDlgShowPreview& GetDlgShowPreview();
CDlgInvite& GetDlgInvite();
CDlgRoseRank& GetDlgRoseRank();
CDlgFriendShareRank& GetDlgFriendShareRank();
