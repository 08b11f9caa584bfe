// The complaint prompt (dialog 663): a notice about an item or an amount the
// server reported, with a button to the operator's complaint page. Notices
// the server queued follow one another as the player closes each.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgComplaintPrompt : public CKvDialog {
public:
    enum { IDD = 663, IDC_TIP = 2302, IDC_COMPLAIN = 1193, IDC_CLOSE = 1180, CMD_COMPLAIN = 647, CMD_NEXT = 646 };

    CDlgComplaintPrompt() : CKvDialog(IDD) {}

    // The notice of the prompt queue's shown record.
    void Refresh();
    // The text id of a record's notice; 0 for a kind or type that has none.
    static DWORD NoticeTextOf(int nKind, int nType, DWORD idItemType);

    CKvStatic m_staTip;
    CKvButton m_btnComplain, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
