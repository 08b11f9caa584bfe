/*
 * Keeps the registered windows in one list, bottom first with the top-most layer at its end, and
 * runs drawing, hit tests and message routing from it. AddWindow builds a window and gives it a
 * slot; MsgDispatcher then sends mouse messages to the capture, the pressed window or the window
 * under the cursor, and key messages to the focused edit through its top window. ShowAll draws the
 * list from the bottom up. Windows are held by plain pointers, so Detach has to run before one
 * dies: it clears the pointers kept here and moves a counter that walks over copied lists check.
 */
#include "platform/gui/DiZarMgr.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Profile.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/JxDialog.h"
#include "platform/gui/JxEdit.h"
#include "platform/gui/LayoutPlace.h"

using platform::gui::PointFromLParam;

namespace {

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL; }
// A double click counts as a press because Windows sends it in place of the second button-down
// message.
bool IsPress(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK ||
           m == WM_MBUTTONDOWN;
}
bool IsRelease(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }
// System key messages such as WM_SYSKEYDOWN are not in the set, so MsgDispatcher answers 0 for
// them.
bool IsKeyMessage(UINT m) {
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR || (m >= WM_IME_STARTCOMPOSITION && m <= WM_IME_COMPOSITION) ||
           (m >= 0x0281 && m <= 0x0291) || m == 0x0050 || m == 0x0051;
}

// The control under a point inside a dialog, children first.
CJxCtrl* DeepCtrlFromPoint(CJxDialog* dlg, POINT pt) {
    // A modal child takes over the search completely, even for a point outside it.
    if (CJxDialog* modal = dlg->GetModalChild()) return DeepCtrlFromPoint(modal, pt);
    const auto& children = dlg->GetChildDlgs();
    // Later children are tried first. The first one hit settles the answer: if it has no control
    // there, the result is null and the parent's own controls are not tried.
    for (size_t i = children.size(); i-- > 0;) {
        CJxDialog* child = children[i];
        if (child->IsWindowVisible() && child->IsWindowEnabled() && child->HitTest(pt)) {
            return DeepCtrlFromPoint(child, pt);
        }
    }
    return dlg->CtrlFromPoint(pt);
}

// The registered window that holds a window (itself, or the dialog above its parents).
CJxBaseWindow* TopOf(CJxBaseWindow* w) {
    while (w && w->GetParentWnd() && dynamic_cast<CJxDialog*>(w->GetParentWnd())) w = w->GetParentWnd();
    // The climb ends at a parent that is no dialog, so a window without a dialog above it is its
    // own top.
    return w;
}

}  // namespace

CDiZarMgr::CDiZarMgr() = default;

// The windows are not deleted here. They only lose their link to the manager, so one that outlives
// it does not keep a dangling pointer.
CDiZarMgr::~CDiZarMgr() {
    for (CJxBaseWindow* w : m_vecAttached) {
        w->m_pMgr = nullptr;
        w->m_bStacked = false;
    }
}

// The stored index must stay equal to the window's position in the list, since Detach finds the
// entry by it. Nothing here looks for a second entry of the same window.
void CDiZarMgr::Attach(CJxBaseWindow* pWnd) {
    pWnd->m_nMgrSlot = m_vecAttached.size();
    m_vecAttached.push_back(pWnd);
}

void CDiZarMgr::Detach(CJxBaseWindow* pWnd) {
    const size_t slot = pWnd->m_nMgrSlot;
    // The pointer is compared as well as the range, so an index that belongs to another window
    // removes nothing. With A, B, C attached, removing A puts C at 0, sets its index to 0 and
    // drops the last entry.
    if (slot < m_vecAttached.size() && m_vecAttached[slot] == pWnd) {
        // The last one takes the leaving window's place.
        m_vecAttached[slot] = m_vecAttached.back();
        m_vecAttached[slot]->m_nMgrSlot = slot;
        m_vecAttached.pop_back();
    }
    // ShowAll and LoadLayout compare this count with the one they started from before they follow
    // a copied pointer.
    ++m_nDetached;
    if (pWnd->m_bStacked) {
        pWnd->m_bStacked = false;
        // This list is erased in place, not by swapping in the last entry, because its order is
        // the stacking order.
        auto it = std::find_if(m_vecWindow.begin(), m_vecWindow.end(), [pWnd](const Slot& s) { return s.pWnd == pWnd; });
        if (it != m_vecWindow.end()) m_vecWindow.erase(it);
    }
    // The focus is dropped directly and not through SetFocusEdit, so the leaving edit gets no
    // OnFocusChanged call.
    if (m_pFocus == pWnd) m_pFocus = nullptr;
    if (m_pCapture == pWnd) m_pCapture = nullptr;
    if (m_pPressWnd == pWnd) m_pPressWnd = nullptr;
    if (m_pHoverWnd == pWnd) m_pHoverWnd = nullptr;
}

