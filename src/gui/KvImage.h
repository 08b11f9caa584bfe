// The icon cell of the dialogs: an image control that shows one thing of the
// game (item, skill, creature, face, picture of an animation file) chosen by
// its icon kind, reports hovering and presses as tooltip and pick-up
// commands, and can carry a hover frame and named foreground effects. Beside
// it: the note-mark variant and the window helpers every dialog uses.
#pragma once

class CItem;

#include "base/ZrString.h"
#include "platform/gui/JxStatic.h"

class CKvImage : public CJxImage {
public:
    CKvImage();
    ~CKvImage() override;

    // --- style and icon ----------------------------------------------------
    // FALSE when a titled animation is missing.
    BOOL SetIconStyle(const char* pszTitle, int nKind, int nOwnerCode, const char* pszBackground);
    void SetIconKind(int nKind);
    BOOL SetIcon(const char* pszTitle, DWORD dwData1, DWORD dwData2, int nMode, BYTE ucExtra);
    void SetKindValue(int nValue);
    void SetIconParam(int nMode, int nSize) {
        m_nMode = nMode;
        m_usSize = static_cast<WORD>(nSize);
    }
    void SetRect(int nLeft, int nTop, int nRight, int nBottom);
    void SetFrame(int nFrame);
    int GetFrame() const { return m_usFrame; }
    void ClearIcon();
    BOOL HasIcon() const { return m_bHasIcon; }
    DWORD GetIconData() const { return m_dwData1; }
    DWORD GetIconData2() const { return m_dwData2; }
    int GetIconKind() const { return m_nIconKind; }
    int GetKindValue() const { return m_nKindValue; }
    const char* GetTitle() const { return m_strTitle; }
    BOOL IsHovered() const { return m_bHover; }
    void SetShowFlag(BYTE ucShow) { m_ucShow = ucShow; }
    // The team-member mask over a set icon.
    void SetTeamMask();

    // --- picture numbers of the bet dialogs (not drawn by this control) -----
    void SetNumber(DWORD dwValue, int nDigitSize, BOOL bComma);
    void ClearNumber();
    const char* GetNumberText() const { return m_strNumber; }
    const char* GetDigitPicture() const { return m_strDigitPic; }
    const char* GetSeparatorPicture() const { return m_strSeparatorPic; }

    // The drawing hook of the image control.
    void ShowImage() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Keeps the picture's title and takes its size; FALSE when the picture
    // is missing.
    BOOL TakeTitle(const char* pszTitle);
    // The icon of the kind at the origin, w by h; FALSE when a kind that
    // needs a picture found none (the hover check then still runs).
    void ShowIconOfKind(int x, int y, int w, int h);
    CItem* ListedBoothItem() const;
    BOOL ShowSpecialItem(const CItem& item, int x, int y, int s) const;
    void ShowAttackMark(DWORD idType, int x, int y) const;
    void ShowListedAmount(const RECT& rc) const;
    void CheckHoverLeave();
    void OnKvMouseMove(int x, int y);
    void OnKvLButtonDown(int x, int y);
    void OnKvLButtonUp(int x, int y);
    void OnKvRButtonDown(WPARAM wParam, int x, int y);
    // WM_MY_MESSAGE to the parent dialog.
    void PostParent(DWORD dwCmd, DWORD dwData);
    // The tip anchor: bottom-right corner (x low 16 bits, y high), 32 up and
    // left when the mode is set.
    DWORD TipAnchor(bool bMoved) const;

    int m_bHover = 0;
    BYTE m_bHasIcon = 0;
    int m_nOwnerCode = -1;
    RECT m_rcSource{0, 0, 0, 0};
    WORD m_usFrame = 0;
    BYTE m_ucExtra = 0;
    BYTE m_ucShow = 1;
    int m_nKindValue = 0;
    int m_nMode = 0;
    DWORD m_dwData1 = 0;
    DWORD m_dwData2 = 0;
    WORD m_usSize = 50;
    CZrString m_strTitle;
    CZrString m_strFile;
    int m_nIconKind = 0;
    DWORD m_dwNumber = 0;
    CZrString m_strNumber;
    CZrString m_strDigitPic;
    CZrString m_strSeparatorPic;
    int m_nDigitSize = 0;
    BOOL m_bComma = FALSE;
};

// An icon cell with a quality background and an optional note mark.
class CKvNoteImage : public CKvImage {
public:
    CKvNoteImage();
    void SetQualityIcon(DWORD dwData1, DWORD idItemType);
    void ShowNote();
    void ResetNote();
    void SetBackName(const char* pszName) { m_strBackName = pszName ? pszName : ""; }
    BOOL HasNote() const { return m_bNote; }
    void ShowImage() override;

private:
    CZrString m_strBackName;
    BOOL m_bNote = FALSE;
};

// Window helpers on any window of the GUI library.
bool AddWindowEffect(CJxBaseWindow* pWnd, const char* pszName, int nUnused, bool bClearSame);
bool HasWindowEffect(CJxBaseWindow* pWnd, const char* pszName);
int DelWindowEffect(CJxBaseWindow* pWnd, const char* pszName);
// For an effect played once: TRUE while the window plays it and its one pass
// (a frame of its picture every 100 ms) has not ended; an effect whose pass
// has ended is removed (window effects loop otherwise).
bool IsWindowEffectInPass(CJxBaseWindow* pWnd, const char* pszName);
int SetWindowBackGround(CJxBaseWindow* pWnd, const char* pszName);
void SetWindowBgOffset(CJxBaseWindow* pWnd, int x, int y);
POINT GetWindowPos(CJxBaseWindow* pWnd);
void SetWindowPosXY(CJxBaseWindow* pWnd, int x, int y);
int MoveWindowRect(CJxBaseWindow* pWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
int MoveWindowRect(CJxBaseWindow* pWnd, const RECT& rect, BOOL bRepaint);
BOOL IsCursorInWindow(CJxBaseWindow* pWnd);
// Whether a point (GUI coordinates) lies in the window's rectangle.
BOOL IsPointInWindow(const CJxBaseWindow& wnd, POINT pt);

// The process-wide picture files the icon cells read.
extern const char* const g_szMagicIconAni;
