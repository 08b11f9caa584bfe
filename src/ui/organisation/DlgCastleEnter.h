// The castle entry (dialog 631): the hero's own castles (kind 0) or the
// partner's (kind 1), two at a time, each with its name, level and enter
// button, and a button that switches to the other list when it has one.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCastleEnter : public CKvDialog {
public:
    enum {
        IDD = 631,
        ROWS = 2,
        IDC_TITLE = 1457,
        IDC_SWITCH = 2609,
        IDC_CLOSE = 1180,
        IDC_CANCEL = 1258,
        IDC_HELP = 1113
    };
    static const int s_aName[ROWS], s_aLevel[ROWS], s_aEnter[ROWS];

    CDlgCastleEnter() : CKvDialog(IDD) {}
    // Kind 0 the own castles, 1 the partner's.
    void Open(int nKind);
    int GetKind() const { return m_nKind; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Clear();
    void Enter(int nIndex);

    int m_nKind = 0;
    CKvStatic m_staTitle, m_staName[ROWS], m_staLevel[ROWS];
    CKvButton m_btnEnter[ROWS], m_btnSwitch, m_btnClose, m_btnCancel, m_btnHelp;
};

CDlgCastleEnter& GetDlgCastleEnter();
