/*
 * Wires the page's two buttons to their commands; the folding of rows itself is done by the bar.
 */
#include "ui/trade/DlgVipBarPage.h"

#include "base/GameTextFormat.h"

namespace {

constexpr int kCtrlUp = 1477;
constexpr int kCtrlDown = 1478;

}  // namespace

void CDlgVipBarPage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kCtrlUp, m_btnUp);
    DDX_Control(pDX, kCtrlDown, m_btnDown);
}

void CDlgVipBarPage::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, kCtrlUp, &CDlgVipBarPage::OnUp);
    PushMsgMap(WM_COMMAND, kCtrlDown, &CDlgVipBarPage::OnDown);
}

BOOL CDlgVipBarPage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnUp);
    AddCtrl(&m_btnDown);
    m_btnUp.SetTipShow(GameText(300328), static_cast<DWORD>(-1), nullptr);
    m_btnDown.SetTipShow(GameText(300329), static_cast<DWORD>(-1), nullptr);
    return TRUE;
}

void CDlgVipBarPage::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    // The page starts from the same look whenever it is shown: up visible, down hidden. Hiding
    // needs no work, because the next showing sets both again.
    if (!bShow) return;
    m_btnDown.ShowWindow(SW_HIDE);
    m_btnUp.ShowWindow(SW_SHOW);
}
