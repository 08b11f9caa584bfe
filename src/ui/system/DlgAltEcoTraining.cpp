/*
 * Asks what to do about training and turns the answer into commands or requests. Open stores the
 * value that came with the question, and OnBtnAllOut later sends it back through the keyed data
 * manager. The answers hide the window, and OK and all-out also post the exit command.
 */
#include "ui/system/DlgAltEcoTraining.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"

// The request value of the training question, which the main window keeps.
extern DWORD g_dwEcoCmdData;

namespace {
constexpr DWORD kEcoText = 240190;
constexpr DWORD kCmdEcoOpened = 429, kCmdEcoExitWay = 129, kCmdEcoToggle = 1214;
constexpr DWORD kEcoToggleAsk = 4;
}  // namespace

void CDlgAltEcoTraining::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_SELF, m_btnSelf);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_ALL_IN, m_btnAllIn);
    DDX_Control(pDX, IDC_ALL_OUT, m_btnAllOut);
}

void CDlgAltEcoTraining::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SELF, &CDlgAltEcoTraining::OnBtnSelf);
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgAltEcoTraining::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_ALL_IN, &CDlgAltEcoTraining::OnBtnAllIn);
    PushMsgMap(WM_COMMAND, IDC_ALL_OUT, &CDlgAltEcoTraining::OnBtnAllOut);
}

BOOL CDlgAltEcoTraining::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText, FALSE);
    for (CKvButton* pBtn : {&m_btnSelf, &m_btnOk, &m_btnCancel, &m_btnAllIn, &m_btnAllOut}) AddCtrl(pBtn, TRUE);
    return TRUE;
}

// The value must be stored before the buttons can be used. A second call replaces it and shows the
// window again.
void CDlgAltEcoTraining::Open(int nData) {
    m_nData = nData;
    PostCmd(kCmdEcoOpened, 0);
    m_staText.SetWindowTextA(GameText(kEcoText));
    ShowWindow(SW_SHOW);
    // The question comes over the system menu whose exit button led here.
    BringWindowToTop();
}

void CDlgAltEcoTraining::OnBtnSelf() {
    // An active switch is turned off here at once, and the kept request value is cleared with it.
    // An inactive one is not set here: the toggle command is posted with the asking value instead.
    if (g_objHero.GetToggleState()) {
        g_objHero.SetToggleState(0);
        g_dwEcoCmdData = 0;
    } else {
        PostCmd(kCmdEcoToggle, kEcoToggleAsk);
    }
    ShowWindow(SW_HIDE);
}

void CDlgAltEcoTraining::OnBtnOk() {
    PostCmd(kCmdEcoExitWay, 0);
    ShowWindow(SW_HIDE);
}

void CDlgAltEcoTraining::OnBtnAllIn() {
    GetKeyedDataMgr()->SendChoice286();
    ShowWindow(SW_HIDE);
}

void CDlgAltEcoTraining::OnBtnAllOut() {
    // The request goes out before the exit command is posted. OnBtnAllIn sends its own request and
    // posts no exit command.
    GetKeyedDataMgr()->SendChoice258(static_cast<DWORD>(m_nData));
    PostCmd(kCmdEcoExitWay, 0);
    ShowWindow(SW_HIDE);
}
