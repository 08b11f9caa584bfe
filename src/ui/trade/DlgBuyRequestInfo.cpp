/*
 * Prices a request by how close the wanted value comes to the maximum for the creature's look, and
 * sends it once price, purse and value pass. Showing the window resets the kind to 0, so a caller
 * shows it, sets the kind and then calls Open, which rebuilds the state the other methods read:
 * look, attribute, grade, percent, suggestion and threshold. m_nChoice tells whether the price
 * comes from a suggestion or a typed box; the ticks and the focus of a box change it. ShowDialog
 * reads the price text again as it draws to refresh the fee, and OnOk reads it once more before
 * its checks. The arrows go back through Open, so a step restarts the pricing.
 */
#include "ui/trade/DlgBuyRequestInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/PurchaseRequestTables.h"

namespace {

using platform::data::CBestionAttrLimits;
using platform::data::CBuyRequestRecord;

constexpr DWORD kRequestTitle = 129021, kRequestDays = 127250, kRequestNoDays = 127251, kRequestHint = 129028,
                kRequestBelowLowest = 129113, kRequestMoneyCap = 129109, kRequestStoneCap = 129108,
                kRequestMoneyShort = 129111, kRequestStonesShort = 129112;
constexpr const char* kRequestEffect = "BoothPrice1";
constexpr UINT_PTR kRequestRepeatTimer = 1;
constexpr UINT kRequestRepeatMs = 60;
// Record ids compared with m_idAttribute, not row numbers.
constexpr DWORD kRequestAttributeNever = 17, kRequestAttributeFine = 16;
// Used in both directions: a suggestion of 630 stones shows as 630000000 money, and a typed money
// price is divided by it to compare with the suggestion.
constexpr UI64 kRequestMoneyPerStone = 1000000;
// Below 2^32, so a money price that passes this limit still fits the DWORD that OnOk sends.
constexpr UI64 kRequestMoneyLimit = 4000000000ull;
constexpr DWORD kRequestStoneLimit = 45000;
// Floors of the 5 percent fee. They stop mattering at a price of 5,000,000 money (fee 250,000) and
// of 60 stones (fee 3).
constexpr DWORD kRequestLeastMoneyFee = 250000, kRequestLeastStoneFee = 3;

// Without a game UI the switch counts as off, so nothing can be published.
BOOL PurchaseSwitch() {
    IGameUI* pUI = GetGameUI();
    return pUI && pUI->GetPurchaseFlag() ? TRUE : FALSE;
}

// Text that holds no digits, such as the "--" shown for a missing suggestion, comes out as 0,
// which OnOk treats as no price.
I64 NumberOf(const std::string& strText) { return std::strtoll(AmountDigits(strText).c_str(), nullptr, 10); }

}  // namespace

CDlgBuyRequestInfo::CDlgBuyRequestInfo(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBuyRequestInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1427, m_staTitle);
    DDX_Control(pDX, KIND_NAME, m_staKind);
    DDX_Control(pDX, ATTR_NAME, m_staAttr);
    DDX_Control(pDX, ICON, m_imgIcon);
    DDX_Control(pDX, PAYMENT, m_imgPayment);
    DDX_Control(pDX, VALUE_EDIT, m_edtValue);
    DDX_Control(pDX, BTN_UP, m_btnUp);
    DDX_Control(pDX, BTN_DOWN, m_btnDown);
    DDX_Control(pDX, STONE_TICK, m_chkStones);
    DDX_Control(pDX, MONEY_TICK, m_chkMoney);
    DDX_Control(pDX, SUGGESTED_STONES, m_staStones);
    DDX_Control(pDX, SUGGESTED_MONEY, m_staMoney);
    DDX_Control(pDX, SUGGESTED_DAYS, m_staDays);
    DDX_Control(pDX, STONE_EDIT, m_edtStones);
    DDX_Control(pDX, MONEY_EDIT, m_edtMoney);
    DDX_Control(pDX, FEE, m_staFee);
    DDX_Control(pDX, OWN_DAYS, m_staOwnDays);
    DDX_Control(pDX, BTN_OK, m_btnOk);
    DDX_Control(pDX, 1429, m_btnCancel);
    DDX_Control(pDX, 1425, m_btnClose);
    DDX_Control(pDX, 1426, m_btnHelp);
}

void CDlgBuyRequestInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvEdit* pEdit : {&m_edtValue, &m_edtStones, &m_edtMoney}) pEdit->PreSetParam(FALSE, 0, 0xFFFFFF);
}

void CDlgBuyRequestInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1425, &CDlgBuyRequestInfo::OnHide);
    PushMsgMap(WM_COMMAND, 1429, &CDlgBuyRequestInfo::OnHide);
    PushMsgMap(WM_COMMAND, BTN_OK, &CDlgBuyRequestInfo::OnOk);
    PushMsgMap(WM_COMMAND, STONE_TICK, &CDlgBuyRequestInfo::OnStoneTick);
    PushMsgMap(WM_COMMAND, MONEY_TICK, &CDlgBuyRequestInfo::OnMoneyTick);
    // The high word carries the notification and the low word the control id. Focus must reach
    // EnterBox before changes reach OwnPriceChanged, because only EnterBox arms a box.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | STONE_EDIT, &CDlgBuyRequestInfo::OnStonesChanged);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | MONEY_EDIT, &CDlgBuyRequestInfo::OnMoneyChanged);
    PushMsgMap(WM_COMMAND, (JXN_SETFOCUS << 16) | STONE_EDIT, &CDlgBuyRequestInfo::OnStonesEntered);
    PushMsgMap(WM_COMMAND, (JXN_SETFOCUS << 16) | MONEY_EDIT, &CDlgBuyRequestInfo::OnMoneyEntered);
}

BOOL CDlgBuyRequestInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kRequestTitle));
    m_staOwnDays.SetWindowTextA("");
    m_edtValue.SetLimitText(7);
    m_edtStones.SetLimitText(20);
    m_edtMoney.SetLimitText(20);
    m_imgIcon.SetIconStyle(nullptr, 8, 0, "PublicSash32");
    m_imgPayment.SetIconStyle("gems", 2, 0, nullptr);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staKind, &m_staAttr, &m_imgIcon, &m_imgPayment, &m_edtValue, &m_btnUp, &m_btnDown,
             &m_chkStones, &m_chkMoney, &m_staStones, &m_staMoney, &m_staDays, &m_edtStones, &m_edtMoney, &m_staFee,
             &m_staOwnDays, &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgBuyRequestInfo::IsEditFocused() {
    return IsWindowVisible() && (m_edtValue.IsFocus() || m_edtStones.IsFocus() || m_edtMoney.IsFocus());
}

LRESULT CDlgBuyRequestInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is nonzero when the window is being shown. A kind set before that moment is lost, so
    // SetKind belongs after the showing and before Open.
    if (message == WM_SHOWWINDOW && wParam) m_usKind = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Depends on m_idLook, so it is of use only after Open has read the kind's row. The result may be
// null, which Open and Step test for.
const CBestionAttrLimits* CDlgBuyRequestInfo::Limits() const { return AttrLimitsOf(m_idLook); }

void CDlgBuyRequestInfo::SetCreatureIcon(DWORD dwLook) { ShowLookIcon(m_imgIcon, dwLook); }

// 1 stands for magic stones, any other number for money, the same numbering as m_ucPayment and the
// box indices.
void CDlgBuyRequestInfo::SetPaymentPicture(int nPayment) {
    m_imgPayment.SetIconStyle(nPayment == 1 ? "gems" : "yellowboys", 2, 0, nullptr);
}

