// The GUI manager: owns the layout file, builds registered windows from their
// templates, routes mouse and key messages to the engine windows, keeps the
// focus, the capture and the cursor, draws every window and keeps the GUI
// states.
//
// GUI states (SetGuiState (value, state)): 1 the interface is hidden (a
// script sequence or a capture runs), 2 a modal capture: the main window
// draws nothing of its own and world clicks are ignored, 3 a switch of the
// main window's commands, 4 the interface is hidden while an alert runs.
// IsGuiHidden answers whether state 1 or 4 is on, IsGuiDisabled state 2.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gui/GuiLayout.h"
#include "platform/gui/GuiMessages.h"

class CJxBaseWindow;
class CJxDialog;
class CJxCtrl;
class CJxEdit;

// Converts a screen point to the map background's pixels.
typedef void (*GUI_SCREEN_TO_MAP_CALLBACK)(int x, int y, int* pMapX, int* pMapY);
// Plays an interface sound file; 0 for none.
typedef int (*GUI_PLAY_SOUND_CALLBACK)(const char* file);

class IDiZarMgr {
public:
    virtual ~IDiZarMgr() = default;
    // (instance, main window, main template id 102, "ini/newGui.ini")
    virtual BOOL Init(void* hInstance, HWND hMainWnd, int nMainTemplate, const char* layoutFile) = 0;
    virtual void SetCallback(GUI_SCREEN_TO_MAP_CALLBACK callback) = 0;
    virtual void SetSoundCallback(GUI_PLAY_SOUND_CALLBACK callback) = 0;
    // Builds a window from its template and layout and registers it. The
    // last argument 1 keeps the window above the others.
    virtual BOOL AddWindow(CJxBaseWindow* pWnd, int nReserved, int nTopMost) = 0;
    // Nonzero when an engine window took the message.
    virtual LRESULT MsgDispatcher(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void ShowAll() = 0;
    virtual BOOL GetCursorPos(POINT* pPt) = 0;
    virtual void SetGuiState(int nValue, int nState) = 0;
    // The value of a state (1 to 4), 0 while off.
    virtual int TestGuiState(int nState) = 0;
    virtual int IsGuiHidden() = 0;
    virtual BOOL IsGuiDisabled() = 0;
    // 0: the game interface replaces the login screens.
    virtual void SetMode(int nMode) = 0;
    // Back to the login screen: focus, capture, hover, states and mode cleared.
    virtual void Reset() = 0;
    // A registered top-level window by id; null when none.
    virtual CJxBaseWindow* QueryWindow(int nId) = 0;
    // The handle of the focused edit while it takes the keys (shown and
    // enabled, in a shown window); null otherwise: the edit of a hidden
    // window does not hold the game's keys.
    virtual HWND GetFocusHwnd() = 0;
    virtual void SetFocusValue(int nValue) = 0;
    // Non-zero while a screen that covers the whole client is up (the deity
    // selection): the windows kept on top wait under it, neither drawn nor
    // hit, until the flag is 0 again.
    virtual void SetFlag(int nFlag) = 0;
    // Reads another layout file (the screen layout changed), moves every
    // registered window and control to it and gives every registered window
    // the screen-change notice (GUI_MSG_SCREEN_CHANGE) through PreTranslateMessage.
    virtual BOOL LoadLayout(const char* file) = 0;
    // Reads the present layout file again and re-applies it, without the notice.
    virtual void Slot3() = 0;
    virtual void Slot18(int nValue) = 0;
    // The web address the layout keeps under an index ([WebAddress]
    // <index>=<address>); null when none.
    virtual const char* Slot39(int nIndex) = 0;
    // Nonzero while the manager is busy with a modal state (two kinds).
    virtual BOOL Slot20() = 0;
    virtual int Slot41() = 0;
};

class CDiZarMgr final : public IDiZarMgr {
public:
    CDiZarMgr();
    ~CDiZarMgr() override;

