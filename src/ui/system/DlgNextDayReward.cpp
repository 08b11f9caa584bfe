/*
 * Fills one static text with a formatted notice and hides the window on OK; SetInfo changes the
 * text alone, so showing the window is left to its caller.
 */
#include "ui/system/DlgNextDayReward.h"

#include "base/GameTextFormat.h"
#include "shell/MyShellApp.h"

namespace {
constexpr DWORD kNextDayRewardText = 127237;
}  // namespace

void CDlgNextDayReward::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

void CDlgNextDayReward::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgNextDayReward::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_staText, FALSE);
    return TRUE;
}

void CDlgNextDayReward::SetInfo(int nDay, const char* pszName, int nValue) {
    char szText[512] = "";
    // A null name becomes an empty one, so the day, name and value keep their places as arguments.
    FormatGameText(szText, sizeof szText, GameText(kNextDayRewardText), {nDay, pszName ? pszName : "", nValue});
    FormatText(szText, 0);
    m_staText.SetWindowTextA(szText);
}
