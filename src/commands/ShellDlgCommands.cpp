// The main window's procedure for the posted commands: the command switch and
// DispatchCommand2 under the command guard, then the message map's OnMyMessage
// (and OnMyMessage2), the tree and page messages and the libraries' messages.
#include <cstdio>

#include "base/CrashGuard.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "commands/ScriptCommands.h"
#include "items/MultiInfoManager.h"
#include "login/DlgLogin.h"
#include "platform/mfc/Paint.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "social/CorpsManager.h"
#include "ui/character/DlgIntoneProgress.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/system/DlgConfirm.h"

namespace {

// Receives the main window's messages and routes posted commands through four tables of bodies. A
// WM_MY_MESSAGE runs its CMD_STAGE_WINDOWPROC body or, if it has none, the CMD_STAGE_DISPATCH2
// one; it then continues to OnMyMessage, which tries CMD_STAGE_MYMESSAGE and then
// CMD_STAGE_MYMESSAGE2. One command can therefore run two bodies, the first pair always before the
// second. Other private messages go to their dialogs or carry a handle to data held by the
// multi-info manager, and most messages finally reach the framework's procedure.
constexpr WPARAM kIdOk = 1;
constexpr WPARAM kIdCancel = 2;
constexpr WPARAM kIdHelp = 57670;
constexpr DWORD kCmdGuiEventPost = 4031;

// The framework's procedure behind the main window; its message map has the
// entry of 1124 (OnMyMessage).
LRESULT ShellBaseProc(CMyShellDlg& dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MY_MESSAGE)
        return dlg.OnMyMessage(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    // The qualified call bypasses virtual dispatch; a plain call would enter
    // CMyShellDlg::WindowProc again and recurse without end.
    return dlg.CDialog::WindowProc(message, wParam, lParam);
}

// The first two dispatchers: the body of WindowProc's own switch, or else
// that of DispatchCommand2. A failing body is logged with the id and data.
void RunCommandSwitch(CMyShellDlg& dlg, DWORD dwCmd, DWORD dwData) {
    // The guard covers only the first two stages. After a logged failure the function returns
    // normally, so the caller still passes the same command to OnMyMessage.
    try {
        if (CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_WINDOWPROC, dwCmd))
            pBody(dlg, dwData);
        else
            dlg.DispatchCommand2(dwCmd, dwData);
    } catch (const platform::ExitCalled&) {
        // An exit request has to leave the guard, and this clause must stand before the catch-all,
        // which would otherwise log it as a crash and carry on.
        throw;
    } catch (EXCEPTION_POINTERS& exceptionPointers) {
        char szText[128];
        snprintf(szText, sizeof(szText), "CMyShellDlg::WindowProc::WM_MY_MESSAGE__wParam=%d, lParam=%d",
                 static_cast<int>(dwCmd), static_cast<int>(dwData));
        LogCrash(&exceptionPointers, "CATCH: *** %s %d {%s} crash! ***", MY_SOURCE_FILE, __LINE__, szText);
    } catch (...) {
        char szText[128];
        snprintf(szText, sizeof(szText), "CMyShellDlg::WindowProc::WM_MY_MESSAGE__wParam=%d, lParam=%d",
                 static_cast<int>(dwCmd), static_cast<int>(dwData));
        char szCallStack[1024];
        // On failure the buffer is made an empty string, because the log format below prints it
        // with %s.
        if (!GetCallStackText(6, szCallStack, nullptr)) szCallStack[0] = '\0';
        LogCrash(nullptr, "CATCH(...): *** %s %d {%s} crash! %s***", MY_SOURCE_FILE, __LINE__, szText,
                 szCallStack);
    }
}

