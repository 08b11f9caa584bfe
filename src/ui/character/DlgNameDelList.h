// The names kept in the hero's luck-area record (dialog 1048), ten to a
// page, each with a delete button that asks first and then asks the server
// to remove the entry; the hero's own name has none. The server's list
// updates bring the dialog back to its first page.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CDlgNameDelList : public CKvDialog {
public:
    enum { IDD = 1048, ROWS = 10, IDC_PAGE = 1621, IDC_PREV = 3259, IDC_NEXT = 3260, IDC_CLOSE = 1180 };
    enum { EVENT_LIST_CHANGED = 20, EVENT_RECORD_ANSWER = 19 };
    static const int kNameIds[ROWS];
    static const int kDeleteIds[ROWS];

    explicit CDlgNameDelList(CJxBaseWindow* pParent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;
    void Refresh();
    void OnBtnDelete();
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    OBJID GetRowId(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_idRow[nRow] : 0; }

    CKvStatic m_staName[ROWS];
    CKvButton m_btnDelete[ROWS];
    CKvStatic m_staPage;
    CKvButton m_btnPrev, m_btnNext, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nPage = 0;
    int m_nLastPage = 0;
    OBJID m_idRow[ROWS] = {};
};

CDlgNameDelList& GetDlgNameDelList();
