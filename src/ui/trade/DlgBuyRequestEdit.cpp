/*
 * Lets the hero change the wanted value of one of his purchase requests, withdraw the request or
 * go back to the list. ReInit loads a request by its index and works out the fee, the number
 * format and the largest value, and the later steps depend on these. Typed characters are filtered
 * in PreTranslateMessage, which marks the value dirty, and ShowDialog then holds it to the
 * maximum. OnChange turns the text back into thousandths, the unit the request is kept in, and
 * sends it when the fee can be paid.
 */
#include "ui/trade/DlgBuyRequestEdit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "ui/trade/AttributeValueBox.h"

namespace {

constexpr DWORD kEditTitle = 129083, kEditExplain = 129085, kEditMoneyFee = 129086, kEditStoneFee = 129087,
                kEditPriceLabel = 129017, kEditValueLabel = 129018, kEditAttrLabel = 129019, kEditKindLabel = 129020,
                kEditSameValue = 129102, kEditMoneyShort = 129103, kEditStonesShort = 129104;
constexpr DWORD kEditLeastMoneyFee = 80000, kEditLeastStoneFee = 1;
constexpr int kEditLimit = 14;
constexpr UINT kEditBackspace = 8;

}  // namespace

CDlgBuyRequestEdit::CDlgBuyRequestEdit(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBuyRequestEdit::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1427, m_staTitle);
    DDX_Control(pDX, 1430, m_staExplain);
    DDX_Control(pDX, FEE, m_staFee);
    DDX_Control(pDX, 1432, m_staKindLabel);
    DDX_Control(pDX, 1433, m_staKind);
    DDX_Control(pDX, 1434, m_staAttrLabel);
    DDX_Control(pDX, 1435, m_staAttr);
    DDX_Control(pDX, 1436, m_staValueLabel);
    DDX_Control(pDX, 1437, m_staPriceLabel);
    DDX_Control(pDX, 1116, m_imgCurrency);
    DDX_Control(pDX, VALUE_EDIT, m_edtValue);
    DDX_Control(pDX, PRICE_EDIT, m_edtPrice);
    DDX_Control(pDX, BTN_CHANGE, m_btnChange);
    DDX_Control(pDX, BTN_WITHDRAW, m_btnWithdraw);
    DDX_Control(pDX, BTN_BACK, m_btnBack);
    DDX_Control(pDX, 1425, m_btnClose);
    DDX_Control(pDX, 1429, m_btnClose2);
    DDX_Control(pDX, 1426, m_btnHelp);
}

void CDlgBuyRequestEdit::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtValue.PreSetParam(FALSE, 0, 0xFFFFFF);
    m_edtPrice.PreSetParam(FALSE, 0, 0xFFFFFF);
}

void CDlgBuyRequestEdit::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_CHANGE, &CDlgBuyRequestEdit::OnChange);
    PushMsgMap(WM_COMMAND, BTN_WITHDRAW, &CDlgBuyRequestEdit::OnWithdraw);
    PushMsgMap(WM_COMMAND, BTN_BACK, &CDlgBuyRequestEdit::OnBack);
    PushMsgMap(WM_COMMAND, 1425, &CDlgBuyRequestEdit::OnHide);
    PushMsgMap(WM_COMMAND, 1429, &CDlgBuyRequestEdit::OnHide);
}

BOOL CDlgBuyRequestEdit::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staPriceLabel.SetWindowTextA(GameText(kEditPriceLabel));
    m_staValueLabel.SetWindowTextA(GameText(kEditValueLabel));
    m_staAttrLabel.SetWindowTextA(GameText(kEditAttrLabel));
    m_staKindLabel.SetWindowTextA(GameText(kEditKindLabel));
    m_edtValue.SetLimitText(kEditLimit);
    m_edtPrice.SetLimitText(kEditLimit);
    // The price box is filled by ReInit but stays hidden: a change sends only a new value, not a
    // new price.
    m_edtPrice.ShowWindow(SW_HIDE);
    m_staFee.SetWindowTextA("");
    m_staExplain.SetWindowTextA(GameText(kEditExplain));
    m_staTitle.SetWindowTextA(GameText(kEditTitle));
    m_imgCurrency.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staExplain, &m_staFee, &m_staKindLabel, &m_staKind, &m_staAttrLabel, &m_staAttr,
             &m_staValueLabel, &m_staPriceLabel, &m_imgCurrency, &m_edtValue, &m_edtPrice, &m_btnChange,
             &m_btnWithdraw, &m_btnBack, &m_btnClose, &m_btnClose2, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

