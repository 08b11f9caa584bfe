// The friends page of the relation window (dialog 1213): the hero's friends
// ten a page with portrait, name and friendliness, the hero's own header,
// the friend-capacity line of the VIP level, the tabs to the other pages and
// the make-friends and break buttons; and the friend card (dialog 1214) that
// the server's answer to a row's details question fills.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

struct CFriendInfo;

class CDlgFriendTab : public CDlgRelationTab {
public:
    enum { IDD = 1213, GUI_EVENT_FRIENDS = 1 };
    enum {
        IDC_MAKE_FRIENDS = 1636, IDC_BREAK = 1115, IDC_CONTRIBUTION = 1193, IDC_SHOW_SETUP = 1506,
        IDC_VIP_LINE = 5464, IDC_OWN_TAB = 1486
    };
    explicit CDlgFriendTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    // Command 49 with 0: the selected friend is removed.
    void DeleteSelectedFriend();
    void ClearRows();
    void SetRow(int nRow, const CFriendInfo* pInfo);
    // The VIP level as the capacity line counts it (0..6).
    static int CapacityVipLevel();

    BOOL Show() override;
    void ShowFlyTip() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic m_staBattlePower[ROWS_PER_PAGE];
    CKvButton m_btnPlus[ROWS_PER_PAGE];
    CKvStatic m_staVipLine;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnMakeFriends();
    void OnBreak();
    void OnContribution();
    void OnShowSetup() { PostCmd(3038, 0); }

    CRelationHeader m_header;
    CKvButton m_btnMakeFriends, m_btnBreak, m_btnContribution, m_btnShowSetup;
};

class CDlgFriendCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1214 };
    explicit CDlgFriendCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override;
    DWORD GetPortraitCode() override;
    // Command 1040 while the friends tab shows: the friend's details.
    void ShowFriend(OBJID idRole);

    CPersonCardFields m_fields;
    CKvStatic m_staSharedExp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgFriendTab& GetDlgFriendTab();
CDlgFriendCard& GetDlgFriendCard();
