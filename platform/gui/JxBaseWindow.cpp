/*
 * Gives an engine-drawn window its default behaviour: it joins a manager, owns a system handle,
 * keeps its place in screen pixels and draws its picture between two layers of effects. Posted
 * messages and timer ticks reach the virtual WindowProc through the handle's callback, while
 * SendMessageA and ShowWindow call it directly; it hands the messages it knows to the On...
 * handlers. MoveWindow, SetWindowPos and DefaultMove end in NotifyMoveWnd, which stores the new
 * rectangle before it calls the move hooks. Init has to come before timers and posting, which need
 * the handle, and SetLayout before PreInitData, which reads the record.
 */
#include "platform/gui/JxBaseWindow.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"

using platform::gui::RectContains;

CJxBaseWindow::CJxBaseWindow() = default;

// The handle has to go with the object, because its callback holds the bare this pointer.
CJxBaseWindow::~CJxBaseWindow() {
    if (m_pMgr) m_pMgr->Detach(this);
    if (m_hWnd) DestroyWindow(m_hWnd);
}

// May be called again: the same manager is not attached twice, another one is joined after leaving
// the first, and null just leaves. The cast relies on pMgr really being a CDiZarMgr.
BOOL CJxBaseWindow::Init(IDiZarMgr* pMgr) {
    CDiZarMgr* mgr = static_cast<CDiZarMgr*>(pMgr);
    if (mgr != m_pMgr) {
        if (m_pMgr) m_pMgr->Detach(this);
        m_pMgr = mgr;
        if (m_pMgr) m_pMgr->Attach(this);
    }
    // A handle that went with an earlier main window is made anew.
    if (m_hWnd && !::IsWindow(m_hWnd)) m_hWnd = nullptr;
    if (!m_hWnd) {
        // The callback calls the virtual WindowProc, so an override in a derived class receives
        // the posted messages too.
        m_hWnd = platform::ui::CreateWindowHandle(
            [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); });
    }
    return m_hWnd != nullptr;
}

// Without a layout record nothing changes. With one, a missing AniSection, Frame or Moveable key
// keeps the present value, but a missing OffsetX or OffsetY sets that offset to 0.
BOOL CJxBaseWindow::PreInitData() {
    const platform::gui::CJxLayout* layout = GetLayout();
    if (!layout) return TRUE;
    if (const char* section = layout->GetAniSection()) m_strBgAni = section;
    m_ptBgOffset = POINT{layout->GetOffsetX(), layout->GetOffsetY()};
    m_nCurFrame = layout->GetInt("Frame", m_nCurFrame);
    m_bMoveable = layout->GetInt("Moveable", m_bMoveable) != 0;
    return TRUE;
}

BOOL CJxBaseWindow::InitData() { return TRUE; }

// Returns the visibility from before the call. Every command other than SW_HIDE counts as show,
// and a call that changes nothing returns early, so no second WM_SHOWWINDOW is sent.
BOOL CJxBaseWindow::ShowWindow(int nCmdShow) {
    BYTE show = nCmdShow == SW_HIDE ? 0 : 1;
    BOOL was = m_bVisible;
    if (show == m_bVisible) return was;
    // Set before the handlers run: they see the new state, and a nested call with the same command
    // ends at the test above.
    m_bVisible = show;
    // Hiding drops the cursor-over flag here without calling OnMouseMoveOut.
    if (!show) m_bMouseOver = 0;
    // A window that comes into view goes to the top of its layer, as a press
    // takes it there (through the virtual, so a window that keeps itself
    // beneath the others stays there); what its show handler opens comes above it.
    if (show && m_pMgr) BringWindowToTop();
    WindowProc(WM_SHOWWINDOW, show, 0);
    return was;
}

// Answers whether the window was disabled before, as the system call of this name does: disabling
// an enabled window returns FALSE, enabling it again returns TRUE.
BOOL CJxBaseWindow::EnableWindow(BOOL bEnable) {
    BOOL was = m_bEnabled;
    m_bEnabled = bEnable ? TRUE : FALSE;
    return was ? FALSE : TRUE;
}

