/*
 * Takes a price for one ware in either gold or stones, with a box for each and only one meant to
 * hold an amount. Typing in a box sets the other to 0, and m_bWriting marks the dialog's own
 * writes so that their change notices are not taken for typing. Showing the window resets the
 * boxes and the approval. OK picks the currency, compares the price with the ware's worth, checks
 * the upper limit and posts the price as a command.
 */
#include "ui/trade/DlgBoothPrice.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr const char* kEffect = "BoothPrice";
constexpr DWORD kTextTooHigh = 120165;
constexpr DWORD kTextTip = 140701;
constexpr DWORD kTextLines[3] = {140702, 140703, 140704};
constexpr int kLimit[2] = {13, 12};

// The colour of a typed price: white up to 100, then cyan, gold and red.
DWORD PriceColour(I64 i64Value) {
    // The bounds are inclusive: 1000 is still cyan, 1001 is gold and 10001 is red.
    if (i64Value <= 100) return 0xFFFFFFFF;
    if (i64Value <= 1000) return 0xFF00F0FF;
    if (i64Value <= 10000) return 0xFFFFCC00;
    return 0xFFFF2626;
}

}  // namespace

CDlgBoothPrice::CDlgBoothPrice(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBoothPrice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2186, m_staTitle);
    DDX_Control(pDX, 2187, m_btnHelp);
    DDX_Control(pDX, 2188, m_btnClose);
    DDX_Control(pDX, 2189, m_btnOk);
    DDX_Control(pDX, 2190, m_btnCancel);
    DDX_Control(pDX, 2191, m_staLine[0]);
    DDX_Control(pDX, 2192, m_staLine[1]);
    DDX_Control(pDX, 2193, m_staLine[2]);
    DDX_Control(pDX, 1290, m_imgGold);
    DDX_Control(pDX, 1292, m_imgStones);
    DDX_Control(pDX, GOLD_EDIT, m_edtBox[GOLD]);
    DDX_Control(pDX, STONE_EDIT, m_edtBox[STONES]);
}

void CDlgBoothPrice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 2188, &CDlgBoothPrice::OnHide);
    PushMsgMap(WM_COMMAND, 2190, &CDlgBoothPrice::OnHide);
    PushMsgMap(WM_COMMAND, 2189, &CDlgBoothPrice::OnOk);
    // The notification code sits in the high word and the control number in the low word, as
    // WM_COMMAND packs them. The button entries above need only the number because their code is
    // 0.
    PushMsgMap(WM_COMMAND, (JXN_SETFOCUS << 16) | GOLD_EDIT, &CDlgBoothPrice::OnGoldFocus);
    PushMsgMap(WM_COMMAND, (JXN_SETFOCUS << 16) | STONE_EDIT, &CDlgBoothPrice::OnStoneFocus);
    PushMsgMap(WM_COMMAND, (JXN_KILLFOCUS << 16) | GOLD_EDIT, &CDlgBoothPrice::OnGoldBlur);
    PushMsgMap(WM_COMMAND, (JXN_KILLFOCUS << 16) | STONE_EDIT, &CDlgBoothPrice::OnStoneBlur);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | GOLD_EDIT, &CDlgBoothPrice::OnGoldChanged);
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | STONE_EDIT, &CDlgBoothPrice::OnStoneChanged);
}

BOOL CDlgBoothPrice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgGold.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    m_imgStones.SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    for (int i = 0; i < 3; ++i) m_staLine[i].SetWindowTextA(GameText(kTextLines[i]));
    // Setting up the boxes may raise change notices, which Changed ignores while this flag is set.
    m_bWriting = TRUE;
    for (int nBox : {GOLD, STONES}) {
        CAmountEdit& edit = m_edtBox[nBox];
        edit.Setup(kLimit[nBox]);
        edit.SetBackGroundAni("PublicSashName");
        edit.SetTipShow(GameText(kTextTip));
    }
    m_bWriting = FALSE;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staLine[0], &m_staLine[1], &m_staLine[2],
                                                         &m_imgGold, &m_imgStones, &m_edtBox[GOLD],
                                                         &m_edtBox[STONES], &m_btnHelp, &m_btnClose, &m_btnOk,
                                                         &m_btnCancel})
        AddCtrl(pCtrl);
    m_edtBox[GOLD].SetFocus();
    return TRUE;
}

BOOL CDlgBoothPrice::IsEditFocused() {
    return IsWindowVisible() && (m_edtBox[GOLD].IsFocus() || m_edtBox[STONES].IsFocus());
}

void CDlgBoothPrice::Open(DWORD idItem) {
    m_idItem = idItem;
    ShowWindow(SW_SHOW);
}