// A hidden prompt must not report focus, even if one of its boxes still holds it.
BOOL CDlgBuyRequestEdit::IsEditFocused() { return IsWindowVisible() && (m_edtValue.IsFocus() || m_edtPrice.IsFocus()); }

// An index without a request keeps the texts of the one before.
void CDlgBuyRequestEdit::ReInit(int nIndex) {
    // The fee starts at the largest DWORD and the payment at -1. If no request is found, OnChange
    // treats it as a stone payment with a fee that a smaller stone balance cannot meet.
    m_dwFee = 0xFFFFFFFF;
    m_nPayment = -1;
    m_nRow = -1;
    m_ucDirty = 0;
    m_nOldValue = 0;
    m_fMax = 0.0f;
    m_dwIndex = static_cast<DWORD>(nIndex);
    const PurchaseRequestRecord* pRequest = g_objHero.GetPurchaseRequest(nIndex);
    if (!pRequest) return;
    m_nPayment = static_cast<int>(pRequest->dwFlag);
    char szText[256];
    std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(pRequest->dwMoney));
    m_edtPrice.SetWindowTextA(szText);
    const BOOL bMoney = m_nPayment == 0;
    m_imgCurrency.SetIconStyle(bMoney ? "PublicBtnMoney01" : "PublicBtnMoney04", 2, 0, nullptr);
    // The fee is one hundredth of the price, rounded down, but not below a least amount. A price
    // of 9000000 in money costs 90000, and 5000000 would give 50000 and is raised to 80000. In
    // stones, 250 costs 2, and 50 would give 0 and is raised to 1.
    m_dwFee = std::max(pRequest->dwMoney / 100, bMoney ? kEditLeastMoneyFee : kEditLeastStoneFee);
    FormatGameText(szText, sizeof szText, GameText(bMoney ? kEditMoneyFee : kEditStoneFee),
                   {static_cast<unsigned>(m_dwFee)});
    m_staFee.SetWindowTextA(szText);
    IRoleDataEx* pRole = RoleDataQueryEx();
    if (!pRole) return;
    if (const platform::data::CBuyRequestRecord* pKind = pRole->QueryBuyRequestRecordById(pRequest->dwCodeHigh, 0)) {
        m_staKind.SetWindowTextA(pKind->strName.c_str());
        const platform::data::CBestionAttrLimits* pLimits = pRole->QueryBestionAttrLimits(pKind->dwX, 0);
        const int nRows = pRole->GetBuyRequestRecordAmount(1);
        for (int r = 0; pLimits && r < nRows && r < platform::data::CBestionAttrLimits::ROWS; ++r) {
            const platform::data::CBuyRequestRecord* pAttr = pRole->QueryBuyRequestRecord(r, 1);
            // The row whose record id equals the request's attribute is the one wanted. Its number
            // selects the limit, and ShowMaximum uses it again to choose the number format.
            if (!pAttr || pAttr->idRecord != pRequest->dwCodeLow) continue;
            m_nRow = r;
            // Limits are whole numbers whose unit depends on the row. A stored 1500 means 1500 in
            // rows 0 to 7, 15 in row 8 and 1.5 in the rows after it. Element 0 is not a row limit,
            // hence the 1 + r below.
            const float fScale = r < 8 ? 1.0f : r == 8 ? 0.01f : 0.001f;
            m_fMax = static_cast<float>(pLimits->Element(1 + r)) * fScale;
        }
    }
    if (const platform::data::CBuyRequestRecord* pAttr = pRole->QueryBuyRequestRecordById(pRequest->dwCodeLow, 1)) {
        m_staAttr.SetWindowTextA(pAttr->strName.c_str());
        m_nOldValue = static_cast<int>(pRequest->dwData);
        // Values are held in thousandths for both formats. An attribute with dwX of 1 is shown
        // whole, so 12000 reads 12; the others show three decimals, so 1500 reads 1.500.
        m_ucDecimal = pAttr->dwX == 1 ? 0 : 1;
        if (m_ucDecimal)
            std::snprintf(szText, sizeof szText, "%0.3f", pRequest->dwData * 0.001);
        else
            std::snprintf(szText, sizeof szText, "%d", static_cast<int>(pRequest->dwData / 1000));
        m_edtValue.SetWindowTextA(szText);
    }
}

