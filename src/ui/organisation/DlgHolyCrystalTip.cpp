/*
 * Fills a small notice with three fixed game texts once at initialisation; both buttons merely
 * hide the window, so it keeps its content for the next showing.
 */
#include "ui/organisation/DlgHolyCrystalTip.h"

#include "base/GameTextFormat.h"

void CDlgHolyCrystalTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LINE1, m_staLine1);
    DDX_Control(pDX, IDC_LINE2, m_staLine2);
    DDX_Control(pDX, IDC_PICTURE, m_imgCrystal);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

BOOL CDlgHolyCrystalTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The casts give the braced list a single element type; with mixed control pointers the loop
    // could not deduce one.
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staTitle), static_cast<CJxCtrl*>(&m_staLine1),
                       static_cast<CJxCtrl*>(&m_staLine2), static_cast<CJxCtrl*>(&m_imgCrystal),
                       static_cast<CJxCtrl*>(&m_btnOk), static_cast<CJxCtrl*>(&m_btnCancel)})
        AddCtrl(p);
    m_staTitle.SetWindowTextA(GameText(230214));
    m_staLine1.SetWindowTextA(GameText(230215));
    m_staLine2.SetWindowTextA(GameText(230216));
    return TRUE;
}

void CDlgHolyCrystalTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}
