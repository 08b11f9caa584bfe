// The base of every engine-drawn window and control of the GUI library: id,
// visible and cursor-over flags, place (screen pixels, which are the main
// window's client pixels), layout record, background picture and named
// effects, a window handle for posted messages and timers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gui/GuiLayout.h"
#include "platform/gui/GuiMessages.h"

class CDiZarMgr;
class IDiZarMgr;

// Window types answered by GetWindowType.
constexpr int JX_WINDOW_DIALOG = 1;
constexpr int JX_WINDOW_CONTROL = 2;

class CJxBaseWindow {
public:
    CJxBaseWindow();
    virtual ~CJxBaseWindow();
    CJxBaseWindow(const CJxBaseWindow&) = delete;
    CJxBaseWindow& operator=(const CJxBaseWindow&) = delete;

    // --- set-up ------------------------------------------------------------
    // Joins the manager and creates the window handle.
    virtual BOOL Init(IDiZarMgr* pMgr);
    void SetParentWnd(CJxBaseWindow* pParent) { m_pParent = pParent; }
    CJxBaseWindow* GetParentWnd() const { return m_pParent; }
    CDiZarMgr* GetGuiMgr() const { return m_pMgr; }
    // Null until Init.
    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetID() const { return m_nID; }
    void SetID(int id) { m_nID = id; }
    // The window's section of the layout file; null when it has none.
    const platform::gui::CJxLayout* GetLayout() const { return m_pLayout.get(); }
    void SetLayout(std::shared_ptr<const platform::gui::CJxLayout> layout) { m_pLayout = std::move(layout); }
    // Reads the layout keys every window has (background, offsets, frame).
    virtual BOOL PreInitData();
    virtual BOOL InitData();
    virtual int GetWindowType() { return 0; }

    // --- visibility ----------------------------------------------------------
    // SW_SHOW or SW_HIDE; a change reaches WindowProc as WM_SHOWWINDOW.
    virtual BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const { return m_bVisible; }
    virtual BOOL EnableWindow(BOOL bEnable);
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    // The manager's cursor lies in the window (and in its region when it has one).
    BOOL IsMouseIntersect() const;
    // Whether a screen point lies in the window's rectangle and region.
    virtual BOOL HitTest(POINT pt) const;

    // --- place -----------------------------------------------------------------
    void GetWindowRect(RECT* pRect) const;
    // The rectangle the layout gave the window (its home place), in screen pixels.
    void GetWindowRectGUI(RECT* pRect) const;
    // The same as the window rectangle: the game view is the whole drawing surface.
    void GetGameViewRect(RECT* pRect) const;
    void GetClientRect(RECT* pRect) const;
    void ScreenToClient(POINT* pPt) const;
    void ScreenToClient(RECT* pRect) const;
    void ClientToScreen(POINT* pPt) const;
    void ClientToScreen(RECT* pRect) const;
    // Top left corner in the parent's client pixels: now and at the home place.
    POINT GetPos() const;
    POINT GetPosGUI() const;
    // Place in the parent's client pixels (screen pixels for a top-level window).
    virtual BOOL MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    BOOL MoveWindow(const RECT* pRect, BOOL bRepaint = TRUE);
    // Place in screen pixels.
    void NotifyMoveWnd(int x, int y, int nWidth, int nHeight);
    // Top left corner in the parent's client pixels, size kept.
    BOOL SetWindowPos(int x, int y);
    // Back to the home place.
    void DefaultMove();
    // Sets the home place (the layout's) and puts the window there.
    void SetHomeRect(const RECT& screenRect);
    // Moves the window and its home place by (dx, dy) without notices; children follow.
    void OffsetWindow(int dx, int dy);
    virtual void OnMove(int x, int y);
    virtual void OnSize(int nWidth, int nHeight);
    // The clickable part, in client pixels; an empty list clears it.
    void SetWindowRgn(const std::vector<RECT>& region);
    const std::vector<RECT>& GetWindowRgn() const { return m_vecRegion; }

    // --- stacking and mouse capture ---------------------------------------
    virtual void BringWindowToTop();
    void SetCapture();
    void ReleaseCapture();

    // --- messages ---------------------------------------------------------
    // Timers (WM_TIMER -> OnTimer), WM_SHOWWINDOW (-> OnShowWindow) and the
    // mouse and key messages (-> the On... handlers).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE when the message is consumed. The base consumes nothing.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Posted to the window's own WindowProc through the message queue.
    virtual BOOL PostMessageA(UINT message, WPARAM wParam, LPARAM lParam);
    // Straight to WindowProc.
    LRESULT SendMessageA(UINT message, WPARAM wParam, LPARAM lParam);
    UINT_PTR SetTimer(UINT_PTR id, UINT ms);
    BOOL KillTimer(UINT_PTR id);
    BOOL HasTimer(UINT_PTR id) const;
    virtual void OnTimer(UINT_PTR id);
    virtual void OnShowWindow(BOOL bShow);
    virtual void OnLButtonDown(UINT nFlags, POINT pt);
    virtual void OnLButtonUp(UINT nFlags, POINT pt);
    virtual void OnLButtonDblClk(UINT nFlags, POINT pt);
    virtual void OnRButtonDown(UINT nFlags, POINT pt);
    virtual void OnRButtonUp(UINT nFlags, POINT pt);
    virtual void OnRButtonDblClk(UINT nFlags, POINT pt);
    virtual void OnMouseMove(UINT nFlags, POINT pt);
    virtual void OnMouseWheel(UINT nFlags, short zDelta, POINT pt);
    // The cursor came over the window, or left it.
    virtual void OnMouseMoveIn();
    virtual void OnMouseMoveOut();
    // A move with the left button held after a press on this window.
    virtual void OnMouseDrag(POINT pt);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The GUI logic state: 0 is the window's own layout; another state lays
    // the keys of the layout section "<section>@<state>" over it (background,
    // its offsets and frame; a control also its font colour). Going back to
    // 0, or to a state without a section, restores what state 0 had.
    virtual void ChgGuiLogic(int nState);
    int GetGuiLogic() const { return m_nGuiLogic; }

