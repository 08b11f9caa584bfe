// The greeting at a player's statue (dialog 654): two tips about the statue's
// owner and three greetings (worship, reluctance to part, handshake), each
// sent to the owner as a private talk line.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgStatueGreet : public CKvDialog {
public:
    enum { IDD = 654, IDC_TIP1 = 3168, IDC_TIP2 = 3169, IDC_WORSHIP = 3170, IDC_PART = 3171, IDC_HANDSHAKE = 3172 };
    // The guide manager's flag 16 (the statue owner's mark) is off while the
    // window is open and on again once it closes.
    enum { GUIDE_FLAG = 16, GREETINGS = 3 };
    // Shown (prepared when hidden) and refreshed, the mark cleared.
    void Open();
    CDlgStatueGreet() : CKvDialog(IDD) {}

    void Refresh();
    // 0 worship, 1 reluctance to part, 2 handshake; others do nothing.
    void Greet(int nGreeting);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staTip1, m_staTip2;
    CKvButton m_btnGreet[GREETINGS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgStatueGreet& GetDlgStatueGreet();
