// The counter display (dialog 1531): the hero's interaction counter, written
// again on every counter event; it stays through scene changes.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCounterDisplay : public CKvDialog {
public:
    enum { IDD = 1531, IDC_COUNT = 5230, GUI_EVENT_COUNTER = 37 };
    CDlgCounterDisplay() : CKvDialog(IDD) { RegisterEvent(GUI_EVENT_COUNTER); }

    // The counter event writes the count; every other one, the close event
    // of a scene change included, changes nothing.
    BOOL OnEvent(int nEvent) override;

    CKvStatic m_staCount;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

CDlgCounterDisplay& GetDlgCounterDisplay();
