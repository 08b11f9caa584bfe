// The creature main window and its skill page. So far: the selection the
// quick bar reads when a creature command or skill is placed on it, and the
// page reset of the close-all step.
#pragma once

#include "platform/core/Types.h"

class CDlgBestionMain {
public:
    // The selected package index of the creature list (-1 none).
    int m_nSelection = -1;
    void ResetPage(int nPage) { m_nPage = nPage; }
    int m_nPage = 0;
};

class CDlgBestionSkill {
public:
    // The creature whose skills the page shows; 0 none.
    DWORD m_idCreature = 0;
};

CDlgBestionMain& GetDlgBestionMain();
CDlgBestionSkill& GetDlgBestionSkill();