// The rectangle is tested first, so a region can only narrow the clickable area, never extend it.
// With a window at left 10 and right 50, x = 49 hits and x = 50 misses.
BOOL CJxBaseWindow::HitTest(POINT pt) const {
    if (!RectContains(m_rcWindow, pt)) return FALSE;
    if (m_vecRegion.empty()) return TRUE;
    // Region rectangles are in client pixels, so they stay valid when the window moves; the point
    // is shifted to match.
    POINT local{pt.x - m_rcWindow.left, pt.y - m_rcWindow.top};
    for (const RECT& r : m_vecRegion) {
        if (RectContains(r, local)) return TRUE;
    }
    return FALSE;
}

BOOL CJxBaseWindow::IsMouseIntersect() const { return m_pMgr && HitTest(m_pMgr->GetCursor()); }

void CJxBaseWindow::GetWindowRect(RECT* pRect) const {
    if (pRect) *pRect = m_rcWindow;
}

void CJxBaseWindow::GetWindowRectGUI(RECT* pRect) const {
    if (pRect) *pRect = m_rcHome;
}

void CJxBaseWindow::GetGameViewRect(RECT* pRect) const { GetWindowRect(pRect); }

void CJxBaseWindow::GetClientRect(RECT* pRect) const {
    if (pRect) *pRect = RECT{0, 0, m_rcWindow.right - m_rcWindow.left, m_rcWindow.bottom - m_rcWindow.top};
}

void CJxBaseWindow::ScreenToClient(POINT* pPt) const {
    if (!pPt) return;
    pPt->x -= m_rcWindow.left;
    pPt->y -= m_rcWindow.top;
}

void CJxBaseWindow::ScreenToClient(RECT* pRect) const {
    if (!pRect) return;
    pRect->left -= m_rcWindow.left;
    pRect->right -= m_rcWindow.left;
    pRect->top -= m_rcWindow.top;
    pRect->bottom -= m_rcWindow.top;
}

void CJxBaseWindow::ClientToScreen(POINT* pPt) const {
    if (!pPt) return;
    pPt->x += m_rcWindow.left;
    pPt->y += m_rcWindow.top;
}

void CJxBaseWindow::ClientToScreen(RECT* pRect) const {
    if (!pRect) return;
    pRect->left += m_rcWindow.left;
    pRect->right += m_rcWindow.left;
    pRect->top += m_rcWindow.top;
    pRect->bottom += m_rcWindow.top;
}

POINT CJxBaseWindow::GetPos() const {
    POINT pt{m_rcWindow.left, m_rcWindow.top};
    if (m_pParent) m_pParent->ScreenToClient(&pt);
    return pt;
}

// Uses the home places of both windows, so the answer does not change when either is moved by
// MoveWindow. A child with home left 130 in a parent with home left 100 gives x = 30.
POINT CJxBaseWindow::GetPosGUI() const {
    POINT pt{m_rcHome.left, m_rcHome.top};
    if (m_pParent) {
        // the home place of a child is kept relative to its parent's home place
        pt.x -= m_pParent->m_rcHome.left;
        pt.y -= m_pParent->m_rcHome.top;
    }
    return pt;
}

// Turns the parent's client pixels into screen pixels, since the stored rectangle is in screen
// pixels. The parent's present place is used, not its home place.
BOOL CJxBaseWindow::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/) {
    POINT pt{x, y};
    if (m_pParent) m_pParent->ClientToScreen(&pt);
    NotifyMoveWnd(pt.x, pt.y, nWidth, nHeight);
    return TRUE;
}

BOOL CJxBaseWindow::MoveWindow(const RECT* pRect, BOOL bRepaint) {
    if (!pRect) return FALSE;
    return MoveWindow(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, bRepaint);
}

// Negative sizes become 0. OnRectChanged runs only when the corner shifts and OnSize only when the
// size changes, but OnMove runs on every call. A 100x50 window going from (10, 20) to (15, 20)
// gets OnRectChanged(5, 0) and OnMove(15, 20), and no OnSize.
void CJxBaseWindow::NotifyMoveWnd(int x, int y, int nWidth, int nHeight) {
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    int dx = x - m_rcWindow.left;
    int dy = y - m_rcWindow.top;
    bool resized = nWidth != m_rcWindow.right - m_rcWindow.left || nHeight != m_rcWindow.bottom - m_rcWindow.top;
    // The shift and the resize test above need the old rectangle, and the hooks below read the new
    // one, so the assignment has to stay between them.
    m_rcWindow = RECT{x, y, x + nWidth, y + nHeight};
    if (dx || dy) OnRectChanged(dx, dy);
    OnMove(x, y);
    if (resized) OnSize(nWidth, nHeight);
}

