/*
 * Draws blocks of task text straight onto the screen each frame and lines up a row of buttons with
 * them. Both panels go through DrawTraceTask, which first builds a block's texts, then paints
 * background, clock picture and texts, and hands the texts back in screen pixels for the panel to
 * store in its own. The five-task panel does its upkeep in LayOut: it drops tasks that are gone,
 * places the buttons, fits the window height and notes whether the cursor is over it. Entry i of
 * the trace list and button i belong together, so the order of the list decides what a button
 * does.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgTaskTrace"
#include "ui/tasks/DlgTaskTrace.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "gui/ControlPicture.h"
#include "gui/KvImage.h"
#include "hero/HeroTaskMgr.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/TaskText.h"

namespace {

using platform::data::CTaskInfo;

// The colours carry no top byte here; DrawTraceTask adds the opaque one when it draws.
constexpr DWORD kTraceRed = 0xff0000;
constexpr DWORD kTraceWhite = 0xffffff;
constexpr DWORD kTraceClockLabelText = 290071;
constexpr DWORD kTraceClockText = 290061;
constexpr DWORD kTraceBlockPlaceText = 310162;
constexpr DWORD kTraceLineGapText = 310163;
constexpr BYTE kTraceMarkedState = 3;
constexpr BYTE kTraceFinishedState = 1;
constexpr int kTraceBeginnerCategory = 12;
constexpr int kTraceFontSize = 12;
constexpr int kTraceTaskGap = 8;
// The mouse messages follow WM_MOUSEMOVE up to the wheels.
constexpr UINT kTraceLastMouseMessage = 0x020E;

// A row is a quarter higher than the font, in whole pixels: height 12 gives 15, 13 gives 16. The
// floor of 1 keeps rows from collapsing when the font size comes back as 0.
int TraceLineHeight() {
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    return std::max(1, size.iHeight * 5 / 4);
}

// The countdown's text and colour; false without a running limit.
bool CountdownText(const CTaskInfo& task, const TaskState& state, std::string& strText, DWORD& dwColor) {
    if (task.nTimeLimit <= 0 || state.ucState == kTraceFinishedState) return false;
    // The state's limit counts minutes and the ticks milliseconds, so both become seconds. With a
    // limit of 90 and 100 seconds gone, 5300 are left, shown as 1, 28 and 20. The task's own
    // nTimeLimit only decides whether there is a countdown at all.
    const long long llLeft = static_cast<long long>(state.dwTimeLimit) * 60 -
                             static_cast<long long>(timeGetTime() - state.dwStartTick) / 1000;
    const int r = static_cast<int>(std::max(0LL, llLeft));
    char szTime[256];
    if (!FormatGameText(szTime, sizeof szTime, GameText(kTraceClockText), {r / 3600, r % 3600 / 60, r % 60})) szTime[0] = '\0';
    strText = szTime;
    if (r == 0)
        dwColor = kTraceRed;
    else if (r < 60)
        dwColor = timeGetTime() % 1000 < 500 ? kTraceRed : kTraceWhite;  // the last minute blinks twice a second
    else
        dwColor = kTraceWhite;
    return true;
}

}  // namespace

int DrawTraceTask(const CTaskInfo& task, const TaskState& state, int x, int y, int nWidth, bool bActive,
                  std::vector<TraceText>& vecDrawn) {
    const int nLine = TraceLineHeight();
    // The texts are gathered before anything is drawn, because the background must lie under them
    // and its height depends on how many rows there are.
    std::vector<TraceText> vecBlock;
    int cy = y;
    vecBlock.push_back({x + 10, cy, kTraceRed, task.strName});
    cy += nLine;
    const DWORD dwLineColour = state.ucState == kTraceMarkedState ? kTraceRed : kTraceWhite;
    for (const std::string& strLine : task.vecTargetText) {
        vecBlock.push_back({x + 10, cy, dwLineColour, ExpandTaskTags(strLine, TASK_TEXT_TRACE)});
        cy += nLine;
    }
    std::string strClock;
    DWORD dwClock = kTraceWhite;
    const int nClockY = cy;
    const bool bClock = CountdownText(task, state, strClock, dwClock);
    if (bClock) {
        vecBlock.push_back({x + 35, cy + 5, kTraceWhite, GameText(kTraceClockLabelText)});
        vecBlock.push_back({x + 65, cy + 5, dwClock, strClock});
        cy += nLine;
    }
    // The block's background, then its picture and texts.
    const int nLines = static_cast<int>(vecBlock.size()) - (bClock ? 1 : 0);
    const int nTextHeight = nLines * nLine + (nLines - 1) * GameTextNumber(kTraceLineGapText);
    if (bActive) {
        int a = -1, b = 0, c = 30, d = 10;
        if (std::sscanf(GameText(kTraceBlockPlaceText), "%d %d %d %d", &a, &b, &c, &d) != 4) {
            // A failed sscanf may already have overwritten some of the four numbers, so all of
            // them go back to their defaults.
            a = -1;
            b = 0;
            c = 30;
            d = 10;
        }
        if (platform::data::IDataAni* pBg = ControlPicture("Task_Trace2BG"))
            pBg->ShowEx(0, x + a, y + b, nullptr, nWidth + c, nTextHeight + d, 255, 0);
    }
    if (bClock)
        if (platform::data::IDataAni* pClock = ControlPicture("Task_ClockPic")) pClock->Show(0, x + 10, nClockY, 255, 0);
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CSetupInfo* pSetup = pData ? pData->QuerySetupData()->GetCurrent() : nullptr;
    for (const TraceText& text : vecBlock) {
        // A colour below 0x1000000 has an alpha of zero; it is made opaque, so 0xff0000 is drawn
        // as 0xffff0000. The list handed back keeps the colour as it was.
        const DWORD dwColour = text.dwColor < 0x1000000 ? text.dwColor | 0xff000000 : text.dwColor;
        CMyBitmap::ShowString(text.nX, text.nY, dwColour, text.strText.c_str(),
                              pSetup && !pSetup->strFontName.empty() ? pSetup->strFontName.c_str() : nullptr,
                              kTraceFontSize, pSetup ? static_cast<int>(pSetup->dwWord0) : 0,
                              static_cast<RENDER_TEXT_STYLE>(pSetup ? pSetup->dwWord1 : 0),
                              pSetup ? pSetup->dwWord2 : 0xff000000);
        vecDrawn.push_back(text);
    }
    // The height counts text rows only; the gaps and margins added for the background are not in
    // it.
    return cy - y;
}

void TraceNextStep(DWORD idTask) {
    const CTaskInfo* pTask = FindTaskRecord(idTask);
    if (!pTask) return;
    if (pTask->usType == kTraceBeginnerCategory) {
        CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
        // The running tutorial task is stopped before the new one starts.
        tutorial.StopCurrentTask();
        tutorial.StartTask(idTask, FALSE);
        return;
    }
    if (GetHeroTask()->IsTaskDone(idTask)) return;
    GoToTaskNextPlace(*pTask);
}

// The mean over the target lines: three lines at 1, 0.5 and 0 give 0.5. A task without targets
// answers 0, which also avoids dividing by zero.
float CDlgTaskTrace::Progress(const CTaskInfo& task) {
    if (task.vecTargetText.empty()) return 0.0f;
    float fSum = 0.0f;
    for (const std::string& strLine : task.vecTargetText) fSum += TaskLineProgress(strLine);
    return fSum / static_cast<float>(task.vecTargetText.size());
}

void CDlgTaskTrace::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    // The buttons' ids must run on without a gap from IDC_NEXT, here and in the message map.
    for (int i = 0; i < MAX_TRACES; ++i) DDX_Control(pDX, IDC_NEXT + i, m_btnNext[i]);
}

void CDlgTaskTrace::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    for (int i = 0; i < MAX_TRACES; ++i) PushMsgMap(WM_COMMAND, IDC_NEXT + i, [this, i] { NextStep(i); });
}

BOOL CDlgTaskTrace::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnClose);
    for (CKvButton& btn : m_btnNext) {
        AddCtrl(&btn);
        btn.ShowWindow(SW_HIDE);
    }
    // The first button's place from the dialog layout is kept in client coordinates. LayOut takes
    // left edge and size from it for every button and changes only the height at which it stands.
    m_btnNext[0].GetWindowRect(&m_rcFirstNext);
    ScreenToClient(&m_rcFirstNext);
    return TRUE;
}

BOOL CDlgTaskTrace::IsTracked(DWORD idTask) const {
    return std::any_of(m_vecTrace.begin(), m_vecTrace.end(), [idTask](const TraceEntry& e) { return e.idTask == idTask; });
}

// Looks only at the task's record and the room left; whether the hero has the task is checked in
// Track.
BOOL CDlgTaskTrace::CanTrack(DWORD idTask) const {
    const CTaskInfo* pTask = FindTaskRecord(idTask);
    return pTask && !pTask->vecTargetText.empty() && m_vecTrace.size() < MAX_TRACES;
}

void CDlgTaskTrace::Track(DWORD idTask) {
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    // Keeps each task in the list once, which Untrack relies on, since it erases only the first
    // match.
    if (IsTracked(idTask)) return;
    const CTaskInfo* pTask = FindTaskRecord(idTask);
    if (pTask && !pTask->vecTargetText.empty() && GetHeroTask()->FindTask(idTask) && CanTrack(idTask)) {
        m_vecTrace.push_back(TraceEntry{idTask, timeGetTime(), Progress(*pTask)});
        return;
    }
    Untrack(idTask);
}

void CDlgTaskTrace::Untrack(DWORD idTask) {
    const auto it =
        std::find_if(m_vecTrace.begin(), m_vecTrace.end(), [idTask](const TraceEntry& e) { return e.idTask == idTask; });
    // Later entries move up one place, and the next LayOut sets the buttons to match.
    if (it != m_vecTrace.end()) m_vecTrace.erase(it);
}

void CDlgTaskTrace::Refresh(DWORD idTask) {
    for (TraceEntry& entry : m_vecTrace) {
        if (entry.idTask != idTask) continue;
        entry.dwRefreshTick = timeGetTime();
        if (const CTaskInfo* pTask = FindTaskRecord(idTask)) entry.fProgress = Progress(*pTask);
    }
}

void CDlgTaskTrace::NextStep(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecTrace.size())) return;
    TraceNextStep(m_vecTrace[static_cast<size_t>(nIndex)].idTask);
}

// Positions run in screen pixels from the window's top edge. bDraw false only places the buttons
// and sizes the window, without painting.
void CDlgTaskTrace::LayOut(bool bDraw) {
    RECT rc;
    GetWindowRect(&rc);
    const int nWidth = rc.right - rc.left;
    int y = rc.top;
    std::vector<TraceText> vecDrawn;
    size_t nEntry = 0;
    while (nEntry < m_vecTrace.size()) {
        const DWORD idTask = m_vecTrace[nEntry].idTask;
        const CTaskInfo* pTask = FindTaskRecord(idTask);
        const TaskState* pState = GetHeroTask()->FindTask(idTask);
        if (!pTask || !pState) {
            // A task given up or handed in leaves the panel.
            Untrack(idTask);
            // nEntry stays where it is, since the next entry has just moved into this slot.
            continue;
        }
        y += kTraceTaskGap;
        CKvButton& btn = m_btnNext[nEntry];
        // The button wants panel coordinates: with the window's top at 100, the first block starts
        // at 108 and its button at 8.
        btn.MoveWindow(m_rcFirstNext.left, y - rc.top, m_rcFirstNext.right - m_rcFirstNext.left,
                       m_rcFirstNext.bottom - m_rcFirstNext.top);
        btn.ShowWindow(m_bActive && !pTask->vecTargetText.empty() ? SW_SHOW : SW_HIDE);
        std::vector<TraceText> vecTask;
        y += bDraw ? DrawTraceTask(*pTask, *pState, rc.left, y, nWidth, m_bActive != FALSE, vecTask)
                   : TraceLineHeight() * static_cast<int>(pTask->vecTargetText.size() + 1);
        for (TraceText& text : vecTask) vecDrawn.push_back({text.nX - rc.left, text.nY - rc.top, text.dwColor, text.strText});
        ++nEntry;
    }
    m_vecDrawn = std::move(vecDrawn);
    for (size_t i = m_vecTrace.size(); i < MAX_TRACES; ++i) m_btnNext[i].ShowWindow(SW_HIDE);
    if (m_vecTrace.empty()) {
        ShowWindow(SW_HIDE);
        return;
    }
    // Moves the window only when its height changes, leaving 4 pixels under the last block. One
    // task with two targets and 15-pixel rows needs 8 + 45 + 4 = 57.
    if (y - rc.top + 4 != rc.bottom - rc.top) MoveWindow(rc.left, rc.top, nWidth, y - rc.top + 4);
    // Read after the blocks are drawn, so backgrounds and buttons follow the cursor one layout
    // later.
    m_bActive = IsCursorInWindow(this);
}

BOOL CDlgTaskTrace::Show() {
    // LayOut comes first because it hides the panel once the last task has gone, and the
    // visibility test below must see that.
    LayOut(true);
    if (!IsWindowVisible()) return TRUE;
    return CKvDialog::Show();
}

LRESULT CDlgTaskTrace::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            SetMoveable(TRUE);
            LayOut(false);
        } else {
            m_bHeld = FALSE;
        }
        break;
    case WM_LBUTTONDOWN:
        m_bHeld = TRUE;
        // Set before the base class handles the press. After the first release the panel can be
        // moved only while the left button is down.
        SetMoveable(TRUE);
        break;
    case WM_LBUTTONUP:
        m_bHeld = FALSE;
        SetMoveable(FALSE);
        break;
    default:
        if (message > WM_MOUSEMOVE && message <= kTraceLastMouseMessage) m_bHeld = FALSE;
        break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTaskTraceSmall::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
}

void CDlgTaskTraceSmall::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgTaskTraceSmall::OnNext);
}

BOOL CDlgTaskTraceSmall::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnNext);
    return TRUE;
}

// Takes any id unchecked; Show tests it each frame and hides the panel if it cannot be traced.
void CDlgTaskTraceSmall::SetTask(DWORD idTask) { m_idTask = idTask; }

void CDlgTaskTraceSmall::OnNext() {
    if (m_idTask != static_cast<DWORD>(-1)) TraceNextStep(m_idTask);
}

BOOL CDlgTaskTraceSmall::Show() {
    const CTaskInfo* pTask = m_idTask == static_cast<DWORD>(-1) ? nullptr : FindTaskRecord(m_idTask);
    const TaskState* pState = pTask ? GetHeroTask()->FindTask(m_idTask) : nullptr;
    if (!pTask || pTask->vecTargetText.empty() || !pState) {
        ShowWindow(SW_HIDE);
        return TRUE;
    }
    RECT rc;
    GetWindowRect(&rc);
    std::vector<TraceText> vecTask;
    // Passed as active whatever the cursor does, so this panel's background is drawn every time.
    // The height is ignored, as this window keeps its size.
    DrawTraceTask(*pTask, *pState, rc.left, rc.top + kTraceTaskGap, rc.right - rc.left, true, vecTask);
    m_vecDrawn.clear();
    for (TraceText& text : vecTask) m_vecDrawn.push_back({text.nX - rc.left, text.nY - rc.top, text.dwColor, text.strText});
    return CKvDialog::Show();
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
