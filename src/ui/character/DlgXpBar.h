// The XP skill bar. So far: its visibility and the reset of every later game
// start.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgXpBar : public CKvDialog {
public:
    enum { IDD = 189 };
    CDlgXpBar() : CKvDialog(IDD) {}
    // The XP effect ("interface061" or "interface064") for 0 or 1.
    void ShowXpEffect(int nWhich) { m_nXpEffect = nWhich; }
    int m_nXpEffect = -1;
    BOOL m_bFirstFlag = FALSE;
    BOOL m_bSecondFlag = FALSE;
    BOOL m_bShowFlag = FALSE;
    int m_nCounter = 0;
    DWORD m_dwStartTime = 0;
    // The bar holds an XP skill entry.
    BOOL HasCurrentEntry() const { return m_idEntry != 0; }
    DWORD m_idEntry = 0;
    // The XP skill the player chose: the bar's entry and its picture.
    void SetCurrentSkill(DWORD idType) { m_idEntry = m_idPicture = idType; }
    DWORD GetCurrentSkill() const { return m_idEntry; }
    void ResetPicture() { m_idPicture = 0; }
    DWORD m_idPicture = 0;
    // The bar's pending flag, its first and second flags and its counter.
    BOOL IsPending() const { return m_bPending; }
    void LayoutButtons() { ++m_nLayouts; }
    // The "ReliveEgis" button in the game view.
    void ShowReviveButton() { m_bReviveButton = TRUE; }
    BOOL m_bPending = FALSE;
    int m_nLayouts = 0;
    BOOL m_bReviveButton = FALSE;
    // Hides the bar's current state and clears its field.
    void Reset() {
        m_nState = 0;
        ++m_nResets;
    }
    int m_nState = 0;
    int m_nResets = 0;
    // 1 shows the bar beside the shop panel, 0 hides it (the XP bar's issue places it).
    void ShowBar(int nShow) { ShowWindow(nShow ? SW_SHOW : SW_HIDE); }
    // What the main panel's placement uses; the XP skill bar window fills
    // the cells and modes behind them.
    BOOL IsPlaced() const { return m_bPlaced; }
    void SetPlaced(BOOL bPlaced) { m_bPlaced = bPlaced; }
    static BOOL IsLocked() { return s_bLocked; }
    static void SetLocked(BOOL bLocked) { s_bLocked = bLocked; }
    int GetOffset() const { return m_nOffset; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void ClearCells() {}
    void SetExtraCells(BOOL bOn) { m_bExtraCells = bOn; }
    BOOL m_bPlaced = FALSE;
    int m_nOffset = 0;
    int m_nMode = 0;
    BOOL m_bExtraCells = FALSE;
    static inline BOOL s_bLocked = FALSE;
};

CDlgXpBar& GetDlgXpBar();
