#include "platform/gui/JxDialog.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/gui/CtrlFactory.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxCtrl.h"
#include "platform/gui/JxEdit.h"
#include "platform/gui/LayoutPlace.h"

using platform::gui::PointFromLParam;

namespace {

bool IsDialogPress(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK ||
           m == WM_MBUTTONDOWN;
}
bool IsDialogRelease(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

}  // namespace

CJxDialog::CJxDialog(int nTemplateId, CJxBaseWindow* pParent) {
    m_nID = nTemplateId;
    m_pParent = pParent;
}

CJxDialog::~CJxDialog() {
    if (m_pParentDlg) {
        auto& siblings = m_pParentDlg->m_vecChild;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (m_pParentDlg->m_pModalChild == this) m_pParentDlg->m_pModalChild = nullptr;
    }
    for (CJxDialog* child : m_vecChild) child->m_pParentDlg = nullptr;
    if (m_pParentDlg && m_pParentDlg->m_pPressChild == this) m_pParentDlg->m_pPressChild = nullptr;
    // Member controls of a derived dialog are gone by now; only the stand-ins remain.
    m_vecCtrl.clear();
    m_vecCtrlInput.clear();
    m_setCtrl.clear();
    ClearCtrlMap();
    m_vecOwned.clear();
}

void CJxDialog::LoadTemplate() {
    m_bHasTemplate = platform::gui::LoadDialogTemplate(m_nID, m_template);
    std::shared_ptr<const platform::gui::CJxLayout> layout;
    if (m_pMgr) layout = m_pMgr->GetLayoutFile().GetWindowLayout(m_nID);
    SetLayout(layout);
    POINT origin{0, 0};
    if (m_pParentDlg) m_pParentDlg->ClientToScreen(&origin);
    SetHomeRect(platform::gui::PlaceFromLayout(m_template.rect, layout.get(), origin));

    m_vecOwned.clear();
    ClearCtrlMap();
    // Stand-ins wait for DoDataExchange: most entries get a member control,
    // and a stand-in made for them would only be thrown away.
    m_bStandInsPending = !m_template.vecCtrl.empty();
}

CJxCtrl* CJxDialog::MakeStandIn(const platform::gui::CtrlTemplate& entry) {
    std::unique_ptr<CJxCtrl> ctrl = platform::gui::CreateCtrlOfKind(entry.nKind);
    ctrl->SetupFromTemplate(entry, this);
    ctrl->m_bVisible = 1;
    ctrl->Init(m_pMgr);
    MapCtrl(entry.nId, ctrl.get());
    m_vecOwned.push_back(std::move(ctrl));
    return m_vecOwned.back().get();
}

void CJxDialog::CreateStandIns() {
    if (!m_bStandInsPending) return;
    m_bStandInsPending = false;
    for (const platform::gui::CtrlTemplate& entry : m_template.vecCtrl) {
        if (m_mapCtrl.find(entry.nId) == m_mapCtrl.end()) MakeStandIn(entry);
    }
}

void CJxDialog::InitControls() {
    CreateStandIns();
    for (auto& [id, ctrl] : m_mapCtrl) ctrl->InitData();
}

BOOL CJxDialog::PreInitData() {
    CJxBaseWindow::PreInitData();
    if (const platform::gui::CJxLayout* layout = GetLayout()) {
        m_nCloseMode = layout->GetInt("CloseMode", m_nCloseMode);
        m_bExempt = layout->GetInt("Exempt", m_bExempt) != 0;
    }
    return TRUE;
}

void CJxDialog::DoDataExchange(CDataExchange*) {}
void CJxDialog::PreSetParam() {}
void CJxDialog::MessageMap() {}
BOOL CJxDialog::OnInitDialog() { return TRUE; }

void CJxDialog::ChgGuiLogic(int nState) {
    CreateStandIns();
    CJxBaseWindow::ChgGuiLogic(nState);
    for (auto& [id, ctrl] : m_mapCtrl) ctrl->ChgGuiLogic(nState);
}

void CJxDialog::ReInit() {
    if (!m_pMgr) return;
    CreateStandIns();
    SetLayout(m_pMgr->GetLayoutFile().GetWindowLayout(m_nID));
    POINT origin{0, 0};
    if (m_pParentDlg) m_pParentDlg->ClientToScreen(&origin);
    RECT rect = platform::gui::PlaceFromLayout(m_template.rect, GetLayout(), origin);
    NotifyMoveWnd(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    SetHomeRect(rect);
    for (auto& [id, ctrl] : m_mapCtrl) {
        if (const platform::gui::CtrlTemplate* entry = m_template.FindCtrl(id)) {
            ctrl->SetLayout(m_pMgr->GetLayoutFile().GetCtrlLayout(m_nID, id));
            RECT place = platform::gui::PlaceFromLayout(entry->rect, ctrl->GetLayout(), POINT{rect.left, rect.top});
            ctrl->NotifyMoveWnd(place.left, place.top, place.right - place.left, place.bottom - place.top);
            ctrl->SetHomeRect(place);
        }
    }
}

BOOL CJxDialog::DDX_Control(CDataExchange*, int nId, CJxCtrl& ctrl) {
    const platform::gui::CtrlTemplate* entry = m_template.FindCtrl(nId);
    auto it = m_mapCtrl.find(nId);
    if (it != m_mapCtrl.end() && it->second == &ctrl) return TRUE;
    if (!entry) {
        // Without its template the dialog was logged once already.
        if (m_bHasTemplate) platform::Logf("dialog %d: no control %d in its template", m_nID, nId);
        ctrl.SetID(nId);
        ctrl.SetParentWnd(this);
        ctrl.Init(m_pMgr);
        MapCtrl(nId, &ctrl);
        return FALSE;
    }
    CJxCtrl* old = it == m_mapCtrl.end() ? nullptr : it->second;
    ctrl.SetupFromTemplate(*entry, this);
    ctrl.m_bVisible = old ? old->m_bVisible : 1;
    ctrl.Init(m_pMgr);
    MapCtrl(nId, &ctrl);
    if (old) {
        RemoveCtrl(old);
        // The template's stand-in is owned once: the search ends at it.
        auto owned = std::find_if(m_vecOwned.begin(), m_vecOwned.end(),
                                  [old](const std::unique_ptr<CJxCtrl>& c) { return c.get() == old; });
        if (owned != m_vecOwned.end()) m_vecOwned.erase(owned);
    }
    return TRUE;
}

BOOL CJxDialog::DDX_Control(CDataExchange* pDX, int nId, CJxCtrl* pCtrl) {
    return pCtrl ? DDX_Control(pDX, nId, *pCtrl) : FALSE;
}

BOOL CJxDialog::AddCtrl(CJxCtrl* pCtrl, BOOL bInput) {
    if (!pCtrl) return FALSE;
    // Dialogs that register every entry of a large template would make a
    // list walk per control quadratic: the set answers whether it is listed.
    if (m_setCtrl.count(pCtrl)) {
        auto it = std::find(m_vecCtrl.begin(), m_vecCtrl.end(), pCtrl);
        if (it != m_vecCtrl.end()) m_vecCtrlInput[static_cast<size_t>(it - m_vecCtrl.begin())] = bInput;
        return TRUE;
    }
    if (pCtrl->GetParentWnd() != this) pCtrl->SetParentWnd(this);
    if (!pCtrl->GetSafeHwnd()) pCtrl->Init(m_pMgr);
    m_vecCtrl.push_back(pCtrl);
    m_vecCtrlInput.push_back(bInput);
    m_setCtrl.insert(pCtrl);
    return TRUE;
}

CJxCtrl* CJxDialog::GetCtrl(int nId) {
    auto it = m_mapCtrl.find(nId);
    if (it != m_mapCtrl.end()) return it->second;
    // Asked for before the stand-ins are made: the entry's own comes now.
    if (m_bStandInsPending) {
        if (const platform::gui::CtrlTemplate* entry = m_template.FindCtrl(nId)) return MakeStandIn(*entry);
    }
    for (CJxCtrl* ctrl : m_vecCtrl) {
        if (ctrl->GetCtrlID() == nId) return ctrl;
    }
    return nullptr;
}

CJxCtrl* CJxDialog::CtrlFromPoint(POINT pt) {
    for (size_t i = m_vecCtrl.size(); i-- > 0;) {
        CJxCtrl* ctrl = m_vecCtrl[i];
        if (m_vecCtrlInput[i] && ctrl->IsWindowVisible() && ctrl->IsWindowEnabled() && ctrl->HitTest(pt)) return ctrl;
    }
    return nullptr;
}

void CJxDialog::RemoveCtrl(CJxCtrl* pCtrl) {
    // AddCtrl lists a control once: the search ends at it, and a control
    // never listed (most bound members) is not searched for.
    if (m_setCtrl.erase(pCtrl)) {
        for (size_t i = m_vecCtrl.size(); i-- > 0;) {
            if (m_vecCtrl[i] == pCtrl) {
                m_vecCtrl.erase(m_vecCtrl.begin() + static_cast<std::ptrdiff_t>(i));
                m_vecCtrlInput.erase(m_vecCtrlInput.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    if (auto uses = m_mapCtrlIds.find(pCtrl); uses != m_mapCtrlIds.end()) {
        int nLeft = uses->second;
        m_mapCtrlIds.erase(uses);
        if (auto own = m_mapCtrl.find(pCtrl->GetCtrlID()); own != m_mapCtrl.end() && own->second == pCtrl) {
            m_mapCtrl.erase(own);
            --nLeft;
        }
        for (auto it = m_mapCtrl.begin(); nLeft > 0 && it != m_mapCtrl.end();) {
            if (it->second == pCtrl) {
                it = m_mapCtrl.erase(it);
                --nLeft;
            } else {
                ++it;
            }
        }
    }
    if (m_pPressCtrl == pCtrl) m_pPressCtrl = nullptr;
}

void CJxDialog::MapCtrl(int nId, CJxCtrl* pCtrl) {
    CJxCtrl*& slot = m_mapCtrl[nId];
    if (slot == pCtrl) return;
    if (slot) {
        auto uses = m_mapCtrlIds.find(slot);
        if (uses != m_mapCtrlIds.end() && --uses->second <= 0) m_mapCtrlIds.erase(uses);
    }
    slot = pCtrl;
    ++m_mapCtrlIds[pCtrl];
}

void CJxDialog::ClearCtrlMap() {
    m_mapCtrl.clear();
    m_mapCtrlIds.clear();
}

void CJxDialog::PushMsgMap(UINT message, UINT nId, std::function<void()> handler) {
    m_mapMsg[{message, nId}] = std::move(handler);
}

BOOL CJxDialog::RunMsgMap(UINT message, UINT nId) {
    auto it = m_mapMsg.find({message, nId});
    if (it == m_mapMsg.end() || !it->second) return FALSE;
    std::function<void()> handler = it->second;  // a handler may change the map
    handler();
    return TRUE;
}

BOOL CJxDialog::AddChildDlg(CJxDialog* pChild, BOOL bModal) {
    if (!pChild || pChild == this) return FALSE;
    if (std::find(m_vecChild.begin(), m_vecChild.end(), pChild) == m_vecChild.end()) m_vecChild.push_back(pChild);
    pChild->m_pParentDlg = this;
    pChild->SetParentWnd(this);
    if (bModal) m_pModalChild = pChild;
    if (!pChild->m_bBuilt && m_pMgr) m_pMgr->BuildWindow(pChild);
    return TRUE;
}

void CJxDialog::CleanChildDlg() {
    for (CJxDialog* child : m_vecChild) child->m_pParentDlg = nullptr;
    m_vecChild.clear();
    m_pModalChild = nullptr;
    m_pPressChild = nullptr;
}

CJxDialog* CJxDialog::GetChildDlg(int nId) {
    for (CJxDialog* child : m_vecChild) {
        if (child->GetID() == nId) return child;
    }
    return nullptr;
}

CJxDialog* CJxDialog::GetParentDlg() const { return m_pParentDlg; }

BOOL CJxDialog::OnCloseWindow(int) { return TRUE; }

BOOL CJxDialog::CloseDialog(int nReason) {
    if (!OnCloseWindow(nReason)) return FALSE;
    ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT CJxDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        RunMsgMap(WM_COMMAND, static_cast<UINT>(wParam));
        OnCommand(wParam, lParam);
    }
    return CJxBaseWindow::WindowProc(message, wParam, lParam);
}

BOOL CJxDialog::PreTranslateMessage(MSG* pMsg) { return CJxBaseWindow::PreTranslateMessage(pMsg); }

BOOL CJxDialog::OnCommand(WPARAM, LPARAM) { return FALSE; }
BOOL CJxDialog::OnNotify(WPARAM, LPARAM) { return FALSE; }

BOOL CJxDialog::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT pt = PointFromLParam(lParam);
    const bool press = IsDialogPress(message);
    const bool release = IsDialogRelease(message);
    const bool held = (wParam & (MK_LBUTTON | MK_RBUTTON)) != 0;

    if (m_pModalChild && m_pModalChild->IsWindowVisible()) return m_pModalChild->OnMouseMsg(message, wParam, lParam);

    CJxDialog* child = nullptr;
    for (size_t i = m_vecChild.size(); i-- > 0;) {
        CJxDialog* c = m_vecChild[i];
        if (c->IsWindowVisible() && c->IsWindowEnabled() && c->HitTest(pt)) {
            child = c;
            break;
        }
    }
    CJxCtrl* ctrl = child ? nullptr : CtrlFromPoint(pt);
    for (CJxCtrl* c : m_vecCtrl) {
        BYTE over = c == ctrl ? 1 : 0;
        if (c->m_bMouseOver == over) continue;
        c->m_bMouseOver = over;
        if (over) {
            c->OnMouseMoveIn();
        } else {
            c->OnMouseMoveOut();
        }
    }
    for (CJxDialog* c : m_vecChild) {
        BYTE over = c == child ? 1 : 0;
        if (c->m_bMouseOver != over) {
            c->m_bMouseOver = over;
            if (!over) c->ClearHover();
        }
    }

    // While a button is held the press's target keeps the mouse: a control, a child or the dialog itself.
    const bool followPress = release || (message == WM_MOUSEMOVE && held);
    if (press) {
        m_pPressCtrl = ctrl;
        m_pPressChild = child;
    } else if (followPress && (m_pPressCtrl || m_pPressChild || m_bPressSelf)) {
        ctrl = m_pPressCtrl;
        child = ctrl ? nullptr : m_pPressChild;
    }
    if (press) m_bPressSelf = !ctrl && !child;
    CJxCtrl* target = ctrl;

    if (target) {
        target->WindowProc(message, wParam, lParam);
        if (message == WM_MOUSEMOVE && held && target == m_pPressCtrl) target->OnMouseDrag(pt);
        RunMsgMap(message, static_cast<UINT>(target->GetCtrlID()));
    } else if (child) {
        child->OnMouseMsg(message, wParam, lParam);
    } else {
        WindowProc(message, wParam, lParam);
        if (message == WM_MOUSEMOVE && held) OnMouseDrag(pt);
    }
    if (release) {
        m_pPressCtrl = nullptr;
        m_pPressChild = nullptr;
        m_bPressSelf = FALSE;
    }
    return TRUE;
}

BOOL CJxDialog::OnKeyboardMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    CJxEdit* edit = m_pMgr ? m_pMgr->GetFocusEdit() : nullptr;
    if (!edit) return FALSE;
    edit->WindowProc(message, wParam, lParam);
    return TRUE;
}

void CJxDialog::OnLButtonDown(UINT, POINT pt) {
    if (!GetMoveable()) return;
    m_bMoving = TRUE;
    m_ptMoveStart = pt;
    m_rcMoveStart = m_rcWindow;
}

void CJxDialog::OnMouseDrag(POINT pt) {
    if (!m_bMoving) return;
    const int w = m_rcWindow.right - m_rcWindow.left;
    const int h = m_rcWindow.bottom - m_rcWindow.top;
    NotifyMoveWnd(m_rcMoveStart.left + pt.x - m_ptMoveStart.x, m_rcMoveStart.top + pt.y - m_ptMoveStart.y, w, h);
}

void CJxDialog::OnLButtonUp(UINT, POINT) { m_bMoving = FALSE; }

void CJxDialog::OnMove(int, int) {}

BOOL CJxDialog::EnableWindow(BOOL bEnable) {
    const BOOL bWasDisabled = CJxBaseWindow::EnableWindow(bEnable);
    CJxBaseWindow::ShowWindow(bEnable ? SW_SHOW : SW_HIDE);
    return bWasDisabled;
}

BOOL CJxDialog::ShowWindow(int nCmdShow) {
    if (nCmdShow != SW_HIDE && !IsWindowEnabled()) CJxBaseWindow::EnableWindow(TRUE);
    return CJxBaseWindow::ShowWindow(nCmdShow);
}

void CJxDialog::OnShowWindow(BOOL bShow) {
    if (bShow) return;
    m_bMoving = FALSE;
    m_pPressCtrl = nullptr;
    m_pPressChild = nullptr;
    m_bPressSelf = FALSE;
    for (CJxCtrl* c : m_vecCtrl) c->m_bMouseOver = 0;
    if (m_pMgr) {
        if (CJxEdit* edit = m_pMgr->GetFocusEdit()) {
            for (CJxBaseWindow* w = edit->GetParentWnd(); w; w = w->GetParentWnd()) {
                if (w == this) {
                    m_pMgr->SetFocusEdit(nullptr);
                    break;
                }
            }
        }
        m_pMgr->ReleaseCaptureWnd(this);
    }
}

void CJxDialog::OnRectChanged(int dx, int dy) {
    std::vector<CJxBaseWindow*> moved;
    for (auto& [id, ctrl] : m_mapCtrl) moved.push_back(ctrl);
    for (CJxCtrl* ctrl : m_vecCtrl) moved.push_back(ctrl);
    for (CJxDialog* child : m_vecChild) moved.push_back(child);
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    for (CJxBaseWindow* w : moved) w->OffsetWindow(dx, dy);
}

void CJxDialog::ClearHover() {
    for (CJxCtrl* c : m_vecCtrl) {
        if (!c->m_bMouseOver) continue;
        c->m_bMouseOver = 0;
        c->OnMouseMoveOut();
    }
    for (CJxDialog* child : m_vecChild) {
        child->m_bMouseOver = 0;
        child->ClearHover();
    }
}

BOOL CJxDialog::Show() {
    if (!m_bVisible) return FALSE;
    ShowDialog();
    return TRUE;
}

void CJxDialog::ShowDialog() {
    ShowBgEffect();
    ShowBackGround();
    ShowCtrl();
    ShowChildDlg();
    ShowFgEffect();
    ShowFrontOfDialog();
}

void CJxDialog::ShowCtrl() {
    // By index, read afresh each step: a control's Show may register or
    // remove others, and a removed one is not drawn any more.
    for (size_t i = 0; i < m_vecCtrl.size(); ++i) m_vecCtrl[i]->Show();
}

void CJxDialog::ShowChildDlg() {
    for (size_t i = 0; i < m_vecChild.size(); ++i) m_vecChild[i]->Show();
}

void CJxDialog::ShowFrontOfDialog() {}

void CJxDialog::ShowFlyTip() {
    for (CJxDialog* child : m_vecChild) {
        if (child->IsWindowVisible() && child->m_bMouseOver) {
            child->ShowFlyTip();
            return;
        }
    }
    for (CJxCtrl* ctrl : m_vecCtrl) {
        if (ctrl->m_bMouseOver && ctrl->IsWindowVisible() && !ctrl->GetTipText().empty()) {
            ctrl->ShowTip();
            return;
        }
    }
}

void CJxDialog::ShowPlainBlock() {
    platform::gui::DrawFramedBlock(m_rcWindow, platform::gui::kWindowFill, platform::gui::kWindowFrame);
}
