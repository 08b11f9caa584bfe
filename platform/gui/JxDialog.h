// The dialog of the GUI library: built from its template ("res/<id>.dlg") and
// its layout section when the manager registers it, it owns a stand-in
// control for every template entry until a member control is bound to the
// entry (DDX_Control). Controls registered with AddCtrl are drawn and, when
// asked, take the mouse; the message map runs handlers for (message, control
// id with the notification code in its high 16 bits).
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <memory>
#include <vector>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/JxBaseWindow.h"

class CJxCtrl;
class CJxDialog;

class CWnd;

// Handed to DoDataExchange; DDX_Control binds with it. The dialogs of the
// window framework (platform/mfc) use the same record with their window.
class CDataExchange {
public:
    explicit CDataExchange(CJxDialog* pDlg) : m_pDlgWnd(pDlg) {}
    CDataExchange(CWnd* pWnd, BOOL bSaveAndValidate)
        : m_pDlgWnd(nullptr), m_pWnd(pWnd), m_bSaveAndValidate(bSaveAndValidate) {}
    CJxDialog* m_pDlgWnd;
    CWnd* m_pWnd = nullptr;
    BOOL m_bSaveAndValidate = FALSE;
};

// Close reasons of CloseDialog and OnCloseWindow.
constexpr int JX_CLOSE_USER = 0;

class CJxDialog : public CJxBaseWindow {
public:
    explicit CJxDialog(int nTemplateId, CJxBaseWindow* pParent = nullptr);
    ~CJxDialog() override;

    int GetWindowType() override { return JX_WINDOW_DIALOG; }
    int GetTemplateId() const { return m_nID; }
    const platform::gui::DialogTemplate& GetTemplate() const { return m_template; }

    // --- set-up, called in this order when the dialog is built ------------
    // Reads the dialog keys of the layout: CloseMode, Exempt, Moveable.
    BOOL PreInitData() override;
    virtual void DoDataExchange(CDataExchange* pDX);
    // Control parameters before the controls are initialised.
    virtual void PreSetParam();
    virtual void MessageMap();
    virtual BOOL OnInitDialog();
    // Builds the dialog again from its template and layout.
    virtual void ReInit();
    // The dialog and every control of its template take the state.
    void ChgGuiLogic(int nState) override;

    // Binds a member control to the template entry `nId`; FALSE (and a log
    // line) when the template has no such entry.
    BOOL DDX_Control(CDataExchange* pDX, int nId, CJxCtrl& ctrl);
    BOOL DDX_Control(CDataExchange* pDX, int nId, CJxCtrl* pCtrl);
    // Registers a control: drawn by ShowCtrl in the order added; with bInput
    // it also takes the mouse. A control is registered once.
    BOOL AddCtrl(CJxCtrl* pCtrl, BOOL bInput = TRUE);
    // The control of an id (bound, or the dialog's own stand-in); null when none.
    CJxCtrl* GetCtrl(int nId);
    // The registered controls, in drawing order.
    const std::vector<CJxCtrl*>& GetCtrls() const { return m_vecCtrl; }
    // The topmost registered control that takes the mouse at a screen point.
    CJxCtrl* CtrlFromPoint(POINT pt);
    void RemoveCtrl(CJxCtrl* pCtrl);
    // Clears the cursor-over flags of the controls and children.
    void ClearHover();

    // --- message map --------------------------------------------------------
    void PushMsgMap(UINT message, UINT nId, std::function<void()> handler);
    template <class T>
    void PushMsgMap(UINT message, UINT nId, void (T::*handler)()) {
        T* self = static_cast<T*>(this);
        PushMsgMap(message, nId, std::function<void()>([self, handler] { (self->*handler)(); }));
    }
    // Runs the handler of (message, id); FALSE when there is none.
    BOOL RunMsgMap(UINT message, UINT nId);

    // --- child dialogs ------------------------------------------------------
    // Builds the child (when not built yet) and draws and hit-tests it with
    // this dialog. A modal child takes every mouse message of the dialog.
    BOOL AddChildDlg(CJxDialog* pChild, BOOL bModal = FALSE);
    void CleanChildDlg();
    CJxDialog* GetChildDlg(int nId);
    const std::vector<CJxDialog*>& GetChildDlgs() const { return m_vecChild; }
    // The modal child while it is shown; null otherwise.
    CJxDialog* GetModalChild() const {
        return m_pModalChild && m_pModalChild->IsWindowVisible() ? m_pModalChild : nullptr;
    }
    // The dialog that holds this one as a child; null when none.
    CJxDialog* GetParentDlg() const;

