/*
 * Runs a timed prompt whose mode decides what is sent when it opens, when its time runs out and
 * when the button is pressed. WindowProc stamps the start tick on showing; Show and GetCountdown
 * both measure from that tick, so the timeout and the beeps advance by Show being called, not by a
 * timer. Mode and kind must be set before the window is shown, because the show message already
 * acts on the mode and SetKind restarts the beep count.
 */
#include "ui/system/DlgContinueGame.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatText.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/TrainingGroundMgr.h"

namespace {
constexpr int kContinueWaitStatus = 74;
constexpr DWORD kCmdExitChoice = 129, kCmdTrainingAnswer = 696;
constexpr DWORD kContinueBeep = 10002;
constexpr const char* kContinueSound = "sound/10104.wav";
constexpr DWORD kTrainingTitle = 127711, kTrainingNote = 127710, kTrainingFont = 10049;
constexpr DWORD kExitTitle = 130000, kExitLine = 130002, kExitLineRed = 130003, kExitNote = 130004,
                kExitFont = 50000;
constexpr DWORD kContinueTitleColour = 0xE08000, kContinueRed = 0xFF0000, kContinueYellow = 0xFFFFFF00, kContinueWhite = 0xFFFFFFFF;
constexpr int kContinueTitleSize = 14, kContinueLineSize = 12, kContinueNoteHalfWidth = 13;

void DrawContinueText(int x, int y, DWORD dwColour, const char* pszText, const char* pszFont, int nSize) {
    CMyBitmap::ShowString(x, y, dwColour, pszText, pszFont, nSize, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
}
}  // namespace

void CDlgContinueGame::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTINUE, m_btnContinue);
}

void CDlgContinueGame::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONTINUE, &CDlgContinueGame::OnBtnContinue);
}

BOOL CDlgContinueGame::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnContinue, TRUE);
    return TRUE;
}

LRESULT CDlgContinueGame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_dwStartTick = timeGetTime();
        // The status is added only when its bit is still clear, so showing the prompt again does
        // not add it twice.
        if (!g_objHero.TestStatusBit(kContinueWaitStatus)) g_objHero.AddStatus(StatusMask(kContinueWaitStatus));
        GetAutoPathManager()->Stop();
        if (m_nMode == MODE_EXIT)
            g_objHero.SendAction9629();
        else if (m_nMode == MODE_TRAINING)
            GetTrainingGroundMgr()->SendAction246();
        SetShowGuard(FALSE);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Whole elapsed seconds are taken off 6: at 2500 ms the result is 6 - 2 = 4, and at 5999 ms it is
// still 1. The unsigned subtraction stays right when the tick counter wraps.
int CDlgContinueGame::GetCountdown() const {
    return COUNTDOWN_MS / 1000 - static_cast<int>((timeGetTime() - m_dwStartTick) / 1000);
}

BOOL CDlgContinueGame::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    const DWORD dwElapsed = timeGetTime() - m_dwStartTick;
    if (dwElapsed >= static_cast<DWORD>(COUNTDOWN_MS)) {
        // On timeout the exit mode answers 2 for kind 0 and 3 for any other kind; the training
        // mode answers 0, where the button answers -1.
        if (m_nMode == MODE_EXIT)
            PostCmd(kCmdExitChoice, m_nKind == 0 ? 2 : 3);
        else if (m_nMode == MODE_TRAINING)
            PostCmd(kCmdTrainingAnswer, 0);
    }
    // One beep falls due just after each full second: with the count at 0 the first comes once 1
    // ms has passed, the next after 1000 ms. Each call plays at most one, so a late frame catches
    // up over the following calls.
    if (static_cast<DWORD>(m_nSecondsBeeped) * 1000 < dwElapsed) {
        if (g_pShellDlg) g_pShellDlg->PlayUISound(kContinueBeep);
        ++m_nSecondsBeeped;
    }
    RECT rc{};
    GetWindowRect(&rc);
    ShowTexts(rc.left + 18, rc.top + 20);
    return TRUE;
}

void CDlgContinueGame::ShowTexts(int x, int y) const {
    char szCount[16] = "";
    FormatGameText(szCount, sizeof szCount, "%d", {GetCountdown()});
    if (m_nMode == MODE_TRAINING) {
        const char* pszFont = GameText(kTrainingFont);
        DrawContinueText(x + 24, y, kContinueTitleColour, GameText(kTrainingTitle), pszFont, kContinueTitleSize);
        DrawContinueText(x + 70, y, kContinueRed, szCount, pszFont, kContinueTitleSize);
        std::vector<std::string> vecLines;
        SplitTextByWidth(GameText(kTrainingNote), kContinueNoteHalfWidth, vecLines);
        int nLineY = y + 24;
        for (const std::string& strLine : vecLines) {
            DrawContinueText(x, nLineY, kContinueWhite, strLine.c_str(), pszFont, kContinueLineSize);
            nLineY += 18;
        }
        return;
    }
    const char* pszFont = GameText(kExitFont);
    // The offsets are fixed per language and not measured from the text, so a changed caption may
    // need new ones. The red piece shares the row y + 24 with the yellow line and is drawn after
    // it.
    const bool bEnglish = IsGameLanguage("English");
    DrawContinueText(bEnglish ? x : x + 24, y, kContinueTitleColour, GameText(kExitTitle), pszFont, kContinueTitleSize);
    DrawContinueText(bEnglish ? x + 56 : x + 70, y, kContinueRed, szCount, pszFont, kContinueTitleSize);
    DrawContinueText(x, y + 24, kContinueYellow, GameText(kExitLine), pszFont, kContinueLineSize);
    DrawContinueText(bEnglish ? x + 54 : x + 60, y + 24, kContinueRed, GameText(kExitLineRed), pszFont, kContinueLineSize);
    DrawContinueText(x, y + 42, kContinueYellow, GameText(kExitNote), pszFont, kContinueLineSize);
}

void CDlgContinueGame::OnBtnContinue() {
    if (m_nMode == MODE_EXIT) {
        if (m_nKind == 0 || m_nKind == 1)
            if (IRoleData* pData = RoleDataQuery()) pData->PlaySound(kContinueSound);
        g_objHero.SendAction9630();
    } else if (m_nMode == MODE_TRAINING) {
        PostCmd(kCmdTrainingAnswer, static_cast<DWORD>(-1));
    }
    ShowWindow(SW_HIDE);
}
