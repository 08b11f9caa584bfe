/*
 * Runs the framework dialogs as real Windows windows whose look the engine draws. A dialog counts
 * as open while its window is enabled: EnableWindow creates or enables it, and WM_ENABLE in
 * WindowProc then starts a flight or puts it at its resting place. ShowAllDialogs goes through the
 * main window's children once per call and has each registered one step its flight and draw its
 * effects and skin. One shared manager holds the registry, the stacking lists and a command queue.
 * To hide and bring back windows as a group, HideAllWindow comes first, RestoreAllWindow arms the
 * return, and repeated calls of LoopPopWindow and LoopExecuteCmd carry it out.
 */
#include "gui/MyDialog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/GuiConfig.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/mfc/Paint.h"
#include "platform/mfc/Resources.h"
#include "shell/MyShellDlg.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowRect.h"

// Raised by WM_MOUSEMOVE in CMyDialog::WindowProc, which has no step that lowers it again.
BOOL g_bMouseOnMfcDialog = FALSE;

namespace {

// In milliseconds, and used twice on the way back: LoopPopWindow waits this long after
// RestoreAllWindow, and CreateCmd adds it to the due time of every command.
constexpr DWORD kMyPopDelay = 300;
// Dialogs that draw themselves elsewhere and are left out of ShowAllDialogs.
constexpr int kMyNotDrawnHere[] = {278, 326, 610, 613, 1530};
// Dialogs whose framework painting runs.
constexpr int kMyPaintedDialogs[] = {715, 1530};

// The framework dialogs' window manager; made once and never freed, so that
// dialogs in static objects may still reach it while the process ends.
struct MyWindowManager {
    // By registered id; the first dialog registered under an id keeps it.
    std::map<int, CMyDialog*> mapRegistry;
    // Owned here: ReleaseAll deletes the holders. HideAllWindow looks them up by the dialog's
    // template id.
    std::map<int, CWindowHolder*> mapHolder;
    // In the order of opening. A dialog leaves as soon as it is disabled, even while its closing
    // flight is still being drawn.
    std::vector<int> vecVisible;  // serials
    std::vector<int> vecKeepId;
    // Template ids noted by HideAllWindow, waiting for LoopPopWindow to turn them into one show
    // command.
    std::vector<int> vecRememberedId;
    BOOL bPopPending = FALSE;
    DWORD dwPopStart = 0;
    std::vector<WindowCmd*> vecCmd;
    // Only dialogs whose direct parent is the main window. Drawing and click-to-raise both find
    // their dialog here, so an entry must not outlive its window.
    std::map<HWND, CMyDialog*> mapMainChild;
    std::vector<int> vecFlying;  // serials
    std::vector<HWND> vecBottom;
    // The order is the stacking order: the last entry is raised last and so ends up on top.
    std::vector<CMyDialog*> vecPopup;
    std::vector<CMyDialog*> vecActiveCheck;
    // Incremented before use, so the first dialog gets serial 1.
    int nCounter = 0;
};

MyWindowManager& MyManager() {
    static MyWindowManager* s_manager = new MyWindowManager;
    return *s_manager;
}

template <class T>
bool MyContains(const std::vector<T>& vec, const T& value) {
    return std::find(vec.begin(), vec.end(), value) != vec.end();
}

template <class T>
void MyRemove(std::vector<T>& vec, const T& value) {
    vec.erase(std::remove(vec.begin(), vec.end(), value), vec.end());
}

template <class T>
void MyAddOnce(std::vector<T>& vec, const T& value) {
    if (!MyContains(vec, value)) vec.push_back(value);
}

// The control animation file the dialogs' skins come from.
const char* MyControlAni() { return g_szControlAni; }

// A point of the dialog in the main window's client pixels.
POINT MyToMainClient(HWND hWnd, LPARAM lParam) {
    // The casts to short keep the sign: a low word of 0xFFFE is x = -2, not 65534. Without a main
    // window the result stays in screen pixels.
    POINT pt{static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
    ::ClientToScreen(hWnd, &pt);
    if (HWND main = g_hwnd.load()) ::ScreenToClient(main, &pt);
    return pt;
}

}  // namespace

// --- construction ------------------------------------------------------------------

CMyDialog::CMyDialog(UINT nTemplateId, CWnd* pParentWnd)
    : CDialog(nTemplateId, pParentWnd),
      m_nTemplateId(static_cast<int>(nTemplateId)),
      m_nSerial(++MyManager().nCounter) {}

// Takes every pointer and serial of this dialog out of the manager's lists, which outlive it; a
// pointer left in vecPopup or vecActiveCheck would be called later.
CMyDialog::~CMyDialog() {
    MyWindowManager& m = MyManager();
    for (auto it = m.mapRegistry.begin(); it != m.mapRegistry.end();) {
        // erase returns the next iterator, so the loop goes on past a removed entry. The whole map
        // is searched because one dialog may be registered under several ids.
        it = it->second == this ? m.mapRegistry.erase(it) : std::next(it);
    }
    for (auto it = m.mapMainChild.begin(); it != m.mapMainChild.end();) {
        it = it->second == this ? m.mapMainChild.erase(it) : std::next(it);
    }
    MyRemove(m.vecVisible, m_nSerial);
    MyRemove(m.vecFlying, m_nSerial);
    MyRemove(m.vecPopup, this);
    MyRemove(m.vecActiveCheck, this);
}

// --- creation --------------------------------------------------------------------

void CMyDialog::RegisterDialog(int nId, CWnd* pParent, int nCreateMode) {
    MyWindowManager& m = MyManager();
    // emplace does nothing when the id is taken, so a second dialog with the same id is not found
    // by FindDialog.
    m.mapRegistry.emplace(nId, this);
    m_nCreateMode = nCreateMode;
    if (nCreateMode == 0 || g_objGuiConfig.IsCreateAll()) {
        Create(nId, pParent, FALSE, FALSE);
    } else {
        // Only the id and the parent are kept; the window is made by the first EnableWindow(TRUE)
        // or by a show command.
        m_nTemplateId = nId;
        m_pRegParent = pParent;
    }
}

BOOL CMyDialog::Create(int nId, CWnd* pParent, BOOL bApply, BOOL bOpen) {
    // An existing window is left as it is: bApply and bOpen have no effect then.
    if (GetSafeHwnd()) return TRUE;
    m_nTemplateId = nId;
    m_pRegParent = pParent;
    // WM_INITDIALOG runs inside this call, so the skin and the layout are already loaded when it
    // returns.
    if (!CDialog::Create(static_cast<UINT>(nId), pParent)) return FALSE;
    m_bCreated = 1;
    // The resting place is where the window stands now; later moves report it.
    RECT rc;
    GetWindowRect(&rc);
    POINT at{rc.left, rc.top};
    if (HWND parent = ::GetParent(GetSafeHwnd())) ::ScreenToClient(parent, &at);
    m_nBaseX = m_nPosX = at.x;
    m_nBaseY = m_nPosY = at.y;
    OnCreated();
    if (bApply) {
        // Places given before the window existed were stored by MoveWindow or SetLayoutRect; all
        // four zero means none was. The right and bottom fields hold a width and a height here,
        // not edges.
        if (m_rcStored.left || m_rcStored.top || m_rcStored.right || m_rcStored.bottom) {
            SetLayoutRect(m_rcStored.left, m_rcStored.top, m_rcStored.right, m_rcStored.bottom);
        }
        CDialog::ShowWindow(m_nShowCmd);
        ::EnableWindow(GetSafeHwnd(), FALSE);
        // Set only after the window was disabled, so that WM_ENABLE does not see an open dialog
        // and start a closing flight. Enabling it below is then a real change of state, which is
        // what makes Windows send WM_ENABLE.
        m_bOpen = bOpen;
        if (bOpen) {
            CDialog::EnableWindow(TRUE);
            BringToTop(this);
        }
        // Showing or raising this dialog may have changed the stacking, so the bottom windows are
        // pushed down again.
        for (HWND bottom : MyManager().vecBottom) {
            ::SetWindowPos(bottom, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        }
    } else {
        ::EnableWindow(GetSafeHwnd(), FALSE);
    }
    HWND main = g_hwnd.load();
    if (main && ::GetParent(GetSafeHwnd()) == main) MyManager().mapMainChild[GetSafeHwnd()] = this;
    return TRUE;
}

// Opens or closes the dialog. Closing does not always end at once: with a fly direction the
// WM_ENABLE handler starts a flight, and FlyStep calls this a second time when the flight is over.
BOOL CMyDialog::EnableWindow(BOOL bOpen) {
    // A handle that died with an earlier main window is let go: opening makes a new one.
    if (GetSafeHwnd() && !::IsWindow(GetSafeHwnd())) CDialog::DestroyWindow();
    if (GetSafeHwnd()) {
        CDialog::EnableWindow(bOpen);
        // WM_ENABLE was handled inside the call above, so m_nFlyState already tells whether a
        // closing flight has begun.
        if (bOpen) {
            // In create mode 2 a closed dialog gives up its window, but not while it flies out:
            // the flight still needs the window to be drawn.
            BringToTop(this);
        } else if (m_nCreateMode == 2 && m_nFlyState != MYDLG_FLY_OUT) {
            m_bOpen = FALSE;
            DestroyWindow();
        }
        return TRUE;
    }
    if (bOpen) {
        if (!Create(m_nTemplateId, m_pRegParent, TRUE, TRUE)) return FALSE;
        // Checked after Create because the sound name belongs to the layout, which ResetGui loads
        // while the window is being made.
        if (!m_layout.strSoundOpen.empty()) {
            if (IRoleData* role = RoleDataQuery()) role->PlaySound(m_layout.strSoundOpen.c_str());
        }
    } else if (!m_layout.strSoundClose.empty()) {
        if (IRoleData* role = RoleDataQuery()) role->PlaySound(m_layout.strSoundClose.c_str());
    }
    return TRUE;
}

BOOL CMyDialog::ShowWindow(int nCmdShow) {
    if (!GetSafeHwnd()) {
        // Kept for Create, which uses it when it is called with bApply.
        m_nShowCmd = nCmdShow;
        return FALSE;
    }
    return CDialog::ShowWindow(nCmdShow);
}

void CMyDialog::MoveWindow(const RECT* pRect, BOOL bRepaint) {
    if (!pRect) return;
    MoveWindow(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, bRepaint);
}

void CMyDialog::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    if (!GetSafeHwnd()) {
        // The last two fields hold width and height, as Create hands them on to SetLayoutRect.
        m_rcStored = RECT{x, y, nWidth, nHeight};
        return;
    }
    CDialog::MoveWindow(x, y, nWidth, nHeight, bRepaint);
}

// Not the same as m_bOpen: during a closing flight the window is already disabled while m_bOpen
// stays TRUE, so the dialog is still drawn.
BOOL CMyDialog::IsOpen() { return GetSafeHwnd() ? CDialog::IsWindowEnabled() : FALSE; }
BOOL CMyDialog::IsWindowVisible() { return GetSafeHwnd() ? CDialog::IsWindowVisible() : FALSE; }
void CMyDialog::OnCreated() {}
BOOL CMyDialog::IsActive() { return FALSE; }
void CMyDialog::SaveShowState() {}
void CMyDialog::RestoreShowState() {}

BOOL CMyDialog::LoadTemplateRect(RECT* pRect) {
    if (!pRect) return FALSE;
    // A live window gives screen coordinates, a template its own, so only the size can be compared
    // between the two cases. FlyStep uses nothing but the size.
    if (GetSafeHwnd()) {
        GetWindowRect(pRect);
        return TRUE;
    }
    platform::gui::DialogTemplate tpl;
    if (!platform::gui::LoadDialogTemplate(m_nTemplateId, tpl)) return FALSE;
    *pRect = tpl.rect;
    return TRUE;
}

void CMyDialog::SetLayoutRect(int x, int y, int nWidth, int nHeight) {
    if (!GetSafeHwnd()) {
        m_rcStored = RECT{x, y, nWidth, nHeight};
        return;
    }
    // When OnInitDialog found a window layout for this dialog, that layout rules: the dialog is
    // neither moved nor saved here.
    if (m_bInLayout) return;
    CDialog::MoveWindow(x, y, nWidth, nHeight, FALSE);
    g_objGuiConfig.SaveDialogRect(this, m_nTemplateId, x, y, nWidth, nHeight);
}

void CMyDialog::ResetGui(int nVariant) {
    DEBUG_TRY
    m_nVariant = nVariant;
    // Starts from defaults, so nothing of an earlier variant remains where the new one gives no
    // value.
    m_layout = GuiDialogLayout();
    g_objGuiConfig.LoadDialogLayout(this, m_nTemplateId, nVariant, m_layout);
    if (!m_layout.strAniSection.empty()) m_strSkin = m_layout.strAniSection;
    if (m_layout.nFlyDir == 0 && m_nDefaultFlyDir) m_layout.nFlyDir = m_nDefaultFlyDir;
    m_vecAniGroup.clear();
    // Loaded last because the group is looked up by the skin name, which the layout may just have
    // replaced.
    if (m_layout.nAniGroup) g_objGuiConfig.LoadAniGroup(m_strSkin.c_str(), m_vecAniGroup);
    DEBUG_CATCH("CMyDialog::ResetGui()")
}

BOOL CMyDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    std::string skin;
    m_bInLayout = g_objGuiConfig.ApplyWindowLayout(this, m_nTemplateId, skin);
    if (!skin.empty()) m_strSkin = skin;
    return TRUE;
}

