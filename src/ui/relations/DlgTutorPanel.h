// The tutor page of the friend panel family (dialog 743): the hero's tutor
// at the top (portrait, name, relation title, battle power) with the button
// that asks for a tutor or leaves the tutor, and below it the tutor's other
// students nine a page with their cards and the leave-message road to the
// offline ones; the blessing, contribution and address-book buttons.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/relations/RelationRowPages.h"

struct CRoleListInfo;
class CDlgPlayerInfo745;
class CDlgPlayerInfo746;

// The name buffer of command 86 (a name of at most 15 bytes).
extern char g_szTutorLeaveMsgName[16];

class CDlgTutorPanel : public CKvDialog {
public:
    enum { IDD = 743, ROWS = 9, PAGE_MODE = 5 };
    // The relation states: no tutor, a tutor, a tutor with the flag byte set.
    enum { RELATION_NONE = 0, RELATION_TUTOR = 1, RELATION_FLAGGED = 5 };
    enum {
        IDC_TITLE = 1457, IDC_LIST_BACK = 1442, IDC_RECRUIT_TEXT = 1983, IDC_TUTOR_FRAME = 1525,
        IDC_TUTOR_PORTRAIT = 1426, IDC_TUTOR_GLOW = 3494, IDC_TUTOR_NAME = 1956, IDC_TUTOR_LEVEL = 1957,
        IDC_TUTOR_RELATION = 1958, IDC_POWER_TITLE = 1959, IDC_POWER = 1960, IDC_POWER_SHARE = 1961,
        IDC_NO_TUTOR = 1962, IDC_TUTOR_OFFLINE = 1963, IDC_TEACHER = 1504, IDC_EXPEL = 1609,
        IDC_VIEW_CONTRIBUTION = 3495, IDC_BOOK = 1194, IDC_BLESSING = 1436, IDC_RECEIVE = 1438,
        IDC_RECEIVE_EXP = 1505, IDC_ADD_AS_FRIEND = 1441, IDC_ADD_FRIEND = 1432, IDC_VIP_TEXT = 2553,
        IDC_PAGE = 1621, IDC_PREV = 1623, IDC_NEXT = 1624, IDC_PREV2 = 1626, IDC_NEXT2 = 1625, IDC_CLOSE = 1424,
        IDC_CLOSE2 = 1925, IDC_HELP = 1113, IDC_HELP2 = 1114, IDC_OWN_TAB = 1439
    };
    // A row of the list: 1 online, -1 offline; the record stays the tutor's.
    using TutorRow = CRelationRow;

    explicit CDlgTutorPanel(CJxBaseWindow* pParent = nullptr);

    // Command 65 and every show.
    void Refresh();
    // Command 1889: the fellow list again from the tutor's records.
    void RebuildList();
    // Command 3913 with 1: the leave request, then the tutor card hides.
    void ConfirmLeaveTutor();
    void ShowPage();
    void SelectRow(int nRow);
    void NextPage();
    void PrevPage();
    // The page mode's background: -1 while hidden, 5 while shown.
    void SetMode(int nMode);
    void ClearTabMark();
    void UpdateRelationState();
    void UpdateTeacherButton();
    void OnTeacherButton();

    int GetPage() const { return m_pages.GetPage(); }
    int GetLastPage() const { return m_pages.GetLastPage(); }
    int GetSelectedRow() const { return m_nSelRow; }
    int GetMode() const { return m_nMode; }
    int GetRelationState() const { return m_nRelationState; }
    int GetListSize() const { return m_pages.GetSize(); }
    const TutorRow& GetRow(int nRow) const { return m_aRow[nRow < 0 || nRow >= ROWS ? 0 : nRow]; }
    // The colour of the Alt frame round a name in the frame counted: the
    // counter runs modulo the number of text 160156 plus one.
    static DWORD BlinkColor(unsigned nCounter, int nPeriod);
    // The tutor window's name column, drawn over the panel: while Alt is
    // held the blinking frame round the name under the cursor, and the
    // selection mark on the selected row (-1: none).
    static void ShowNameMarks(CKvStatic* aName, int nRows, unsigned& nBlinkCounter, int nSelRow);
    // An Alt-click on a name posts command 837 with it; strName keeps the
    // name handed over.
    static void PostAltClickedNames(CKvStatic* aName, int nRows, std::string& strName);
    // The close of the tutor window: commands 191 and 229, hidden, then 443.
    static void CloseTutorWindow(CKvDialog& dlg);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;

    CKvStatic m_staName[ROWS], m_staPower[ROWS];
    CKvImage m_imgPortrait[ROWS], m_imgMarker[ROWS];
    CKvButton m_btnView[ROWS], m_btnRow[ROWS];
    CKvStatic m_staFrame[ROWS];
    CKvStatic m_staTitle, m_staRecruit, m_staTutorName, m_staTutorLevel, m_staTutorRelation, m_staPowerTitle,
        m_staTutorPower, m_staPowerShare, m_staNoTutor, m_staTutorOffline, m_staVip, m_staPage;
    CKvImage m_imgListBack, m_imgTutorFrame, m_imgTutorPortrait, m_imgTutorGlow;
    CKvButton m_btnTeacher, m_btnExpel, m_btnViewContribution, m_btnBook, m_btnBlessing, m_btnReceive,
        m_btnReceiveExp, m_btnAddAsFriend, m_btnAddFriend, m_btnPrev, m_btnNext, m_btnPrev2, m_btnNext2, m_btnClose,
        m_btnClose2, m_btnHelp, m_btnHelp2;
    CKvCheck m_chkOwn, m_chkFriends, m_chkEnemies, m_chkSect, m_chkPartners, m_chkContacts;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SetTutorSection(BOOL bHasTutor);
    // The row under the cursor whose name is not empty; -1 for none.
    int HitTestRow() const;
    void OnRowDoubleClick(int nRow);
    void OnClose();
    void OnTab(int nTab);
    void OnReceive();
    void OnReceiveExp();
    void OnAddAsFriend();
    void OnNothing() {}

    TutorRow m_aRow[ROWS];
    CRelationRowPages m_pages{ROWS};
    int m_nSelRow = -1;
    int m_nMode = -1;
    int m_nRelationState = RELATION_NONE;
    unsigned m_nBlinkCounter = 0;
    CDlgPlayerInfo745* m_pFellowCard = nullptr;
    CDlgPlayerInfo746* m_pTutorCard = nullptr;
    // The name the posted commands 71, 796 and 837 carry.
    std::string m_strName;
};

CDlgTutorPanel& GetDlgTutorPanel();
