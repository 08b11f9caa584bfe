// The castle scene, the totem hall and the hall of fame. So far: whether
// they are shown, the first two's mode, and the fame hall's page step of a
// drawn frame.
#pragma once

#include "platform/core/Types.h"

// A shown flag and a mode; mode 1 asks its owner before it closes.
class CModeWindow {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    BOOL m_bVisible = FALSE;
    int m_nMode = 0;
};

class CDlgCastleScene : public CModeWindow {};
class CDlgTotemHall : public CModeWindow {};

class CDlgFameHall {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void PageStep() { ++m_nPageSteps; }
    int m_nPageSteps = 0;

private:
    BOOL m_bVisible = FALSE;
};

CDlgCastleScene& GetDlgCastleScene();
CDlgTotemHall& GetDlgTotemHall();
CDlgFameHall& GetDlgFameHall();
