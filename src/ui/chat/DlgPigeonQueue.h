// The broadcast queue windows of the main panel (queue 1, 2 and 3). So far:
// whether a queue is shown, its state and its selected entry, which the
// broadcast command reads.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgPigeonQueue : public CKvDialog {
public:
    enum { IDD = 447 };
    CDlgPigeonQueue() : CKvDialog(IDD) {}
    // Hides the rows of the queue page.
    void HideRows() { m_bRowsShown = FALSE; }
    BOOL m_bRowsShown = TRUE;
    // The value the second queue keeps and its two tabs.
    BYTE m_ucValue = 0;
    void CheckTab(int nTab) { m_nCheckedTab = nTab; }
    void ShowFirstTab() { m_nTabShown = 0; }
    void ShowSecondTab() { m_nTabShown = 1; }
    int m_nCheckedTab = -1;
    int m_nTabShown = -1;
    // A queue window marks itself changed and takes a value.
    void MarkAndAdd(DWORD dwValue) {
        m_bMarked = TRUE;
        m_vecValue.push_back(dwValue);
    }
    void Refresh() { ++m_nRefreshes; }
    // The current entry's id and kind (0 none).
    DWORD GetCurrentEntryId() const { return m_idCurrentEntry; }
    int GetCurrentEntryKind() const { return m_nCurrentEntryKind; }
    BOOL m_bMarked = FALSE;
    std::vector<DWORD> m_vecValue;
    int m_nRefreshes = 0;
    DWORD m_idCurrentEntry = 0;
    int m_nCurrentEntryKind = 0;
    // The queue moves on to its next entry.
    void Advance() { ++m_nAdvances; }
    int m_nAdvances = 0;
    // 0: the broadcast queue.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // The id of the entry the player selected (0 for none).
    int GetSelectedEntry() const { return m_nSelected; }
    void SetSelectedEntry(int nEntry) { m_nSelected = nEntry; }

private:
    int m_nMode = -1;
    int m_nState = 0;
    int m_nSelected = 0;
};

// Queue 1 to 3; any other number gives queue 1.
CDlgPigeonQueue& GetDlgPigeonQueue(int nQueue);
