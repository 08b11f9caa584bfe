// The base of every in-game window over the GUI library: per-dialog layout
// keys, the reaction to a hidden interface, numbered GUI events, decorative
// controls from the layout, docked windows, switchable backgrounds and the
// commands to the main window; and, as static members, the window manager
// that all these dialogs share (visible and stacking lists, registry,
// hide-all and restore, the delayed re-show and the window command queue).
#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "base/SafeVector.h"
#include "gui/WindowHolder.h"
#include "platform/gui/JxDialog.h"

class CKvDecorativeCtrl;

// The main window's command that carries a GUI event (data: the event number).
constexpr DWORD CMD_GUI_EVENT = 4031;
// GUI events are numbered 1 to 42.
constexpr int GUI_EVENT_MIN = 1;
constexpr int GUI_EVENT_MAX = 42;
// Switched on by the VIP bar with GUI state 4; every dialog answers it by its close mode.
constexpr int GUI_EVENT_CLOSE_MODE = 22;
constexpr int GUI_EVENT_23 = 23;
// The close reason of CloseTopDialog (Esc).
constexpr int KV_CLOSE_TOP = 1;

struct DockWindowInfo {
    CJxBaseWindow* pWindow;
    int nOffsetX;
    int nOffsetY;
    // 0 fixed offset, 1 flips horizontally at the screen edge, 2 vertically.
    int nMode;
};

class CKvDialog : public CJxDialog {
public:
    CKvDialog(int nTemplateId, CJxBaseWindow* pParent);
    explicit CKvDialog(int nTemplateId);
    ~CKvDialog() override;

    // --- overrides of the GUI library's dialog -----------------------------
    BOOL PreInitData() override;
    void BringWindowToTop() override;
    BOOL OnCloseWindow(int nReason) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void ShowDialog() override;
    void ShowCtrl() override;
    void OnMove(int x, int y) override;

    // --- the base's own operations ---------------------------------------
    virtual void SetShowGuard(BOOL bGuard);
    virtual BOOL GetShowGuard();
    // Passes a left press or release at the GUI cursor to the main window.
    virtual void ForwardClickToShell(UINT nFlags, UINT message);
    virtual void SetExtraData(int nData);
    virtual void ClearDockWindows(int a, int b);
    virtual void AdjustDockWindows();
    virtual void AddDockWindow(int nDialogId, int nValue);
    virtual int QueryExtraState();
    virtual void OnHideAll();
    virtual BOOL IsEditFocused();
    // Hooks of the window manager: before it hides the dialog, after it shows it again.
    virtual void SaveShowState();
    virtual void RestoreShowState();
    virtual BOOL OnEvent(int nEvent);

    // Background section n (0 and 1: the layout's default) with its offsets.
    void LoadBackGroundOffset(int nSection);
    // The same for any window of a layout (a control's own looks).
    static void LoadBackGroundOffset(CJxBaseWindow& wnd, int nSection);
    BOOL IsAtLayoutPos();
    void RegisterEvent(int nEvent);
    BOOL HasEvent(int nEvent) const;
    const CSafeVector<CKvDecorativeCtrl*>& GetDecorativeCtrls() const { return m_vecDecorativeCtrl; }
    BOOL GetIgnoreScrChgClose() const { return m_bIgnoreScrChgClose; }
    BOOL GetIgnoreEnterBattleClose() const { return m_bIgnoreEnterBattleClose; }

    // WM_MY_MESSAGE (1124) to the main window; 0 and nothing without it.
    static LRESULT PostCmd(DWORD dwCmd, DWORD dwData = 0);
    static LRESULT SendCmd(DWORD dwCmd, DWORD dwData = 0);

    // --- the window manager ------------------------------------------------
    static void OnShowChanged(CKvDialog* pDlg, BOOL bShown);
    // The registry owns the holder from here on (also when the id was taken).
    static void RegisterDialog(int nId, CWindowHolder* pHolder);
    // Frees the registered holders of an owner that goes away.
    static void DropHolders(void* pOwner);
    static void AddKeepWindow(int nId);
    static void HideAllWindow();
    static void RestoreAllWindow();
    // Per drawn frame, in this order.
    static void LoopPopWindow();
    static void LoopExecuteCmd();
    static WindowCmd* CreateCmd(int nMode, DWORD dwDelay);
    static void AddCmdDialog(WindowCmd* pCmd, int nId);
    static void AddCmdWindow(WindowCmd* pCmd, CKvDialog* pDlg);
    // The queue owns the command from here on.
    static void PushCmd(WindowCmd* pCmd);
    static BOOL CloseTopDialog();
    static void BroadcastEvent(int nEvent);
    static void ReleaseAll();

    static const std::vector<int>& GetVisibleIds();
    static const std::vector<CKvDialog*>& GetTopDialogs();
    static const std::vector<int>& GetRememberedIds();
    static const std::vector<WindowCmd*>& GetCmdQueue();
    static CWindowHolder* FindHolder(int nId);

protected:
    void CreateDecorativeCtrls();
    // 0 the bottom layer, 1 the top layer.
    void ShowDecorativeCtrls(int nLayer);
    // The event-22 reaction of the base, whatever a dialog's OnEvent does.
    BOOL OnCloseModeEvent();

    int m_nExtraData = 0;
    BOOL m_bIgnoreScrChgClose = FALSE;
    BOOL m_bIgnoreEnterBattleClose = FALSE;
    CSafeVector<DockWindowInfo> m_vecDock;
    std::bitset<GUI_EVENT_MAX + 1> m_setEvent;
    CSafeVector<CKvDecorativeCtrl*> m_vecDecorativeCtrl;
    BOOL m_bShowGuard = TRUE;

private:
    void InitBase();
};