BOOL CJxBaseWindow::SetWindowPos(int x, int y) {
    return MoveWindow(x, y, m_rcWindow.right - m_rcWindow.left, m_rcWindow.bottom - m_rcWindow.top, TRUE);
}

// The home rectangle is already in screen pixels, so this goes straight to NotifyMoveWnd;
// MoveWindow would add the parent's corner a second time.
void CJxBaseWindow::DefaultMove() {
    NotifyMoveWnd(m_rcHome.left, m_rcHome.top, m_rcHome.right - m_rcHome.left, m_rcHome.bottom - m_rcHome.top);
}

// Plain assignment: no hook runs, so children are not shifted by this call.
void CJxBaseWindow::SetHomeRect(const RECT& screenRect) {
    m_rcHome = screenRect;
    m_rcWindow = screenRect;
}

// Shifting the home place too makes a later DefaultMove return to the shifted place. OnRectChanged
// still runs, because children follow through it; OnMove and OnSize do not.
void CJxBaseWindow::OffsetWindow(int dx, int dy) {
    m_rcWindow = RECT{m_rcWindow.left + dx, m_rcWindow.top + dy, m_rcWindow.right + dx, m_rcWindow.bottom + dy};
    m_rcHome = RECT{m_rcHome.left + dx, m_rcHome.top + dy, m_rcHome.right + dx, m_rcHome.bottom + dy};
    OnRectChanged(dx, dy);
}

void CJxBaseWindow::OnMove(int, int) {}
void CJxBaseWindow::OnSize(int, int) {}
void CJxBaseWindow::OnRectChanged(int, int) {}

void CJxBaseWindow::SetWindowRgn(const std::vector<RECT>& region) { m_vecRegion = region; }

void CJxBaseWindow::BringWindowToTop() {
    if (m_pMgr) m_pMgr->BringToTop(this);
}

void CJxBaseWindow::SetCapture() {
    if (m_pMgr) m_pMgr->SetCaptureWnd(this);
}

void CJxBaseWindow::ReleaseCapture() {
    if (m_pMgr) m_pMgr->ReleaseCaptureWnd(this);
}

// The point and flags are unpacked for every message but mean something only for the mouse ones.
// The base returns 0 whether or not it knows the message.
LRESULT CJxBaseWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT pt = platform::gui::PointFromLParam(lParam);
    UINT flags = static_cast<UINT>(wParam);
    switch (message) {
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam)); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); break;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, pt); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); break;
    case WM_MOUSEWHEEL:
        // The wheel message packs two values in wParam: key flags in the low word and the turn in
        // the high word, which needs the cast to short to keep its sign. A high word of 0xFF88
        // becomes -120.
        OnMouseWheel(LOWORD(static_cast<DWORD>(wParam)), static_cast<short>(HIWORD(static_cast<DWORD>(wParam))), pt);
        break;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))); break;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam))); break;
    default: break;
    }
    return 0;
}

BOOL CJxBaseWindow::PreTranslateMessage(MSG*) { return FALSE; }

// Fails with FALSE before Init, as there is no handle to post to.
BOOL CJxBaseWindow::PostMessageA(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? ::PostMessageA(m_hWnd, message, wParam, lParam) : FALSE;
}