LRESULT CDlgBoothPrice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) ResetForShow();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBoothPrice::ResetForShow() {
    m_edtBox[GOLD].SetFocus();
    for (CAmountEdit& edit : m_edtBox) edit.SetCleanTxtDownFirst(TRUE);
    // Gold starts as the entered box, so Enter returns at once for it and no effect plays on
    // opening. The flags are set after SetFocus, so they hold whatever the focus change did.
    m_bEntered[GOLD] = TRUE;
    m_bEntered[STONES] = FALSE;
    m_bGoldPrice = TRUE;
    SetBoxText(GOLD, "0");
    SetBoxText(STONES, "0");
    m_edtBox[GOLD].SetSel(0, -1);
    m_bApproved = FALSE;
}

void CDlgBoothPrice::SetBoxText(int nBox, const char* pszText) {
    // The earlier flag value is restored rather than cleared, so a call made during a guarded
    // stretch does not end the guard.
    const BOOL bWriting = m_bWriting;
    m_bWriting = TRUE;
    m_edtBox[nBox].SetWindowTextA(pszText);
    m_bWriting = bWriting;
}

// Runs once for a box until its entered flag is cleared. It sets the other box to 0 and starts the
// effect over that box. 1 - nBox needs the two box numbers to be 0 and 1.
void CDlgBoothPrice::Enter(int nBox) {
    if (m_bEntered[nBox]) return;
    m_bEntered[nBox] = TRUE;
    const int nOther = 1 - nBox;
    SetBoxText(nOther, "0");
    if (m_effect.Test(kEffect)) m_effect.Clear();
    m_effect.Add(kEffect);
    RECT rcBox{}, rcDlg{};
    m_edtBox[nOther].GetWindowRect(&rcBox);
    GetWindowRect(&rcDlg);
    // Kept relative to the dialog, so the effect follows when the dialog is moved; ShowDialog adds
    // the current position.
    m_ptEffect = POINT{rcBox.left - rcDlg.left, rcBox.top - rcDlg.top};
}

void CDlgBoothPrice::Changed(int nBox) {
    if (m_bWriting) return;
    CAmountEdit& edit = m_edtBox[nBox];
    const std::string strText = edit.GetWindowTextString();
    m_bWriting = TRUE;
    if (!strText.empty()) {
        // Typing 5 after the initial 0 gives 05, which becomes 5. One zero is dropped per change,
        // and a lone 0 is kept.
        if (strText.size() > 1 && strText[0] == '0') {
            edit.SetWindowTextA(strText.c_str() + 1);
        } else {
            const I64 i64Value = edit.GetAmount();
            edit.SetFontColor(PriceColour(i64Value));
            edit.SetAmount(i64Value);
        }
    }
    const int nOther = 1 - nBox;
    // Clears the rival price, so OnOk does not find two amounts.
    m_edtBox[nOther].SetWindowTextA("0");
    m_edtBox[nOther].SetCleanTxtDownFirst(TRUE);
    m_bWriting = FALSE;
}

void CDlgBoothPrice::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible() || !m_effect.Test(kEffect)) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    RECT rcDlg{};
    GetWindowRect(&rcDlg);
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The effect is drawn in map background coordinates, so the screen point goes through world
    // coordinates first. Without a map nothing is drawn.
    pMap->Screen2World(rcDlg.left + m_ptEffect.x, rcDlg.top + m_ptEffect.y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    m_effect.Process();
    m_effect.Show(nBgX, nBgY);
}

void CDlgBoothPrice::OnOk() {
    I64 i64Price = m_edtBox[STONES].GetAmount();
    m_bGoldPrice = FALSE;
    // A stone price above 0 wins; otherwise the gold box counts, even when it holds 0.
    if (i64Price <= 0) {
        i64Price = m_edtBox[GOLD].GetAmount();
        m_bGoldPrice = TRUE;
    }
    const unsigned long long u64Price = static_cast<unsigned long long>(i64Price);
    if (!m_bApproved) {
        // Approval is set before the comparison and taken back if the warning is posted, so the
        // next OK compares again. ResetForShow clears it for the next showing.
        m_bApproved = TRUE;
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        // Gold is converted to compare with the ware's worth. Capping it just above the limit
        // before the 32-bit cast keeps a huge amount from wrapping round to a small one.
        const unsigned long long u64Compared =
            m_bGoldPrice && pRoleData ? pRoleData->GoldToWorth(static_cast<DWORD>(std::min(u64Price, MAX_PRICE + 1)))
                                      : u64Price;
        const CItem* pItem = g_objHero.FindItem(m_idItem, false);
        // If the hero no longer has the ware, the comparison is skipped.
        if (pItem && IsFarBelowWorth(pItem->GetRoleDataInfo(), u64Compared)) {
            PostCmd(CMD_WORTH_WARNING, 0);
            m_bApproved = FALSE;
            return;
        }
    }
    // The dialog stays open after this message so the price can be changed. The test also has to
    // come before the narrowing cast below.
    if (u64Price > MAX_PRICE) {
        RedLine(kTextTooHigh);
        return;
    }
    PostCmd(CMD_PRICE, static_cast<DWORD>(u64Price));
    ShowWindow(SW_HIDE);
}
