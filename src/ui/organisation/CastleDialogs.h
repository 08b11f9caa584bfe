// The castle scene, the totem hall and the hall of fame. So far: whether
// they are shown, the first two's mode, and the fame hall's page step of a
// drawn frame.
#pragma once

#include "platform/core/Types.h"

class CDlgCastleScene {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Mode 1 asks its owner before it closes.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    BOOL m_bVisible = FALSE;
    int m_nMode = 0;
};

class CDlgTotemHall {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Mode 1 asks its owner before it closes.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

private:
    BOOL m_bVisible = FALSE;
    int m_nMode = 0;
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