// Needs no handle and returns after the handler has run, so it also works before Init.
LRESULT CJxBaseWindow::SendMessageA(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// Setting a running id again restarts it in the system but adds no second entry to the list, so
// one KillTimer is enough to forget it.
UINT_PTR CJxBaseWindow::SetTimer(UINT_PTR id, UINT ms) {
    if (!m_hWnd) return 0;
    UINT_PTR result = ::SetTimer(m_hWnd, id, ms, nullptr);
    if (result && !HasTimer(id)) m_vecTimer.push_back(id);
    return result;
}

// Only ids recorded by SetTimer are killed; an unknown id returns FALSE without a system call.
BOOL CJxBaseWindow::KillTimer(UINT_PTR id) {
    auto it = std::find(m_vecTimer.begin(), m_vecTimer.end(), id);
    if (it == m_vecTimer.end()) return FALSE;
    m_vecTimer.erase(it);
    return m_hWnd ? ::KillTimer(m_hWnd, id) : FALSE;
}

BOOL CJxBaseWindow::HasTimer(UINT_PTR id) const {
    return std::find(m_vecTimer.begin(), m_vecTimer.end(), id) != m_vecTimer.end();
}

void CJxBaseWindow::OnTimer(UINT_PTR) {}
void CJxBaseWindow::OnShowWindow(BOOL) {}
void CJxBaseWindow::OnLButtonDown(UINT, POINT) {}
void CJxBaseWindow::OnLButtonUp(UINT, POINT) {}
void CJxBaseWindow::OnLButtonDblClk(UINT, POINT) {}
void CJxBaseWindow::OnRButtonDown(UINT, POINT) {}
void CJxBaseWindow::OnRButtonUp(UINT, POINT) {}
void CJxBaseWindow::OnRButtonDblClk(UINT, POINT) {}
void CJxBaseWindow::OnMouseMove(UINT, POINT) {}
void CJxBaseWindow::OnMouseWheel(UINT, short, POINT) {}
void CJxBaseWindow::OnMouseMoveIn() {}
void CJxBaseWindow::OnMouseMoveOut() {}
void CJxBaseWindow::OnMouseDrag(POINT) {}
void CJxBaseWindow::OnKeyDown(UINT, UINT, UINT) {}
void CJxBaseWindow::OnKeyUp(UINT, UINT, UINT) {}
// State 2 of a window whose layout name is "120" looks for the section "120@2". The state number
// is stored even when there is no such section or no manager.
void CJxBaseWindow::ChgGuiLogic(int nState) {
    m_nGuiLogic = nState;
    std::shared_ptr<const platform::gui::CJxLayout> state;
    if (nState != 0 && m_pMgr) state = m_pMgr->GetLayoutFile().GetSection(GetLayoutName() + "@" + std::to_string(nState));
    // No section to lay over and no saved look to restore, so the present look stays.
    if (!state && !m_pLogicBase) return;
    // Saved only on leaving the plain look. Going from one state to another must not overwrite it,
    // or the first state's look would become the one restored later.
    if (!m_pLogicBase) {
        m_pLogicBase = std::make_unique<LogicLook>();
        SaveLogicLook(*m_pLogicBase);
    }
    // Restoring first keeps states from piling up: a key set only by state 1 does not linger in
    // state 2. It also discards background changes made while a state was on.
    ApplyLogicLayout(nullptr);
    if (state) {
        ApplyLogicLayout(state.get());
    } else {
        m_pLogicBase.reset();
    }
}

void CJxBaseWindow::SaveLogicLook(LogicLook& look) const {
    look.strBgAni = m_strBgAni;
    look.ptBgOffset = m_ptBgOffset;
    look.nCurFrame = m_nCurFrame;
}

// A null pLayout needs m_pLogicBase to be set, which ChgGuiLogic makes sure of before it calls.
void CJxBaseWindow::ApplyLogicLayout(const platform::gui::CJxLayout* pLayout) {
    if (!pLayout) {
        m_strBgAni = m_pLogicBase->strBgAni;
        m_ptBgOffset = m_pLogicBase->ptBgOffset;
        m_nCurFrame = m_pLogicBase->nCurFrame;
        return;
    }
    if (const char* section = pLayout->GetAniSection()) m_strBgAni = section;
    // The present values are the defaults, so a state section that sets only Frame keeps the
    // offsets of state 0, unlike PreInitData, where a missing offset is 0.
    m_ptBgOffset = POINT{pLayout->GetInt("OffsetX", m_ptBgOffset.x), pLayout->GetInt("OffsetY", m_ptBgOffset.y)};
    m_nCurFrame = pLayout->GetInt("Frame", m_nCurFrame);
}

BOOL CJxBaseWindow::SetBackGroundAni(const char* title) {
    m_strBgAni = title ? title : "";
    return TRUE;
}

const char* CJxBaseWindow::GetBackGroundAni() { return m_strBgAni.c_str(); }

void CJxBaseWindow::SetBackGroundOffset(int x, int y) { m_ptBgOffset = POINT{x, y}; }

namespace {

bool HasEffect(const std::vector<CJxBaseWindow::Effect>& effects, const char* name) {
    if (!name) return false;
    return std::any_of(effects.begin(), effects.end(), [name](const auto& e) { return e.strName == name; });
}

// A name is held once per layer. Adding it again updates the two flags but keeps the start tick,
// so the running loop does not jump back to its first frame. A null or empty name is refused.
bool AddEffect(std::vector<CJxBaseWindow::Effect>& effects, const char* name, BOOL flag, BOOL show) {
    if (!name || !*name) return false;
    for (auto& e : effects) {
        if (e.strName == name) {
            e.bFlag = flag;
            e.bShow = show;
            return true;
        }
    }
    effects.push_back(CJxBaseWindow::Effect{name, flag, show, timeGetTime()});
    return true;
}

// Returns whether anything was removed, so clearing an empty layer gives false.
bool DeleteEffect(std::vector<CJxBaseWindow::Effect>& effects, const char* name) {
    if (!name) {
        bool any = !effects.empty();
        effects.clear();
        return any;
    }
    auto it = std::remove_if(effects.begin(), effects.end(), [name](const auto& e) { return e.strName == name; });
    bool any = it != effects.end();
    effects.erase(it, effects.end());
    return any;
}

}  // namespace

BOOL CJxBaseWindow::AddFgEffect(const char* name, BOOL bFlag, BOOL bShow) { return AddEffect(m_vecFgEffect, name, bFlag, bShow); }
BOOL CJxBaseWindow::AddBgEffect(const char* name, BOOL bFlag, BOOL bShow) { return AddEffect(m_vecBgEffect, name, bFlag, bShow); }
BOOL CJxBaseWindow::DeleteFgEffect(const char* name) { return DeleteEffect(m_vecFgEffect, name); }
BOOL CJxBaseWindow::DeleteBgEffect(const char* name) { return DeleteEffect(m_vecBgEffect, name); }
BOOL CJxBaseWindow::TestFgEffect(const char* name) { return HasEffect(m_vecFgEffect, name); }
BOOL CJxBaseWindow::TestBgEffect(const char* name) { return HasEffect(m_vecBgEffect, name); }

// pStart may be null when the caller only asks whether the effect is in the list.
BOOL CJxBaseWindow::GetFgEffectStart(const char* name, DWORD* pStart) const {
    if (!name) return FALSE;
    for (const Effect& e : m_vecFgEffect) {
        if (e.strName != name) continue;
        if (pStart) *pStart = e.dwStart;
        return TRUE;
    }
    return FALSE;
}

void CJxBaseWindow::SetCursorTitle(const char* title) { m_strCursorTitle = title ? title : ""; }

BOOL CJxBaseWindow::SetMoveable(BOOL bMoveable) {
    BOOL was = m_bMoveable;
    m_bMoveable = bMoveable;
    return was;
}

BOOL CJxBaseWindow::GetMoveable() { return m_bMoveable; }

// The order of the calls is the stacking order: what is drawn later covers what came before.
BOOL CJxBaseWindow::Show() {
    if (!m_bVisible) return FALSE;
    ShowBgEffect();
    ShowBackGround();
    ShowFgEffect();
    return TRUE;
}

// The picture is placed by the window's corner plus the offset; the window's size matters only to
// the plain block drawn when no picture was found.
void CJxBaseWindow::ShowBackGround() {
    if (m_nBgShowMode == 6) return;
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    m_bDrewPicture = platform::gui::DrawPicture(file, m_strBgAni.c_str(), m_nCurFrame,
                                                m_rcWindow.left + m_ptBgOffset.x, m_rcWindow.top + m_ptBgOffset.y);
    if (!m_bDrewPicture) ShowPlainBlock();
}

void CJxBaseWindow::ShowPlainBlock() { platform::gui::DrawFramedBlock(m_rcWindow, platform::gui::kWindowFill); }

void CJxBaseWindow::ShowFgEffect() { DrawEffects(m_vecFgEffect, m_ptFgOffset); }
void CJxBaseWindow::ShowBgEffect() { DrawEffects(m_vecBgEffect, POINT{0, 0}); }

void CJxBaseWindow::DrawEffects(const std::vector<Effect>& effects, POINT offset) {
    const char* file = m_pMgr ? m_pMgr->GetControlAniFile() : nullptr;
    for (const Effect& e : effects) {
        if (!e.bShow) continue;
        // The unsigned subtraction stays right when the tick counter wraps: start 0xFFFFFFF0 and
        // now 0x10 give 0x20, that is 32 ms.
        platform::gui::DrawLoopingPicture(file, e.strName.c_str(), timeGetTime() - e.dwStart,
                                          m_rcWindow.left + offset.x, m_rcWindow.top + offset.y);
    }
}