// --- messages --------------------------------------------------------------------

BOOL CMyDialog::PreTranslateMessage(MSG* pMsg) {
    // A click on a control goes to the control and not to the dialog, so raising is done here,
    // before the message is dispatched. FALSE lets the click go on to its window.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        // the dialog's top-level dialog under the main window, at most two levels up
        HWND main = g_hwnd.load();
        HWND hWnd = GetSafeHwnd();
        for (int level = 0; level < 2 && hWnd && ::GetParent(hWnd) != main; ++level) hWnd = ::GetParent(hWnd);
        if (CMyDialog* top = FromMainChild(hWnd)) BringToTop(top);
    }
    return FALSE;
}

LRESULT CMyDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    MyWindowManager& m = MyManager();
    switch (message) {
    case WM_DESTROY:
        m_bCreated = 0;
        // Must happen while the handle is still known; Windows may later give the same handle
        // value to another window.
        m.mapMainChild.erase(GetSafeHwnd());
        break;
    case WM_ENABLE:
        // Sent only when the enabled state really changes, so disabling a dialog twice starts no
        // second flight.
        if (wParam) {
            if (m_layout.nFlyDir) {
                m_bFlyPending = TRUE;
                m_nFlyState = MYDLG_FLY_IN;
                MyAddOnce(m.vecFlying, m_nSerial);
            } else {
                m_nPosX = m_nBaseX;
                m_nPosY = m_nBaseY;
            }
            m_bOpen = TRUE;
            MyAddOnce(m.vecVisible, m_nSerial);
        } else {
            // m_bOpen stays TRUE for the flight out, which keeps ShowDialog drawing the skin;
            // FlyStep clears it at the end.
            if (m_bOpen && m_layout.nFlyDir) {
                m_bFlyPending = TRUE;
                m_nFlyState = MYDLG_FLY_OUT;
                MyAddOnce(m.vecFlying, m_nSerial);
            } else {
                m_bOpen = FALSE;
                m_nPosX = m_nBaseX;
                m_nPosY = m_nBaseY;
            }
            MyRemove(m.vecVisible, m_nSerial);
        }
        break;
    case WM_PAINT: {
        if (std::find(std::begin(kMyPaintedDialogs), std::end(kMyPaintedDialogs), m_nTemplateId) !=
            std::end(kMyPaintedDialogs)) {
            break;  // the framework paints it
        }
        // Nothing is drawn, but BeginPaint validates the window; without it Windows would send
        // WM_PAINT again and again.
        PAINTSTRUCT ps;
        ::BeginPaint(GetSafeHwnd(), &ps);
        ::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    // Reports the background as erased, so that Windows does not fill it over the engine's
    // picture.
    case WM_ERASEBKGND: return 1;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // transparent: the engine's frame shows through
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    case WM_DRAWITEM:
    case WM_NCPAINT: return 0;
    case WM_INITDIALOG: {
        // The base class comes first: it calls OnInitDialog, which may set m_strSkin, and both the
        // skin name written next and ResetGui depend on it.
        LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        g_objGuiConfig.WriteSkinName(this, m_nTemplateId, m_strSkin.c_str());
        ResetGui(1);
        if (!m_layout.strFgEffect.empty()) m_fgEffect.Add(m_layout.strFgEffect.c_str());
        if (!m_layout.strBgEffect.empty()) m_bgEffect.Add(m_layout.strBgEffect.c_str());
        if (m_layout.nMoveable) SetTimer(MYDLG_DRAG_TIMER, 10);
        return result;
    }
    case WM_COMMAND:
        // Enter and Escape arrive as these two ids; answering them here keeps the base class from
        // ending the dialog.
        if ((wParam & 0xFFFF) == IDOK || (wParam & 0xFFFF) == IDCANCEL) return 1;
        break;
    case WM_TIMER:
        if (wParam == MYDLG_DRAG_TIMER) DragStep();
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        if (message == WM_LBUTTONDOWN) StartDrag();
        const POINT pt = MyToMainClient(GetSafeHwnd(), lParam);
        SetMousePos(pt.x, pt.y, TRUE);
        break;
    }
    case WM_MOUSEMOVE: {
        g_bMouseOnMfcDialog = TRUE;
        const POINT pt = MyToMainClient(GetSafeHwnd(), lParam);
        SetMousePos(pt.x, pt.y, FALSE);
        break;
    }
    case WM_LBUTTONUP: m_bDragging = FALSE; break;
    case WM_MOVE:
        // Signed again, since a dialog may stand partly left of or above its parent. A drag moves
        // the window too, so the resting place follows it through this message.
        m_nBaseX = static_cast<short>(lParam & 0xFFFF);
        m_nBaseY = static_cast<short>((lParam >> 16) & 0xFFFF);
        break;
    default: break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// --- dragging and flying ----------------------------------------------------------------

void CMyDialog::StartDrag() {
    if (!m_layout.nMoveable) return;
    m_bDragging = TRUE;
    ::GetCursorPos(&m_ptDragCursor);
    // The dialog's place and the cursor at the press are both kept, so each step is reckoned from
    // the start of the drag and no error adds up.
    m_ptDragOrigin = POINT{m_nPosX, m_nPosY};
}

void CMyDialog::DragStep() {
    if (!m_bDragging || !GetSafeHwnd()) return;
    POINT cursor;
    ::GetCursorPos(&cursor);
    RECT rc;
    GetWindowRect(&rc);
    // With the dialog at (100, 50) and the cursor going from (400, 300) to (410, 290), the new
    // place is (110, 40).
    const int x = m_ptDragOrigin.x + cursor.x - m_ptDragCursor.x;
    const int y = m_ptDragOrigin.y + cursor.y - m_ptDragCursor.y;
    CDialog::MoveWindow(x, y, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    m_nPosX = x;
    m_nPosY = y;
}

void CMyDialog::FlyStep() {
    const DWORD now = timeGetTime();
    // The clock starts with the first drawn frame and not with WM_ENABLE, so time spent creating
    // the window does not shorten the flight.
    if (m_bFlyPending) {
        m_dwFlyStart = now;
        m_bFlyPending = FALSE;
    }
    // At rest the drawn place follows the window, which is how moves reported by WM_MOVE become
    // visible.
    if (m_nFlyState == MYDLG_FLY_REST) {
        m_nPosX = m_nBaseX;
        m_nPosY = m_nBaseY;
        return;
    }
    const int dir = m_layout.nFlyDir;
    RECT rc{0, 0, 0, 0};
    LoadTemplateRect(&rc);
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    int offscreen = 0;
    switch (dir) {
    // The place just out of sight: 1 is left, 2 right, 3 above and 4 below the screen. A dialog
    // 200 wide flies from or to x = -200 in direction 1.
    case 1: offscreen = -w; break;
    case 2: offscreen = CMyBitmap::GetScreenWidth(); break;
    case 3: offscreen = -h; break;
    case 4: offscreen = CMyBitmap::GetScreenHeight(); break;
    default: break;
    }
    const bool movesX = dir == 1 || dir == 2;
    const bool movesY = dir == 3 || dir == 4;
    int* coord = movesX ? &m_nPosX : &m_nPosY;
    const int rest = movesX ? m_nBaseX : m_nBaseY;
    // The axis that does not fly stays at rest.
    if (movesX) m_nPosY = m_nBaseY;
    if (movesY) m_nPosX = m_nBaseX;

    const DWORD elapsed = now - m_dwFlyStart;
    // An unknown direction ends the flight at once; otherwise it ends when its time is over.
    if (!(movesX || movesY) || elapsed > static_cast<DWORD>(m_nFlyTime)) {
        const bool wasOut = m_nFlyState == MYDLG_FLY_OUT;
        m_nPosX = m_nBaseX;
        m_nPosY = m_nBaseY;
        // Must be set before EnableWindow below: in create mode 2 that call destroys the window
        // only when the state is no longer MYDLG_FLY_OUT.
        m_nFlyState = MYDLG_FLY_REST;
        MyRemove(MyManager().vecFlying, m_nSerial);
        if (wasOut) {
            EnableWindow(FALSE);
            m_bOpen = FALSE;
        }
        return;
    }
    const int from = m_nFlyState == MYDLG_FLY_IN ? offscreen : rest;
    const int to = m_nFlyState == MYDLG_FLY_IN ? rest : offscreen;
    // One twentieth of the way, matching the twenty time steps below. Flying in from -200 to 100
    // gives 15 pixels a step.
    m_fFlyStep = static_cast<float>(to - from) * 0.05f;
    // At least 1, because a fly time under 20 ms would otherwise divide by zero.
    const int stepMs = std::max(1, m_nFlyTime / 20);
    // Flying in is reckoned from the start in each frame: with a fly time of 300, stepMs is 15, so
    // after 150 ms ten steps of 15 pixels lead from -200 to -50, half the way.
    if (m_nFlyState == MYDLG_FLY_IN) *coord = from;
    *coord = static_cast<int>(static_cast<float>(*coord) + static_cast<float>(elapsed / stepMs) * m_fFlyStep);
}

// --- drawing ------------------------------------------------------------------------

void CMyDialog::ShowEffect(CGameEffectSet& effects) {
    int x = m_nPosX;
    int y = m_nPosY;
    if (CGameMap* map = GetGameMap()) {
        int wx = 0, wy = 0;
        map->Screen2World(x, y, &wx, &wy);
        map->World2Screen(wx, wy, &x, &y);
    }
    effects.Show(x, y);
}

// The order of the calls is the order of the layers: background effect, skin, foreground effect.
// FlyStep comes before the skin so that it is drawn at this frame's place.
void CMyDialog::ShowDialog() {
    ShowEffect(m_bgEffect);
    FlyStep();
    // The last test keeps a dialog without a window from matching when no aid window is set
    // either.
    if (g_objGuiConfig.IsTitleAid() && g_objGuiConfig.GetTitleAidWnd() == GetSafeHwnd() && GetSafeHwnd()) {
        char text[256];
        std::snprintf(text, sizeof text, "Dialog=[%s]", m_strSkin.c_str());
        g_objGuiConfig.SetTitleAidText(text);
    }
    if (m_bOpen) DrawSkin();
    ShowEffect(m_fgEffect);
}

void CMyDialog::DrawSkin() {
    IGameDataSet* data = GameDataSetQuery();
    if (!data) return;
    const int x = m_nPosX;
    const int y = m_nPosY;
    // A picture group replaces the single skin picture. Its items are drawn in list order, later
    // ones over earlier ones, and an item without a section uses the dialog's skin.
    if (!m_vecAniGroup.empty()) {
        for (const GuiAniGroupItem& item : m_vecAniGroup) {
            const char* section = item.strSection.empty() ? m_strSkin.c_str() : item.strSection.c_str();
            if (platform::data::IDataAni* ani = data->GetDataAni(MyControlAni(), section, 1, 30000)) {
                ani->Show(item.nFrame, item.nLeft + m_layout.nOffsetX + x, item.nTop + m_layout.nOffsetY + y, 255, 0);
            }
        }
        return;
    }
    if (m_strSkin.empty()) return;
    platform::data::IDataAni* ani = data->GetDataAni(MyControlAni(), m_strSkin.c_str(), 1, 30000);
    if (!ani) return;
    int frame = m_layout.nFrame;
    if (m_layout.nOrderFrame) {
        const int count = ani->GetFrameAmount();
        // Each frame stays for 150 ms and the row repeats: at tick 1000 with 4 frames, 1000 / 150
        // is 6 and 6 % 4 shows frame 2. An animation without frames falls back to 0 instead of
        // dividing by zero.
        frame = count > 0 ? static_cast<int>((GetTickCount() / 150) % static_cast<DWORD>(count)) : 0;
    }
    ani->Show(frame, m_layout.nOffsetX + x, m_layout.nOffsetY + y, 255, 0);
}

// --- static: stacking and the registry --------------------------------------------------

void CMyDialog::ResetAllGui() {
    for (auto& [id, dlg] : std::map<int, CMyDialog*>(MyManager().mapRegistry)) {
        if (dlg && dlg->IsOpen()) dlg->ResetGui(dlg->m_nVariant);
    }
}

void CMyDialog::CloseAllDialogs() {
    // Works on a copy of the registry, so a dialog that registers or removes an entry while it
    // closes does not break the loop.
    for (auto& [id, dlg] : std::map<int, CMyDialog*>(MyManager().mapRegistry)) {
        if (dlg && dlg->IsOpen()) dlg->EnableWindow(FALSE);
    }
}

void CMyDialog::ShowAllDialogs() {
    HWND main = g_hwnd.load();
    if (!main) return;
    for (HWND child : platform::ui::ChildWindows(main)) {
        // Children that are not framework dialogs have no entry and are passed over.
        CMyDialog* dlg = FromMainChild(child);
        if (!dlg || !dlg->GetSafeHwnd()) continue;
        if (std::find(std::begin(kMyNotDrawnHere), std::end(kMyNotDrawnHere), dlg->m_nTemplateId) !=
            std::end(kMyNotDrawnHere)) {
            continue;
        }
        dlg->ShowDialog();
    }
}

// Keeps three layers: bottom windows are never raised, ordinary dialogs come above them, and open
// popups stay above both.
void CMyDialog::BringToTop(CMyDialog* pDlg) {
    if (!pDlg || !pDlg->GetSafeHwnd()) return;
    MyWindowManager& m = MyManager();
    if (MyContains(m.vecBottom, pDlg->GetSafeHwnd())) return;
    if (MyContains(m.vecPopup, pDlg)) {
        // Moving it to the end makes it the topmost popup from now on. With popups A and B,
        // raising A gives the order B, A; raising an ordinary dialog C later leaves A on top, then
        // B, then C.
        MyRemove(m.vecPopup, pDlg);
        m.vecPopup.push_back(pDlg);
        pDlg->CDialog::BringWindowToTop();
        return;
    }
    pDlg->CDialog::BringWindowToTop();
    // The raised dialog now covers the popups, so the open ones are lifted over it again in list
    // order.
    for (CMyDialog* popup : std::vector<CMyDialog*>(m.vecPopup)) {
        if (popup->GetSafeHwnd() && popup->IsOpen()) popup->CDialog::BringWindowToTop();
    }
}

void CMyDialog::AddPopupWindow(CMyDialog* pDlg) {
    if (pDlg) MyAddOnce(MyManager().vecPopup, pDlg);
}

void CMyDialog::AddBottomWindow(HWND hWnd) {
    if (hWnd) MyAddOnce(MyManager().vecBottom, hWnd);
}

void CMyDialog::AddActiveCheck(CMyDialog* pDlg) {
    if (pDlg) MyAddOnce(MyManager().vecActiveCheck, pDlg);
}

BOOL CMyDialog::AnyPopupActive() {
    for (CMyDialog* dlg : MyManager().vecActiveCheck) {
        // The base class answers FALSE, so only dialogs that override IsActive can count here.
        if (dlg->IsActive()) return TRUE;
    }
    return FALSE;
}

CMyDialog* CMyDialog::FindDialog(int nId) {
    auto it = MyManager().mapRegistry.find(nId);
    return it == MyManager().mapRegistry.end() ? nullptr : it->second;
}

CMyDialog* CMyDialog::FromMainChild(HWND hWnd) {
    auto it = MyManager().mapMainChild.find(hWnd);
    return it == MyManager().mapMainChild.end() ? nullptr : it->second;
}

// --- static: the window manager ---------------------------------------------------------

void CMyDialog::AddKeepWindow(int nId) { MyManager().vecKeepId.push_back(nId); }

// Works in two passes: first the holders of all visible dialogs are collected, then they are
// hidden. Hiding a dialog takes it off the visible list, which must not happen while that list is
// being read.
void CMyDialog::HideAllWindow() {
    MyWindowManager& m = MyManager();
    std::vector<CWindowHolder*> holders;
    for (int serial : std::vector<int>(m.vecVisible)) {
        CMyDialog* dlg = nullptr;
        for (auto& [id, d] : m.mapRegistry) {
            if (d->m_nSerial == serial) dlg = d;
        }
        if (!dlg) continue;
        auto it = m.mapHolder.find(dlg->m_nTemplateId);
        if (it == m.mapHolder.end()) continue;
        // Noted for kept windows as well, so the later show command names them too.
        m.vecRememberedId.push_back(dlg->m_nTemplateId);
        holders.push_back(it->second);
    }
    for (CWindowHolder* holder : holders) {
        CMyDialog* dlg = holder->GetMfcDialog();
        if (!dlg || !MyContains(m.vecKeepId, dlg->m_nTemplateId)) holder->Hide();
    }
}

void CMyDialog::RestoreAllWindow() {
    MyWindowManager& m = MyManager();
    // Only arms the return; another call before it has run starts the delay anew.
    m.bPopPending = TRUE;
    m.dwPopStart = timeGetTime();
    m.vecKeepId.clear();
}

void CMyDialog::LoopPopWindow() {
    DEBUG_TRY
    MyWindowManager& m = MyManager();
    // The unsigned difference stays right when timeGetTime wraps around to 0.
    if (!m.bPopPending || timeGetTime() - m.dwPopStart <= kMyPopDelay) return;
    WindowCmd* cmd = CreateCmd(WINDOW_CMD_SHOW, 0);
    for (int id : m.vecRememberedId) {
        auto it = m.mapHolder.find(id);
        // Looked up again by id, since a holder may have left the map since the windows were
        // hidden.
        if (it != m.mapHolder.end()) cmd->mapHolder[id] = it->second;
    }
    m.vecRememberedId.clear();
    PushCmd(cmd);
    m.bPopPending = FALSE;
    DEBUG_CATCH("CMyDialog::LoopPopWindow")
}

WindowCmd* CMyDialog::CreateCmd(int nMode, DWORD dwDelay) {
    auto* cmd = new WindowCmd;
    cmd->nMode = nMode;
    // The delay comes on top of the wait in LoopPopWindow: armed at 1000, the restore is queued
    // after 1300, say at 1310, and its command is due at 1610.
    cmd->dwDue = timeGetTime() + dwDelay + kMyPopDelay;
    return cmd;
}

void CMyDialog::PushCmd(WindowCmd* pCmd) {
    // From here on the queue owns the command; ReleaseAll deletes those that are left.
    if (pCmd) MyManager().vecCmd.push_back(pCmd);
}

void CMyDialog::LoopExecuteCmd() {
    DEBUG_TRY
    MyWindowManager& m = MyManager();
    const DWORD now = timeGetTime();
    // Goes by index and reads the size anew each time, so a command pushed while another runs does
    // not invalidate the loop.
    for (size_t i = 0; i < m.vecCmd.size();) {
        WindowCmd* cmd = m.vecCmd[i];
        if (!IsWindowCmdDue(*cmd, now)) {
            ++i;
            continue;
        }
        if (cmd->nMode == WINDOW_CMD_SHOW) {
            // Missing windows are made first, still disabled. The command then stays queued with
            // its holders untouched, and so do the ones behind it, until a pass finds every window
            // present.
            bool created = false;
            for (auto& [id, holder] : cmd->mapHolder) {
                CMyDialog* dlg = holder ? holder->GetMfcDialog() : nullptr;
                if (dlg && !dlg->GetSafeHwnd()) {
                    dlg->Create(dlg->m_nTemplateId, dlg->m_pRegParent, TRUE, FALSE);
                    created = true;
                }
            }
            if (created) return;  // the command runs in a later frame
        }
        for (auto it = cmd->mapHolder.begin(); it != cmd->mapHolder.end();) {
            CWindowHolder* holder = it->second;
            // The entry leaves the map before its holder is run, so the command then names only
            // the holders still to come.
            it = cmd->mapHolder.erase(it);
            RunWindowCmd(*cmd, holder);
        }
        RetireWindowCmd(m.vecCmd, cmd, i);
    }
    DEBUG_CATCH("CMyDialog::LoopExecuteCmd")
}

void CMyDialog::ReleaseAll() {
    MyWindowManager& m = MyManager();
    std::map<int, CWindowHolder*> holders;
    // Swapped out before deleting, so a holder that comes back to the manager while it is
    // destroyed finds an empty map and not half-freed entries.
    holders.swap(m.mapHolder);
    for (auto& [id, holder] : holders) delete holder;
    // The queued commands and an armed restore can only name the holders
    // just freed: they go too.
    std::vector<WindowCmd*> queue;
    queue.swap(m.vecCmd);
    for (WindowCmd* cmd : queue) delete cmd;
    m.vecRememberedId.clear();
    m.bPopPending = FALSE;
}

// Both getters return the live lists, so the contents change as dialogs open and close or commands
// run.
const std::vector<int>& CMyDialog::GetVisibleSerials() { return MyManager().vecVisible; }
const std::vector<WindowCmd*>& CMyDialog::GetCmdQueue() { return MyManager().vecCmd; }