BOOL CDiZarMgr::Init(void*, HWND hMainWnd, int, const char* layoutFile) {
    m_hMainWnd = hMainWnd;
    m_strLayoutFile = layoutFile ? layoutFile : "";
    m_layout.Load(m_strLayoutFile.c_str());
    // A missing entry reads as 0 and keeps the plain name; a record of 2 gives "ani/Control3.Ani".
    int record = static_cast<int>(GetPrivateProfileIntA("Interface", "InterfaceRecord", 0, "ini/GameSetup.ini"));
    if (record > 0) {
        char name[64];
        std::snprintf(name, sizeof name, "ani/Control%d.Ani", record + 1);
        m_strControlAni = name;
    } else {
        m_strControlAni = "ani/Control.Ani";
    }
    return TRUE;
}

// Has three paths: a plain window is placed and initialised, a dialog not yet built goes through
// the whole sequence, and a built dialog is only tied to this manager.
BOOL CDiZarMgr::BuildWindow(CJxBaseWindow* pWnd) {
    if (!pWnd) return FALSE;
    pWnd->Init(this);
    CJxDialog* dlg = dynamic_cast<CJxDialog*>(pWnd);
    if (!dlg) {
        ApplyLayout(pWnd);
        pWnd->PreInitData();
        pWnd->InitData();
        return TRUE;
    }
    if (dlg->m_bBuilt) {
        // A dialog built by another manager brings its controls and children along.
        for (auto& entry : dlg->m_mapCtrl) entry.second->Init(this);
        // Children go through BuildWindow again, so their own controls and children are reached
        // too, and a child not yet built is built now.
        for (CJxDialog* pChild : dlg->m_vecChild) BuildWindow(pChild);
        return TRUE;
    }
    dlg->LoadTemplate();
    // A failure is only logged; the build goes on with the steps below.
    if (!dlg->PreInitData()) platform::Logf("dialog %d: PreInitData failed", dlg->GetID());
    CDataExchange exchange(dlg);
    dlg->DoDataExchange(&exchange);
    dlg->CreateStandIns();
    dlg->PreSetParam();
    dlg->InitControls();
    dlg->MessageMap();
    // Set before OnInitDialog, so a BuildWindow call on this dialog from inside that handler takes
    // the short path above and does not load the template twice.
    dlg->m_bBuilt = TRUE;
    dlg->OnInitDialog();
    return TRUE;
}

// A dialog places itself in ReInit; the rest of this method serves other windows.
void CDiZarMgr::ApplyLayout(CJxBaseWindow* pWnd) {
    if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(pWnd)) {
        dlg->ReInit();
        return;
    }
    RECT rect;
    pWnd->GetWindowRectGUI(&rect);
    auto layout = m_layout.GetWindowLayout(pWnd->GetID());
    pWnd->SetLayout(layout);
    // Size and origin are passed separately: a window at (100, 50) to (300, 150) gives the
    // rectangle (0, 0, 200, 100) and the point (100, 50).
    RECT relative{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    RECT place = platform::gui::PlaceFromLayout(relative, layout.get(), POINT{rect.left, rect.top});
    pWnd->NotifyMoveWnd(place.left, place.top, place.right - place.left, place.bottom - place.top);
    pWnd->SetHomeRect(place);
}