BOOL CDlgBuyRequestEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        // Returning TRUE swallows the key before the base class sees it. This applies to the whole
        // prompt while it is visible, whereas the character filter below covers only the value
        // box.
        if (pMsg->message == WM_KEYDOWN && IsRefusedAttributeKey(pMsg->wParam)) return TRUE;
        if (pMsg->message == WM_CHAR && m_edtValue.IsFocus()) {
            const UINT nChar = static_cast<UINT>(pMsg->wParam);
            if (!AcceptAttributeChar(m_edtValue, m_ucDecimal, nChar)) return TRUE;
            // The box has not taken the character yet, so its text cannot be checked here. The
            // flag leaves that to the next ShowDialog. A backspace does not set it, so deleting
            // digits does not bring the maximum back into the box.
            if (nChar != kEditBackspace) m_ucDirty = 1;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// A value past the kind's maximum falls back to the maximum.
void CDlgBuyRequestEdit::ShowMaximum() {
    char szText[32];
    if (m_nRow < 0 || m_nRow <= 7)
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(m_fMax));
    else
        std::snprintf(szText, sizeof szText, "%0.3f", static_cast<double>(m_fMax));
    m_edtValue.SetWindowTextA(szText);
    // The caret goes to the end so that typing continues after the number that was just written.
    const int nEnd = m_edtValue.GetWindowTextLengthA();
    m_edtValue.SetSel(nEnd, nEnd);
}

void CDlgBuyRequestEdit::ShowDialog() {
    CKvDialog::ShowDialog();
    // The flag is cleared before the check, so one typed character leads to one check and the text
    // is not rewritten on each call. With a maximum of 100, a typed 120 leaves a difference of -20
    // and the box is set to 100.
    if (!IsWindowVisible() || !m_ucDirty) return;
    m_ucDirty = 0;
    if (m_fMax - static_cast<float>(std::atof(m_edtValue.GetWindowTextString().c_str())) < 0.01f) ShowMaximum();
}

void CDlgBuyRequestEdit::MessageBoxText(DWORD idText) {
    // The text travels through the hero and not with the command, so it has to be stored before
    // the command is posted.
    g_objHero.FormatName(GameText(idText));
    PostCmd(1086, 0);
}

void CDlgBuyRequestEdit::OnChange() {
    const std::string strValue = m_edtValue.GetWindowTextString();
    // Both forms end in thousandths so that they compare with m_nOldValue: a whole 12 becomes
    // 12000, and 1.5 becomes 1500.
    const int nValue = m_ucDecimal ? static_cast<int>(std::atof(strValue.c_str()) * 1000.0)
                                   : std::atoi(strValue.c_str()) * 1000;
    CHero& hero = g_objHero;
    // An unchanged value is refused before the fee is looked at, so the hero is not charged for
    // nothing.
    if (nValue == m_nOldValue) return MessageBoxText(kEditSameValue);
    if (m_nPayment == 0) {
        // Payment 0 is checked against the hero's money and any other payment against his magic
        // stones. On a shortage the prompt stays open with the typed value.
        if (hero.GetMoneyAmount() < m_dwFee) return MessageBoxText(kEditMoneyShort);
    } else if (hero.GetMagicStone() < m_dwFee) {
        return MessageBoxText(kEditStonesShort);
    }
    hero.ChangePurchaseRequest(static_cast<int>(m_dwIndex), static_cast<DWORD>(nValue));
    ShowWindow(SW_HIDE);
}

// This only posts a command. The request itself is withdrawn, and the prompt closed, in
// ConfirmCancel.
void CDlgBuyRequestEdit::OnWithdraw() { PostCmd(CMD_WITHDRAW, 0); }

void CDlgBuyRequestEdit::ConfirmCancel() {
    g_objHero.WithdrawPurchaseRequest(static_cast<int>(m_dwIndex));
    ShowWindow(SW_HIDE);
}

void CDlgBuyRequestEdit::OnBack() {
    // The list value packs two numbers: the last digit is a kind and the rest is the data to send.
    // A last digit of 1 sends 0 whatever precedes it, so 231 sends 0 while 230 sends 23.
    const DWORD dwData = m_nListValue % 10 == 1 ? 0 : static_cast<DWORD>(m_nListValue / 10);
    g_objHero.SendRequestAction(1, dwData, 1);
    ShowWindow(SW_HIDE);
}