LRESULT RunWindowProc(CMyShellDlg& dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCPAINT:
        // Handled without drawing, so Windows paints no frame or caption.
        return 0;
    case WM_PAINT: {
        // The frame loop draws the window through the device.
        PAINTSTRUCT ps;
        // The empty paint pair validates the update region; without it Windows would keep sending
        // WM_PAINT.
        BeginPaint(dlg.GetSafeHwnd(), &ps);
        EndPaint(dlg.GetSafeHwnd(), &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Nonzero reports the background as erased, which prevents a fill between frames.
        return 1;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // Windows expects the background brush as the result of these messages, hence the cast of
        // the returned handle.
        return reinterpret_cast<LRESULT>(dlg.OnCtlColor(reinterpret_cast<HDC>(wParam)));
    case WM_COMMAND:
        // Enter, Escape and F1 never close the main window or open help.
        if (wParam == kIdOk || wParam == kIdCancel || wParam == kIdHelp) return 1;
        return ShellBaseProc(dlg, message, wParam, lParam);
    case WM_MY_MESSAGE:
        RunCommandSwitch(dlg, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        return ShellBaseProc(dlg, message, wParam, lParam);
    case WM_MY_SYNJOB: {
        CDlgSynJobInfo& dlgSynJob = GetDlgSynJobInfo();
        const int nKind = static_cast<int>(wParam), nIndex = static_cast<int>(lParam);
        // With no record for this kind and index, PostNextNotice is tried first; the window is
        // hidden only when that returns false and it is still visible.
        if (!dlgSynJob.HasJob(nKind, nIndex)) {
            // A notice without its record is passed over for the next one, or the window goes.
            if (!GetCorpsManager()->PostNextNotice() && dlgSynJob.IsWindowVisible()) dlgSynJob.ShowWindow(SW_HIDE);
            return ShellBaseProc(dlg, message, wParam, lParam);
        }
        if (!dlgSynJob.IsWindowVisible()) dlgSynJob.ShowWindow(SW_SHOW);
        dlgSynJob.ShowJob(nKind, nIndex);
        return ShellBaseProc(dlg, message, wParam, lParam);
    }
    case WM_MY_NOTICE:
        GetDlgTimedNotice().AddNoticeValue(static_cast<DWORD>(wParam), static_cast<int>(lParam));
        return ShellBaseProc(dlg, message, wParam, lParam);
    case WM_MY_DATA: {
        const DWORD dwHandle = static_cast<DWORD>(lParam);
        CMultiInfoManager* pManager = GetMultiInfoManager();
        // The message carries a handle, not a pointer. The record is deleted right after the call,
        // so OnDataCommand must not keep pData. A handle without a record is skipped.
        if (CMyData* pData = pManager->GetMyData(dwHandle)) {
            dlg.OnDataCommand(static_cast<DWORD>(wParam), pData);
            pManager->DelMyData(dwHandle);
        }
        return ShellBaseProc(dlg, message, wParam, lParam);
    }
    case WM_MY_CONFIRM: {
        const DWORD dwHandle = static_cast<DWORD>(lParam);
        const DWORD dwKind = static_cast<DWORD>(wParam);
        CMultiInfoManager* pManager = GetMultiInfoManager();
        if (CMyData* pData = pManager->GetMyData(dwHandle)) {
            // Both bounds are exclusive, so kinds 100001 to 100091 reach the dialog. The record is
            // deleted for any other kind too, so that it does not stay in the manager.
            if (dwKind > 100000 && dwKind < 100092) GetDlgConfirm().OnRequest(static_cast<int>(dwKind), pData);
            pManager->DelMyData(dwHandle);
        }
        return ShellBaseProc(dlg, message, wParam, lParam);
    }
    case WM_MY_COMMAND2:
        dlg.OnCommand2(static_cast<DWORD>(wParam));
        return ShellBaseProc(dlg, message, wParam, lParam);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(dlg.GetIcon());
    default:
        // Covers 2025 to 101023, except the values handled by the cases above. The framework's
        // procedure still sees the message afterwards.
        if (message > 2024 && message < 101024) dlg.OnLibraryMessage(message, wParam, lParam);
        return ShellBaseProc(dlg, message, wParam, lParam);
    }
}

}  // namespace

LRESULT CMyShellDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    DEBUG_TRY
        return RunWindowProc(*this, message, wParam, lParam);
    DEBUG_CATCH("CMyShellDlg::WindowProc")
    return 1;
}

void CMyShellDlg::DispatchCommand2(DWORD dwCmd, DWORD dwData) {
    // A command without a body here is ignored silently; OnMyMessage still gets its turn.
    if (CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_DISPATCH2, dwCmd)) pBody(*this, dwData);
}

// The two tables are alternatives: a body under CMD_STAGE_MYMESSAGE keeps one under
// CMD_STAGE_MYMESSAGE2 with the same number from running.
LRESULT CMyShellDlg::OnMyMessage(DWORD dwCmd, DWORD dwData) {
    if (CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, dwCmd))
        pBody(*this, dwData);
    else
        OnMyMessage2(dwCmd, dwData);
    return 0;
}

void CMyShellDlg::OnMyMessage2(DWORD dwCmd, DWORD dwData) {
    if (CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE2, dwCmd)) pBody(*this, dwData);
}

// Modes 1 and 2 skip the login window and clear the status; any other mode returns FALSE with
// nothing changed. Only mode 1 also posts command 3 and asks for the main position.
BOOL CMyShellDlg::StartAsChild() {
    const int nMode = CMProcessManager::Instance()->GetMode();
    if (nMode != 1 && nMode != 2) return FALSE;
    GetDlgLogin().ShowWindow(SW_HIDE);
    g_nStatus = _STATUS_NONE;
    if (nMode == 1) {
        PostCmd(3, 0);
        CMProcessManager::Instance()->AskMainPosition();
    }
    return TRUE;
}
