// The main window's mouse operation mode and the exit step of each mode.
#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr DWORD kCmdModeFourteenLeft = 191;
constexpr DWORD kModeFourteenLeftData = 198;
constexpr DWORD kCmdModeFortyFiveLeft = 901;

// Creature-side modes and the flag each one leaves behind.
struct ModeSideFlag {
    int nMode;
    DWORD dwFlag;
};
// Looked up by the mode being left, not the one entered: leaving mode 41 passes flag 8. Each flag
// is a separate bit.
constexpr ModeSideFlag kModeSideFlags[] = {{37, 2}, {38, 4}, {41, 8}, {39, 16}, {40, 32}};

// Runs while m_nOperateMode still holds the old mode. The new mode is passed in because 45, 46 and
// 47 act only on a return to mode 0: going from 45 to 46 posts nothing, from 45 to 0 posts 901.
void RunModeExitStep(CMyShellDlg& dlg, int nOldMode, int nNewMode) {
    CDlgMain& dlgMain = GetDlgMain();
    switch (nOldMode) {
    case 14:
        dlg.PostMessage(WM_MY_MESSAGE, kCmdModeFourteenLeft, kModeFourteenLeftData);
        break;
    case 18:
        dlgMain.SetButtonSelect(0);
        CKvDialog::RestoreAllWindow();
        CMyDialog::RestoreAllWindow();
        GetGameUI()->SetPlayerOnlyMode(0);
        break;
    case 21:
        dlg.m_bUseOnRole = 0;
        dlg.m_nUseTarget = 0;
        break;
    case 45:
    case 46:
        if (nNewMode == 0) CKvDialog::PostCmd(kCmdModeFortyFiveLeft, 0);
        break;
    case 47:
        if (nNewMode == 0) dlgMain.RestoreQuickSlot(1);
        break;
    case 48:
        dlgMain.EndMode48State();
        break;
    case 49:
        dlgMain.SetMineMark(0, 0);
        break;
    default:
        break;
    }
}

}  // namespace

void CMyShellDlg::SetOperateMode(int nMode) {
    const int nOldMode = m_nOperateMode;
    // Setting the current mode again must not repeat its exit steps.
    if (nMode == nOldMode) return;
    CGuideManager* pGuide = GetGuideManager();
    if (nOldMode == 30) pGuide->SetFlags(4, 1);
    if (nOldMode == 31) pGuide->SetFlags(8, 1);
    RunModeExitStep(*this, nOldMode, nMode);
    m_nOperateMode = nMode;
    // Recomputed on every change, so entering mode 14 sets the flag and entering any other mode
    // clears it.
    pGuide->SetOperateFlag(nMode == 14 ? 1 : 0);
    for (const ModeSideFlag& side : kModeSideFlags)
        if (nOldMode == side.nMode) GetPairActionManager()->SetCandidateFlags(side.dwFlag, 1);
    if (nOldMode == 4) GetFunctionHideMgr()->SetStateWord(0);
    if (nOldMode == 43) GetFunctionHideMgr()->SetModeWord(0);
}
