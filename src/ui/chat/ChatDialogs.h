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
#include "ui/relations/DlgInvite.h"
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
CDlgRoseRank& GetDlgRoseRank();
CDlgFriendShareRank& GetDlgFriendShareRank();
