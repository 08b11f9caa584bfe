/*
 * Shows the transform button while the chosen creatures pass the rebirth check, and starts the
 * transformation when it is pressed. Refresh puts the ids held by the rebirth window to
 * CheckRebirth and derives the button state from the answer; it runs when the dialog is set up and
 * again when the panel is shown. The panel also passes mouse presses and hover updates on to the
 * main and deputy slots.
 */
#include "ui/creatures/DlgRebornPay.h"

#include <initializer_list>

#include "base/PostCmd.h"
#include "creatures/RebornBestionItem.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/CreatureDialogs.h"

namespace reborn_pay {
constexpr DWORD kCmdShowText = 1197;
constexpr DWORD kTextBusy = 240284;
}  // namespace reborn_pay

void CDlgRebornPay::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INFO, m_staInfo);
    DDX_Control(pDX, IDC_METHOD, m_staMethod);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_PAY_STONE, m_btnStone);
    DDX_Control(pDX, IDC_PAY_GIFT, m_btnGift);
    DDX_Control(pDX, IDC_PAY_MERIT, m_btnMerit);
    DDX_Control(pDX, IDC_QUEST, m_btnQuest);
    DDX_Control(pDX, IDC_TRANSFORM, m_btnTransform);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgRebornPay::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TRANSFORM, &CDlgRebornPay::OnBtnTransform);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [] {});
    for (int id : {IDC_PAY_MERIT, IDC_PAY_STONE, IDC_PAY_GIFT}) PushMsgMap(WM_COMMAND, id, &CDlgRebornPay::OnBtnPay);
    PushMsgMap(WM_COMMAND, IDC_QUEST, [] { GetDlgBestionRebornMain().ShowWindow(SW_HIDE); });
}

BOOL CDlgRebornPay::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staInfo, &m_staMethod, &m_staTip, &m_btnStone, &m_btnGift,
                                                       &m_btnMerit, &m_btnQuest, &m_btnTransform, &m_btnCancel})
        AddCtrl(p, 1);
    Refresh();
    return TRUE;
}

LRESULT CDlgRebornPay::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam == 1) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgRebornPay::PreTranslateMessage(MSG* pMsg) {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    // Presses and releases over the slots drop a carried creature there.
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP)) {
        // Both slots get the message, since this panel has no mode to choose by; the main slot
        // tests for itself whether the cursor is on its figure.
        main.m_dlgMainSlot.OnPress();
        main.m_dlgDeputySlot.OnPress();
    } else if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        main.m_dlgMainSlot.OnDoubleClick();
        main.m_dlgDeputySlot.OnDoubleClick();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgRebornPay::Show() {
    const BOOL bShown = CKvDialog::Show();
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    // The slots' hover state is updated from here as well, after the panel's own controls are
    // shown.
    main.m_dlgMainSlot.UpdateHoverRing();
    main.m_dlgDeputySlot.UpdateHover();
    return bShown;
}

void CDlgRebornPay::DisablePayment() {
    for (CKvButton* p : {&m_btnStone, &m_btnGift, &m_btnMerit}) {
        p->EnableWindow(FALSE);
        p->SetTipShow("");
    }
}

void CDlgRebornPay::Refresh() {
    const DWORD dwFlags = GetRebornBestionItem()->CheckRebirth(GetDlgBestionRebornMain().Ids().data());
    ChgGuiLogic(0);
    m_staInfo.SetWindowTextA("");
    m_staMethod.SetWindowTextA("");
    DisablePayment();
    m_btnQuest.EnableWindow(FALSE);
    // A result of 0 means the group passes; another value both disables and hides the button.
    m_btnTransform.EnableWindow(dwFlags == 0);
    m_btnTransform.ShowWindow(dwFlags == 0 ? SW_SHOW : SW_HIDE);
}

// Locks all four buttons. The transform button stays visible but disabled until a Refresh whose
// check passes enables it again.
void CDlgRebornPay::OnBtnPay() {
    DisablePayment();
    m_btnTransform.EnableWindow(FALSE);
}

void CDlgRebornPay::OnBtnTransform() {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    // An empty slot or a creature without a record ends the press before anything is changed.
    if (!GetRebornBestionItem()->GetRecord(main.m_dlgMainSlot.GetMainId())) return;
    GetMagicData()->ClearRebornSkills();
    if (g_objHero.TestStatusBit65()) {
        PostCmd(reborn_pay::kCmdShowText, reborn_pay::kTextBusy);
        return;
    }
    // The buttons are locked before the transform starts, so a second click on them does not start
    // it again.
    OnBtnPay();
    main.StartTransform();
}
