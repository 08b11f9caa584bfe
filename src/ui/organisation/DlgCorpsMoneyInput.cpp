/*
 * Handles typing and confirming in the donation window's two amount edits. Each change notice
 * passes through FormatAmount, which regroups the text, recolours it and records the value; OnOk
 * reads both edits again, checks them against HeldOf and posts one command for each amount above
 * zero. Code here that sets up or rewrites the edits raises m_bFormatting first, so that its own
 * changes are not formatted again. The amounts are stored before their commands are posted and are
 * cleared when the window is shown, not when it is hidden.
 */
#include "ui/organisation/DlgCorpsMoneyInput.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/JxEdit.h"
#include "social/SyndicateManager.h"

namespace {

constexpr DWORD kDonateCmd = 391, kDonateMoney = 1, kDonateEmoney = 2;
constexpr DWORD kDonateTextTitle = 160630, kDonateTextSmall = 160290, kDonateTextLarge = 160291, kDonateText2 = 170011;
constexpr int kDonateLargeContribution = 300000;
constexpr int kDonateDigits = 13;

// The bounds are inclusive: 1000 still takes the second colour, 1001 the third, and everything
// above 10000 the last.
DWORD AmountColour(I64 i64Value) {
    if (i64Value <= 100) return 0xFFFFFFFF;
    if (i64Value <= 1000) return 0xFF00F0FF;
    if (i64Value <= 10000) return 0xFFFFCC00;
    return 0xFFFF2626;
}

}  // namespace

void CDlgCorpsMoneyInput::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TEXT2, m_staText2);
    DDX_Control(pDX, IDC_MONEY_IMAGE, m_imgMoney);
    DDX_Control(pDX, IDC_MONEY, m_edtMoney);
    DDX_Control(pDX, IDC_EMONEY_IMAGE, m_imgEmoney);
    DDX_Control(pDX, IDC_EMONEY, m_edtEmoney);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCorpsMoneyInput::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgCorpsMoneyInput::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgCorpsMoneyInput::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsMoneyInput::OnCancel);
    // An edit's notice carries its code in the high word and the control id in the low word, so
    // the key has to combine both; the buttons above use the bare id.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_MONEY, [this] { FormatAmount(m_edtMoney, KIND_MONEY); });
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | IDC_EMONEY, [this] { FormatAmount(m_edtEmoney, KIND_EMONEY); });
}

BOOL CDlgCorpsMoneyInput::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staTitle), static_cast<CJxCtrl*>(&m_staText),
                       static_cast<CJxCtrl*>(&m_staText2), static_cast<CJxCtrl*>(&m_imgMoney),
                       static_cast<CJxCtrl*>(&m_edtMoney), static_cast<CJxCtrl*>(&m_imgEmoney),
                       static_cast<CJxCtrl*>(&m_edtEmoney), static_cast<CJxCtrl*>(&m_btnOk),
                       static_cast<CJxCtrl*>(&m_btnCancel), static_cast<CJxCtrl*>(&m_btnClose),
                       static_cast<CJxCtrl*>(&m_btnHelp)})
        AddCtrl(p);
    m_staTitle.SetWindowTextA(GameText(kDonateTextTitle));
    m_staText.SetMutiLine(TRUE);
    m_staText2.SetMutiLine(TRUE);
    m_imgMoney.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    m_imgEmoney.SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    // Any change notice raised while the edits are set up is kept out of FormatAmount.
    m_bFormatting = true;
    m_edtMoney.Setup(kDonateDigits);
    m_edtEmoney.Setup(kDonateDigits);
    m_bFormatting = false;
    return TRUE;
}

void CDlgCorpsMoneyInput::Prepare() {
    // A contribution of 299999 still shows the small text, 300000 the large one.
    const int nFinance = g_objHero.GetSynMgr()->GetContribution(0);
    m_staText.SetWindowTextA(GameText(nFinance < kDonateLargeContribution ? kDonateTextSmall : kDonateTextLarge));
    m_staText2.SetWindowTextA(GameText(kDonateText2));
}

