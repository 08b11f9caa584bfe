/*
 * Gives dialogs their shared behaviour and runs one window manager for the whole process behind
 * CKvDialog's static calls. WM_SHOWWINDOW keeps the manager's lists of visible ids and stacked
 * dialogs up to date, and closing the top dialog and broadcasting events work from that stack.
 * Hiding all windows remembers their ids; a restore is armed, turned into a show command by
 * LoopPopWindow and carried out by LoopExecuteCmd, so both loops must be called regularly.
 * Commands borrow their holders from the registry, which owns them, so a holder has to leave the
 * queue before it is freed.
 */
#include "gui/KvDialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "gui/KvDecorativeCtrl.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"

namespace {

// Restored windows wait this long before their show command is made, and
// every command this long beyond its delay.
constexpr DWORD kKvPopDelay = 300;

// The window manager's state. Made once and never freed: dialogs that live in
// static objects may still reach it while the process ends.
struct KvWindowManager {
    // Ids of the dialogs now shown, without duplicates.
    std::vector<int> vecVisibleId;
    // Stacking order with the topmost dialog last. A dialog appears at most once, since it is
    // removed before it is added again.
    std::vector<CKvDialog*> vecTopDialog;
    // Commands skip these ids and keep their entries for them. Hiding a dialog does not take its
    // id out; ReleaseAll empties the list.
    std::vector<int> vecExemptId;
    // Owns the holders; the maps inside the queued commands hold plain copies of these pointers.
    std::map<int, CWindowHolder*> mapRegistry;
    // HideAllWindow leaves these dialogs on the screen. RestoreAllWindow empties the list, so it
    // has to be filled again for the next round.
    std::vector<int> vecKeepId;
    std::vector<int> vecRememberedId;
    BOOL bPopPending = FALSE;
    DWORD dwPopStart = 0;
    std::vector<WindowCmd*> vecCmd;
};

KvWindowManager& KvManager() {
    static KvWindowManager* s_manager = new KvWindowManager;
    return *s_manager;
}

template <class T>
bool KvContains(const std::vector<T>& vec, const T& value) {
    return std::find(vec.begin(), vec.end(), value) != vec.end();
}

// Erases each match and does nothing when the value is absent, so callers need not look first.
template <class T>
void KvRemove(std::vector<T>& vec, const T& value) {
    vec.erase(std::remove(vec.begin(), vec.end(), value), vec.end());
}

}  // namespace

// --- construction ------------------------------------------------------------

CKvDialog::CKvDialog(int nTemplateId, CJxBaseWindow* pParent) : CJxDialog(nTemplateId, pParent) { InitBase(); }

CKvDialog::CKvDialog(int nTemplateId) : CJxDialog(nTemplateId, nullptr) { InitBase(); }

void CKvDialog::InitBase() {
    m_nExtraData = 0;
    m_bIgnoreScrChgClose = FALSE;
    m_bIgnoreEnterBattleClose = FALSE;
    m_bShowGuard = TRUE;
    m_vecDock.clear();
    RegisterEvent(GUI_EVENT_CLOSE_MODE);
    RegisterEvent(GUI_EVENT_23);
}

CKvDialog::~CKvDialog() {
    for (CKvDecorativeCtrl* ctrl : m_vecDecorativeCtrl) {
        try {
            delete ctrl;
        } catch (...) {
        }
    }
    m_vecDecorativeCtrl.clear();
    m_vecDock.clear();
    // A dialog that goes away leaves no pointer behind in the window manager's lists.
    KvWindowManager& m = KvManager();
    KvRemove(m.vecTopDialog, this);
    if (IsWindowVisible()) KvRemove(m.vecVisibleId, GetID());
}

// --- set-up --------------------------------------------------------------------

