// The base of the older in-game windows that are framework dialogs. The
// window itself paints nothing: the engine draws the dialog's skin, its
// animation group and two effect sets at the dialog's place every frame, and
// the window gives the child controls, the input and the place. On top: deferred
// creation, opening and closing by enabling the window with an optional fly-in
// and fly-out, mouse dragging, the layout of the GUI configuration, a stacking
// order with two always-above groups, and a static window manager like that
// of CKvDialog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/GuiConfig.h"
#include "gui/WindowHolder.h"
#include "platform/mfc/Dialog.h"
#include "role/GameEffectSet.h"

// Set while the cursor is over a framework dialog; the main window's own mouse move clears it.
extern BOOL g_bMouseOnMfcDialog;

// Fly states.
constexpr int MYDLG_FLY_REST = 0;
constexpr int MYDLG_FLY_IN = 1;
constexpr int MYDLG_FLY_OUT = 2;
// The drag timer of movable dialogs.
constexpr UINT_PTR MYDLG_DRAG_TIMER = 1000;

class CMyDialog : public CDialog {
public:
    CMyDialog(UINT nTemplateId, CWnd* pParentWnd = nullptr);
    ~CMyDialog() override;

    // --- framework overrides -------------------------------------------------
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

    // --- the base's own operations ---------------------------------------------
    // Per-frame drawing: effects, fly step, skin or animation group.
    virtual void ShowDialog();
    virtual void SaveShowState();
    virtual void RestoreShowState();
    // Opens (enables and draws) or closes the dialog; creates it on the first open.
    virtual BOOL EnableWindow(BOOL bOpen = TRUE);
    // Before creation only remembered.
    virtual BOOL ShowWindow(int nCmdShow);
    virtual void MoveWindow(const RECT* pRect, BOOL bRepaint = TRUE);
    virtual void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    virtual BOOL IsOpen();
    virtual BOOL IsWindowVisible();
    virtual void OnCreated();
    virtual BOOL IsActive();
    virtual void ShowEffect(CGameEffectSet& effects);

    // --- creation and layout ---------------------------------------------------
    // Mode 0 (or the configuration's create-all) creates the window now; 1 on
    // the first open; 2 also destroys it again on every close.
    void RegisterDialog(int nId, CWnd* pParent, int nCreateMode);
    BOOL Create(int nId, CWnd* pParent, BOOL bApply, BOOL bOpen);
    using CDialog::Create;
    // The window rectangle, or the template's (dialog units) before creation.
    BOOL LoadTemplateRect(RECT* pRect);
    void SetLayoutRect(int x, int y, int nWidth, int nHeight);
    void ResetGui(int nVariant);
    void SetDefaultFlyDir(int nDir) { m_nDefaultFlyDir = nDir; }

    int GetTemplateId() const { return m_nTemplateId; }
    int GetSerial() const { return m_nSerial; }
    BOOL IsCreated() const { return m_bCreated ? TRUE : FALSE; }
    int GetCreateMode() const { return m_nCreateMode; }
    int GetFlyState() const { return m_nFlyState; }
    // Where the engine draws the dialog now (screen pixels).
    POINT GetDrawPos() const { return POINT{m_nPosX, m_nPosY}; }
    POINT GetBasePos() const { return POINT{m_nBaseX, m_nBaseY}; }
    const std::string& GetSkin() const { return m_strSkin; }
    const GuiDialogLayout& GetLayout() const { return m_layout; }
    BOOL IsDragging() const { return m_bDragging; }

    // --- static: stacking and the registry ------------------------------------
    static void ResetAllGui();
    static void CloseAllDialogs();
    // Every frame: the dialogs that are children of the main window.
    static void ShowAllDialogs();
    static void BringToTop(CMyDialog* pDlg);
    static void AddPopupWindow(CMyDialog* pDlg);
    static void AddBottomWindow(HWND hWnd);
    static void AddActiveCheck(CMyDialog* pDlg);
    static BOOL AnyPopupActive();
    static CMyDialog* FindDialog(int nId);
    static CMyDialog* FromMainChild(HWND hWnd);

    // --- static: the window manager ------------------------------------------
    static void AddKeepWindow(int nId);
    static void HideAllWindow();
    static void RestoreAllWindow();
    // Per drawn frame, in this order, before those of CKvDialog.
    static void LoopPopWindow();
    static void LoopExecuteCmd();
    static WindowCmd* CreateCmd(int nMode, DWORD dwDelay);
    static void PushCmd(WindowCmd* pCmd);
    static void ReleaseAll();
    static const std::vector<int>& GetVisibleSerials();
    static const std::vector<WindowCmd*>& GetCmdQueue();

protected:
    void FlyStep();
    void DrawSkin();
    void StartDrag();
    void DragStep();

    POINT m_ptDragCursor{0, 0};
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
    DWORD m_dwFlyStart = 0;
    float m_fFlyStep = 0.0f;
    int m_nFlyState = MYDLG_FLY_REST;
    int m_nFlyTime = 300;
    int m_nDefaultFlyDir = 0;
    BOOL m_bOpen = FALSE;
    BOOL m_bDragging = FALSE;
    POINT m_ptDragOrigin{0, 0};
    int m_nTemplateId;
    BOOL m_bInLayout = FALSE;
    CWnd* m_pRegParent = nullptr;
    BYTE m_bCreated = 0;
    int m_nShowCmd = 1;
    RECT m_rcStored{0, 0, 0, 0};  // x, y, width, height
    int m_nCreateMode = 0;
    std::string m_strSkin;
    int m_nSerial;
    BOOL m_bFlyPending = FALSE;
    int m_nVariant = 1;
    GuiDialogLayout m_layout;
    std::vector<GuiAniGroupItem> m_vecAniGroup;
    CGameEffectSet m_bgEffect;
    CGameEffectSet m_fgEffect;
};
