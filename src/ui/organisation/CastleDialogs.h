// The castle scene and the totem hall. So far: whether they are shown and
// their mode (the corps hall screen and the totem hall fill them).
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

CDlgCastleScene& GetDlgCastleScene();
CDlgTotemHall& GetDlgTotemHall();
