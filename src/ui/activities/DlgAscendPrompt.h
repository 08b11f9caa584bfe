// The prompt the host of an ascension sees while its guests answer. So far:
// its visibility.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgAscendPrompt : public CKvDialog {
public:
    enum { IDD = 901 };
    CDlgAscendPrompt() : CKvDialog(IDD) {}
};

CDlgAscendPrompt& GetDlgAscendPrompt();
