// The chat-friend page of the relation window (dialog 1400): the hero's chat
// friends ten a page, a name field to add one by name, buttons to add one by
// pointing at a player, to remove the selected one and to make it a friend,
// the row buttons that ask for details and raise friendliness, and the
// count against the capacity; and the friend info card (dialog 1404) that a
// details answer fills.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationRows.h"

class CDlgAddFriendChoice;

class CDlgFriendList : public CDlgRelationTab {
public:
    enum { IDD = 1400 };
    enum {
        IDC_NAME_FIELD = 1093, IDC_HINT = 2302, IDC_ADD = 5228, IDC_POINT = 1432, IDC_REMOVE = 5229,
        IDC_MAKE_FRIEND = 5465, IDC_COUNT = 5230, IDC_CLOSE = 1424, IDC_BACKGROUND = 1442, IDC_OWN_TAB = 1488
    };
    explicit CDlgFriendList(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    // Rows outside the page give an empty text.
    const char* GetRowName(int nRow) override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    // Command 4236: the server answered an add by name.
    void ClearNameField() { m_edtName.SetWindowTextA(nullptr); }
    // The chat-friend capacity of a VIP level and a hero level.
    static int GetChatFriendCapacity(int nVipLevel, int nLevel);
    BOOL IsNameRejected() const { return m_bNameRejected; }
    // The row buttons: shown while the row's friendliness is below 300.
    void UpdateRowButtons();

    BOOL Show() override;
    void ShowFlyTip() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The right press of the dialog does nothing here.
    void OnRButtonDown(UINT, POINT) override {}

    CKvButton m_btnFriendliness[ROWS_PER_PAGE];
    CKvEdit m_edtName;
    CKvStatic m_staHint, m_staCount;
    CKvButton m_btnAdd, m_btnPoint, m_btnRemove, m_btnMakeFriend;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // Per row, what the list showed: 1 online, -1 offline.
    struct Row {
        int nState = -1;
        OBJID idRole = 0;
        std::string strName;
    };
    void ClearRows();
    void OnAddByName();
    void OnAddByPointing();
    void OnRemove();
    void OnMakeFriend();
    void OnQuickFriendliness(int nRow);
    void OnClose() override;
    // The hint box over the name field while the typed name is refused.
    void ShowNameHint();

    Row m_aRow[ROWS_PER_PAGE];
    BOOL m_bNameRejected = FALSE;
    CDlgAddFriendChoice* m_pAddFriendChoice = nullptr;
    CRelationHeader m_header;
};

class CDlgFriendInfoCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1404, IDC_VIEW_LOOK = 1528, IDC_CHAT = 2551 };
    explicit CDlgFriendInfoCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_staName.GetWindowTextString().c_str(); }
    DWORD GetPortraitCode() override;
    // Command 4235: the chat friend's details.
    void ShowInfo(OBJID idRole);
    void ClearFields();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgPortrait, m_imgBadge;
    CKvStatic m_staName, m_staLevel, m_staSyndicate, m_staPost, m_staFamily, m_staPower, m_staFriendliness,
        m_staNobility;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnAddFriend();
    void OnHelp() {}
};

CDlgFriendList& GetDlgFriendList();
CDlgFriendInfoCard& GetDlgFriendInfoCard();