// The balances the main window checks each donation against.
I64 CDlgCorpsMoneyInput::HeldOf(int nKind) {
    return nKind == KIND_MONEY ? static_cast<I64>(g_objHero.m_dwMoney3) : static_cast<I64>(g_objHero.GetMoney());
}

void CDlgCorpsMoneyInput::FormatAmount(CAmountEdit& edit, int nKind) {
    if (m_bFormatting) return;
    m_bFormatting = true;
    // Each rewrite drops one leading zero or groups the digits: at most one pass a character.
    std::string strBefore;
    I64 i64Value = 0;
    // Stops as soon as a pass leaves the text unchanged. The bound gives 15 passes (0 to 14), so
    // the loop ends even if the text never settles.
    for (int nPass = 0; nPass <= kDonateDigits + 1; ++nPass) {
        strBefore = edit.GetWindowTextString();
        if (strBefore.empty()) break;
        m_nCurrentKind = nKind;
        i64Value = edit.Regroup(HeldOf(nKind));
        if (edit.GetWindowTextString() == strBefore) break;
    }
    // An emptied edit keeps its colour, and m_dwLastValue keeps the last value that was read.
    if (!edit.GetWindowTextString().empty()) {
        edit.SetFontColor(AmountColour(i64Value));
        m_dwLastValue = static_cast<DWORD>(i64Value);
    }
    m_bFormatting = false;
}

void CDlgCorpsMoneyInput::ClearZeroWhileFocused(CAmountEdit& edit) {
    // Takes the 0 away so that typing starts in an empty edit. The test for empty text avoids a
    // new rewrite on each Show.
    if (edit.IsFocus() && !edit.GetWindowTextString().empty() && edit.GetAmount() == 0) edit.SetWindowTextA("");
}

BOOL CDlgCorpsMoneyInput::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    ClearZeroWhileFocused(m_edtMoney);
    ClearZeroWhileFocused(m_edtEmoney);
    return TRUE;
}

void CDlgCorpsMoneyInput::OnOk() {
    const I64 i64Emoney = m_edtEmoney.GetAmount();
    if (i64Emoney > 0) {
        m_nCurrentKind = KIND_EMONEY;
        // With 500 typed and 300 held nothing is posted: the edit is formatted against the balance
        // again, the money is not looked at and the window stays open.
        if (i64Emoney > HeldOf(KIND_EMONEY)) return FormatAmount(m_edtEmoney, KIND_EMONEY);
        m_u64Money = static_cast<unsigned long long>(i64Emoney);
        PostCmd(kDonateCmd, kDonateEmoney);
    }
    const I64 i64Money = m_edtMoney.GetAmount();
    if (i64Money > 0) {
        m_nCurrentKind = KIND_MONEY;
        if (i64Money > HeldOf(KIND_MONEY)) return FormatAmount(m_edtMoney, KIND_MONEY);
        m_u64Second = static_cast<unsigned long long>(i64Money);
        PostCmd(kDonateCmd, kDonateMoney);
    }
    ShowWindow(SW_HIDE);
}

void CDlgCorpsMoneyInput::OnCancel() { ShowWindow(SW_HIDE); }

LRESULT CDlgCorpsMoneyInput::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Showing starts both edits at 0 and clears the amounts. Hiding empties only the texts, so the
    // amounts OnOk has just handed over outlive its ShowWindow call.
    if (message == WM_SHOWWINDOW) {
        m_bFormatting = true;
        if (wParam) {
            m_nCurrentKind = KIND_MONEY;
            m_dwLastValue = 0;
            m_u64Money = m_u64Second = 0;
            m_edtMoney.SetWindowTextA("0");
            m_edtEmoney.SetWindowTextA("0");
        } else {
            m_edtMoney.SetWindowTextA("");
            m_edtEmoney.SetWindowTextA("");
        }
        m_bFormatting = false;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
