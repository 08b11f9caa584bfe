/*
 * Takes an amount and sends it on as an add or a draw, chosen by the amount mode. Open shows the
 * dialog, which makes WindowProc reset the edit if it was hidden, then stores the mode, sets the
 * three lines and lets LayOutButtons arrange the buttons. OnOk and OnPayFromDepot later read the
 * stored mode to pick the request, and both end by hiding the dialog. The button places saved once
 * in OnInitDialog are the base of each layout.
 */
#include "ui/trade/DlgDepotPayChoice.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kPayChoiceTextShort = 141804;
constexpr DWORD kPayChoiceCmdStonePayment = 246;
constexpr int kPayChoiceEdge = 16;

// The three lines (2283, 2284, 2285) of each amount mode.
struct PayChoiceModeTexts {
    unsigned uMode;
    DWORD idLine2283, idLine2284, idLine2285;
};
// Open searches this table by mode. A mode without an entry leaves the three lines with the texts
// they already had.
constexpr PayChoiceModeTexts kPayChoiceModeTexts[] = {
    {201, 141705, 141706, 141717}, {202, 141711, 141712, 141716}, {205, 141711, 141712, 141716},
    {301, 141707, 141708, 141715}, {302, 141713, 141714, 141715}, {305, 141713, 141714, 141715},
};

int PayChoiceWidth(const RECT& rc) { return rc.right - rc.left; }
int PayChoiceHeight(const RECT& rc) { return rc.bottom - rc.top; }

// A control's place in the dialog's client pixels.
RECT PayChoicePlaceOf(CJxBaseWindow& ctrl) {
    // The corner comes from GetPos and only the size from the window rectangle, so the result can
    // go straight back to MoveWindow in PayChoicePlace.
    const POINT pt = ctrl.GetPos();
    RECT rc{};
    ctrl.GetWindowRect(&rc);
    return RECT{pt.x, pt.y, pt.x + PayChoiceWidth(rc), pt.y + PayChoiceHeight(rc)};
}

void PayChoicePlace(CJxBaseWindow& ctrl, const RECT& rc) { ctrl.MoveWindow(rc.left, rc.top, PayChoiceWidth(rc), PayChoiceHeight(rc)); }

}  // namespace

CDlgDepotPayChoice::CDlgDepotPayChoice(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgDepotPayChoice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The array runs against the ids: index 0 is 2285 and index 2 is 2283. Open fills the lines by
    // the same pairing, so the two must change together.
    DDX_Control(pDX, 2285, m_staLine[0]);
    DDX_Control(pDX, 2284, m_staLine[1]);
    DDX_Control(pDX, 2283, m_staLine[2]);
    DDX_Control(pDX, 1116, m_imgCoin);
    DDX_Control(pDX, AMOUNT_EDIT, m_edtAmount);
    DDX_Control(pDX, BTN_DEPOT, m_btnDepot);
    DDX_Control(pDX, BTN_OK, m_btnOk);
    DDX_Control(pDX, BTN_CANCEL, m_btnCancel);
}

void CDlgDepotPayChoice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_OK, &CDlgDepotPayChoice::OnOk);
    PushMsgMap(WM_COMMAND, BTN_DEPOT, &CDlgDepotPayChoice::OnPayFromDepot);
    PushMsgMap(WM_COMMAND, BTN_CANCEL, &CDlgDepotPayChoice::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgDepotPayChoice::OnHide);
    // WM_COMMAND carries the notification code in the high word and the control id in the low
    // word. The plain button ids above therefore match code 0, a click.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | AMOUNT_EDIT, &CDlgDepotPayChoice::OnAmountChanged);
}

BOOL CDlgDepotPayChoice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_edtAmount.Setup(20);
    m_edtAmount.SetBackGroundAni("PublicSashName");
    m_imgCoin.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    // Must be read before the first LayOutButtons moves the buttons, because that method restores
    // and computes from these rectangles.
    m_rcButton[0] = PayChoicePlaceOf(m_btnDepot);
    m_rcButton[1] = PayChoicePlaceOf(m_btnOk);
    m_rcButton[2] = PayChoicePlaceOf(m_btnCancel);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staLine[0], &m_staLine[1], &m_staLine[2], &m_imgCoin,
                                                         &m_edtAmount, &m_btnDepot, &m_btnOk, &m_btnCancel})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgDepotPayChoice::IsEditFocused() { return IsWindowVisible() && m_edtAmount.IsFocus(); }