// Adding a window that is already listed succeeds without building it again, and leaves it in its
// present layer whatever nTopMost says.
BOOL CDiZarMgr::AddWindow(CJxBaseWindow* pWnd, int, int nTopMost) {
    if (!pWnd) return FALSE;
    if (IsListed(pWnd)) return TRUE;
    BuildWindow(pWnd);
    pWnd->m_bStacked = true;
    Slot slot{pWnd, nTopMost ? 1 : 0, m_nNextOrder++};
    if (slot.nTopMost) {
        m_vecWindow.push_back(slot);
    } else {
        // An ordinary window goes just below the first top-most one: A, B, T becomes A, B, C, T.
        // With no top-most window the search gives the end, and the window is appended.
        auto firstTop = std::find_if(m_vecWindow.begin(), m_vecWindow.end(), [](const Slot& s) { return s.nTopMost; });
        m_vecWindow.insert(firstTop, slot);
    }
    return TRUE;
}

// Reads the window's own members, so pWnd must be a live window; StillListed is the test for a
// pointer that may be stale.
bool CDiZarMgr::IsListed(const CJxBaseWindow* pWnd) const { return pWnd->m_bStacked && pWnd->m_pMgr == this; }

bool CDiZarMgr::StillListed(const CJxBaseWindow* pWnd) const {
    return std::any_of(m_vecWindow.begin(), m_vecWindow.end(), [pWnd](const Slot& s) { return s.pWnd == pWnd; });
}

std::vector<CJxBaseWindow*> CDiZarMgr::GetWindows() const {
    std::vector<CJxBaseWindow*> out;
    for (const Slot& s : m_vecWindow) out.push_back(s.pWnd);
    return out;
}

std::vector<CJxBaseWindow*> CDiZarMgr::GetShownWindows() const {
    std::vector<CJxBaseWindow*> out;
    for (const Slot& s : m_vecWindow)
        if (m_nFlag == 0 || !s.nTopMost) out.push_back(s.pWnd);
    return out;
}

std::vector<CJxBaseWindow*> CDiZarMgr::GetRegisteredWindows() const {
    std::vector<Slot> slots = m_vecWindow;
    // Restacking moves a slot but keeps its nOrder, so sorting a copy by it brings back the order
    // of registration.
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.nOrder < b.nOrder; });
    std::vector<CJxBaseWindow*> out;
    out.reserve(slots.size());
    for (const Slot& s : slots) out.push_back(s.pWnd);
    return out;
}

// A control or a child dialog is no registered window: its show moves nothing
// and costs no search.
CDiZarMgr::Slots::iterator CDiZarMgr::SlotOf(CJxBaseWindow* pWnd) {
    if (!IsListed(pWnd)) return m_vecWindow.end();
    return std::find_if(m_vecWindow.begin(), m_vecWindow.end(), [pWnd](const Slot& s) { return s.pWnd == pWnd; });
}

// The new place is the top of the window's own layer: an ordinary window still stays below the
// top-most ones. The counter moves even if the window was already there, which makes ShowAll take
// its second look.
void CDiZarMgr::BringToTop(CJxBaseWindow* pWnd) {
    auto it = SlotOf(pWnd);
    if (it == m_vecWindow.end()) return;
    ++m_nRestacked;
    // The slot is copied first because erase invalidates the iterator.
    Slot slot = *it;
    m_vecWindow.erase(it);
    if (slot.nTopMost) {
        m_vecWindow.push_back(slot);
    } else {
        auto firstTop = std::find_if(m_vecWindow.begin(), m_vecWindow.end(), [](const Slot& s) { return s.nTopMost; });
        m_vecWindow.insert(firstTop, slot);
    }
}

void CDiZarMgr::SendToBottom(CJxBaseWindow* pWnd) {
    auto it = SlotOf(pWnd);
    // A top-most window is left where it is, since the front of the list belongs to the ordinary
    // layer.
    if (it == m_vecWindow.end() || it->nTopMost) return;
    ++m_nRestacked;
    Slot slot = *it;
    m_vecWindow.erase(it);
    m_vecWindow.insert(m_vecWindow.begin(), slot);
}

// Walks from the top down. A hidden or disabled window lets the point through to the ones beneath
// it.
CJxBaseWindow* CDiZarMgr::HitWindow(POINT pt) const {
    for (size_t i = m_vecWindow.size(); i-- > 0;) {
        CJxBaseWindow* w = m_vecWindow[i].pWnd;
        if (m_nFlag != 0 && m_vecWindow[i].nTopMost) continue;
        if (w->IsWindowVisible() && w->IsWindowEnabled() && w->HitTest(pt)) return w;
    }
    return nullptr;
}

