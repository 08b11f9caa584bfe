/*
 * Takes the text of an advertisement and hands it to the hero for the board in m_usBoard. m_bTyped
 * tells whether the player has begun: until then ShowDialog draws a hint, and the first press into
 * the text area clears the edit and sets the flag. OnPublish checks the conditions, sends the text
 * and hides the window. Hiding resets the text and the flag in WindowProc, so each opening starts
 * with the hint.
 */
#include "ui/trade/DlgBillboardPublish.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/MessageBox.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kPublishTitle = 160016, kPublishHint = 160017, kPublishCost = 160018, kPublishFewStones = 160019,
                kPublishEmpty = 160020, kPublishTooLong = 160021, kPublishBarred = 160047;
constexpr DWORD kPublishCmdSent = 313;
// Limits the typing in the edit and, once more, the text read back in OnPublish.
constexpr int kPublishReadLimit = 128;
constexpr int kPublishHintDrop = 55;

}  // namespace

CDlgBillboardPublish::CDlgBillboardPublish(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBillboardPublish::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, TEXT_EDIT, m_edtText);
    DDX_Control(pDX, 2302, m_staCost);
    DDX_Control(pDX, TEXT_AREA, m_staArea);
    DDX_Control(pDX, BTN_PUBLISH, m_btnPublish);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgBillboardPublish::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtText.PreSetParam(FALSE, 0, 0xFFFFFF);
}

void CDlgBillboardPublish::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_PUBLISH, &CDlgBillboardPublish::OnPublish);
    PushMsgMap(WM_COMMAND, 1258, &CDlgBillboardPublish::OnHide);
    PushMsgMap(WM_COMMAND, 1180, &CDlgBillboardPublish::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgBillboardPublish::OnHide);
    // Enter (IDOK) is swallowed: no handler.
}

BOOL CDlgBillboardPublish::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kPublishTitle));
    m_staCost.SetWindowTextA(GameText(kPublishCost));
    m_staArea.SetWindowTextA("");
    m_edtText.SetLimitText(kPublishReadLimit);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staArea, &m_edtText, &m_staCost,
                                                         &m_btnPublish, &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgBillboardPublish::IsEditFocused() { return IsWindowVisible() && m_edtText.IsFocus(); }

LRESULT CDlgBillboardPublish::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Publishing, cancelling and closing all hide the window, so the reset is kept here and not in
    // each handler.
    if (message == WM_SHOWWINDOW && !wParam) {
        m_bTyped = FALSE;
        m_edtText.SetWindowTextA("");
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The first press into the text area clears the hint and takes the focus.
BOOL CDlgBillboardPublish::PreTranslateMessage(MSG* pMsg) {
    // The message still goes on to the base class, and with m_bTyped set later presses leave the
    // text alone.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && !m_bTyped && IsCursorInWindow(&m_staArea)) {
        m_edtText.SetWindowTextA("");
        m_bTyped = TRUE;
        m_edtText.SetFocus();
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBillboardPublish::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible() || m_bTyped) return;
    RECT rc{};
    m_staArea.GetWindowRect(&rc);
    // Drawn after the base class so that the hint lies on top of the dialog.
    CMyBitmap::ShowString(rc.left, rc.top + kPublishHintDrop, 0xffff, GameText(kPublishHint));
}

void CDlgBillboardPublish::ClearText() {
    // Leaves m_bTyped as it is, so the hint does not come back after a clearing.
    if (IsWindowVisible()) m_edtText.SetWindowTextA("");
}

void CDlgBillboardPublish::OnPublish() {
    CHero& hero = g_objHero;
    // The first condition that fails gives its red line and ends the attempt, with the window open
    // and the text kept. The stones are only compared here, not deducted.
    if (hero.TestStatusBit65()) {
        RedLine(kPublishBarred);
        return;
    }
    if (hero.GetMagicStone() < MIN_STONES) {
        RedLine(kPublishFewStones);
        return;
    }
    const std::string strText = m_edtText.GetWindowTextString().substr(0, kPublishReadLimit);
    if (strText.empty()) {
        RedLine(kPublishEmpty);
        return;
    }
    // A text still over MAX_TEXT bytes after the cut is refused, not shortened, so the player
    // decides what to drop.
    if (strText.size() > MAX_TEXT) {
        RedLine(kPublishTooLong);
        return;
    }
    hero.PublishBillboard(strText.c_str(), m_usBoard);
    PostCmd(kPublishCmdSent, 0);
    // Comes last because hiding empties the edit; strText is a copy of its own.
    ShowWindow(SW_HIDE);
}
