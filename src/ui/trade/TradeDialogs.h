// The trade and shop windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include "gui/KvDialog.h"

// The buy material, dialog 724.
class CDlgBuyMaterial : public CKvDialog {
public:
    enum { IDD = 724 };
    CDlgBuyMaterial() : CKvDialog(IDD) {}
};

CDlgBuyMaterial& GetDlgBuyMaterial();
