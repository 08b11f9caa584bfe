// The role detail page an ascension guest sees. So far: its visibility.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgRoleDetailChild : public CKvDialog {
public:
    enum { IDD = 906 };
    CDlgRoleDetailChild() : CKvDialog(IDD) {}
};

CDlgRoleDetailChild& GetDlgRoleDetailChild();
