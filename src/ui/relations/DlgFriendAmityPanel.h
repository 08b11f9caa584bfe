// The friend panel with friendliness (dialog 747): the friend panel's second
// layout, showing only the hero's friends nine a page with their state word,
// friendliness text, portrait, tribulation mark and view button. Friends who
// sent a new private message move to the top and shake until their chat is
// opened; the other tabs hand over to the relation pages.
#pragma once

#include <string>
#include <vector>

#include "ui/relations/DlgFriendPanel.h"

struct CFriendInfo;

class CDlgFriendAmityPanel : public CDlgFriendPanel {
public:
    enum { IDD = 747 };
    enum { IDC_SHOW_SETTINGS = 1506, IDC_CHAT_FRIENDS = 3607, IDC_FRIENDS_BUTTON = 3606 };
    static const int kFrameIds[ROWS];
    static const int kStateIds[ROWS];
    static const int kAmityIds[ROWS];
    static const int kFateIds[ROWS];
    static const int kViewIds[ROWS];

    CDlgFriendAmityPanel();

    // Marks a friend with a new private message (moved to the top while
    // shown) or, with bAdd false, unmarks the name.
    void AddMarkedName(const char* pszName, bool bAdd);
    const std::vector<std::string>& GetMarkedNames() const { return m_vecMarkedNames; }
    int GetHoverRow() const { return m_nHoverRow; }
    int GetFrameRow() const { return m_nFrameRow; }

    void ShowFriendList() override;
    void OpenSelectedInfo() override;
    void SetRowMark(int nRow, int nValue) override;
    BOOL Show() override;
    void ShowFlyTip() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnShowSettings, m_btnChatFriends, m_btnFriendsButton;
    CKvStatic m_staFrame[ROWS];
    CKvStatic m_staState[ROWS];
    CKvStatic m_staAmity[ROWS];
    CKvImage m_imgFate[ROWS];
    CKvButton m_btnView[ROWS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void PlaceRow(int nRow, int dx, int dy) override;
    void FillPage() override;

private:
    void OnFriendsTab();
    void ResetTabControls();
    void OnAddFriend();
    void OnAddAsFriend();
    void OnChatFriends();
    // Entries of marked names to the front, in marking order.
    void MoveMarkedToFront();
    void MoveEntryToFront(const std::string& strName);
    void ShowFrame(int nRow, bool bShow);
    void SelectRow(int nRow);
    // The online friend row under the pointer.
    void FindHoverRow();
    void OnLeftDown();
    void OnLeftUp();
    void OnDoubleClick();
    void OnRightUp();
    void OpenViewed(int nRow);
    const CFriendInfo* FriendOfRow(int nRow) const;
    bool IsMarkedName(const std::string& strName) const;

    std::vector<std::string> m_listFriendTexts;
    std::vector<std::string> m_vecMarkedNames;
    int m_nHoverRow = -1;
    int m_nFrameRow = -1;
};

CDlgFriendAmityPanel& GetDlgFriendAmityPanel();
