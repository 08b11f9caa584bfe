// The character details page of the character window (dialog 132).
// Least form: the character details panel (CDlgRoleDetail) fills it.
#pragma once

#include "gui/KvDialog.h"

class CDlgRoleDetail : public CKvDialog {
public:
    enum { IDD = 132 };
    CDlgRoleDetail() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};
