// The role and equipment page of the character window (dialog 279).
// Least form: the role and equipment panel (CDlgRoleEquip) fills it.
#pragma once

#include "gui/KvDialog.h"

class CDlgRoleEquip : public CKvDialog {
public:
    enum { IDD = 279 };
    CDlgRoleEquip() : CKvDialog(IDD) {}
    void RefreshDecorations() { ++m_nDecorationRefreshes; }
    void RefreshEquipment() { ++m_nEquipmentRefreshes; }
    int m_nDecorationRefreshes = 0;
    int m_nEquipmentRefreshes = 0;
};
