// The engine-drawn icon slot of the framework dialogs: a child button window
// that Windows never paints and that shows one thing of a given kind (an
// icon picture, a magic icon, an item of the hero's packages, an effect),
// with an overlay picture, a count in digit pictures, hover highlights and
// the commands that make the main window show the matching tooltip.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/mfc/Wnd.h"
#include "role/GameEffectSet.h"

class CItem;
namespace platform::data {
class IDataAni;
}

class CMyImageButton : public CWnd {
public:
    enum { CMD_LEAVE = 12, CMD_HOVER_POINT = 13, ITEM_SQUARE = 50 };

    // Registers with the layout configuration (which may give the picture),
    // takes the place from the window and the icon file from the kind. A
    // picture name other than "NULL" gives the slot content; for most kinds
    // its picture must exist (else 0).
    BOOL SetSkin(int nDlgX, int nDlgY, const char* pszPicture, int nKind, int nSubKind, const char* pszOverlay);
    // Kind 13 takes an effect; the icon kinds a picture that must exist (else 0).
    BOOL SetIcon(const char* pszName, DWORD dwValueA, DWORD dwValueB, int nLarge, int nAlpha);
    void ClearIcon();
    // Kept only for the kinds that name their slot by it.
    void SetSource(int nSource);
    void SetImageOffset(int x, int y) { m_nImageOffsetX = x, m_nImageOffsetY = y; }
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    // FALSE for an empty name or an effect already present.
    BOOL AddEffect(const char* pszEffect, BOOL bLoop, BOOL bClearFirst);
    // An empty name empties the set.
    void DelEffect(const char* pszEffect);
    // The count drawn with digit pictures: style 1 (8 pixels a digit) or 2 (15).
    void SetCount(const char* pszText, const char* pszDigits, const char* pszComma, int nStyle);
    void Show(int nDlgX, int nDlgY);

    int GetKind() const { return m_nKind; }
    int GetSource() const { return m_nSource; }
    BOOL HasContent() const { return m_bHasContent; }
    BOOL IsHovered() const { return m_bHover; }
    DWORD GetValueA() const { return m_dwValueA; }
    DWORD GetValueB() const { return m_dwValueB; }
    const char* GetIconName() const { return m_szIcon; }
    const char* GetIconFile() const { return m_szIconFile; }
    CGameEffectSet& GetEffects() { return m_objEffect; }
    // Frames this slot was asked to draw, and the slot name of the last one
    // ("" when none was shown), for tests.
    int GetShowCount() const { return m_nShowCount; }
    const std::string& GetShownName() const { return m_strShownName; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowContent(int x, int y);
    void ShowItem(const CItem& item, int x, int y) const;
    void ShowItemToWidth(const CItem& item, int x, int y) const;
    void ShowFirstFrame(platform::data::IDataAni& ani, int x, int y, int w, int h) const;
    const CItem* ListedBoothItem() const;
    void ShowItemEffect();
    void ShowFocusEffect();
    void ShowCount(int x, int y);
    // WM_MOUSEMOVE: the hover flag and the hover commands.
    void OnHover();
    void OnLeftPress();
    void OnRightPress(WPARAM wParam, LPARAM lParam);
    // The slot's draw point, or with the large flag the point 32 pixels left
    // of and above its bottom-right corner.
    LPARAM HoverPoint() const;
    CWnd* Dialog() const { return GetParent(); }
    CWnd* MainWindow() const;
    BOOL CursorOver() const;

    CGameEffectSet m_objEffect;
    int m_nKind = 0;
    int m_nSubKind = 0;
    char m_szIcon[64] = {};
    char m_szIconFile[64] = {};
    char m_szOverlay[64] = "NULL";
    int m_nImageOffsetX = 0, m_nImageOffsetY = 0;
    int m_nCtrlX = 0, m_nCtrlY = 0;
    int m_nDrawX = 0, m_nDrawY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    BOOL m_bHasContent = FALSE;
    BOOL m_bHover = FALSE;
    BOOL m_bHoverPosted = FALSE;
    DWORD m_dwValueA = 0, m_dwValueB = 0;
    int m_nLarge = 0;
    int m_nAlpha = 255;
    int m_nFrame = 0;
    int m_nPicWidth = 0, m_nPicHeight = 0;
    int m_nSource = 0;
    std::string m_strCount;
    char m_szDigits[64] = {};
    char m_szComma[64] = {};
    int m_nCountStyle = 1;
    int m_nShowCount = 0;
    std::string m_strShownName;
};
