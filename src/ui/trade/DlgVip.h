// The VIP services window (dialog 476): a VIP hero uses the services of the
// service NPCs from anywhere; each button makes the NPC the hero's
// interacting role and posts the command its talk would, then the window
// hides. Besides: repair, special repair, the VIP level window, a web page,
// the award wheel's quick lottery and the VIP shop.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgVip : public CKvDialog {
public:
    enum {
        IDD = 476, IDC_TITLE = 1457, IDC_HELP = 1113, IDC_CLOSE = 1180, IDC_FIRST = 2400, IDC_LAST = 2418,
        BUTTONS = IDC_LAST - IDC_FIRST + 1
    };
    // A draw of the award wheel costs this many magic stones.
    static constexpr DWORD DRAW_PRICE = 28;
    explicit CDlgVip(CJxBaseWindow* pParent = nullptr);

    // The quick lottery's and the award wheel's tests before a draw: the text
    // of the first that fails, 0 when a draw may go.
    static DWORD TestDraw();

    CKvStatic m_staTitle;
    CKvButton m_btnHelp, m_btnClose, m_btnHeading[3], m_btnService[BUTTONS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnService(int nButton);
};

CDlgVip& GetDlgVip();
