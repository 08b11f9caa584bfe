// The celebrity challenge (dialog 554): one ranked celebrity in full. So far:
// shown for a ranked player, with or without the challenge button, and the
// request for that player's details (the celebrity challenge window fills
// the rest).
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgCelebChallenge : public CKvDialog {
public:
    enum { IDD = 554 };
    CDlgCelebChallenge() : CKvDialog(IDD) {}
    using CKvDialog::Show;
    // Shows the window and asks for the ranked player's details (castle
    // action 51 with the key); mode 1 shows it without the challenge button.
    void Show(DWORD idKey, int nMode);
    BOOL IsViewOnly() const { return m_bViewOnly; }
    void Refresh() { ++m_nRefreshes; }
    void RefreshCreatures() { ++m_nCreatureRefreshes; }
    void SetData(int nData, int nSecond) {
        m_nData = nData;
        m_nSecond = nSecond;
    }
    int m_nRefreshes = 0;
    int m_nCreatureRefreshes = 0;
    int m_nData = 0;
    int m_nSecond = 0;
    // The challenger creatures' information over the game view (every frame
    // while the overlay is on).
    void DrawCreatureInfo() { ++m_nCreatureInfoDraws; }
    int m_nCreatureInfoDraws = 0;

private:
    BOOL m_bViewOnly = FALSE;
};

CDlgCelebChallenge& GetDlgCelebChallenge();