BOOL CKvDialog::PreInitData() {
    if (!CJxDialog::PreInitData()) return FALSE;
    const platform::gui::CJxLayout* layout = GetLayout();
    if (!layout) return TRUE;
    CreateDecorativeCtrls();
    m_bIgnoreScrChgClose = layout->GetInt("IgnoreScrChgClose", 0) != 0;
    m_bIgnoreEnterBattleClose = layout->GetInt("IgnoreEnterBattleClose", 0) != 0;
    return TRUE;
}

// Makes a control for each id in the space-separated list, skipping ids the dialog already has as
// controls and repeats: "12 15 12" makes two. The dialog owns them in its own list, so it must
// also draw, move and delete them itself.
void CKvDialog::CreateDecorativeCtrls() {
    const platform::gui::CJxLayout* layout = GetLayout();
    const char* value = layout ? layout->GetValue("DecorativeCtrl") : nullptr;
    if (!value) return;
    std::vector<std::string> words;
    SplitString(value, words, ' ');
    for (const std::string& word : words) {
        const int id = std::atoi(word.c_str());
        if (GetCtrl(id)) continue;
        bool known = false;
        for (CKvDecorativeCtrl* ctrl : m_vecDecorativeCtrl) known = known || ctrl->GetCtrlID() == id;
        if (known) continue;
        auto* ctrl = new CKvDecorativeCtrl;
        ctrl->SetParentWnd(this);
        ctrl->SetID(id);
        ctrl->Init(GetGuiMgr());
        ctrl->ShowWindow(SW_SHOW);
        m_vecDecorativeCtrl.push_back(ctrl);
    }
}

BOOL CKvDialog::OnInitDialog() {
    CJxDialog::OnInitDialog();
    return TRUE;
}

// --- messages ------------------------------------------------------------------

LRESULT CKvDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        const BOOL shown = wParam != 0;
        // The manager's lists are brought up to date before the base handles the message.
        OnShowChanged(this, shown);
        if (!shown) {
            // Hiding sets the guard again, which close mode 0 may have dropped, so the next
            // showing starts guarded.
            m_bShowGuard = TRUE;
        } else if (GetGuiMgr() && GetGuiMgr()->TestGuiState(4)) {
            // A dialog shown while this GUI state is already on reacts as if the close-mode event
            // had just come; with close mode 2 it hides again at once.
            OnCloseModeEvent();
        }
    } else if (message == WM_MY_MESSAGE && wParam == 68) {
        // Passed on to the main window by posting, so the dialog does not wait for the result; the
        // base gets the message as well.
        PostCmd(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    }
    return CJxDialog::WindowProc(message, wParam, lParam);
}

BOOL CKvDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg) {
        if (pMsg->message == WM_LBUTTONDOWN) {
            AdjustDockWindows();
        } else if (pMsg->message == GUI_MSG_SCREEN_CHANGE && !m_bIgnoreScrChgClose) {
            ShowWindow(SW_HIDE);
        }
    }
    return CJxDialog::PreTranslateMessage(pMsg);
}

BOOL CKvDialog::OnCloseWindow(int nReason) {
    // For this reason the layout flag alone decides and the base is not asked.
    if (nReason == KV_CLOSE_TOP) return m_bIgnoreEnterBattleClose ? FALSE : TRUE;
    return CJxDialog::OnCloseWindow(nReason);
}

// --- drawing -------------------------------------------------------------------

void CKvDialog::ShowDialog() {
    // While the guard is set, a hidden GUI hides this dialog too. Dropping the guard lets the
    // dialog be drawn even then.
    if (m_bShowGuard && GetGuiMgr() && GetGuiMgr()->IsGuiHidden()) return;
    CJxDialog::ShowDialog();
}

void CKvDialog::ShowCtrl() {
    ShowDecorativeCtrls(0);
    CJxDialog::ShowCtrl();
    ShowDecorativeCtrls(1);
}

// Layer 0 is drawn before the dialog's own controls and layer 1 after them; that order alone puts
// a control below or above.
void CKvDialog::ShowDecorativeCtrls(int nLayer) {
    for (CKvDecorativeCtrl* ctrl : m_vecDecorativeCtrl) {
        if (ctrl && (ctrl->IsTop() ? 1 : 0) == nLayer) ctrl->Show();
    }
}

