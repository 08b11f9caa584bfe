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
