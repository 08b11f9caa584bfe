/*
 * Puts a server request to the player and sends the answer as the dialog hides. Open fills in the
 * request, and Show counts down and refuses at 0. Accepting and refusing only set m_szAnswer and
 * hide; the sending is left to WindowProc, so that every way of hiding passes through one place.
 */
#include "ui/main/DlgCountdownPrompt.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"

namespace {

constexpr DWORD kTextRequest = 220022;
constexpr DWORD kTextLabel = 220023;
constexpr DWORD kTextCount = 220024;

}  // namespace

CDlgCountdownPrompt::CDlgCountdownPrompt() : CKvDialog(IDD), m_dwOpenTime(timeGetTime()) {}

void CDlgCountdownPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_LABEL, m_staLabel);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_ACCEPT, m_btnAccept);
    DDX_Control(pDX, IDC_REFUSE, m_btnRefuse);
}

void CDlgCountdownPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACCEPT, [this] { OnAccept(); });
    PushMsgMap(WM_COMMAND, IDC_REFUSE, [this] { OnRefuse(); });
}

BOOL CDlgCountdownPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pText : {&m_staText, &m_staLabel, &m_staCount}) AddCtrl(pText, FALSE);
    AddCtrl(&m_btnAccept);
    AddCtrl(&m_btnRefuse);
    return TRUE;
}

void CDlgCountdownPrompt::SetAnswer(char cAnswer) {
    m_szAnswer[0] = cAnswer;
    m_szAnswer[1] = '\0';
}

void CDlgCountdownPrompt::Open(DWORD dwElapsed) {
    // Must come before the fields are set: the show message resets the request id to 0, which
    // would wipe an id stored earlier.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    const CHero::CCountdownRequest& request = g_objHero.m_objCountdownRequest;
    m_dwElapsed = dwElapsed;
    m_dwOpenTime = timeGetTime();
    m_idRequest = request.idRequest;
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kTextRequest), {request.strName.c_str(), request.dwNumber});
    m_staText.SetWindowTextA(szText);
    m_staLabel.SetWindowTextA(GameText(kTextLabel));
}

void CDlgCountdownPrompt::OnAccept() {
    SetAnswer('1');
    ShowWindow(SW_HIDE);
}

void CDlgCountdownPrompt::OnRefuse() {
    SetAnswer('0');
    ShowWindow(SW_HIDE);
}

BOOL CDlgCountdownPrompt::Show() {
    if (!CKvDialog::Show()) return FALSE;
    // Each part is cut to whole seconds on its own: 1900 ms before opening and 1900 ms since count
    // as 2 seconds, leaving 28. The unsigned difference stays right when the timer wraps.
    const DWORD dwGone = (timeGetTime() - m_dwOpenTime) / 1000 + m_dwElapsed / 1000;
    const DWORD dwLeft = dwGone < ANSWER_SECONDS ? ANSWER_SECONDS - dwGone : 0;
    char szCount[16] = "";
    FormatGameText(szCount, sizeof szCount, GameText(kTextCount), {static_cast<unsigned>(dwLeft)});
    m_staCount.SetWindowTextA(szCount);
    if (dwLeft == 0) OnRefuse();
    return TRUE;
}

LRESULT CDlgCountdownPrompt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_idRequest = 0;
            // Refusal is the preset, so a hide that sets no answer itself still sends "0".
            SetAnswer('0');
        } else if (m_szAnswer[0] != '\0') {
            // A prompt never shown (the answer is still empty) has nothing to answer.
            CMsgStringAction msg;
            if (msg.Create(STRACT_CHALLENGE_ANSWER, m_szAnswer, static_cast<int>(m_idRequest)))
                msg.Send();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
