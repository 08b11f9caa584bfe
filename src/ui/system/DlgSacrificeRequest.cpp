/*
 * Fills in the request's text and answers the player's choice. Show sets only the text and its
 * colour and does not make the window visible. The silver is compared with the fee twice, once for
 * the colour and again when the button is pressed.
 */
#include "ui/system/DlgSacrificeRequest.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/SacrificeRequester.h"

namespace {
constexpr DWORD kSacrificeText = 127539;
constexpr DWORD kSacrificeShortColour = 127549;
constexpr DWORD kSacrificeShortText = 127540;
constexpr DWORD kCmdMessageBox = 1197;

// Exactly the fee is enough: 79 is short, 80 is not.
bool IsSilverShort() { return g_objHero.GetMoney() < CDlgSacrificeRequest::FEE; }
}  // namespace

void CDlgSacrificeRequest::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOLD, m_btnHold);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgSacrificeRequest::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HOLD, &CDlgSacrificeRequest::OnBtnHold);
    PushMsgMap(WM_COMMAND, IDC_REFUSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgSacrificeRequest::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnHold, TRUE);
    AddCtrl(&m_btnRefuse, TRUE);
    AddCtrl(&m_staTitle, FALSE);
    AddCtrl(&m_staText, FALSE);
    m_staText.SetWindowTextA("");
    return TRUE;
}

void CDlgSacrificeRequest::Show(int nValue) {
    const DWORD dwColour =
        IsSilverShort() ? static_cast<DWORD>(std::strtol(GameText(kSacrificeShortColour), nullptr, 16)) : 0xFFFFFF;
    m_staText.SetFontColor(dwColour);
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kSacrificeText), {nValue});
    m_staText.SetWindowTextA(szText);
}

void CDlgSacrificeRequest::OnBtnHold() {
    // Checked again because the silver may have changed since the text was set. The window closes
    // in both cases.
    if (IsSilverShort())
        PostCmd(kCmdMessageBox, kSacrificeShortText);
    else
        GetSacrificeMgr()->SendAction5();
    ShowWindow(SW_HIDE);
}