void CKvDialog::OnMove(int x, int y) {
    CJxDialog::OnMove(x, y);
    AdjustDockWindows();
    for (CKvDecorativeCtrl* ctrl : m_vecDecorativeCtrl) {
        if (!ctrl) continue;
        // the control's place inside the dialog, as the layout gave it
        const POINT at = ctrl->GetPosGUI();
        RECT rect;
        ctrl->GetWindowRect(&rect);
        // Moves the control and keeps its size: with the dialog at (200, 100) and a layout place
        // of (10, 20) it goes to (210, 120).
        ctrl->NotifyMoveWnd(x + at.x, y + at.y, rect.right - rect.left, rect.bottom - rect.top);
    }
}

void CKvDialog::BringWindowToTop() {
    CJxDialog::BringWindowToTop();
    // A hidden dialog must not enter the stack, or CloseTopDialog and BroadcastEvent would reach
    // it.
    if (!IsWindowVisible()) return;
    KvWindowManager& m = KvManager();
    KvRemove(m.vecTopDialog, this);
    m.vecTopDialog.push_back(this);
}

// --- the base's own operations ---------------------------------------------------

void CKvDialog::SetShowGuard(BOOL bGuard) { m_bShowGuard = bGuard; }
BOOL CKvDialog::GetShowGuard() { return m_bShowGuard; }
// Handles the left press and release and ignores other messages. The call returns after the main
// window has handled the click. Without a GUI manager the point is (0, 0).
void CKvDialog::ForwardClickToShell(UINT nFlags, UINT message) {
    HWND main = g_hwnd.load();
    if (!main || (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP)) return;
    POINT pt{0, 0};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    // the main window's own press and release handlers, with the GUI cursor
    const WPARAM flags = message == WM_LBUTTONDOWN ? nFlags : 0;
    ::SendMessageA(main, message, flags, platform::gui::LParamFromPoint(pt.x, pt.y));
}
void CKvDialog::SetExtraData(int nData) { m_nExtraData = nData; }

void CKvDialog::ClearDockWindows(int a, int b) {
    m_vecDock.clear();
    AddDockWindow(GetID(), a);
    AddDockWindow(GetID(), b);
}

