// The student panel (dialog 742): the tutor's own page of the relation
// windows. The hero's students nine a page with portrait, online state and
// grade, the free student places, the waiting blessings, the hero's tutor's
// level and battle power; accepting students, acting on a selected student,
// a student's card and sub-list, collecting contributions and the tabs to the
// other relation pages.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/relations/RelationRowPages.h"

struct CRoleListInfo;
class CDlgPlayerInfo744;
class CDlgRelationListChild;

class CDlgStudentPanel : public CKvDialog {
public:
    enum { IDD = 742, ROWS = 9, MODE_HIDDEN = -1, MODE_STUDENTS = 2 };
    // The action-button states: no tutor, a tutor, the tutor's face clicked,
    // an online or offline student selected, a tutor or a student with the
    // server's pending mark.
    enum {
        STATE_NO_TUTOR = 0, STATE_TUTOR = 1, STATE_TUTOR_CLICKED = 2, STATE_ONLINE_STUDENT = 3,
        STATE_OFFLINE_STUDENT = 4, STATE_TUTOR_PENDING = 5, STATE_STUDENT_PENDING = 6
    };
    enum {
        IDC_DATA_BACK = 1442, IDC_QUOTA = 1983, IDC_TUTOR_NAME = 1956, IDC_LEVEL_TITLE = 1957,
        IDC_POWER_TITLE = 1959, IDC_TUTOR_LEVEL = 1958, IDC_TUTOR_POWER = 1960, IDC_TUTOR_FACE = 1426,
        IDC_TUTOR_AREA = 1525, IDC_BLESS_TEXT = 1954, IDC_BLESSING = 1436, IDC_COLLECT = 1438,
        IDC_COLLECT_EXP = 1505, IDC_ACCEPT = 1609, IDC_ACTION = 1504, IDC_EXPEL = 1506, IDC_CONTACTS = 1193,
        IDC_ADD_FRIEND = 1432, IDC_ADD_AS_FRIEND = 1441, IDC_TAB_FRIENDS = 1433, IDC_TAB_ENEMIES = 1434,
        IDC_TAB_SECT = 1435, IDC_TAB_PARTNERS = 1437, IDC_TAB_SENIORS = 1439, IDC_TAB_CONTACTS = 1440,
        IDC_TITLE = 1457, IDC_VIP = 2553, IDC_PAGE = 1621, IDC_PREV = 1623, IDC_PREV2 = 1626, IDC_NEXT = 1624,
        IDC_NEXT2 = 1625, IDC_CLOSE = 1424, IDC_CLOSE2 = 1925, IDC_HELP = 1113, IDC_HELP2 = 1114,
        IDC_ROW_VIEW = 3484, IDC_ROW_STUDENT = 3494, IDC_ROW_FRAME = 1973, IDC_ROW_PORTRAIT = 1448,
        IDC_ROW_GRADE = 1984
    };
    static const int kNameIds[ROWS];
    // A row: 1 online, -1 offline; the record stays the tutor manager's.
    using StudentRow = CRelationRow;

    CDlgStudentPanel();

    // Rebuilds the whole view (command 1093 and the sect tab).
    void RefreshStudentView() { ShowStudentView(); }
    // Command 1892: the waiting student blessings.
    void UpdateBlessCount();
    // Command 1897: the hero's tutor's level and battle power.
    void UpdateTutorStats();
    // The action-button state from the hero's tutor record.
    void UpdateTutorState();
    void UpdateActionButtons();

    int GetPage() const { return m_pages.GetPage(); }
    int GetLastPage() const { return m_pages.GetLastPage(); }
    int GetSelectedRow() const { return m_nSelRow; }
    int GetHoveredRow() const { return m_nHoverRow; }
    int GetMode() const { return m_nMode; }
    int GetActionState() const { return m_nActionState; }
    int GetListSize() const { return m_pages.GetSize(); }
    const StudentRow& GetRow(int nRow) const { return m_aRow[nRow < 0 || nRow >= ROWS ? 0 : nRow]; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;

    CKvStatic m_staName[ROWS], m_staFrame[ROWS], m_staGrade[ROWS];
    CKvImage m_imgPortrait[ROWS], m_imgMarker[ROWS];
    CKvButton m_btnRow[ROWS], m_btnView[ROWS], m_btnStudent[ROWS];
    CKvStatic m_staQuota, m_staTutorName, m_staLevelTitle, m_staPowerTitle, m_staTutorLevel, m_staTutorPower,
        m_staShare[3], m_staBless, m_staTitle, m_staVip, m_staPage;
    CKvImage m_imgDataBack, m_imgTutorFace, m_imgTutorArea;
    CKvButton m_btnBlessing, m_btnCollect, m_btnCollectExp, m_btnAccept, m_btnAction, m_btnExpel, m_btnContacts,
        m_btnAddFriend, m_btnAddAsFriend, m_btnPrev, m_btnPrev2, m_btnNext, m_btnNext2, m_btnClose, m_btnClose2,
        m_btnHelp, m_btnHelp2;
    CKvCheck m_chkFriends, m_chkEnemies, m_chkSect, m_chkPartners, m_chkSeniors, m_chkContacts;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ShowStudentView();
    void FillStudentList();
    void ShowPage();
    void SetMode(int nMode);
    void NextPage();
    void PrevPage();
    // The row whose name is under the cursor and not empty; -1 for none.
    int HitTestName() const;
    void ShowRowButtons(int nRow, BOOL bShow);
    void OnHover();
    void OnLeftPress();
    void OnRowDoubleClick(int nRow);
    void OnClose();
    void OnTab(DWORD dwPage, BOOL bHide);
    void OnCollect();
    void OnCollectExp();
    void OnAccept();
    void OnAction();
    void OnExpel();
    void OnNothing() {}
    void HideCard();
    void HideChild();

    StudentRow m_aRow[ROWS];
    CRelationRowPages m_pages{ROWS};
    int m_nSelRow = -1;
    int m_nHoverRow = -1;
    int m_nMode = MODE_HIDDEN;
    int m_nActionState = STATE_NO_TUTOR;
    unsigned m_nBlinkCounter = 0;
    // The name the posted commands 795 and 837 carry.
    std::string m_strName;
    CDlgPlayerInfo744* m_pCard = nullptr;
    CDlgRelationListChild* m_pChild = nullptr;
};

CDlgStudentPanel& GetDlgStudentPanel();