// The request is not published once the value reaches the look's threshold,
// nor for the attribute that is never asked for; otherwise the server decides.
BOOL CDlgBuyRequestInfo::CanPublish() {
    // Read on each call instead of being kept, so turning the purchase switch off takes effect
    // while the dialog is open.
    const BOOL bSwitch = PurchaseSwitch();
    if (m_idLook == 0) return bSwitch;
    if (m_idAttribute == kRequestAttributeNever) return FALSE;
    if (!m_bThreshold) return bSwitch;
    const platform::data::CBuyRequestThreshold* pThreshold = &m_objThreshold;
    const CBuyRequestRecord* pAttr = BuyRequestRowById(m_idAttribute, 1);
    if (!pAttr) return bSwitch;
    // A negative percent turns into a huge unsigned number here and so counts as having reached
    // the threshold.
    const unsigned uPercent = static_cast<unsigned>(m_nPercent);
    BOOL bReached = FALSE;
    // The row's dwX picks the threshold: 0 uses dwP2, or dwP3 for attribute 16 when that is set,
    // and 1 uses dwP1. Other kinds of row never reach one. Reaching means equal or above: with a
    // dwP2 of 90, 89 percent still passes and 90 is refused.
    if (pAttr->dwX == 0)
        bReached = m_idAttribute == kRequestAttributeFine && pThreshold->dwP3 > 0 ? uPercent >= pThreshold->dwP3
                                                                                  : uPercent >= pThreshold->dwP2;
    else if (pAttr->dwX == 1)
        bReached = uPercent >= pThreshold->dwP1;
    return bReached ? FALSE : bSwitch;
}

// Multiplies a base from the percent by a grade rate and then by an optional factor, each division
// rounding down. The base is 250 below 60 percent, five times the percent up to 99, and 500 from
// 100. At 70 percent and grade 3 it is 350 * 180 / 100 = 630; a factor of 50 would make that 315.
// Reads m_nPercent, m_nGrade and m_idLook, so Open must set them first.
DWORD CDlgBuyRequestInfo::GetSuggestedStones(DWORD idAttribute) const {
    const int p = m_nPercent;
    const DWORD dwBase = p >= 100 ? 500 : p >= 60 ? static_cast<DWORD>(5 * p) : 250;
    const DWORD dwGrade = m_nGrade >= 4 ? 200 : m_nGrade == 3 ? 180 : m_nGrade == 2 ? 150 : m_nGrade == 1 ? 120 : 100;
    const DWORD s = dwBase * dwGrade / 100;
    IRoleDataEx* pRole = RoleDataQueryEx();
    const platform::data::CBuyRequestFactor* pFactor =
        pRole ? pRole->QueryBuyRequestFactor(static_cast<DWORD>(m_nGrade), idAttribute, m_idLook) : nullptr;
    // Widened to 64 bits so that a large factor cannot overflow the product before the division.
    return pFactor ? static_cast<DWORD>(static_cast<UI64>(s) * pFactor->dwPercent / 100) : s;
}

// The closer the value is to the maximum, the longer the wait: 3 days below 60 percent, then 5, 8
// and 10, and 14 from 100. The hours are rounded up to whole days, which matters only if a step is
// not a multiple of 24.
int CDlgBuyRequestInfo::GetEstimatedDays() const {
    const int p = m_nPercent;
    const int nHours = p >= 100 ? 336 : p >= 80 ? 240 : p >= 70 ? 192 : p >= 60 ? 120 : 72;
    return (nHours + 23) / 24;
}

