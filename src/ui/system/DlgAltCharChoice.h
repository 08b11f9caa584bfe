// The alternate characters' first window (dialog 802), shown while the
// player has none yet: create one in a new client, or restore a deleted one.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgAltCharChoice : public CKvDialog {
public:
    enum { IDD = 802, IDC_TEXT = 2524, IDC_CREATE = 1193, IDC_RESTORE = 1194, IDC_CLOSE = 1180 };

    CDlgAltCharChoice() : CKvDialog(IDD) {}

    // The end of the creation cooldown (command 3735).
    void EnableCreate() { m_btnCreate.EnableWindow(TRUE); }
    void OnBtnCreate();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL Show() override;

    CKvButton m_btnCreate, m_btnRestore, m_btnClose;
    CKvStatic m_staText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    POINT m_ptTip{0, 0};
};

// The creation both alternate windows start: refused with a message box
// below level 50 or at the limit, and while the hero carries role flag 1
// when asked to look at it; else the create button waits out the cooldown
// and a new client opens. TRUE when the client was asked for.
BOOL RequestAltCreation(CKvButton& btnCreate, BOOL bHonourFlag);

// The hero's level from which alternates may be created and played.
constexpr int ALT_MIN_LEVEL = 50;

CDlgAltCharChoice& GetDlgAltCharChoice();