LRESULT CDiZarMgr::MsgDispatcher(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsMouseMessage(message)) return DispatchMouse(message, wParam, lParam);
    if (IsKeyMessage(message)) return DispatchKey(message, wParam, lParam);
    return 0;
}

void CDiZarMgr::UpdateHover(CJxBaseWindow* pTop, POINT) {
    for (const Slot& s : m_vecWindow) {
        CJxBaseWindow* w = s.pWnd;
        BYTE over = w == pTop ? 1 : 0;
        // Only a window whose state differs from its stored flag is told, so moving within one
        // window causes no repeated notices.
        if (w->m_bMouseOver == over) continue;
        w->m_bMouseOver = over;
        if (over) {
            w->OnMouseMoveIn();
        } else {
            // A dialog drops the hover inside it before it hears that the cursor has left.
            if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(w)) dlg->ClearHover();
            w->OnMouseMoveOut();
        }
    }
    m_pHoverWnd = pTop;
}

LRESULT CDiZarMgr::DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT pt = PointFromLParam(lParam);
    m_ptCursor = pt;
    const bool press = IsPress(message);
    const bool release = IsRelease(message);
    const bool held = (wParam & (MK_LBUTTON | MK_RBUTTON)) != 0;

    // A capture takes the message wherever the cursor is. Hover, pressed window, focus and
    // stacking order are left alone meanwhile.
    if (m_pCapture) {
        // Kept in a local because the handler may release the capture while it runs.
        CJxBaseWindow* capture = m_pCapture;
        if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(capture)) {
            dlg->OnMouseMsg(message, wParam, lParam);
        } else {
            capture->WindowProc(message, wParam, lParam);
            CJxCtrl* ctrl = dynamic_cast<CJxCtrl*>(capture);
            // A captured control gets the message directly, so its dialog's message map is run
            // here with the control's id.
            if (CJxDialog* owner = ctrl ? ctrl->GetParentDlg() : nullptr) {
                owner->RunMsgMap(message, static_cast<UINT>(ctrl->GetCtrlID()));
            }
        }
        return 1;
    }

    CJxBaseWindow* hit = HitWindow(pt);
    UpdateHover(hit, pt);
    if (m_pPressWnd && !m_pPressWnd->IsWindowVisible()) m_pPressWnd = nullptr;
    CJxBaseWindow* target = hit;
    // A drag stays with the window it began in: after a press in A, a held move over B changes the
    // hover to B, but the message goes to A. The release goes to A as well.
    if (m_pPressWnd && (release || (message == WM_MOUSEMOVE && held))) target = m_pPressWnd;

    if (press) {
        m_pPressWnd = hit;
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            CJxDialog* dlg = dynamic_cast<CJxDialog*>(hit);
            CJxCtrl* ctrl = dlg ? DeepCtrlFromPoint(dlg, pt) : nullptr;
            // A left click on anything but an edit, or outside the windows, passes null here and
            // takes the focus away.
            SetFocusEdit(dynamic_cast<CJxEdit*>(ctrl));
            if (hit) hit->BringWindowToTop();
        }
    }
    if (!target) {
        if (release) m_pPressWnd = nullptr;
        // Zero tells the caller that no window took the message.
        return 0;
    }

    MSG msg{target->GetSafeHwnd(), message, wParam, lParam, timeGetTime(), pt};
    if (!target->PreTranslateMessage(&msg)) {
        if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(target)) {
            dlg->OnMouseMsg(message, wParam, lParam);
        } else {
            target->WindowProc(message, wParam, lParam);
        }
    }
    // Cleared after delivery, so the window handling the release is still the pressed one.
    // Releasing one button ends the press even if another is down.
    if (release) m_pPressWnd = nullptr;
    return 1;
}

// The focus itself is not changed here: an edit that is hidden or disabled gets no keys, and has
// them again once it is usable, if the focus has not moved.
CJxEdit* CDiZarMgr::GetKeyEdit() const {
    CJxEdit* edit = m_pFocus;
    if (!edit || !edit->IsWindowVisible() || !edit->IsWindowEnabled()) return nullptr;
    CJxBaseWindow* top = TopOf(edit);
    return top && !top->IsWindowVisible() ? nullptr : edit;
}

