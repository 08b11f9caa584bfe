// The students of one of the hero's tutor relations (dialog 339): opened for
// a student, it asks the server for that student's own students and lists
// the answer ten a page with portrait, name and power (or the offline note)
// and a view button on each row.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"
#include "ui/relations/DlgRelationListBase.h"
#include "ui/relations/RelationRows.h"

class CDlgRelationListChild : public CDlgRelationListBase {
public:
    enum { IDD = 339, GUI_EVENT_TUTOR = 3 };
    enum { IDC_TITLE = 1861, IDC_HELP = 1113, IDC_LIST = 1598, IDC_PREV_PAGE = 3574, IDC_NEXT_PAGE = 2463 };

    explicit CDlgRelationListChild(CJxBaseWindow* pParent = nullptr);

    // Shows the list of the player's students and asks for them; a second
    // call for the player shown closes it.
    void OpenFor(OBJID idPlayer, const char* pszName);
    void ClearRows();
    OBJID GetShownPlayer() const { return m_idShownPlayer; }
    OBJID GetRowId(int nRow) const { return m_rows.GetRoleId(nRow); }

    void RefreshList() override;
    void UpdateTabButtons() override {}
    const char* GetRowName(int nRow) override;
    BOOL IsRowOnline(int nRow) override;
    void OnRowSelected(int nOldRow, int nNewRow) override;
    // Opens the row's card (command 863).
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;
    int GetRowsPerPage() override { return ROWS_PER_PAGE; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CRelationRows m_rows{ROWS_PER_PAGE};
    CKvStatic m_staTitle;
    CKvButton m_btnHelp, m_btnPrevPage, m_btnNextPage;
    CKvList m_lstRows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    OBJID m_idShownPlayer = 0;
};

CDlgRelationListChild& GetDlgRelationListChild();
