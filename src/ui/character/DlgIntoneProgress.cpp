/*
 * Runs the casting bar from start to result, and a notice with one text and a closing button.
 * Start sends a moving value towards 100, Show copies that value into the bar, and Finish fixes it
 * at 100, replaces the name with the result text and starts the timer whose OnTimer hides the
 * window. The running timer also marks that a result is already on display, which both Finish and
 * Show test.
 */
#include "ui/character/DlgIntoneProgress.h"

#include "base/GameTextFormat.h"
#include "base/BaseFunc.h"
#include "hero/Hero.h"

namespace {

constexpr const char* kRunningPicture = "Skill_ProgressYellowPic";
constexpr const char* kDonePicture = "Skill_ProgressGreenPic";
constexpr const char* kFailedPicture = "Skill_ProgressRedPic";
constexpr const char* kFlash = "Skill_Flash";
constexpr DWORD kTextSucceeded = 230306, kTextFailed = 230307;
// How far the bar moves up while the hero's status would cover it.
constexpr DWORD kTextRaise = 310251;
constexpr int kDefaultRaise = 50;

}  // namespace

CDlgIntoneProgress::CDlgIntoneProgress(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgIntoneProgress::PreSetParam() {
    CKvDialog::PreSetParam();
    m_prgBar.PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgIntoneProgress::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BAR, m_prgBar);
    DDX_Control(pDX, IDC_NAME, m_staName);
}

BOOL CDlgIntoneProgress::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_prgBar, FALSE);
    AddCtrl(&m_staName, FALSE);
    return TRUE;
}

void CDlgIntoneProgress::Start(const char* pszName, int nTime) {
    if (!pszName) return;
    ShowWindow(SW_SHOW);
    m_staName.SetWindowTextA(pszName);
    m_objFill.SetValue(0.0f);
    // A time of zero or less goes in as 0; cast to DWORD unchecked, -1 would become 4294967295 ms.
    m_objFill.MoveTo(nTime > 0 ? static_cast<DWORD>(nTime) : 0, 100.0f, true);
    SafeStrCopy(m_szName, sizeof m_szName, pszName);
    m_prgBar.SetBackGroundAni(kRunningPicture);
    m_prgBar.DeleteBgEffect(kFlash);
    // A close still pending from the previous cast would hide the new bar and make Finish ignore
    // this cast's result.
    KillTimer(TIMER_CLOSE);
    // Going back to the default place first keeps the raises from adding up: with a raise of 50, a
    // default top of 600 gives 550 at every start, not 500 at the second.
    DefaultMove();
    if (g_objHero.TestStatusBit4or23()) {
        int nRaise = GameTextNumber(kTextRaise);
        if (nRaise == 0) nRaise = kDefaultRaise;
        RECT rc;
        GetWindowRect(&rc);
        MoveWindow(rc.left, rc.top - nRaise, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    }
}

// Formats from the copy kept by Start, because the label itself is overwritten here.
void CDlgIntoneProgress::ShowResult(DWORD idText) {
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(idText), {m_szName});
    m_staName.SetWindowTextA(szText);
}

void CDlgIntoneProgress::Finish(int nResult) {
    if (!IsWindowVisible() || HasTimer(TIMER_CLOSE)) return;
    m_objFill.SetFixed(100.0f);
    if (nResult) {
        m_prgBar.AddBgEffect(kFlash, FALSE, TRUE);
        m_prgBar.SetBackGroundAni(kDonePicture);
        ShowResult(kTextSucceeded);
    } else {
        ShowResult(kTextFailed);
        m_prgBar.SetBackGroundAni(kFailedPicture);
    }
    // While this timer runs, Show leaves the picture alone, so a failed bar stays red although it
    // is full.
    SetTimer(TIMER_CLOSE, CLOSE_DELAY);
}

BOOL CDlgIntoneProgress::Show() {
    m_prgBar.m_nValue = static_cast<int>(m_objFill.GetValue());
    if (m_objFill.GetSpeed() == 0.0f && !HasTimer(TIMER_CLOSE)) {
        m_prgBar.SetBackGroundAni(kDonePicture);
        m_prgBar.AddBgEffect(kFlash, FALSE, TRUE);
    }
    return CJxDialog::Show();
}

void CDlgIntoneProgress::OnTimer(UINT_PTR id) {
    if (id != TIMER_CLOSE) return;
    ShowWindow(SW_HIDE);
    KillTimer(TIMER_CLOSE);
}

CDlgSkillLearnDone::CDlgSkillLearnDone(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSkillLearnDone::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_DONE, m_btnDone);
}

void CDlgSkillLearnDone::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DONE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgSkillLearnDone::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    AddCtrl(&m_btnDone);
    m_staText.SetMutiLine(1);
    return TRUE;
}

void CDlgSkillLearnDone::SetText(DWORD idText) { m_staText.SetWindowTextA(GameText(idText)); }
