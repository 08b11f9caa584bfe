// The task trace panels: accepted tasks kept in view on the game screen with
// their name, their target lines with live counts, a countdown for a time
// limit and a next-step button that walks the hero on. CDlgTaskTrace
// (dialog 1615) traces up to five tasks, CDlgTaskTraceSmall (dialog 806)
// one; both draw their text themselves every frame.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

namespace platform::data {
struct CTaskInfo;
}
struct TaskState;

// One text of a task's block: where, in which colour.
struct TraceText {
    int nX;
    int nY;
    DWORD dwColor;
    std::string strText;
};

class CDlgTaskTrace : public CKvDialog {
public:
    enum { IDD = 1615, IDC_CLOSE = 1180, IDC_NEXT = 5366, MAX_TRACES = 5 };
    struct TraceEntry {
        DWORD idTask;
        DWORD dwRefreshTick;
        float fProgress;
    };

    CDlgTaskTrace() : CKvDialog(IDD) {}

    // Command 887 and the tracked-task file: shows the panel and traces the
    // task when it may; any task that may not be traced leaves the list.
    void Track(DWORD idTask);
    void Untrack(DWORD idTask);
    // Command 4132: the entry's tick and progress anew.
    void Refresh(DWORD idTask);
    BOOL IsTracked(DWORD idTask) const;
    BOOL CanTrack(DWORD idTask) const;
    // The next-step button of entry i.
    void NextStep(int nIndex);
    const std::vector<TraceEntry>& GetTraces() const { return m_vecTrace; }
    void ClearTraces() { m_vecTrace.clear(); }
    // The texts the last frame drew, panel pixels.
    const std::vector<TraceText>& GetDrawnTexts() const { return m_vecDrawn; }
    BOOL IsActive() const { return m_bActive; }

    // The share of a task's counted targets that is met, each line 1 / lines.
    static float Progress(const platform::data::CTaskInfo& task);

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void LayOut(bool bDraw);

    std::vector<TraceEntry> m_vecTrace;
    CKvButton m_btnClose;
    CKvButton m_btnNext[MAX_TRACES];
    RECT m_rcFirstNext{};
    BOOL m_bActive = FALSE;
    BOOL m_bHeld = FALSE;
    std::vector<TraceText> m_vecDrawn;
};

class CDlgTaskTraceSmall : public CKvDialog {
public:
    enum { IDD = 806, IDC_CLOSE = 1180, IDC_NEXT = 1748 };
    CDlgTaskTraceSmall() : CKvDialog(IDD) {}

    // The task shown (-1 none); the panel hides without one.
    void SetTask(DWORD idTask);
    DWORD GetTask() const { return m_idTask; }
    void OnNext();
    const std::vector<TraceText>& GetDrawnTexts() const { return m_vecDrawn; }

protected:
    BOOL Show() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    DWORD m_idTask = static_cast<DWORD>(-1);
    CKvButton m_btnClose;
    CKvButton m_btnNext;
    std::vector<TraceText> m_vecDrawn;
};

// What both panels do for a task: its lines from (x, y), then its block's
// background (while active) and texts; answers the height used.
int DrawTraceTask(const platform::data::CTaskInfo& task, const TaskState& state, int x, int y, int nWidth,
                  bool bActive, std::vector<TraceText>& vecDrawn);
// The next step of a traced task: a beginner task goes to the tutorial,
// any other walks to the place of its next step.
void TraceNextStep(DWORD idTask);

CDlgTaskTrace& GetDlgTaskTrace();
CDlgTaskTraceSmall& GetDlgTaskTraceSmall();
