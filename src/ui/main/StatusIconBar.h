// The status icon bar: the hero's statuses as icons (anchor id 1). So far the
// bar itself, which the main window offers its clicks.
#pragma once

#include "gui/IconBar.h"

class CStatusIconBar : public CIconBar {
public:
    enum { CTRL_ID = 1 };
    CStatusIconBar() : CIconBar(CTRL_ID, "PublicSelectD") {}
};

// Made on first use; DestroyStatusIconBar frees it.
CStatusIconBar* GetStatusIconBar();
void DestroyStatusIconBar();

// The attack-status icon bar beside the target head (anchor id 2). So far
// the bar itself, drawn while the target head shows and it has items.
class CAttackStatusIconBar : public CIconBar {
public:
    enum { CTRL_ID = 2 };
    CAttackStatusIconBar() : CIconBar(CTRL_ID, "PublicSelectD") {}
};

CAttackStatusIconBar* GetAttackStatusIconBar();
void DestroyAttackStatusIconBar();
