/*
 * Shows the advice text, the prize and the buttons that suit the hero's account-security state.
 * Refresh clears the dialog and calls ShowAdvice, which records in m_nShownState the state whose
 * apply button is on offer. Show and OnApply go by that record, while OnRefreshTip looks at the
 * hero's state again. The buttons act through posted commands and requests on the hero, and
 * WindowProc passes some messages on as commands too.
 */
#include "ui/main/DlgAccountSecurityTip.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellApp.h"

namespace {

constexpr DWORD kTextSecurityTitle = 160502, kTextHeading = 160503, kTextPhoneHeading = 160504;
constexpr DWORD kTextApplyPicture1 = 160500, kTextApplyPicture2 = 160501;
constexpr DWORD kTextProtect = 160505, kTextClaim = 160506, kTextClaimed = 160507;
constexpr DWORD kTextPackageFull = 160518, kTextRefreshing = 160664;
constexpr int kPrizeKindValue = 168;

}  // namespace

void CDlgAccountSecurityTip::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPrize.SetIconStyle(nullptr, 1, 1, "GoodsBG");
    m_imgPhonePrize.SetIconStyle(nullptr, 1, 2, "GoodsBG");
}

void CDlgAccountSecurityTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_HEADING, m_staHeading);
    DDX_Control(pDX, IDC_ADVICE, m_staAdvice);
    DDX_Control(pDX, IDC_PHONE_HEADING, m_staPhoneHeading);
    DDX_Control(pDX, IDC_PHONE_TEXT, m_staPhoneText);
    DDX_Control(pDX, IDC_PRIZE, m_imgPrize);
    DDX_Control(pDX, IDC_PHONE_PRIZE, m_imgPhonePrize);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
    DDX_Control(pDX, IDC_APPLY2, m_btnApply2);
    DDX_Control(pDX, IDC_REFRESH, m_btnRefresh);
}

void CDlgAccountSecurityTip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_APPLY, &CDlgAccountSecurityTip::OnApply);
    PushMsgMap(WM_COMMAND, IDC_REFRESH, &CDlgAccountSecurityTip::OnRefreshTip);
}

BOOL CDlgAccountSecurityTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pText : {&m_staTitle, &m_staHeading, &m_staAdvice, &m_staPhoneHeading, &m_staPhoneText}) {
        AddCtrl(pText, FALSE);
        pText->m_nBgShowMode = 6;
    }
    for (CKvImage* pImage : {&m_imgPrize, &m_imgPhonePrize}) {
        AddCtrl(pImage);
        pImage->SetWindowTextA("");
    }
    for (CKvButton* pButton : {&m_btnClose, &m_btnHelp, &m_btnApply, &m_btnApply2, &m_btnRefresh}) AddCtrl(pButton);
    m_staAdvice.SetMutiLine(TRUE);
    m_staTitle.SetWindowTextA(GameText(kTextSecurityTitle));
    m_staHeading.SetWindowTextA(GameText(kTextHeading));
    m_staPhoneHeading.SetWindowTextA(GameText(kTextPhoneHeading));
    // The phone part starts hidden, and neither Refresh nor ShowAdvice shows it again.
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_staPhoneHeading), static_cast<CJxCtrl*>(&m_staPhoneText),
                           static_cast<CJxCtrl*>(&m_imgPhonePrize), static_cast<CJxCtrl*>(&m_btnApply2)})
        pCtrl->ShowWindow(SW_HIDE);
    // The first picture serves state 1 and the second state 2; Refresh picks them by index.
    SafeStrCopy(m_szApplyPicture[0], sizeof m_szApplyPicture[0], GameText(kTextApplyPicture1));
    SafeStrCopy(m_szApplyPicture[1], sizeof m_szApplyPicture[1], GameText(kTextApplyPicture2));
    Reset();
    return TRUE;
}