// Does nothing while the window is hidden. Otherwise it starts over: typed prices, ticks and the
// value box are cleared, and the caller has to write the value back into its box afterwards, as
// Step does.
void CDlgBuyRequestInfo::Open(int nRow, const char* pszValue) {
    if (!IsWindowVisible()) return;
    // Copied before the boxes are cleared, so the text survives even if the caller's pointer
    // refers to one of them.
    const std::string strValue = pszValue ? pszValue : "";
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staAttr, &m_staKind, &m_edtValue, &m_staOwnDays})
        pCtrl->SetWindowTextA("");
    // A negative row wraps to a large number (-1 becomes 65535), which Step then rejects as beyond
    // ROWS.
    m_usAttr = static_cast<WORD>(nRow);
    m_ucPayment = 1;
    SetPaymentPicture(1);
    m_imgIcon.ClearIcon();
    m_nHintTarget = -1;
    m_edtValue.SetLimitText(7);
    m_dwSuggested = m_dwLowestMoney = m_dwLowestStones = 0;
    m_nGrade = m_nPercent = 0;
    m_idLook = m_idAttribute = 0;
    // The choice has to be set before the call, since OnChoiceChanged unticks whatever does not
    // match it. With OWN_PRICE both ticks go off and both price boxes are emptied.
    m_nChoice = OWN_PRICE;
    OnChoiceChanged();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_chkStones, &m_chkMoney, &m_staStones, &m_staMoney,
                                                         &m_staDays})
        pCtrl->ShowWindow(SW_SHOW);
    // The look must be known before the threshold search, Limits and CanPublish below, which all
    // depend on it. The lowest prices kept here are tested in OnOk.
    if (const CBuyRequestRecord* pKind = BuyRequestRow(m_usKind, 0)) {
        m_staKind.SetWindowTextA(pKind->strName.c_str());
        m_dwLowestMoney = pKind->dwY;
        m_dwLowestStones = pKind->dwZ;
        SetCreatureIcon(pKind->dwX);
        m_idLook = pKind->dwX;
    }
    // The look's first threshold of numbers 60 to 119, looked up once an Open:
    // every frame asks whether the request may be published.
    m_bThreshold = FALSE;
    if (IRoleData* pRole = m_idLook != 0 ? RoleDataQuery() : nullptr) {
        for (DWORD n = 60; n < 120 && !m_bThreshold; ++n) {
            if (const platform::data::CBuyRequestThreshold* p = pRole->QueryBuyRequestThreshold(n, m_idLook)) {
                // Kept as a copy, so CanPublish does not depend on a pointer into the role data
                // staying valid between frames.
                m_objThreshold = *p;
                m_bThreshold = TRUE;
            }
        }
    }
    m_bDecimal = FALSE;
    const CBuyRequestRecord* pAttr = BuyRequestRow(nRow, 1);
    const CBestionAttrLimits* pLimits = pAttr ? Limits() : nullptr;
    if (pAttr) {
        m_idAttribute = pAttr->idRecord;
        m_staAttr.SetWindowTextA(pAttr->strName.c_str());
        // Tells OnOk how to read the value box: as a fraction or as a whole number.
        m_bDecimal = pAttr->dwX == 0;
    }
    // The limits hold the maximum of row n in element 1 + n, so rows 0 to 14 use elements 1 to 15,
    // and the grade follows in element 16. The row check keeps the index within the maxima.
    if (pLimits && nRow >= 0 && nRow < ROWS) {
        m_nGrade = static_cast<int>(pLimits->Element(16));
        const double dValue = std::atof(strValue.c_str());
        // A maximum of 0 gives no percent (and so no suggestion).
        const DWORD dwMax = pLimits->Element(1 + nRow);
        // The typed value is scaled to the unit of the stored maximum, then cut to a whole
        // percent: with scale 1, 150 of 200 gives 75. The double keeps the division from rounding
        // early.
        m_nPercent = dwMax != 0 ? static_cast<int>(dValue * AttrRowScale(nRow) / dwMax * 100) : 0;
        // Must follow the grade and percent above, which GetSuggestedStones reads from the
        // members.
        m_dwSuggested = dwMax != 0 ? GetSuggestedStones(m_idAttribute) : 0;
        char szText[64];
        if (dwMax != 0 && CanPublish()) {
            std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(m_dwSuggested));
            m_staStones.SetWindowTextA(szText);
            std::snprintf(szText, sizeof szText, "%llu",
                          static_cast<unsigned long long>(m_dwSuggested) * kRequestMoneyPerStone);
            m_staMoney.SetWindowTextA(szText);
            FormatGameText(szText, sizeof szText, GameText(kRequestDays), {GetEstimatedDays()});
            m_staDays.SetWindowTextA(szText);
        } else {
            // The dashes are read back as a price of 0, so ticking a suggestion that does not
            // exist makes OnOk close without sending.
            m_staStones.SetWindowTextA("--");
            m_staMoney.SetWindowTextA("--");
            m_staDays.SetWindowTextA(GameText(kRequestNoDays));
        }
    }
    if (m_effect.Test(kRequestEffect)) m_effect.Clear();
    m_ptEffect = POINT{0, 0};
    // Both boxes are disarmed, so a typed price can clear the opposite box only after a new focus
    // has gone through EnterBox.
    m_bArmed[0] = m_bArmed[1] = FALSE;
    m_nChanges[0] = m_nChanges[1] = 0;
}

