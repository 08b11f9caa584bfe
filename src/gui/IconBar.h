// The icon bars of the main interface: blocks of small icons (buffs,
// statuses, information) drawn straight into the game frame beside a small
// toggle button, their anchor. An item is one icon with its picture, a value
// or countdown, a tooltip of coloured lines, 3D effects and a click hook; the
// bar owns its items, lays them out in rows of five at the anchor's right,
// shows the first row until the player expands it, sorts them, hit-tests
// clicks and draws the tooltips. Derived bars fill themselves through the
// per-frame hooks Refresh and SyncItems.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Window.h"
#include "role/GameEffectSet.h"

class CMyButton;

// The text settings of the icon bars' tooltips and hints: the current set-up
// record's first text preset (its first value, its style flag, its colour and
// its font name), the effect moved by (1, 1).
struct CIconTipText {
    int nFontValue = 0;
    RENDER_TEXT_STYLE nStyle = _TEXT_STYLE_NORMAL;
    DWORD dwEffectColor = 0;
    std::string strFont;

    // The record of this moment.
    static CIconTipText FromSetup();
    // One string at font size 12.
    void Show(int nX, int nY, DWORD dwColor, const char* pszText) const;
};

class CIconBarItem {
public:
    enum { ICON_SIZE = 24, TIP_FONT_SIZE = 12 };
    // Kind 1 blinks from this many milliseconds left, kind 2 from this
    // packed time value.
    enum { BLINK_MS_LEFT = 15000, BLINK_PACKED_LEFT = 60 };

    // The tooltip text settings come from the current set-up record.
    CIconBarItem();
    virtual ~CIconBarItem();
    CIconBarItem(const CIconBarItem&) = delete;
    CIconBarItem& operator=(const CIconBarItem&) = delete;

    // Draws the picture, one frame every 100 ms.
    virtual void Show();
    // The tooltip, while the cursor is over the icon.
    virtual void ShowTip();
    // The per-frame update hook; nothing here.
    virtual void Process() {}
    // Fills m_vecTip: the title, the value line and the description's lines.
    virtual void BuildTip();
    // Appends the value line of the kind (none for kind 4).
    virtual void AddValueLine();
    // The click hook; nothing here.
    virtual void OnClick() {}
    // Kind 1 blinks in its last 15 s, kind 2 at a packed time of 60 or less.
    virtual void UpdateBlink();
    // Called when this item takes the place of an older one of the same keys.
    virtual void CopyState(const CIconBarItem& old) { (void)old; }
    // Adds a named effect unless the item has it.
    virtual void AddEffect(const char* pszName);
    // Steps and draws the effects at the icon's corner, in map background pixels.
    virtual void ShowEffect();

    // TRUE while the cursor, in main-window client pixels, lies on the icon.
    BOOL IsMouseOver() const;
    // Show, but animated only while blinking (else frame 0).
    void ShowBlink();

    RECT m_rcIcon{0, 0, 0, 0};
    // Milliseconds left (kinds 1, 5, 6) or a packed DDHHMMSS (kind 2).
    DWORD m_dwTime = 0;
    int m_nValue = 0;
    float m_fValue = 0.0f;
    CIconInfo m_info{};
    std::vector<std::string> m_vecTip;
    CGameEffectSet m_effects;
    BOOL m_bBlink = FALSE;
    // Whose statuses the icon shows: 0 the hero, 1 the attack-status bar's role.
    int m_nOwner = 0;

protected:
    // A frame of the icon's picture at its corner (`nMode` 0 or 1 of the look-up).
    void ShowFrame(int nFrame, int nMode = 0);

    // Copied from the set-up record when the item is made.
    CIconTipText m_tipText;
};

// Frame 0 of "DialogNorMsg" of the control animation file stretched to the
// block; nothing without the picture. The tooltips and bars stand on it.
void ShowMsgFrame(int nX, int nY, int nWidth, int nHeight);

// The colour of a tooltip line: 0xFFFFFFFF, or the hexadecimal number of its
// first "</...>" tag (read as strtol base 16 reads it, so beyond 0x7FFFFFFF
// it is 0x7FFFFFFF; a top byte of 0 becomes 0xFF). The tag leaves the line.
DWORD TakeTipColor(std::string& strLine);

class CIconBar {
public:
    enum { ROW_LENGTH = 5, EXPANDED_WIDTH = 120, COLLAPSE_MS = 20000, ANCHOR_DRAW_DROP = 10 };

    // The anchor button object is made now; its window on the first Show.
    CIconBar(int nCtrlId, const char* pszAnchorPicture);
    virtual ~CIconBar();
    CIconBar(const CIconBar&) = delete;
    CIconBar& operator=(const CIconBar&) = delete;

    // The per-frame entry: the items, the hooks, then the anchor.
    virtual void Show();
    virtual void ShowItems();
    // Hooks that bring the items up to date; nothing here.
    virtual void SyncItems() {}
    virtual void Refresh() {}
    virtual BOOL HasItem(int nKey1, int nKey2);
    // Deletes every item with both keys (an exception of its destructor is swallowed).
    virtual void RemoveItem(int nKey1, int nKey2);

    // Takes ownership; callers follow it with Sort and Layout.
    void AddItem(CIconBarItem* pItem);
    CIconBarItem* FindItem(int nKey1, int nKey2);
    void ClearAll();
    // Two insertion passes: equal kinds by time, then all by order (stable).
    void Sort();
    // Item i at the anchor's right, 3 pixels up: (x0 + 24 (i mod 5), y0 + 24 (i div 5)).
    // Nothing without the anchor window.
    void Layout();
    // Moves the anchor window to (x, y) of its parent, keeping its size.
    void MoveTo(int nX, int nY);
    // The anchor's top-left corner in main-window client pixels; FALSE without its window.
    BOOL GetPos(int* pX, int* pY) const;
    void ShowAnchor(int nCmdShow);
    // Expanded: all rows and the "PublicSelectU" anchor; else "PublicSelectD".
    void SetExpanded(BOOL bExpanded);
    // TRUE when an item lay under the cursor; that item took the click.
    BOOL OnClick();

    int GetCtrlId() const { return m_nCtrlId; }
    const std::string& GetAnchorPicture() const { return m_strAnchorPicture; }
    int GetItemAmount() const { return static_cast<int>(m_vecItem.size()); }
    CIconBarItem* GetItem(int nIndex) const;
    BOOL IsExpanded() const { return m_bExpanded; }
    CMyButton* GetAnchor() const { return m_pAnchor; }

    // The anchor window's procedure while the bar subclasses it: a left
    // press toggles the bar; on WM_DESTROY the old procedure is put back.
    static LRESULT IconBarWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Deletes one item; an exception of its destructor is swallowed.
    static void DeleteItem(CIconBarItem* pItem);
    // The anchor's window is made, skinned, subclassed and laid out.
    void CreateAnchorWindow();
    // The anchor window's top-right corner 3 pixels up, in main-window client
    // pixels: where the first item stands. FALSE without the window.
    BOOL GetLayoutOrigin(POINT* pOrigin) const;
    void ShowAnchorStep();

    std::string m_strAnchorPicture;
    int m_nCtrlId;
    std::vector<CIconBarItem*> m_vecItem;
    CMyButton* m_pAnchor = nullptr;
    BOOL m_bExpanded = FALSE;
    DWORD m_dwLastActive = 0;
    WNDPROC m_pfnOldWndProc = nullptr;
};
