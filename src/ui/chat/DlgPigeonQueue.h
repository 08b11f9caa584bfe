// The broadcast queue windows of the main panel (queue 1, 2 and 3). So far:
// whether a queue is shown, its state and its selected entry, which the
// broadcast command reads.
#pragma once

#include "platform/core/Types.h"

class CDlgPigeonQueue {
public:
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // The id of the entry the player selected (0 for none).
    int GetSelectedEntry() const { return m_nSelected; }
    void SetSelectedEntry(int nEntry) { m_nSelected = nEntry; }

private:
    BOOL m_bShown = FALSE;
    int m_nState = 0;
    int m_nSelected = 0;
};

// Queue 1 to 3; any other number gives queue 1.
CDlgPigeonQueue& GetDlgPigeonQueue(int nQueue);
