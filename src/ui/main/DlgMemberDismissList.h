// The member dismiss list (dialog 520): the members of the hero's syndicate
// unit with name, level and post; a hero of rank 1000 dismisses the chosen one.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgMemberDismissList : public CKvDialog {
public:
    enum { IDD = 520, IDC_NAME = 1389, IDC_LEVEL = 1390, IDC_POST = 2337, IDC_LIST = 2508, IDC_DISMISS = 2507,
           IDC_CLOSE = 1180 };
    CDlgMemberDismissList() : CKvDialog(IDD) {}

    // The rows of the syndicate manager's listed members, while shown.
    void Refresh();
    // The hero's own rank as the rank whose title the hero's row gets (0: none).
    static int MapOwnRank(int nRank);
    void OnDismiss();
    // 0 gives every member the title of rank 603; 1 the hero's own title to
    // the member of the manager's name.
    void SetMode(int nMode) { m_nMode = nMode; }
    // The member the dismiss button chose.
    DWORD GetDismissedId() const { return m_idDismissed; }
    int GetMode() const { return m_nMode; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staHead[3];
    CKvList m_lstMembers;
    CKvButton m_btnDismiss;
    CKvButton m_btnClose;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    DWORD m_idDismissed = 0;
    int m_nSelRow = -1;
    int m_nMode = 0;
};

CDlgMemberDismissList& GetDlgMemberDismissList();