LRESULT CDlgDepotPayChoice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each change from hidden to shown starts again from "0", all selected, so that the first
    // typed digit replaces it.
    if (message == WM_SHOWWINDOW && wParam) {
        m_edtAmount.SetFocus();
        m_edtAmount.SetCleanTxtDownFirst(TRUE);
        m_edtAmount.SetWindowTextA("0");
        m_edtAmount.SetSel(0, -1);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgDepotPayChoice::OnLButtonDown(UINT nFlags, POINT pt) {
    // Only an exact "0" is cleared; an amount already typed survives a click on the dialog.
    if (m_edtAmount.GetWindowTextString() == "0") m_edtAmount.SetWindowTextA("");
    CKvDialog::OnLButtonDown(nFlags, pt);
}

void CDlgDepotPayChoice::Open(unsigned uMode) {
    ShowWindow(SW_SHOW);
    m_uMode = uMode;
    for (const PayChoiceModeTexts& texts : kPayChoiceModeTexts) {
        if (texts.uMode != uMode) continue;
        m_staLine[2].SetWindowTextA(GameText(texts.idLine2283));
        m_staLine[1].SetWindowTextA(GameText(texts.idLine2284));
        m_staLine[0].SetWindowTextA(GameText(texts.idLine2285));
    }
    LayOutButtons();
}

void CDlgDepotPayChoice::LayOutButtons() {
    // Each layout starts from the template places and the default pictures, so nothing is left
    // over from the mode shown before.
    PayChoicePlace(m_btnDepot, m_rcButton[0]);
    PayChoicePlace(m_btnOk, m_rcButton[1]);
    PayChoicePlace(m_btnCancel, m_rcButton[2]);
    m_btnDepot.SetBackGroundAni("PayFromDepot");
    m_btnOk.SetBackGroundAni("PublicConfirm");
    m_btnCancel.SetBackGroundAni("PublicCancel");
    m_btnDepot.ShowWindow(SW_HIDE);
    if (m_uMode == 202 || m_uMode == 205) {
        // Three buttons in one row: the two ways to pay widened by a third
        // of OK, 16 pixels at both ends, equal gaps between.
        m_btnOk.SetBackGroundAni("PayFromEmony");
        // With depot 90, OK 60 and cancel 60 wide in a dialog of 400, the extra is 20 and the
        // widths become 110, 80 and 60. The gap is (400 - 32 - 250) / 2 = 59, and the buttons
        // start at 16, 185 and 324, the last one ending at 384.
        const int nExtra = PayChoiceWidth(m_rcButton[1]) / 3;
        const int nWide[3] = {PayChoiceWidth(m_rcButton[0]) + nExtra, PayChoiceWidth(m_rcButton[1]) + nExtra, PayChoiceWidth(m_rcButton[2])};
        RECT rcDlg{};
        GetWindowRect(&rcDlg);
        const int nGap = (PayChoiceWidth(rcDlg) - 2 * kPayChoiceEdge - nWide[0] - nWide[1] - nWide[2]) / 2;
        const int nTop = m_rcButton[1].top;
        int nLeft = kPayChoiceEdge;
        CKvButton* apButton[3] = {&m_btnDepot, &m_btnOk, &m_btnCancel};
        for (int i = 0; i < 3; ++i) {
            apButton[i]->MoveWindow(nLeft, nTop, nWide[i], PayChoiceHeight(m_rcButton[i]));
            nLeft += nWide[i] + nGap;
        }
        m_btnDepot.ShowWindow(SW_SHOW);
    } else if (m_uMode == 302) {
        // The depot button is hidden in this mode, so OK takes over its corner but keeps its own
        // size.
        m_btnOk.MoveWindow(m_rcButton[0].left, m_rcButton[0].top, PayChoiceWidth(m_rcButton[1]), PayChoiceHeight(m_rcButton[1]));
    }
}

void CDlgDepotPayChoice::OnOk() {
    const I64 i64Amount = m_edtAmount.GetAmount();
    // The cap is applied in 64 bits, before the cast, so a larger amount becomes 2147483647
    // instead of losing its high bits.
    const DWORD dwAmount = static_cast<DWORD>(std::min<I64>(i64Amount, MAX_AMOUNT));
    // Only the draw modes are compared with a deposit. An amount equal to the deposit passes; a
    // larger one shows the red line, hides the dialog and sends nothing.
    if (m_uMode == 301 || m_uMode == 302 || m_uMode == 305) {
        UI64 u64Deposit = 0;
        if (m_uMode == 305) {
            const CNobilityManager::CLandOwnerInfo& land = GetNobilityManager()->GetLandOwnerInfo();
            // The land deposit comes as two 32-bit halves, low half first: 5 and 1 give
            // 4294967301. The cast has to come before the shift, since a 32-bit value cannot be
            // shifted by 32.
            u64Deposit = land.dwValue[2] | static_cast<UI64>(land.dwValue[3]) << 32;
        } else {
            u64Deposit = g_objHero.GetDepositAmount(1);
        }
        if (u64Deposit < dwAmount) {
            RedLine(kPayChoiceTextShort);
            ShowWindow(SW_HIDE);
            return;
        }
    }
    switch (m_uMode) {
    case 201: g_objHero.SendInvest9711(1, dwAmount, 0); break;
    case 202:
    // The command carries the mode, not the amount.
    case 205: PostCmd(kPayChoiceCmdStonePayment, m_uMode); break;
    case 301: g_objHero.SendInvest9712(1, dwAmount); break;
    case 302: g_objHero.SendInvest9712(0, dwAmount); break;
    case 305: GetNobilityManager()->SendCastleAction9(dwAmount); break;
    default: break;
    }
    ShowWindow(SW_HIDE);
}

void CDlgDepotPayChoice::OnPayFromDepot() {
    const DWORD dwAmount = static_cast<DWORD>(std::min<I64>(m_edtAmount.GetAmount(), MAX_AMOUNT));
    // These are the two modes in which LayOutButtons shows the depot button; in another mode this
    // handler would only hide the dialog.
    if (m_uMode == 202)
        g_objHero.SendInvest9711(0, dwAmount, 0);
    else if (m_uMode == 205)
        GetNobilityManager()->SendCastleAction8(dwAmount, 0);
    ShowWindow(SW_HIDE);
}