    // --- pictures and effects --------------------------------------------
    // Titles of the control animation file. A null or empty title clears it.
    virtual BOOL SetBackGroundAni(const char* title);
    virtual const char* GetBackGroundAni();
    void SetBackGroundOffset(int x, int y);
    POINT GetBackGroundOffset() const { return m_ptBgOffset; }
    // The frame of the background drawn; for buttons the state frame.
    void SetCurFrame(int frame) { m_nCurFrame = frame; }
    int GetCurFrame() const { return m_nCurFrame; }
    // Named effects drawn over (foreground) or under (background) the window.
    // The two flags are kept with the effect; every effect loops while shown.
    virtual BOOL AddFgEffect(const char* name, BOOL bFlag = TRUE, BOOL bShow = TRUE);
    virtual BOOL AddBgEffect(const char* name, BOOL bFlag = TRUE, BOOL bShow = TRUE);
    // A null name removes every effect of that layer.
    virtual BOOL DeleteFgEffect(const char* name);
    virtual BOOL DeleteBgEffect(const char* name);
    virtual BOOL TestFgEffect(const char* name);
    virtual BOOL TestBgEffect(const char* name);
    // The tick a foreground effect was added at; FALSE when it does not play.
    BOOL GetFgEffectStart(const char* name, DWORD* pStart) const;
    void SetFgEffectOffset(int x, int y) { m_ptFgOffset = POINT{x, y}; }
    // A picture shown at the cursor while this window is held by a press.
    virtual void SetCursorTitle(const char* title);
    const std::string& GetCursorTitle() const { return m_strCursorTitle; }
    virtual BOOL SetMoveable(BOOL bMoveable);
    virtual BOOL GetMoveable();

    // --- drawing ----------------------------------------------------------
    // Draws the window; nonzero when something was drawn.
    virtual BOOL Show();
    // The background picture, or the plain framed block when there is none.
    virtual void ShowBackGround();
    virtual void ShowFgEffect();
    virtual void ShowBgEffect();

    // --- state read by the program directly -------------------------------
    BYTE m_bVisible = 0;
    BYTE m_bMouseOver = 0;
    // 6: the background and the image of an image control are not drawn.
    int m_nBgShowMode = 0;

    // A named effect of a window: its picture loops from the time it was added.
    struct Effect {
        std::string strName;
        BOOL bFlag;
        BOOL bShow;
        DWORD dwStart;
    };

protected:
    void DrawEffects(const std::vector<Effect>& effects, POINT offset);
    // The rectangle moved; children follow.
    virtual void OnRectChanged(int dx, int dy);
    // Draws the plain block of a window without a picture.
    virtual void ShowPlainBlock();

    CDiZarMgr* m_pMgr = nullptr;
    size_t m_nMgrSlot = 0;  // place in the manager's list of attached windows
    bool m_bStacked = false;  // a registered top-level window of its manager
    CJxBaseWindow* m_pParent = nullptr;
    HWND m_hWnd = nullptr;
    int m_nID = 0;
    RECT m_rcWindow{0, 0, 0, 0};  // screen
    RECT m_rcHome{0, 0, 0, 0};    // screen, from the layout
    std::vector<RECT> m_vecRegion;  // client pixels
    std::shared_ptr<const platform::gui::CJxLayout> m_pLayout;
    BOOL m_bEnabled = TRUE;
    BOOL m_bMoveable = FALSE;
    int m_nGuiLogic = 0;
    // The window's layout section name ("<id>"; a control "<dialog>-<id>").
    virtual std::string GetLayoutName() const { return std::to_string(m_nID); }
    // Takes the looks of a logic state's section; null restores those of state 0.
    virtual void ApplyLogicLayout(const platform::gui::CJxLayout* pLayout);
    struct LogicLook;
    virtual void SaveLogicLook(LogicLook& look) const;
    struct LogicLook {
        std::string strBgAni;
        POINT ptBgOffset{0, 0};
        int nCurFrame = 0;
        DWORD dwFontColor = 0;
    };
    // What state 0 looked like, kept while another state is on.
    std::unique_ptr<LogicLook> m_pLogicBase;
    std::string m_strBgAni;
    POINT m_ptBgOffset{0, 0};
    POINT m_ptFgOffset{0, 0};
    int m_nCurFrame = 0;
    std::vector<Effect> m_vecFgEffect;
    std::vector<Effect> m_vecBgEffect;
    std::vector<UINT_PTR> m_vecTimer;
    std::string m_strCursorTitle;
    // The last ShowBackGround found the background picture.
    BOOL m_bDrewPicture = FALSE;

    friend class CDiZarMgr;
};
