// The friend panel (dialog 269): nine names a page of the hero's enemies,
// business partners or contacts, online first; a row opens a private chat,
// a message to an offline person or the player information window, and the
// buttons add, delete and page. A row with unread messages shakes. Its
// friends, students and sect tabs hand over to the relation pages.
#pragma once

#include <deque>
#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgPlayerInfo;

struct FriendRowEntry {
    int nOnline = -1;  // 1 online, -1 offline
    DWORD nFace = 0;   // portrait code, 0 without one
    std::string strName;
};

class CDlgFriendPanel : public CKvDialog {
public:
    enum { IDD = 269, ROWS = 9 };
    // Friends are the second layout's (CDlgFriendAmityPanel) only mode.
    enum { MODE_NONE = -1, MODE_FRIENDS = 0, MODE_ENEMIES = 1, MODE_PARTNERS = 3, MODE_CONTACTS = 4 };
    enum {
        IDC_TAB_FRIENDS = 1433, IDC_TAB_ENEMIES = 1434, IDC_TAB_SECT = 1435, IDC_TAB_PARTNERS = 1437,
        IDC_TAB_SENIOR = 1439, IDC_TAB_CONTACTS = 1440, IDC_ADD = 1432, IDC_ADD_AS_FRIEND = 1441, IDC_DELETE = 1609,
        IDC_TEACHER = 1504, IDC_BLESSING = 1436, IDC_CONTRIBUTION = 1438, IDC_FRIEND_EXP = 1505, IDC_CLOSE = 1424,
        IDC_CLOSE2 = 1925, IDC_HELP = 1113, IDC_HELP2 = 1114, IDC_PREV = 1623, IDC_PREV2 = 1626, IDC_NEXT = 1624,
        IDC_NEXT2 = 1625, IDC_PAGE = 1621, IDC_TITLE = 1457, IDC_CAPACITY = 2553, IDC_PARTNER_NOTE = 5242,
        IDC_BACKGROUND = 1442
    };
    static const int kNameIds[ROWS];
    static const int kButtonIds[ROWS];
    static const int kMarkIds[ROWS];
    static const int kFaceIds[ROWS];

    CDlgFriendPanel();
    ~CDlgFriendPanel() override;

    // The mode the main window refreshes by. This and the selection go to
    // the second layout while it is visible.
    int GetMode() const;
    virtual void ShowFriendList();
    void ShowEnemies();
    void ShowContacts(bool bResetPage);
    // The selected person in the player information window.
    virtual void OpenSelectedInfo();
    const char* GetSelectedName() const;
    void SetTrackFlag(bool bTrack) { m_bTrackEnemy = bTrack ? 1 : 0; }
    // Command 666: the enemies tab checked and run, with tracking on.
    void StartEnemyTracking();

    int GetSelectedRow() const { return m_nSelRow; }
    int GetCurPage() const { return m_nCurPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    int GetEntryCount() const { return static_cast<int>(m_listEntries.size()); }
    const FriendRowEntry& GetRow(int nRow) const { return m_rows[nRow]; }
    BOOL IsRowMarked(int nRow) const { return nRow >= 0 && nRow < ROWS && m_nMark[nRow] != 0; }
    // How often a list was built (a tab clicked twice builds once).
    int GetBuildCount() const { return m_nBuilds; }
    virtual void SetRowMark(int nRow, int nValue);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvCheck m_chkFriends, m_chkEnemies, m_chkSect, m_chkPartners, m_chkSenior, m_chkContacts;
    CKvButton m_btnAdd, m_btnAddAsFriend, m_btnDelete, m_btnTeacher, m_btnBlessing, m_btnContribution,
        m_btnFriendExp, m_btnClose, m_btnClose2, m_btnHelp, m_btnHelp2, m_btnPrev, m_btnPrev2, m_btnNext,
        m_btnNext2;
    CKvStatic m_staPage, m_staTitle, m_staCapacity;
    CKvRichStatic m_rtxPartnerNote;
    CKvImage m_imgBackground;
    CKvStatic m_staName[ROWS];
    CKvButton m_btnRow[ROWS];
    CKvImage m_imgMark[ROWS];
    CKvImage m_imgFace[ROWS];

protected:
    explicit CDlgFriendPanel(UINT nIdd);
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // Row k's texts stand (dx, dy) off their home places.
    virtual void PlaceRow(int nRow, int dx, int dy);
    // The rows of the current page from the entries.
    virtual void FillPage();

    void OnClose();
    void OnHandOver(DWORD dwTab);
    void SetMode(int nMode);
    void OnDelete();
    void OnPrev();
    void OnNext();
    void SetSelectedRow(int nRow) { m_nSelRow = nRow; }
    // The page bounds of n entries, the current page kept or reset.
    void SetPageBounds(int nCount, bool bResetPage);
    void ShakeRows();
    void UpdateRowColors();
    void DrawAltFrames();
    void DrawSelection();
    // The row whose name is under the cursor and has text; -1 for none.
    int NamedRowUnderCursor() const;
    BOOL HasUnreadMessages(int nRow) const;
    void OnRowClicked(int nRow);
    void PostName(DWORD dwCmd, const char* pszName);

    int m_nMode = MODE_NONE;
    std::deque<FriendRowEntry> m_listEntries;
    FriendRowEntry m_rows[ROWS];
    int m_nMark[ROWS] = {};
    int m_nCurPage = 0;
    int m_nMaxPage = 0;
    int m_nFirstIndex = 0;
    int m_nSelRow = -1;
    int m_nShakeX = 2;
    int m_nShakeY = 2;
    int m_nBuilds = 0;
    std::string m_strTargetName;
    CDlgPlayerInfo* m_pPlayerInfo = nullptr;

private:
    // The second layout while it is visible and this is not it.
    CDlgFriendPanel* SecondLayout() const;
    void OnTab(int nMode);
    void ResetTabControls(int nMode);
    void UncheckCurrentTab();
    CKvCheck* TabOf(int nMode);
    void OnAdd();
    void OnAddAsFriend();
    void OnCollect(bool bFriendExp);
    void AddEntry(const char* pszName, DWORD dwFace, bool bOnline);
    void DrawPartnerTimeTip();
    void OnRowPressed(int nRow);
    void OnRowDoubleClicked(int nRow);
    void HideChildAndInfo();

    DWORD m_dwShakeTime = 0;
    BYTE m_bTrackEnemy = 0;
    unsigned m_uAltCounter = 0;
};

CDlgFriendPanel& GetDlgFriendPanel();