void CDlgAccountSecurityTip::Reset() {
    // A hidden window keeps its contents and m_nShownState, so it has to be visible before Refresh
    // for the clearing to take effect.
    if (!IsWindowVisible()) return;
    m_staAdvice.SetWindowTextA("");
    m_imgPrize.ClearIcon();
    m_imgPrize.ShowWindow(SW_HIDE);
    m_imgPrize.SetKindValue(kPrizeKindValue);
    m_btnApply.ShowWindow(SW_HIDE);
    m_btnRefresh.ShowWindow(SW_HIDE);
    // With 0, Show draws no prize and OnApply does nothing.
    m_nShownState = 0;
}

void CDlgAccountSecurityTip::ShowAdvice(DWORD idText, const char* pszApplyPicture, int nState) {
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    // FormatText is given the local copy, not the text that GameText returned.
    FormatText(szText, 0);
    m_staAdvice.SetWindowTextA(szText);
    // Without a picture only the text changes: no button, no prize, and nState is not stored.
    if (!pszApplyPicture) return;
    m_btnApply.SetBackGroundAni(pszApplyPicture);
    m_btnApply.ShowWindow(SW_SHOW);
    m_nShownState = nState;
    m_imgPrize.SetIcon(nullptr, PRIZE_ITEM, 0, 0, 0);
    m_imgPrize.ShowWindow(SW_SHOW);
}

void CDlgAccountSecurityTip::Refresh() {
    Reset();
    // State 3 passes no picture, so it shows text alone. A state outside 1 to 3 adds nothing after
    // Reset. The refresh button appears only in state 1, the one state in which OnRefreshTip acts.
    switch (g_objHero.m_server.nSecurityState) {
    case 1:
        ShowAdvice(kTextProtect, m_szApplyPicture[0], 1);
        m_btnRefresh.ShowWindow(SW_SHOW);
        break;
    case 2: ShowAdvice(kTextClaim, m_szApplyPicture[1], 2); break;
    case 3: ShowAdvice(kTextClaimed, nullptr, 0); break;
    default: break;
    }
}

BOOL CDlgAccountSecurityTip::Show() {
    CKvDialog::Show();
    // The prize is drawn only in the two states that offer an apply button. It comes after the
    // base class's Show and is fitted to the rectangle of m_imgPrize; if the role data or the
    // picture is missing, the dialog simply goes without it.
    if (!IsWindowVisible() || (m_nShownState != 1 && m_nShownState != 2)) return TRUE;
    IRoleData* pData = RoleDataQuery();
    platform::data::IDataAni* pPrize = pData ? pData->QueryAni68(PRIZE_ITEM, 0) : nullptr;
    if (!pPrize) return TRUE;
    RECT rc{0, 0, 0, 0};
    m_imgPrize.GetWindowRect(&rc);
    pPrize->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 255, 0);
    return TRUE;
}

void CDlgAccountSecurityTip::OnApply() {
    CHero& hero = g_objHero;
    if (m_nShownState == 1) {
        PostCmd(486, 0);
    } else if (m_nShownState == 2) {
        // The package check comes before the request, so a full package sends nothing: with a
        // capacity of 40, an amount of 40 is refused and 39 goes through.
        if (hero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
            GetChatMsgManager().AddRefusalById(kTextPackageFull);
            return;
        }
        hero.RequestSecurityAdvice();
        hero.m_server.ucSecurityShown = 1;
    }
}

void CDlgAccountSecurityTip::OnRefreshTip() {
    // Tests the hero's current state rather than m_nShownState, so a press after the state has
    // moved on sends nothing.
    if (g_objHero.m_server.nSecurityState != 1) return;
    PostCmd(1197, kTextRefreshing);
    g_objHero.RequestSecurityAdviceClose();
}

LRESULT CDlgAccountSecurityTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MY_MESSAGE) {
        // Messages 12 and 13 go on under their own numbers, 13 with its lParam; 15 becomes command
        // 11 with the same kind value that Reset gives the prize image.
        if (wParam == 12) PostCmd(12, 0);
        else if (wParam == 13) PostCmd(13, static_cast<DWORD>(lParam));
        else if (wParam == 15) PostCmd(11, kPrizeKindValue);
    } else if (message == WM_SHOWWINDOW && !wParam) {
        // A zero wParam in WM_SHOWWINDOW means the window is being hidden, so these commands go
        // with hiding, not with showing.
        PostCmd(1823, 0);
        PostCmd(488, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
