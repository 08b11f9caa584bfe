/*
 * Runs a donation in two steps, entry and confirmation, with Refresh switching between them by
 * enabling and disabling controls. OnGive turns the typed digits into m_nAmount and moves to the
 * confirmation, where one of two buttons sends the deposit as money or as stones. An m_nAmount of
 * 0 means no amount is set, and Refresh then takes the repair cost from the corps war manager. The
 * enabled state also decides what ShowDialog draws, so each step shows only its own controls
 * beside the text and the cancel button.
 */
#include "ui/organisation/DlgCorpsWarDonate.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "platform/mfc/Edit.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kTextDonateCost = 240150, kTextDonateConfirm = 240151, kTextDonateHint = 240154;

// The digits typed, at most the edit's twelve, clamped to a 32-bit amount.
int DonateAmountOf(const std::string& strText) {
    long long nAmount = 0;
    for (char ch : strText) {
        if (ch < '0' || ch > '9') break;
        nAmount = std::min<long long>(nAmount * 10 + (ch - '0'), INT_MAX);
    }
    return static_cast<int>(nAmount);
}

std::string DonateText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

}  // namespace

int CDlgCorpsWarDonate::StonesFor(int nAmount) {
    // Exact halves round down: 4,500 is one stone, 4,501 two.
    const long long nStones = (static_cast<long long>(std::max(nAmount, 0)) + 1499) / 3000;
    return static_cast<int>(std::max<long long>(nStones, 1));
}

void CDlgCorpsWarDonate::DoDataExchange(CDataExchange* pDX) {
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_AMOUNT, m_edtAmount);
    DDX_Control(pDX, IDC_GIVE, m_btnGive);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAY_MONEY, m_btnPayMoney);
    DDX_Control(pDX, IDC_PAY_STONES, m_btnPayStones);
}

BOOL CDlgCorpsWarDonate::OnInitDialog() {
    CMyDialog::OnInitDialog();
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    m_staText.SetSkin(rc.left, rc.top, 2, "", "NULL", 0);
    m_edtAmount.SetSkin(rc.left, rc.top, CMyEdit::MODE_SINGLE, "CorpsWar_InputBG", 0xff000000, 0xffffffff);
    m_edtAmount.LimitText(AMOUNT_CHARS);
    m_edtAmount.m_bDigitsOnly = TRUE;
    m_btnGive.SetSkin(rc.left, rc.top, "CorpsWar_EndowBtn", "NULL", 0);
    m_btnCancel.SetSkin(rc.left, rc.top, "CorpsWar_CancelBtn", "NULL", 0);
    m_btnPayMoney.SetSkin(rc.left, rc.top, "CorpsWar_EnsureBtn", "NULL", 0);
    m_btnPayStones.SetSkin(rc.left, rc.top, "CorpsWar_StonepayBtn", "NULL", 0);
    return TRUE;
}

LRESULT CDlgCorpsWarDonate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE && wParam) {
        // Clearing the amount on enabling makes the next Refresh start from the current repair
        // cost, not from the last sum typed.
        m_nAmount = 0;
        m_edtAmount.SetFocus();
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCorpsWarDonate::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int nId = static_cast<int>(wParam & 0xFFFF);
    const WORD usCode = static_cast<WORD>(wParam >> 16);
    if (nId == IDC_AMOUNT && usCode == EN_CHANGE) {
        OnAmountChange();
        return TRUE;
    }
    // Control clicks carry code 0, so other notifications go to the base class; the edit's
    // EN_CHANGE had to be picked out before this.
    if (usCode != 0) return CMyDialog::OnCommand(wParam, lParam);
    switch (nId) {
    case IDC_GIVE: OnGive(); return TRUE;
    case IDC_CANCEL: EnableWindow(FALSE); return TRUE;
    case IDC_PAY_MONEY: OnPayMoney(); return TRUE;
    case IDC_PAY_STONES: OnPayStones(); return TRUE;
    default: return CMyDialog::OnCommand(wParam, lParam);
    }
}

void CDlgCorpsWarDonate::Refresh(int nStep) {
    // This also covers a typed 0 or an empty edit: the confirmation then offers the whole repair
    // cost. If that is 0 too, the dialog disables itself.
    if (m_nAmount == 0) m_nAmount = GetCorpsWarManager()->GetRepairCost();
    if (m_nAmount == 0) {
        EnableWindow(FALSE);
        return;
    }
    if (nStep == STEP_ENTRY) {
        m_edtAmount.EnableWindow(TRUE);
        m_edtAmount.SetText("0");
        m_btnGive.EnableWindow(TRUE);
        m_btnPayMoney.EnableWindow(FALSE);
        m_btnPayStones.EnableWindow(FALSE);
        const std::string strCost = DonateText(kTextDonateCost, {m_nAmount});
        char szText[512];
        std::snprintf(szText, sizeof szText, "%s\n%s", strCost.c_str(), GameText(kTextDonateHint));
        m_staText.SetWindowText(szText, 0, 0);
    } else if (nStep == STEP_CONFIRM) {
        // Each new confirmation allows one deposit again.
        m_bSent = FALSE;
        m_edtAmount.EnableWindow(FALSE);
        m_btnGive.EnableWindow(FALSE);
        m_btnPayMoney.EnableWindow(TRUE);
        m_btnPayStones.EnableWindow(TRUE);
        m_staText.SetWindowText(DonateText(kTextDonateConfirm, {m_nAmount, StonesFor(m_nAmount)}).c_str(), 0, 0);
    }
}

void CDlgCorpsWarDonate::OnGive() {
    m_nAmount = DonateAmountOf(m_edtAmount.GetWindowText().substr(0, AMOUNT_CHARS));
    Refresh(STEP_CONFIRM);
}

void CDlgCorpsWarDonate::OnPayMoney() {
    // The flag is shared with OnPayStones, so one confirmation sends a single deposit, whichever
    // button is pressed and however often.
    if (m_bSent) return;
    m_bSent = TRUE;
    GetCorpsWarManager()->SendDeposit(m_nAmount, false);
}

void CDlgCorpsWarDonate::OnPayStones() {
    if (m_bSent) return;
    m_bSent = TRUE;
    // The stone count is sent here in place of the money amount, and the second argument tells the
    // two apart.
    GetCorpsWarManager()->SendDeposit(StonesFor(m_nAmount), true);
}

void CDlgCorpsWarDonate::OnAmountChange() {
    const std::string strText = m_edtAmount.GetWindowText().substr(0, AMOUNT_CHARS);
    // Drops a leading zero, such as the "0" the entry step puts in: "05" becomes "5", while a lone
    // "0" stays.
    if (strText.size() > 1 && strText[0] == '0') {
        m_edtAmount.SetText(strText.c_str() + 1);
        return;
    }
    m_edtAmount.SetSel(AMOUNT_CHARS, AMOUNT_CHARS);
}

void CDlgCorpsWarDonate::ShowDialog() {
    CMyDialog::ShowDialog();
    if (!IsOpen()) return;
    const POINT pt = GetDrawPos();
    m_staText.Show(pt.x, pt.y);
    for (CMyButton* pBtn : {&m_btnPayMoney, &m_btnGive, &m_btnPayStones})
        if (pBtn->IsWindowEnabled()) pBtn->Show(pt.x, pt.y);
    if (m_edtAmount.IsWindowEnabled()) m_edtAmount.Show(pt.x, pt.y);
    m_btnCancel.Show(pt.x, pt.y);
}
