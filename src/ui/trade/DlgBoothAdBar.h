// The booth advertisement bar and the VIP bar. So far: what the main window
// tells them at game start, on its return to the login screen and each frame.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgBoothAdBar : public CKvDialog {
public:
    enum { IDD = 603 };
    CDlgBoothAdBar() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    void ShowSubPanel(int nPanel) { m_nSubPanel = nPanel; }
    void UpdateTitle() { ++m_nTitleUpdates; }
    int m_nRefreshes = 0;
    int m_nSubPanel = -1;
    int m_nTitleUpdates = 0;
    // The advertisements the bar holds.
    int GetAdCount() const { return m_nAdCount; }
    void SetAdCount(int nCount) { m_nAdCount = nCount; }
    int m_nAdCount = 0;
    void OnGameStart() { ++m_nGameStarts; }
    // Reset(1) comes before the bar is hidden.
    void Reset(int nMode) { m_nLastReset = nMode; }
    int m_nGameStarts = 0;
    int m_nLastReset = 0;
};

class CDlgVipBar : public CKvDialog {
public:
    enum { IDD = 1412 };
    CDlgVipBar() : CKvDialog(IDD) {}
    // Starts its 500 ms timer on the first opening.
    void Open(int nData) { m_nOpenData = nData; }
    int m_nOpenData = 0;
    // The bar's second optional button (its entry).
    void SetEntryShown(BOOL bShown) { m_bEntryShown = bShown; }
    BOOL IsEntryShown() const { return m_bEntryShown; }

private:
    BOOL m_bEntryShown = TRUE;
};

CDlgBoothAdBar& GetDlgBoothAdBar();
CDlgVipBar& GetDlgVipBar();