LRESULT CDiZarMgr::DispatchKey(UINT message, WPARAM wParam, LPARAM lParam) {
    CJxEdit* edit = GetKeyEdit();
    if (!edit) return 0;
    CJxBaseWindow* top = TopOf(edit);
    MSG msg{edit->GetSafeHwnd(), message, wParam, lParam, timeGetTime(), m_ptCursor};
    // The top window sees the key before the edit does and can swallow it. An edit that is its own
    // top skips this step.
    if (top && top != edit && top->PreTranslateMessage(&msg)) return 1;
    if (m_pFocus != edit) return 1;  // the dialog moved the focus meanwhile
    if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(top)) {
        dlg->OnKeyboardMsg(message, wParam, lParam);
    } else {
        edit->WindowProc(message, wParam, lParam);
    }
    return 1;
}

void CDiZarMgr::ShowAll() {
    std::vector<CJxBaseWindow*> windows = GetShownWindows();  // a window's Show may register others
    const unsigned nDetached = m_nDetached;
    const unsigned nRestacked = m_nRestacked;
    // The hidden windows of this pass, in a buffer kept from frame to frame.
    std::vector<CJxBaseWindow*> skipped;
    // The buffer is taken out of the member while the windows draw and handed back at the end,
    // which keeps its capacity for the next frame.
    skipped.swap(m_vecSkippedSpare);
    skipped.clear();
    for (CJxBaseWindow* w : windows) {
        // A window that a Show destroyed is not touched.
        if (m_nDetached != nDetached && !StillListed(w)) continue;
        // A hidden window draws nothing, and its Show does no work meanwhile.
        if (w->IsWindowVisible()) {
            w->Show();
        } else {
            skipped.push_back(w);
        }
    }
    // A window that another one's Show opened came to the top after its turn
    // had passed: it is drawn now, above the others, and not a frame late.
    if (m_nRestacked != nRestacked) {
        std::sort(skipped.begin(), skipped.end());
        // The list is fetched anew, so its pointers are current; those in skipped are only
        // compared, not followed. If A's Show opens B after B was passed over, B is drawn here and
        // A is not drawn twice.
        for (CJxBaseWindow* w : GetShownWindows()) {
            if (w->IsWindowVisible() && std::binary_search(skipped.begin(), skipped.end(), w)) w->Show();
        }
    }
    m_vecSkippedSpare.swap(skipped);
    ShowTipAndDrag();
}

void CDiZarMgr::ShowTipAndDrag() {
    if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(m_pHoverWnd)) {
        if (dlg->IsWindowVisible()) dlg->ShowFlyTip();
    }
    CJxBaseWindow* held = nullptr;
    if (CJxDialog* dlg = dynamic_cast<CJxDialog*>(m_pPressWnd)) held = dlg->m_pPressCtrl;
    // The pressed control's title goes first; without one, the title of the pressed window itself
    // is used.
    if (!held || held->GetCursorTitle().empty()) held = m_pPressWnd;
    if (!held || held->GetCursorTitle().empty()) return;
    int w = 0, h = 0;
    const char* title = held->GetCursorTitle().c_str();
    if (platform::gui::GetPictureSize(m_strControlAni.c_str(), title, &w, &h)) {
        // The picture is centred on the cursor: one of 32 by 32 with the cursor at (100, 100)
        // starts at (84, 84).
        platform::gui::DrawPicture(m_strControlAni.c_str(), title, 0, m_ptCursor.x - w / 2, m_ptCursor.y - h / 2);
    }
}

BOOL CDiZarMgr::GetCursorPos(POINT* pPt) {
    if (!pPt) return FALSE;
    *pPt = m_ptCursor;
    return TRUE;
}

void CDiZarMgr::SetGuiState(int nValue, int nState) {
    // Entry 0 of the array is not used, and a state outside 1 to 4 is ignored.
    if (nState >= 1 && nState <= 4) m_anState[nState] = nValue;
}

int CDiZarMgr::TestGuiState(int nState) { return nState >= 1 && nState <= 4 ? m_anState[nState] : 0; }

int CDiZarMgr::IsGuiHidden() { return m_anState[1] != 0 || m_anState[4] != 0 ? 1 : 0; }

BOOL CDiZarMgr::IsGuiDisabled() { return m_anState[2] != 0 ? TRUE : FALSE; }