// Brings the controls in line with m_nChoice, which the caller must set first. Both typed prices
// are dropped in every case. For an own price it stops there and leaves the days text and the
// currency picture to the caller.
void CDlgBuyRequestInfo::OnChoiceChanged() {
    m_edtMoney.SetWindowTextA("");
    m_edtStones.SetWindowTextA("");
    if (m_nChoice != SUGGESTED_STONE_PRICE) m_chkStones.SetCheck(0);
    if (m_nChoice != SUGGESTED_MONEY_PRICE) m_chkMoney.SetCheck(0);
    if (m_nChoice == OWN_PRICE) return;
    if (CanPublish()) {
        char szText[64];
        FormatGameText(szText, sizeof szText, GameText(kRequestDays), {GetEstimatedDays()});
        m_staOwnDays.SetWindowTextA(szText);
    }
    SetPaymentPicture(m_nChoice == SUGGESTED_STONE_PRICE ? 1 : 0);
}

// The two ticks act as a pair that a click cannot clear.
void CDlgBuyRequestInfo::OnTick(CKvCheck& tick, int nChoice) {
    if (!tick.IsWindowVisible()) return;
    if (tick.GetCheckValue()) {
        m_nChoice = nChoice;
        OnChoiceChanged();
    } else {
        // The click hit the tick already chosen, so it is set again and m_nChoice stays. A tick
        // goes off only through the other tick, focus on a price box, or Open.
        tick.SetCheck(1);
    }
}

