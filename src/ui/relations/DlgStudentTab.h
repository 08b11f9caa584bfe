// The students page of the relation window (dialog 1219): the hero's own
// header and the hero's students ten a page, each with a message button that
// opens the student's card and a button that lists the student's own
// students; the expel, ask-for-students, contribution and address-book
// buttons. The student card (dialog 1220) and the grand-student card (1221)
// show one of them.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/DlgTutorCard.h"
#include "ui/relations/RelationRows.h"

struct CRoleListInfo;

class CDlgStudentTab : public CDlgRelationTab {
public:
    enum { IDD = 1219, GUI_EVENT_TUTOR = 3, GUI_EVENT_STUDENTS = 7 };
    enum {
        IDC_ASK_STUDENTS = 1636, IDC_EXPEL = 1115, IDC_CONTRIBUTION = 1193, IDC_BOOK = 5268, IDC_OWN_TAB = 3591
    };
    explicit CDlgStudentTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    void FillRow(int nRow, const CRoleListInfo* pInfo);
    void OnGrandStudentButton(int nRow);
    // Command 151 with 2: the expel request for the selected student.
    void SendSelected9603();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnGrandStudent[ROWS_PER_PAGE];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClearRows();
    void OnAskStudents() { PostCmd(147, 0); }
    void OnExpel();
    void OnContribution();
    void OnBook() { PostCmd(834, 0); }

    CRelationHeader m_header;
    CKvButton m_btnAsk, m_btnExpel, m_btnContribution, m_btnBook;
};

// A student's card: join date, relation level and the contribution.
class CDlgStudentCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1220, IDC_NOBILITY_TITLE = 5285, IDC_JOIN_DATE = 5271, IDC_CONTRIBUTION = 5280 };
    explicit CDlgStudentCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 859.
    void ShowRelation(OBJID idRole);
    BOOL OnEvent(int nEvent) override;

    CTutorCardFields m_fields;
    CKvStatic m_staJoinDate, m_staContribution;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

// A grand-student's card, from the grand-student list.
class CDlgGrandStudentCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1221, IDC_NOBILITY_TITLE = 5285 };
    explicit CDlgGrandStudentCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 863.
    void ShowRelation(OBJID idRole);

    CTutorCardFields m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgStudentTab& GetDlgStudentTab();
CDlgStudentCard& GetDlgStudentCard();
CDlgGrandStudentCard& GetDlgGrandStudentCard();