void CDiZarMgr::Reset() {
    // Goes through SetFocusEdit so that the edit hears of the loss; the UpdateHover call below
    // likewise sends the move-out notices. The windows stay registered.
    SetFocusEdit(nullptr);
    m_pCapture = nullptr;
    m_pPressWnd = nullptr;
    UpdateHover(nullptr, m_ptCursor);
    for (int& state : m_anState) state = 0;
    m_nMode = 1;
}

CJxBaseWindow* CDiZarMgr::QueryWindow(int nId) {
    // The search runs from the bottom up, so of two windows with the same id the lower one is
    // found.
    for (const Slot& s : m_vecWindow) {
        if (s.pWnd->GetID() == nId) return s.pWnd;
    }
    return nullptr;
}

HWND CDiZarMgr::GetFocusHwnd() {
    CJxEdit* edit = GetKeyEdit();
    return edit ? edit->GetSafeHwnd() : nullptr;
}

void CDiZarMgr::SetFocusEdit(CJxEdit* pEdit) {
    if (pEdit == m_pFocus) return;
    CJxEdit* old = m_pFocus;
    // The new focus is stored before the old edit is told, so its handler already sees it. If that
    // handler moves the focus again, the check below keeps pEdit from being told of a focus it no
    // longer has.
    m_pFocus = pEdit;
    if (old) old->OnFocusChanged(FALSE);
    if (pEdit && m_pFocus == pEdit) pEdit->OnFocusChanged(TRUE);
}

void CDiZarMgr::SetCaptureWnd(CJxBaseWindow* pWnd) { m_pCapture = pWnd; }

void CDiZarMgr::ReleaseCaptureWnd(CJxBaseWindow* pWnd) {
    // Only the window that holds the capture can end it; a late call from another one changes
    // nothing.
    if (m_pCapture == pWnd) m_pCapture = nullptr;
}

BOOL CDiZarMgr::ReloadLayout(const char* file) {
    if (!file) return FALSE;
    m_strLayoutFile = file;
    bool loaded = m_layout.Load(file);
    // Walks a copy, so a change in the stacking order during the re-layout does not disturb the
    // loop. The layout is applied again even if Load fails.
    for (const Slot& s : std::vector<Slot>(m_vecWindow)) ApplyLayout(s.pWnd);
    return loaded ? TRUE : FALSE;
}

BOOL CDiZarMgr::LoadLayout(const char* file) {
    // The windows are moved before the notice goes out, so a handler finds them at their new
    // places.
    BOOL loaded = ReloadLayout(file);
    // The screen changed: every window hears the notice (most dialogs close on it).
    const unsigned nDetached = m_nDetached;
    for (const Slot& s : std::vector<Slot>(m_vecWindow)) {
        if (m_nDetached != nDetached && !StillListed(s.pWnd)) continue;
        MSG msg{s.pWnd->GetSafeHwnd(), GUI_MSG_SCREEN_CHANGE, 0, 0, timeGetTime(), m_ptCursor};
        // The answer is ignored: a window that takes the notice does not keep it from the others.
        s.pWnd->PreTranslateMessage(&msg);
    }
    return loaded;
}

void CDiZarMgr::Slot3() { ReloadLayout(m_strLayoutFile.c_str()); }

const char* CDiZarMgr::Slot39(int nIndex) {
    // The layout's web addresses: section [WebAddress], one key an index.
    std::shared_ptr<const platform::gui::CJxLayout> section = m_layout.GetSection("WebAddress");
    const char* pszAddress = section ? section->GetValue(std::to_string(nIndex).c_str()) : nullptr;
    if (!pszAddress) return nullptr;
    // Copied into a member so the returned text outlives the section. It holds until a later call
    // finds an address or the manager is destroyed.
    m_strWebAddress = pszAddress;
    return m_strWebAddress.c_str();
}

void CDiZarMgr::PlaySound(const char* file) {
    // Without a callback, or with a null or empty name, nothing is played.
    if (m_pPlaySound && file && *file) m_pPlaySound(file);
}

// The caller owns the manager and can delete it through the interface, whose destructor is
// virtual.
IDiZarMgr* CreateNewGuiMgr() { return new CDiZarMgr(); }

namespace {
class CDiZarHelper final : public IDiZarHelper {};
}  // namespace

IDiZarHelper* GetGuiHelper() {
    // One object made on the first call and shared by the callers, who must not delete it.
    static CDiZarHelper helper;
    return &helper;
}
