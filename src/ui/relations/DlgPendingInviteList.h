// The list of pending invitations (dialog 911). So far: its redraws.
#pragma once

#include "gui/KvDialog.h"

class CDlgPendingInviteList : public CKvDialog {
public:
    enum { IDD = 911 };
    CDlgPendingInviteList() : CKvDialog(IDD) {}

    void Refresh() { ++m_nRefreshed; }
    int GetRefreshed() const { return m_nRefreshed; }

private:
    int m_nRefreshed = 0;
};

CDlgPendingInviteList& GetDlgPendingInviteList();
