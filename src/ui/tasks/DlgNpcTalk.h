// The talk window of a non-player character, dialog 173.
#pragma once

#include "gui/KvDialog.h"

class CDlgNpcTalk : public CKvDialog {
public:
    enum { IDD = 173 };
    CDlgNpcTalk() : CKvDialog(IDD) {}
};

CDlgNpcTalk& GetDlgNpcTalk();