// Places at most the first two docked windows beside the dialog and raises them. Mode 0 uses the
// plain offset, mode 1 may flip the window to the other side horizontally, and mode 2 does the
// same vertically. Nothing moves unless both the dialog and the docked window are visible.
void CKvDialog::AdjustDockWindows() {
    if (m_vecDock.empty()) return;
    RECT r;
    GetWindowRect(&r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int screenW = CMyBitmap::GetScreenWidth();
    const int screenH = CMyBitmap::GetScreenHeight();
    for (size_t i = 0; i < 2 && i < m_vecDock.size(); ++i) {
        const DockWindowInfo& info = m_vecDock[i];
        CJxBaseWindow* docked = info.pWindow;
        if (!docked || !IsWindowVisible() || !docked->IsWindowVisible()) continue;
        RECT g;
        docked->GetWindowRectGUI(&g);
        const int gw = g.right - g.left;
        const int gh = g.bottom - g.top;
        // The mirrored place, measured from the dialog's left edge: the window ends as far inside
        // the right edge as it would have begun inside the left one.
        const int xAlt = w - gw - info.nOffsetX;
        const int yAlt = h - gh - info.nOffsetY;
        int left = 0;
        int top = 0;
        if (info.nMode == 0) {
            left = r.left + info.nOffsetX;
            top = r.top + info.nOffsetY;
        } else if (info.nMode == 1) {
            top = r.top + info.nOffsetY;
            if (info.nOffsetX >= 0) {
                // Dialog at 600 and 300 wide, docked window 200 wide, offset 300, screen 1024: 600
                // + 200 + 300 = 1100 does not fit, so xAlt = 300 - 200 - 300 = -200 and the window
                // goes to 400, left of the dialog.
                left = r.left + gw + info.nOffsetX < screenW ? r.left + info.nOffsetX : r.left + xAlt;
            } else {
                // A negative offset flips the other way. With the dialog at 100 and 300 wide, a
                // window 200 wide and offset -200, the left would be -100; xAlt is 300, so it goes
                // to 400, right of the dialog. A left of exactly 0 flips too.
                left = r.left + info.nOffsetX > 0 ? r.left + info.nOffsetX : r.left + xAlt;
            }
        } else if (info.nMode == 2) {
            left = r.left + info.nOffsetX;
            // The same test as in mode 1, with heights and the screen's height.
            if (info.nOffsetY >= 0) {
                top = gh + info.nOffsetY + r.top < screenH ? r.top + info.nOffsetY : r.top + yAlt;
            } else {
                top = r.top + info.nOffsetY > 0 ? r.top + info.nOffsetY : r.top + yAlt;
            }
        } else {
            continue;
        }
        docked->MoveWindow(left, top, gw, gh, TRUE);
        docked->BringWindowToTop();
    }
}

void CKvDialog::AddDockWindow(int, int) {}
int CKvDialog::QueryExtraState() { return 0; }
void CKvDialog::OnHideAll() {}
BOOL CKvDialog::IsEditFocused() { return FALSE; }
void CKvDialog::SaveShowState() {}
void CKvDialog::RestoreShowState() {}

BOOL CKvDialog::OnEvent(int nEvent) {
    if (nEvent == GUI_EVENT_CLOSE_MODE) return OnCloseModeEvent();
    return FALSE;
}

// Mode 0 keeps the dialog drawn while the GUI is hidden, mode 2 hides it, and other modes leave it
// guarded, so ShowDialog skips it for as long as the GUI stays hidden.
BOOL CKvDialog::OnCloseModeEvent() {
    switch (m_nCloseMode) {
    case 0: SetShowGuard(FALSE); break;
    case 2: ShowWindow(SW_HIDE); break;
    default: break;
    }
    return TRUE;
}

void CKvDialog::LoadBackGroundOffset(int nSection) { LoadBackGroundOffset(*this, nSection); }

// Sections 0 and 1 use the layout's main picture and offset. Others read numbered keys, so section
// 2 looks up AniSection_2, OffsetX_2 and OffsetY_2. Without the picture key the old picture stays,
// but the offsets are still set, with 0 for a missing one.
void CKvDialog::LoadBackGroundOffset(CJxBaseWindow& wnd, int nSection) {
    const platform::gui::CJxLayout* layout = wnd.GetLayout();
    if (!layout) return;
    if (nSection == 0 || nSection == 1) {
        wnd.SetBackGroundAni(layout->GetAniSection());
        wnd.SetBackGroundOffset(layout->GetOffsetX(), layout->GetOffsetY());
        return;
    }
    char key[64];
    char section[128] = "";
    std::snprintf(key, sizeof key, "AniSection_%d", nSection);
    if (const char* value = layout->GetValue(key)) {
        std::snprintf(section, sizeof section, "%s", value);
        wnd.SetBackGroundAni(section);
    }
    std::snprintf(key, sizeof key, "OffsetX_%d", nSection);
    const int x = layout->GetInt(key, 0);
    std::snprintf(key, sizeof key, "OffsetY_%d", nSection);
    const int y = layout->GetInt(key, 0);
    wnd.SetBackGroundOffset(x, y);
}

BOOL CKvDialog::IsAtLayoutPos() {
    const POINT now = GetPos();
    const POINT home = GetPosGUI();
    return now.x == home.x && now.y == home.y;
}

void CKvDialog::RegisterEvent(int nEvent) {
    // The range check keeps the number a valid index into the event set; others are dropped
    // silently.
    if (nEvent >= GUI_EVENT_MIN && nEvent <= GUI_EVENT_MAX) m_setEvent.set(static_cast<size_t>(nEvent));
}

BOOL CKvDialog::HasEvent(int nEvent) const {
    if (nEvent < GUI_EVENT_MIN || nEvent > GUI_EVENT_MAX) return FALSE;
    return m_setEvent.test(static_cast<size_t>(nEvent)) ? TRUE : FALSE;
}

// Queues the command and returns at once; the result tells whether it was queued, not what the
// handler answered. 0 also stands for no main window.
LRESULT CKvDialog::PostCmd(DWORD dwCmd, DWORD dwData) {
    HWND hwnd = g_hwnd.load();
    if (!hwnd) return 0;
    return ::PostMessageA(hwnd, WM_MY_MESSAGE, dwCmd, static_cast<LPARAM>(dwData));
}

// Waits for the main window's handler and returns its answer, so 0 can be that answer or mean that
// there is no main window.
LRESULT CKvDialog::SendCmd(DWORD dwCmd, DWORD dwData) {
    HWND hwnd = g_hwnd.load();
    if (!hwnd) return 0;
    return ::SendMessageA(hwnd, WM_MY_MESSAGE, dwCmd, static_cast<LPARAM>(dwData));
}

// --- the window manager ------------------------------------------------------------

void CKvDialog::OnShowChanged(CKvDialog* pDlg, BOOL bShown) {
    if (!pDlg) return;
    KvWindowManager& m = KvManager();
    const int id = pDlg->GetID();
    if (bShown) {
        if (pDlg->m_bExempt && !KvContains(m.vecExemptId, id)) m.vecExemptId.push_back(id);
        if (!KvContains(m.vecVisibleId, id)) m.vecVisibleId.push_back(id);
        // Removing before adding moves a dialog that is shown again to the top.
        KvRemove(m.vecTopDialog, pDlg);
        m.vecTopDialog.push_back(pDlg);
    } else {
        if (pDlg->IsWindowVisible() && pDlg->m_bExempt && !KvContains(m.vecExemptId, id)) m.vecExemptId.push_back(id);
        KvRemove(m.vecVisibleId, id);
        KvRemove(m.vecTopDialog, pDlg);
    }
}

// Takes ownership of the holder. The first one registered for an id stays; a later one is deleted
// here, so the caller must not use its pointer afterwards.
void CKvDialog::RegisterDialog(int nId, CWindowHolder* pHolder) {
    KvWindowManager& m = KvManager();
    if (!pHolder) return;
    if (!m.mapRegistry.emplace(nId, pHolder).second) delete pHolder;
}

void CKvDialog::DropHolders(void* pOwner) {
    if (!pOwner) return;
    KvWindowManager& m = KvManager();
    for (auto it = m.mapRegistry.begin(); it != m.mapRegistry.end();) {
        CWindowHolder* pHolder = it->second;
        if (pHolder->GetOwner() != pOwner) {
            ++it;
            continue;
        }
        it = m.mapRegistry.erase(it);
        // Queued commands may still point at this holder, so their entries go before it is
        // deleted. A command left without entries stays queued until LoopExecuteCmd finds it due.
        for (WindowCmd* cmd : m.vecCmd)
            for (auto at = cmd->mapHolder.begin(); at != cmd->mapHolder.end();)
                at = at->second == pHolder ? cmd->mapHolder.erase(at) : std::next(at);
        delete pHolder;
    }
}

void CKvDialog::AddKeepWindow(int nId) { KvManager().vecKeepId.push_back(nId); }

void CKvDialog::HideAllWindow() {
    KvWindowManager& m = KvManager();
    std::vector<CWindowHolder*> holders;
    // Works on a copy and collects the holders before hiding any, because hiding a dialog changes
    // the visible list.
    for (int id : std::vector<int>(m.vecVisibleId)) {
        auto it = m.mapRegistry.find(id);
        if (it == m.mapRegistry.end()) continue;
        // Kept windows are remembered as well. An id remembered twice does no harm, as a command
        // stores one entry per id.
        m.vecRememberedId.push_back(id);
        holders.push_back(it->second);
    }
    for (CWindowHolder* holder : holders) {
        CKvDialog* dlg = holder->GetDialog();
        if (!dlg || !KvContains(m.vecKeepId, dlg->GetID())) holder->Hide();
    }
}

// Only arms the restore; LoopPopWindow does the rest. Calling it again before then starts the wait
// anew.
void CKvDialog::RestoreAllWindow() {
    KvWindowManager& m = KvManager();
    m.bPopPending = TRUE;
    m.dwPopStart = timeGetTime();
    m.vecKeepId.clear();
}

void CKvDialog::LoopPopWindow() {
    DEBUG_TRY
    KvWindowManager& m = KvManager();
    // The wait here and the one CreateCmd adds follow each other: a restore armed at 10000 passes
    // this test at 10301 at the earliest, and its command is then due at 10601.
    if (!m.bPopPending || timeGetTime() - m.dwPopStart <= kKvPopDelay) return;
    WindowCmd* cmd = CreateCmd(WINDOW_CMD_SHOW, 0);
    for (int id : m.vecRememberedId) AddCmdDialog(cmd, id);
    m.vecRememberedId.clear();
    PushCmd(cmd);
    m.bPopPending = FALSE;
    DEBUG_CATCH("CKvDialog::LoopPopWindow")
}

// The caller owns the command until PushCmd puts it into the queue, and fills it in between with
// AddCmdDialog or AddCmdWindow.
WindowCmd* CKvDialog::CreateCmd(int nMode, DWORD dwDelay) {
    auto* cmd = new WindowCmd;
    cmd->nMode = nMode;
    cmd->dwDue = timeGetTime() + dwDelay + kKvPopDelay;
    return cmd;
}

void CKvDialog::AddCmdDialog(WindowCmd* pCmd, int nId) {
    if (!pCmd) return;
    KvWindowManager& m = KvManager();
    auto it = m.mapRegistry.find(nId);
    // Ids without a registered holder are left out silently.
    if (it != m.mapRegistry.end()) pCmd->mapHolder[nId] = it->second;
}

void CKvDialog::AddCmdWindow(WindowCmd* pCmd, CKvDialog* pDlg) {
    if (pDlg) AddCmdDialog(pCmd, pDlg->GetID());
}

void CKvDialog::PushCmd(WindowCmd* pCmd) {
    if (pCmd) KvManager().vecCmd.push_back(pCmd);
}

// Runs the due commands in queue order. A command whose time has not come is passed over, so a
// later one that is due can run before it.
void CKvDialog::LoopExecuteCmd() {
    DEBUG_TRY
    KvWindowManager& m = KvManager();
    const DWORD now = timeGetTime();
    for (size_t i = 0; i < m.vecCmd.size();) {
        WindowCmd* cmd = m.vecCmd[i];
        if (!IsWindowCmdDue(*cmd, now)) {
            ++i;
            continue;
        }
        if (cmd->nMode == WINDOW_CMD_SHOW) {
            for (auto& [id, holder] : cmd->mapHolder) {
                CKvDialog* dlg = holder ? holder->GetDialog() : nullptr;
                // Leaves the whole function, so commands further back wait too, even those that
                // are due. A holder without a dialog does not block.
                if (dlg && !dlg->GetSafeHwnd()) return;  // not created yet: everything waits
            }
        }
        for (auto it = cmd->mapHolder.begin(); it != cmd->mapHolder.end();) {
            // The entry of an exempt dialog stays in the map, which keeps the command queued while
            // its other windows are handled. The flag limits the log to one line per command
            // instead of one per pass.
            if (KvContains(m.vecExemptId, it->first)) {
                if (!cmd->bExemptLogged) {
                    cmd->bExemptLogged = TRUE;
                    LogMsg("CKvDialog::LoopExecuteCmd: dialog %d is exempt, its command stays queued", it->first);
                }
                ++it;
                continue;
            }
            CWindowHolder* holder = it->second;
            // The entry is removed before the command runs, so a later pass does not run it a
            // second time for the same window.
            it = cmd->mapHolder.erase(it);
            RunWindowCmd(*cmd, holder);
        }
        if (!cmd->mapHolder.empty()) {
            ++i;
            continue;
        }
        // The index is not advanced in this loop after the call, so whatever then stands at i is
        // handled next.
        RetireWindowCmd(m.vecCmd, cmd, i);
    }
    DEBUG_CATCH("CKvDialog::LoopExecuteCmd")
}

BOOL CKvDialog::CloseTopDialog() {
    // Closing a dialog changes the stack, so the walk uses a copy from the top down. The check
    // against the live list comes before any use of the pointer, since a dialog may have been
    // destroyed by an earlier attempt.
    const std::vector<CKvDialog*> dialogs = KvManager().vecTopDialog;
    for (size_t i = dialogs.size(); i-- > 0;) {
        CKvDialog* dlg = dialogs[i];
        if (!dlg || !KvContains(KvManager().vecTopDialog, dlg)) continue;
        // A dialog that no GUI manager has made is not on the screen.
        if (!dlg->GetGuiMgr()) continue;
        // Stops at the first dialog that agrees to close; one that refuses lets the next one below
        // be tried.
        if (dlg->CloseDialog(KV_CLOSE_TOP)) return TRUE;
    }
    return FALSE;
}

void CKvDialog::BroadcastEvent(int nEvent) {
    if (nEvent < GUI_EVENT_MIN || nEvent > GUI_EVENT_MAX) return;
    KvWindowManager& m = KvManager();
    for (size_t i = m.vecTopDialog.size(); i-- > 0;) {
        // Handlers may hide dialogs and shorten the live list. If 5 dialogs shrink to 2 after the
        // first call, indexes 3 and 2 are skipped and the walk goes on at 1.
        if (i >= m.vecTopDialog.size()) continue;
        CKvDialog* dlg = m.vecTopDialog[i];
        if (dlg && dlg->HasEvent(nEvent)) dlg->OnEvent(nEvent);
    }
}

void CKvDialog::ReleaseAll() {
    KvWindowManager& m = KvManager();
    std::map<int, CWindowHolder*> registry;
    // The registry is emptied before the holders are deleted, so a lookup made during their
    // destruction finds nothing.
    registry.swap(m.mapRegistry);
    for (auto& [id, holder] : registry) delete holder;
    // Queued commands point at the holders just freed and can do nothing
    // more: they go too, so that none waits on for a time that never comes,
    // and so does an armed restore, whose ids have no holders any more.
    std::vector<WindowCmd*> queue;
    queue.swap(m.vecCmd);
    for (WindowCmd* cmd : queue) delete cmd;
    m.vecRememberedId.clear();
    m.bPopPending = FALSE;
    // The next session's windows bring their own exempt flags.
    m.vecExemptId.clear();
}

// These return the live lists, so their content changes as dialogs are shown, hidden or destroyed;
// copy one before a loop that does any of that.
const std::vector<int>& CKvDialog::GetVisibleIds() { return KvManager().vecVisibleId; }
const std::vector<CKvDialog*>& CKvDialog::GetTopDialogs() { return KvManager().vecTopDialog; }
const std::vector<int>& CKvDialog::GetRememberedIds() { return KvManager().vecRememberedId; }
const std::vector<WindowCmd*>& CKvDialog::GetCmdQueue() { return KvManager().vecCmd; }

// The registry still owns the result, which is valid until DropHolders or ReleaseAll frees it. An
// unknown id gives null.
CWindowHolder* CKvDialog::FindHolder(int nId) {
    auto it = KvManager().mapRegistry.find(nId);
    return it == KvManager().mapRegistry.end() ? nullptr : it->second;
}
