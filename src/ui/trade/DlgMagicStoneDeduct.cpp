/*
 * Takes a count of magic stones, shows the gold it covers and sends the payment. Open stores the
 * payment mode and resets both figures, every edit change runs OnStonesChanged to cap the count
 * and refresh the gold, and OnOk checks the count again before sending. The mode set by Open is
 * read at OK to choose between the two requests, so the dialog has to be opened through Open
 * rather than by showing the window alone.
 */
#include "ui/trade/DlgMagicStoneDeduct.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "platform/ui/MessageBox.h"
#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "ui/trade/GoodsHelpers.h"
#include "ui/trade/StallSiteText.h"

namespace {

constexpr DWORD kStoneDeductTextTitle = 141790, kStoneDeductTextTooFew = 141799;
constexpr DWORD kStoneDeductTextLines[4] = {141791, 141792, 141793, 141794};
constexpr int kStoneDeductLineIds[4] = {2288, 2289, 2290, 2291};
constexpr int kStoneDeductCastleLand = 205;

}  // namespace

CDlgMagicStoneDeduct::CDlgMagicStoneDeduct(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgMagicStoneDeduct::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2229, m_staTitle);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kStoneDeductLineIds[i], m_staLine[i]);
    DDX_Control(pDX, 1290, m_imgStones);
    DDX_Control(pDX, 1292, m_imgCoin);
    DDX_Control(pDX, STONE_EDIT, m_edtStones);
    DDX_Control(pDX, COVERED_GOLD, m_staGold);
    DDX_Control(pDX, BTN_OK, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 2295, m_btnClose);
    DDX_Control(pDX, 2299, m_btnHelp);
}

void CDlgMagicStoneDeduct::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_OK, &CDlgMagicStoneDeduct::OnOk);
    PushMsgMap(WM_COMMAND, 1258, &CDlgMagicStoneDeduct::OnHide);
    PushMsgMap(WM_COMMAND, 2295, &CDlgMagicStoneDeduct::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgMagicStoneDeduct::OnHide);
    // The edit's change notice arrives as a WM_COMMAND with the notice code in the high word and
    // the control id in the low word, hence the packed key.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | STONE_EDIT, &CDlgMagicStoneDeduct::OnStonesChanged);
}

BOOL CDlgMagicStoneDeduct::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kStoneDeductTextTitle));
    for (int i = 0; i < 4; ++i) m_staLine[i].SetWindowTextA(GameText(kStoneDeductTextLines[i]));
    m_imgStones.SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    m_imgCoin.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    m_edtStones.Setup(12);
    AddCtrl(&m_staTitle);
    for (CKvStatic& line : m_staLine) AddCtrl(&line);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgStones, &m_imgCoin, &m_edtStones, &m_staGold, &m_btnOk,
                                                         &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgMagicStoneDeduct::IsEditFocused() { return IsWindowVisible() && m_edtStones.IsFocus(); }

void CDlgMagicStoneDeduct::Open(int nMode) {
    ShowWindow(SW_SHOW);
    m_nMode = nMode;
    m_edtStones.SetWindowTextA("0");
    m_staGold.SetWindowTextA("0");
    m_edtStones.SetFocus();
}

void CDlgMagicStoneDeduct::OnLButtonDown(UINT nFlags, POINT pt) {
    // The "0" put in by Open is a placeholder: a click anywhere in the dialog removes it so that
    // typed digits do not follow a zero. Any other text is kept.
    if (m_edtStones.GetWindowTextString() == "0") m_edtStones.SetWindowTextA("");
    CKvDialog::OnLButtonDown(nFlags, pt);
}

// The typed count never passes the hero's stones; the gold it covers is
// worked out in 64 bits (a full count of stones is far past 32 bits of gold).
void CDlgMagicStoneDeduct::OnStonesChanged() {
    const std::string strText = m_edtStones.GetWindowTextString();
    // An emptied edit is left alone, so the player can delete the count and type a new one.
    if (strText.empty()) return;
    const I64 i64Owned = g_objHero.GetMagicStone();
    // The smallest of the typed count, the owned stones and MAX_STONES wins: with 500 stones
    // owned, typing 1200 gives 500, written back to the edit, and 1500000 gold.
    const I64 i64Stones = std::min<I64>(std::min(AmountOfDigits(AmountDigits(strText)), i64Owned), MAX_STONES);
    m_staGold.SetWindowTextA(GroupedUnsigned(static_cast<UI64>(i64Stones) * stallsite::kGoldPerStone).c_str());
    m_edtStones.SetAmount(i64Stones);
}

void CDlgMagicStoneDeduct::OnOk() {
    const I64 i64Stones = std::min<I64>(m_edtStones.GetAmount(), MAX_STONES);
    if (i64Stones <= 0) return;
    // The stones are read afresh because the hero may own fewer now than when the count was typed;
    // on a shortfall the dialog stays open.
    if (i64Stones > static_cast<I64>(g_objHero.GetMagicStone())) {
        RedLine(kStoneDeductTextTooFew);
        return;
    }
    // The count is between 1 and 2147483647 here, so the narrowing loses nothing.
    const DWORD dwStones = static_cast<DWORD>(i64Stones);
    if (m_nMode == kStoneDeductCastleLand)
        GetNobilityManager()->SendCastleAction8(dwStones, 1);
    else
        g_objHero.SendInvest9711(0, dwStones, 1);
    ShowWindow(SW_HIDE);
}