// Watches the mouse itself so that an arrow held down repeats: a press steps once at once and then
// every 60 ms until the button is released, wherever the cursor is by then. The message still goes
// on to the base class.
BOOL CDlgBuyRequestInfo::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONUP) {
            KillTimer(kRequestRepeatTimer);
            m_nRepeat = -1;
        } else if (pMsg->message == WM_LBUTTONDOWN) {
            m_nRepeat = IsCursorInWindow(&m_btnUp) ? 1 : IsCursorInWindow(&m_btnDown) ? 2 : -1;
            if (m_nRepeat != -1) {
                Step();
                SetTimer(kRequestRepeatTimer, kRequestRepeatMs);
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBuyRequestInfo::OnTimer(UINT_PTR id) {
    if (id == kRequestRepeatTimer) Step();
    CKvDialog::OnTimer(id);
}

// Moves the value by one step in the direction of m_nRepeat (1 up, 2 down) and keeps it between 0
// and the look's maximum. Rows below 8 move by 1 as whole numbers, the others by 0.01 with three
// decimals, so "0.250" becomes "0.260".
void CDlgBuyRequestInfo::Step() {
    const CBestionAttrLimits* pLimits = Limits();
    if (m_nRepeat == -1 || !pLimits || m_usAttr >= ROWS) return;
    const int nRow = m_usAttr;
    float fValue = static_cast<float>(std::atof(m_edtValue.GetWindowTextString().c_str()));
    // Undoes the scaling that Open applies, giving the maximum in the unit shown in the box.
    const float fMax = static_cast<float>(pLimits->Element(1 + nRow)) / static_cast<float>(AttrRowScale(nRow));
    const float fStep = nRow < 8 ? 1.0f : 0.01f;
    if (m_nRepeat == 1)
        fValue = std::min(fValue + fStep, fMax);
    else
        fValue = std::max(fValue - fStep, 0.0f);
    char szText[32];
    if (nRow < 8)
        std::snprintf(szText, sizeof szText, "%d", static_cast<int>(fValue));
    else
        std::snprintf(szText, sizeof szText, "%.3f", static_cast<double>(fValue));
    // Open comes first because it empties the value box; written earlier, the new value would be
    // wiped. Going through Open also refreshes percent, suggestion and days, at the cost of a
    // price already typed.
    Open(nRow, szText);
    m_edtValue.SetWindowTextA(szText);
}

// Focus on a price box drops a ticked suggestion and makes this currency the one the fee is taken
// from. Payment 0 is money and 1 stones, so 1 - nPayment names the opposite box.
void CDlgBuyRequestInfo::EnterBox(int nPayment) {
    m_nChoice = OWN_PRICE;
    OnChoiceChanged();
    m_bArmed[nPayment] = TRUE;
    m_nChanges[1 - nPayment] = 0;
    m_ucPayment = static_cast<BYTE>(nPayment);
    SetPaymentPicture(nPayment);
    // Holds until ShowDialog finds the typed price at least as high as the suggestion.
    m_staOwnDays.SetWindowTextA(GameText(kRequestNoDays));
}

void CDlgBuyRequestInfo::OwnPriceChanged(int nPayment) {
    CKvEdit& box = OwnBox(nPayment);
    CKvEdit& opposite = OwnBox(1 - nPayment);
    const std::string strOpposite = opposite.GetWindowTextString();
    // Only one currency may hold a price. The first change after a focus sets the opposite box to
    // "0", if it held more than that, and marks it with an effect; disarming keeps this to once
    // per focus.
    if ((strOpposite.size() > 1 || (strOpposite.size() == 1 && strOpposite != "0")) && m_bArmed[nPayment]) {
        m_bArmed[nPayment] = FALSE;
        opposite.SetWindowTextA("0");
        if (m_effect.Test(kRequestEffect)) m_effect.Clear();
        m_effect.Add(kRequestEffect, 0, 0, 0, 1);
        RECT rcBox{}, rcMain{};
        opposite.GetWindowRect(&rcBox);
        if (CJxBaseWindow* pParent = GetParentWnd()) pParent->GetWindowRect(&rcMain);
        m_ptEffect = POINT{rcBox.left - rcMain.left, rcBox.top - rcMain.top};
        // The box that was just zeroed explains itself: ShowDialog draws the hint while the cursor
        // is over it.
        m_nHintTarget = 1 - nPayment;
    }
    const std::string strText = box.GetWindowTextString().substr(0, 64);
    if (strText.empty()) return;
    // One leading zero is dropped per call, so "05" becomes "5", while a lone "0" stays.
    if (strText[0] == '0' && strText.size() > 1) {
        box.SetWindowTextA(strText.c_str() + 1);
        return;
    }
    // Rewrites of the box by this handler come back only when the edit
    // notifies them; the box's own guard already keeps them out.
    ++m_nChanges[nPayment];
    std::string strDigits = AmountDigits(strText);
    // A digit too many is taken off the end: 4,000,000,001 becomes 400,000,000. Both boxes share
    // this limit; the cap of 45,000 stones is tested only in OnOk.
    if (AmountOfDigits(strDigits) > static_cast<I64>(kRequestMoneyLimit)) strDigits.pop_back();
    char szText[64];
    std::snprintf(szText, sizeof szText, "%s", strDigits.c_str());
    FormatThousands(szText);
    box.SetWindowTextA(szText);
    // The whole text was replaced, so the caret is put behind the last character for the next
    // digit to be appended.
    const int nEnd = box.GetWindowTextLengthA();
    box.SetSel(nEnd, nEnd);
}

// strText goes in as the price and comes out as the grouped fee: 5 percent rounded down, but no
// less than the floor. 1,000 stones give a fee of 50, and 20 stones give 3 instead of 1. The
// result is the price in stones, so 630,000,000 money returns 630, and less than 1,000,000 money
// returns 0.
DWORD CDlgBuyRequestInfo::FormatFee(BOOL bStones, std::string& strText) const {
    if (strText.empty()) return 0;
    const I64 n = NumberOf(strText);
    I64 i64Fee = n * 5 / 100;
    const I64 i64Least = bStones ? kRequestLeastStoneFee : kRequestLeastMoneyFee;
    if (i64Fee < i64Least) i64Fee = i64Least;
    strText = GroupedUnsigned(static_cast<DWORD>(i64Fee));
    return bStones ? static_cast<DWORD>(n) : static_cast<DWORD>(n / static_cast<I64>(kRequestMoneyPerStone));
}

void CDlgBuyRequestInfo::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible()) return;
    std::string strText;
    DWORD dwUnits = 0;
    if (m_nChoice == SUGGESTED_MONEY_PRICE) {
        strText = m_staMoney.GetWindowTextString();
        dwUnits = FormatFee(FALSE, strText);
    } else if (m_nChoice == SUGGESTED_STONE_PRICE) {
        strText = m_staStones.GetWindowTextString();
        dwUnits = FormatFee(TRUE, strText);
    } else {
        strText = OwnBox(m_ucPayment).GetWindowTextString();
        // An empty box shows a fee of 0. Text starting with '0' skips FormatFee, which would
        // otherwise put the least fee there.
        if (strText.empty()) strText = "0";
        if (strText[0] != '0') dwUnits = FormatFee(m_ucPayment == 1, strText);
    }
    m_staFee.SetWindowTextA(strText.c_str());
    // Compares in whole stones: against a suggestion of 630, a price of 629,999,999 money counts
    // as 629 and does not earn the estimate.
    if (dwUnits != 0 && dwUnits >= m_dwSuggested && CanPublish()) {
        char szText[64];
        FormatGameText(szText, sizeof szText, GameText(kRequestDays), {GetEstimatedDays()});
        m_staOwnDays.SetWindowTextA(szText);
    }
    if (m_effect.Test(kRequestEffect)) {
        if (CGameMap* pMap = GetGameMap()) {
            RECT rcDlg{};
            GetWindowRect(&rcDlg);
            int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
            // The effect is placed in the map's background coordinates, so the stored offset is
            // added to the dialog's present corner and converted again on each drawing; the effect
            // thus follows a dialog that moves.
            pMap->Screen2World(m_ptEffect.x + rcDlg.left, m_ptEffect.y + rcDlg.top, &nWorldX, &nWorldY);
            pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
            m_effect.Process();
            m_effect.Show(nBgX, nBgY);
        }
    }
    if (m_nHintTarget == 0 || m_nHintTarget == 1) {
        RECT rcBox{};
        OwnBox(m_nHintTarget).GetWindowRect(&rcBox);
        POINT pt{};
        GetCursorPos(&pt);
        // The sensitive area is a fixed 100 by 18 pixels from the box's top left corner, whatever
        // the size of the box, and the hint opens at its lower right.
        if (pt.x >= rcBox.left && pt.x < rcBox.left + 100 && pt.y >= rcBox.top && pt.y < rcBox.top + 18)
            ShowHint(rcBox.left + 100, rcBox.top + 18);
    }
}