    BOOL Init(void* hInstance, HWND hMainWnd, int nMainTemplate, const char* layoutFile) override;
    void SetCallback(GUI_SCREEN_TO_MAP_CALLBACK callback) override { m_pScreenToMap = callback; }
    void SetSoundCallback(GUI_PLAY_SOUND_CALLBACK callback) override { m_pPlaySound = callback; }
    BOOL AddWindow(CJxBaseWindow* pWnd, int nReserved, int nTopMost) override;
    LRESULT MsgDispatcher(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowAll() override;
    BOOL GetCursorPos(POINT* pPt) override;
    void SetGuiState(int nValue, int nState) override;
    int TestGuiState(int nState) override;
    int IsGuiHidden() override;
    BOOL IsGuiDisabled() override;
    void SetMode(int nMode) override { m_nMode = nMode; }
    void Reset() override;
    CJxBaseWindow* QueryWindow(int nId) override;
    HWND GetFocusHwnd() override;
    void SetFocusValue(int nValue) override { m_nFocusValue = nValue; }
    void SetFlag(int nFlag) override { m_nFlag = nFlag; }
    BOOL LoadLayout(const char* file) override;
    void Slot3() override;
    void Slot18(int nValue) override { m_nSlot18 = nValue; }
    const char* Slot39(int nIndex) override;
    BOOL Slot20() override { return m_bModal20; }
    int Slot41() override { return m_nModal41; }
    // The two modal states those answer (set by the library's modal loops, and by tests).
    void SetModalState(BOOL bSlot20, int nSlot41) {
        m_bModal20 = bSlot20;
        m_nModal41 = nSlot41;
    }

    // --- used by the windows and controls --------------------------------
    HWND GetMainWnd() const { return m_hMainWnd; }
    int GetMode() const { return m_nMode; }
    const platform::gui::CJxLayoutFile& GetLayoutFile() const { return m_layout; }
    // The control animation file: "ani/Control%d.Ani" with [Interface]
    // InterfaceRecord + 1 of "ini/GameSetup.ini" when that is above 0, else "ani/Control.Ani".
    const char* GetControlAniFile() const { return m_strControlAni.c_str(); }
    POINT GetCursor() const { return m_ptCursor; }
    CJxEdit* GetFocusEdit() const { return m_pFocus; }
    // The focused edit while it takes the keys; null otherwise.
    CJxEdit* GetKeyEdit() const;
    // Gives an edit the focus (null takes it away); both edits are told.
    void SetFocusEdit(CJxEdit* pEdit);
    CJxBaseWindow* GetCapture() const { return m_pCapture; }
    void SetCaptureWnd(CJxBaseWindow* pWnd);
    void ReleaseCaptureWnd(CJxBaseWindow* pWnd);
    // Moves a registered top-level window to the top of its layer.
    void BringToTop(CJxBaseWindow* pWnd);
    // Beneath every other window (a screen-wide window under the ones it opens).
    void SendToBottom(CJxBaseWindow* pWnd);
    // Registered top-level windows in stacking order, bottom first: a window
    // that is shown or pressed comes to the top of its layer.
    std::vector<CJxBaseWindow*> GetWindows() const;
    // The windows drawn and hit now: all but the ones kept on top while the
    // flag holds them under a full screen.
    std::vector<CJxBaseWindow*> GetShownWindows() const;
    // The same windows in the order they were registered.
    std::vector<CJxBaseWindow*> GetRegisteredWindows() const;
    void PlaySound(const char* file);
    // The manager forgets a window that goes away.
    void Attach(CJxBaseWindow* pWnd);
    void Detach(CJxBaseWindow* pWnd);
    // Builds a dialog (or any window) from its template and layout; used by
    // AddWindow and for child dialogs.
    BOOL BuildWindow(CJxBaseWindow* pWnd);

private:
    BOOL m_bModal20 = FALSE;
    int m_nModal41 = 0;
    struct Slot {
        CJxBaseWindow* pWnd;
        int nTopMost;
        unsigned nOrder;  // registration serial
    };
    using Slots = std::vector<Slot>;
    Slots::iterator SlotOf(CJxBaseWindow* pWnd);
    CJxBaseWindow* HitWindow(POINT pt) const;
    LRESULT DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DispatchKey(UINT message, WPARAM wParam, LPARAM lParam);
    void UpdateHover(CJxBaseWindow* pTop, POINT pt);
    void ApplyLayout(CJxBaseWindow* pWnd);
    BOOL ReloadLayout(const char* file);
    void ShowTipAndDrag();

    HWND m_hMainWnd = nullptr;
    platform::gui::CJxLayoutFile m_layout;
    std::string m_strWebAddress;  // what Slot39 answered last
    std::string m_strLayoutFile;
    std::string m_strControlAni = "ani/Control.Ani";
    GUI_SCREEN_TO_MAP_CALLBACK m_pScreenToMap = nullptr;
    GUI_PLAY_SOUND_CALLBACK m_pPlaySound = nullptr;
    Slots m_vecWindow;  // bottom first; the top-most layer above the others
    unsigned m_nNextOrder = 0;
    // Moves in the stacking order since the start: a frame draws again the
    // windows that came into view after their turn only when this moved.
    unsigned m_nRestacked = 0;
    std::vector<CJxBaseWindow*> m_vecSkippedSpare;  // ShowAll's buffer of hidden windows
    // Every window that joined the manager; each knows its place in the list,
    // so joining and leaving cost no search.
    std::vector<CJxBaseWindow*> m_vecAttached;
    // Windows that left since the start: a walk over a copy of the window
    // list checks its entries again only when this moved.
    unsigned m_nDetached = 0;
    // A live window registered here (its own flag, no search).
    bool IsListed(const CJxBaseWindow* pWnd) const;
    // The same by address, for entries of a copy of the list that may be gone.
    bool StillListed(const CJxBaseWindow* pWnd) const;
    POINT m_ptCursor{0, 0};
    CJxEdit* m_pFocus = nullptr;
    CJxBaseWindow* m_pCapture = nullptr;
    CJxBaseWindow* m_pPressWnd = nullptr;   // top-level window that took the press
    CJxBaseWindow* m_pHoverWnd = nullptr;   // top-level window under the cursor
    int m_anState[5] = {0, 0, 0, 0, 0};
    int m_nMode = 1;
    int m_nFocusValue = 0;
    int m_nFlag = 0;
    int m_nSlot18 = 0;
};

IDiZarMgr* CreateNewGuiMgr();

// The GUI library's assistant object, kept by the main window.
class IDiZarHelper {
public:
    virtual ~IDiZarHelper() = default;
};
IDiZarHelper* GetGuiHelper();
