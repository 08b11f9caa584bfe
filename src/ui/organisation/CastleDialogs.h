// The castle scene, the totem hall and the hall of fame. So far: whether
// they are shown, the first two's mode, and the fame hall's page step of a
// drawn frame.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// A window with a mode; mode 1 asks its owner before it closes.
class CModeWindow : public CKvDialog {
public:
    explicit CModeWindow(int nTemplateId) : CKvDialog(nTemplateId) {}
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    int m_nMode = 0;
};

class CDlgCastleScene : public CModeWindow {
public:
    enum { IDD = 613 };
    CDlgCastleScene() : CModeWindow(IDD) {}
};

class CDlgTotemHall : public CModeWindow {
public:
    enum { IDD = 610 };
    CDlgTotemHall() : CModeWindow(IDD) {}
};

class CDlgFameHall : public CKvDialog {
public:
    enum { IDD = 757 };
    CDlgFameHall() : CKvDialog(IDD) {}
    void PageStep() { ++m_nPageSteps; }
    int m_nPageSteps = 0;
};

CDlgCastleScene& GetDlgCastleScene();
CDlgTotemHall& GetDlgTotemHall();
CDlgFameHall& GetDlgFameHall();
