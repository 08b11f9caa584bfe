/*
 * Takes a number from the player and sends it to the hero object as a request to remove the card,
 * with buttons to put this off or to ask for removal another way. Refresh sets the starting state
 * and is needed before each new use, because OnSubmit hides the edit after sending. The number is
 * treated as a secret: the edit and the local copies are wiped after use.
 */
#include "login/DlgSecurityCardRemove.h"

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"

namespace {

constexpr DWORD kCardRemovePromptText = 143258;
constexpr DWORD kCardLaterText = 143509;
constexpr DWORD kCmdCardMsgBox = 1197;
constexpr DWORD kCmdCardUnlockRequest = 3204;
constexpr DWORD kCmdCardRemoveAsk = 382;
constexpr DWORD kCardRemoveEditColor = 0xFFFFFF;
const char* const kCardRemoveEditBack = "PublicSashName";

}  // namespace

void CDlgSecurityCardRemove::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STA_PROMPT, m_staPrompt);
    DDX_Control(pDX, IDC_EDT_NUMBER, m_edtNumber);
    DDX_Control(pDX, IDC_BTN_SUBMIT, m_btnSubmit);
    DDX_Control(pDX, IDC_BTN_LATER, m_btnLater);
    DDX_Control(pDX, IDC_BTN_REMOVE, m_btnRemove);
    // Bound and registered like the others, but it has no entry in MessageMap, and both
    // OnInitDialog and Refresh hide it.
    DDX_Control(pDX, IDC_BTN_HIDDEN, m_btnHidden);
}

void CDlgSecurityCardRemove::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BTN_SUBMIT, &CDlgSecurityCardRemove::OnSubmit);
    PushMsgMap(WM_COMMAND, IDC_BTN_LATER, &CDlgSecurityCardRemove::OnLater);
    PushMsgMap(WM_COMMAND, IDC_BTN_REMOVE, &CDlgSecurityCardRemove::OnRemove);
}

BOOL CDlgSecurityCardRemove::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staPrompt, FALSE);
    m_edtNumber.SetLimitText(NUMBER_LIMIT);
    m_edtNumber.SetFontColor(kCardRemoveEditColor);
    m_edtNumber.SetBackGroundAni(kCardRemoveEditBack);
    AddCtrl(&m_edtNumber);
    AddCtrl(&m_btnSubmit);
    AddCtrl(&m_btnLater);
    AddCtrl(&m_btnRemove);
    AddCtrl(&m_btnHidden);
    m_btnHidden.ShowWindow(SW_HIDE);
    return TRUE;
}

// Wipes what was typed before and shows the edit again, undoing what OnSubmit did. It does not
// show the dialog itself.
void CDlgSecurityCardRemove::Refresh(int nMode) {
    m_nMode = nMode;
    m_edtNumber.WipeText();
    m_edtNumber.ShowWindow(SW_SHOW);
    m_staPrompt.SetWindowTextA(GameText(kCardRemovePromptText));
    m_btnLater.ShowWindow(SW_SHOW);
    m_btnRemove.ShowWindow(SW_SHOW);
    m_btnSubmit.ShowWindow(SW_SHOW);
    m_btnHidden.ShowWindow(SW_HIDE);
}

// With an empty edit nothing is sent and the edit stays open for typing. Otherwise the edit is
// wiped and hidden first, so pressing the button again sends no second request.
void CDlgSecurityCardRemove::OnSubmit() {
    char szNumber[NUMBER_LIMIT + 1];
    m_edtNumber.GetWindowTextA(szNumber, sizeof szNumber);
    if (szNumber[0] != '\0') {
        m_edtNumber.WipeText();
        m_edtNumber.ShowWindow(SW_HIDE);
        int nNumber = Atol32(szNumber);
        g_objHero.RequestCardRemove(static_cast<DWORD>(nNumber));
        // The converted number is as secret as its text, so it gets its own wipe.
        WipeBytes(&nNumber, sizeof nNumber);
    }
    WipeBytes(szNumber, sizeof szNumber);
}

// The second argument is a text id, not a string: the message box command is told to show text
// 143509.
void CDlgSecurityCardRemove::OnLater() {
    PostCmd(kCmdCardMsgBox, kCardLaterText);
    ShowWindow(SW_HIDE);
}

// A locked account leads to the unlock request in place of the removal question. In both cases the
// dialog stays open.
void CDlgSecurityCardRemove::OnRemove() {
    if (g_objHero.IsAccountLocked())
        PostCmd(kCmdCardUnlockRequest, 1);
    else
        PostCmd(kCmdCardRemoveAsk, 0);
}

BOOL CDlgSecurityCardRemove::IsEditFocused() { return IsWindowVisible() && m_edtNumber.IsFocus(); }
