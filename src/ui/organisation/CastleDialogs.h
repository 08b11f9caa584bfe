// The castle scene, the totem hall and the hall of fame. So far: whether
// they are shown, and the fame hall's page step of a drawn frame.
#pragma once

#include "platform/core/Types.h"

class CDlgCastleScene {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

class CDlgTotemHall {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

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
