// The skip-animation prompt of the scripted scenes. So far: its visibility
// and its show guard (cleared before the prompt shows, so that it stays drawn
// while the interface is hidden).
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgSkipAnimation : public CKvDialog {
public:
    enum { IDD = 1505 };
    CDlgSkipAnimation() : CKvDialog(IDD) {}
};

CDlgSkipAnimation& GetDlgSkipAnimation();

// The skip value of the scripted scenes (0 when a scene of the hero ends).
extern int g_nSkipAnimation;
