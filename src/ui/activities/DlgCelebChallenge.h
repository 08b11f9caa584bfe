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

private:
    BOOL m_bViewOnly = FALSE;
};

CDlgCelebChallenge& GetDlgCelebChallenge();