// The hint in two lines over a message frame; the split never parts a
// double-byte character.
void CDlgBuyRequestInfo::ShowHint(int x, int y) {
    char szHint[256];
    std::snprintf(szHint, sizeof szHint, "%s", GameText(kRequestHint));
    const int nLength = static_cast<int>(std::strlen(szHint));
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pAni->ShowEx(0, x, y - 4, nullptr, 7 * nLength / 2 + 4, 36, 255, 0);
    int nHalf = nLength / 2;
    if (nHalf > 0 && !CMyBitmap::IsDBCSLeadByte(szHint, nHalf)) --nHalf;
    const std::string strFirst(szHint, static_cast<size_t>(nHalf));
    CMyBitmap::ShowString(x + 2, y - 2, 0xffffffff, strFirst.c_str());
    CMyBitmap::ShowString(x + 2, y + 14, 0xffffffff, szHint + nHalf);
}

// Ends a refused OK. The text is handed to the hero before the command is posted, and the dialog
// closes, so the player has to open it again to try another price.
void CDlgBuyRequestInfo::RefuseInBox(DWORD idText) {
    g_objHero.FormatName(GameText(idText));
    PostCmd(1086, 0);
    ShowWindow(SW_HIDE);
}

// Checks run in a fixed order: a price at all, the lowest price for the kind, the cap, the purse,
// then the value. Failing any of them closes the dialog without sending. The caps are reported as
// a chat line, the other price refusals through RefuseInBox.
void CDlgBuyRequestInfo::OnOk() {
    CHero& hero = g_objHero;
    UI64 u64Price = 0;
    BOOL bStones = FALSE;
    if (m_nChoice == SUGGESTED_MONEY_PRICE) {
        u64Price = static_cast<UI64>(NumberOf(m_staMoney.GetWindowTextString()));
    } else if (m_nChoice == SUGGESTED_STONE_PRICE) {
        u64Price = static_cast<UI64>(NumberOf(m_staStones.GetWindowTextString()));
        bStones = TRUE;
    } else {
        u64Price = static_cast<UI64>(NumberOf(m_edtMoney.GetWindowTextString()));
        // For an own price the money box wins; the stone box counts only when money is empty or 0.
        if (u64Price == 0) {
            u64Price = static_cast<UI64>(NumberOf(m_edtStones.GetWindowTextString()));
            bStones = TRUE;
        }
    }
    if (u64Price == 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    char szText[256];
    if (!bStones) {
        if (u64Price < m_dwLowestMoney) return RefuseInBox(kRequestBelowLowest);
        const UI64 u64Required = std::max<UI64>(u64Price, kRequestLeastMoneyFee) / 100 * 105;
        // The cap applies to the price with 5 percent added: 3,900,000,000 would need
        // 4,095,000,000 and is refused. Whatever passes is itself below the cap, so the cast to
        // DWORD at the end loses nothing.
        if (u64Required > kRequestMoneyLimit) {
            FormatGameText(szText, sizeof szText, GameText(kRequestMoneyCap), {4000000000u});
            g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
            ShowWindow(SW_HIDE);
            return;
        }
        if (hero.GetMoneyAmount() < u64Required) return RefuseInBox(kRequestMoneyShort);
    } else {
        if (u64Price < m_dwLowestStones) return RefuseInBox(kRequestBelowLowest);
        // Unlike money, the stone cap is compared with the price alone, without the added 5
        // percent.
        if (u64Price > kRequestStoneLimit) {
            FormatGameText(szText, sizeof szText, GameText(kRequestStoneCap), {static_cast<unsigned>(kRequestStoneLimit)});
            g_objChatMsgManager.AddMsg(szText, 2005, 0xFF0000, 0, 0, 0);
            ShowWindow(SW_HIDE);
            return;
        }
        if (hero.GetMagicStone() < std::max<UI64>(u64Price, kRequestLeastStoneFee) / 100 * 105)
            return RefuseInBox(kRequestStonesShort);
    }
    const std::string strValue = m_edtValue.GetWindowTextString();
    // The value is sent in thousandths for both sorts of attribute: "0.25" becomes 250 and a whole
    // "150" becomes 150000. An empty or unreadable box gives 0 and closes the dialog quietly.
    const DWORD dwValue = m_bDecimal ? static_cast<DWORD>(std::atof(strValue.c_str()) * 1000.0)
                                     : static_cast<DWORD>(std::atol(strValue.c_str())) * 1000;
    if (dwValue == 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    const CBuyRequestRecord* pKind = BuyRequestRow(m_usKind, 0);
    const CBuyRequestRecord* pAttr = BuyRequestRow(m_usAttr, 1);
    if (!pKind || !pAttr) return;
    // Asked again because the purchase switch may have changed since Open. A refusal here gives no
    // message; the dialog just closes.
    if (CanPublish())
        hero.PublishBuyRequest(1, pKind->idRecord, bStones ? 1 : 0, static_cast<DWORD>(u64Price), pAttr->idRecord,
                               dwValue);
    ShowWindow(SW_HIDE);
}
