// The head portraits: the hero's own (role head) and the target's (target
// head). So far: whether they are shown, and the target head's player menu.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgRoleHead : public CKvDialog {
public:
    enum { IDD = 277 };
    CDlgRoleHead() : CKvDialog(IDD) {}
};

// The player context menu, a child of the target head.
class CDlgPlayerMenu : public CKvDialog {
public:
    enum { IDD = 869 };
    CDlgPlayerMenu() : CKvDialog(IDD) {}
};

class CDlgTargetHead : public CKvDialog {
public:
    enum { IDD = 853 };
    CDlgTargetHead() : CKvDialog(IDD) {}
    CDlgPlayerMenu m_dlgPlayerMenu;
};

CDlgRoleHead& GetDlgRoleHead();
CDlgTargetHead& GetDlgTargetHead();
