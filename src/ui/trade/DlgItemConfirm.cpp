/*
 * Takes one item into a slot and asks the hero to act on it once the player confirms. A press on
 * the slot notes the carried item's id, PutItem checks it and shows its icon, and OnOk sends the
 * action with the stored mode. Confirming, cancelling and closing all end in Reset, which leaves
 * the dialog empty for the next use.
 */
#include "ui/trade/DlgItemConfirm.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr const char* kSwordEffect = "interface018";
constexpr DWORD kCmdTextBox = 133;
constexpr DWORD kCmdDropHeld = 19;
constexpr DWORD kDropToPackage = 60;

}  // namespace

CDlgItemConfirm::CDlgItemConfirm(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1708, m_staHint);
    DDX_Control(pDX, 1480, m_imgSlot);
    DDX_Control(pDX, 1929, m_imgSword);
    DDX_Control(pDX, 1114, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgItemConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, &CDlgItemConfirm::OnOk);
    // Cancel and close share Reset, so both also give back an icon that is still carried.
    PushMsgMap(WM_COMMAND, 1258, &CDlgItemConfirm::Reset);
    PushMsgMap(WM_COMMAND, 1180, &CDlgItemConfirm::Reset);
    PushMsgMap(WM_COMMAND, 1113, &CDlgItemConfirm::OnHelp);
}

BOOL CDlgItemConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgSlot.SetIconStyle(nullptr, 20, 0, "SmeltSash");
    m_imgSword.SetIconStyle(nullptr, 0, 0, "SmeltSword");
    m_staHint.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staHint, &m_imgSlot, &m_imgSword, &m_btnOk,
                                                         &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgItemConfirm::Open(int nMode) {
    // The mode is stored before the window is shown because the show message already writes texts
    // that depend on it. Writing them once more afterwards gives a dialog that was already open
    // the new mode's hint.
    m_nMode = nMode;
    ShowWindow(SW_SHOW);
    ShowModeTexts();
}

void CDlgItemConfirm::ShowModeTexts() {
    m_staTitle.SetWindowTextA(GameText(61059));
    m_staHint.SetWindowTextA(m_nMode == 0 ? GameText(61060) : "");
}

LRESULT CDlgItemConfirm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // The effect is added on showing and removed on hiding, so it does not pile up over
            // repeated openings.
            m_imgSword.AddFgEffect(kSwordEffect, TRUE, FALSE);
            ShowModeTexts();
        } else {
            m_imgSword.DeleteFgEffect(nullptr);
        }
    } else if (message == WM_MY_MESSAGE) {
        // The slot's tip requests go on to the main window.
        if (wParam == 12) PostCmd(12, 0);
        else if (wParam == 13) PostCmd(13, static_cast<DWORD>(lParam));
        else if (wParam == 15) PostCmd(11, 55);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgItemConfirm::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsCursorInWindow(&m_imgSlot)) {
        // The item the player carries onto the slot is the one dropped.
        if (g_bHoldingIcon && g_pShellDlg && g_pShellDlg->GetHeld().dwKey != 0)
            SetItemId(g_pShellDlg->GetHeld().dwKey);
        PutItem();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgItemConfirm::PutItem() {
    // With no item noted or the slot already filled nothing happens, and no command is posted.
    if (m_idItem == NO_ITEM || m_imgSlot.HasIcon()) return;
    const CItem* pItem = g_objHero.FindItem(m_idItem, true);
    // Only an item the hero has and whose property 1 is set is accepted. Otherwise the id is
    // dropped, so that OnOk cannot confirm it.
    if (pItem && pItem->TestProperty(1)) {
        m_imgSlot.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
        m_imgSlot.SetShowFlag(1);
    } else {
        m_idItem = NO_ITEM;
        PostCmd(kCmdTextBox, 10025);
    }
    PostCmd(kCmdDropHeld, kDropToPackage);
}

void CDlgItemConfirm::OnOk() {
    if (!m_imgSlot.HasIcon() || m_idItem == NO_ITEM) return;
    // Only mode 0 asks for money: 99 is refused and 100 is enough. The dialog stays open with its
    // item after a refusal.
    if (m_nMode == 0 && g_objHero.GetMoneyAmount() < static_cast<DWORD>(MIN_MONEY)) {
        PostCmd(kCmdTextBox, 10024);
        return;
    }
    g_objHero.ConfirmItemAction(m_idItem, m_nMode);
    // Reset comes last because it wipes the item id that the call above needs.
    Reset();
}

void CDlgItemConfirm::Reset() {
    PostCmd(kCmdDropHeld, kDropToPackage);
    m_idItem = NO_ITEM;
    m_imgSlot.ClearIcon();
    ShowWindow(SW_HIDE);
}
