// The drop-down list pop-up (dialog 490): one list whose rows its mode picks,
// rebuilt each time it is shown, that its owner places under an anchor
// control. The chosen row goes on to the owner as the list's chosen notice.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvList.h"

class CDlgDropDownList : public CKvDialog {
public:
    enum { IDD = 490, IDC_LIST = 1598 };

    CDlgDropDownList() : CKvDialog(IDD) {}

    // Kept only; the rows follow at the next showing.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    CKvList& GetList() { return m_lstItems; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvList m_lstItems;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void RebuildRows();

    int m_nMode = -1;
};