    // --- closing ------------------------------------------------------------
    // Whether the dialog may close for the reason; the base allows it.
    virtual BOOL OnCloseWindow(int nReason);
    // A dialog is open while it is enabled: disabling one closes (hides) it,
    // enabling one opens (shows) it, and showing a disabled one enables it.
    BOOL EnableWindow(BOOL bEnable) override;
    BOOL ShowWindow(int nCmdShow) override;
    // Hides the dialog when OnCloseWindow allows it; nonzero when closed.
    BOOL CloseDialog(int nReason);
    int m_nCloseMode = 0;   // layout "CloseMode": 0, 1 or 2
    BYTE m_bExempt = 0;     // layout "Exempt"

    // --- messages -----------------------------------------------------------
    // WM_COMMAND runs the message map; every message then goes to the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A mouse message the manager routed to this dialog (screen point in
    // lParam): children, then the control under the point, then the message
    // map, then the dialog's own handlers.
    virtual BOOL OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam);
    // A key or character message for the dialog's focused edit.
    virtual BOOL OnKeyboardMsg(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseDrag(POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnMove(int x, int y) override;
    void OnShowWindow(BOOL bShow) override;
    void SetFlyMode(int nMode) { m_nFlyMode = nMode; }
    int GetFlyMode() const { return m_nFlyMode; }

    // --- drawing ------------------------------------------------------------
    // Draws the dialog while it is visible; nonzero when drawn.
    BOOL Show() override;
    // Background, controls, children, foreground effects.
    virtual void ShowDialog();
    virtual void ShowCtrl();
    virtual void ShowChildDlg();
    // Drawn after everything else of the dialog.
    virtual void ShowFrontOfDialog();
    // The tip of the control under the cursor (the manager calls it for the
    // topmost dialog after drawing every window).
    virtual void ShowFlyTip();

protected:
    void OnRectChanged(int dx, int dy) override;
    void ShowPlainBlock() override;

private:
    friend class CDiZarMgr;
    // Template and stand-in controls; called by the manager when it builds the dialog.
    void LoadTemplate();
    // Stand-ins for the entries no member control took; the manager calls it
    // after DoDataExchange, and anything that walks every control calls it first.
    void CreateStandIns();
    CJxCtrl* MakeStandIn(const platform::gui::CtrlTemplate& entry);
    void InitControls();
    // The id map's writers: they keep the count of ids per control, so a
    // control leaving the dialog is looked for only where it stands.
    void MapCtrl(int nId, CJxCtrl* pCtrl);
    void ClearCtrlMap();

    platform::gui::DialogTemplate m_template;
    bool m_bHasTemplate = false;
    bool m_bStandInsPending = false;  // the template's stand-ins are not made yet
    std::vector<std::unique_ptr<CJxCtrl>> m_vecOwned;  // stand-ins of unbound entries
    std::map<int, CJxCtrl*> m_mapCtrl;                 // id -> bound control or stand-in
    std::unordered_map<const CJxCtrl*, int> m_mapCtrlIds;  // control -> how many ids name it
    std::vector<CJxCtrl*> m_vecCtrl;                   // registered, in drawing order
    std::vector<BOOL> m_vecCtrlInput;                  // parallel: takes the mouse
    std::unordered_set<const CJxCtrl*> m_setCtrl;      // the controls of m_vecCtrl
    std::map<std::pair<UINT, UINT>, std::function<void()>> m_mapMsg;
    std::vector<CJxDialog*> m_vecChild;
    CJxDialog* m_pModalChild = nullptr;
    CJxDialog* m_pParentDlg = nullptr;
    CJxCtrl* m_pPressCtrl = nullptr;     // the control that took the last press
    CJxDialog* m_pPressChild = nullptr;  // the child that took it
    BOOL m_bPressSelf = FALSE;           // the dialog's own background took it
    BOOL m_bBuilt = FALSE;
    BOOL m_bMoving = FALSE;
    POINT m_ptMoveStart{0, 0};
    RECT m_rcMoveStart{0, 0, 0, 0};
    int m_nFlyMode = 0;
};
