// The head portraits: the hero's own (role head) and the target's (target
// head). So far: whether they are shown, and the target head's player menu.
#pragma once

#include "platform/core/Types.h"

class CDlgRoleHead {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

// The player context menu, a child of the target head.
class CDlgPlayerMenu {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

class CDlgTargetHead {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    CDlgPlayerMenu m_dlgPlayerMenu;

private:
    BOOL m_bVisible = FALSE;
};

CDlgRoleHead& GetDlgRoleHead();
CDlgTargetHead& GetDlgTargetHead();
