// The deity selection (the sort-110 magic). So far: opening it.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

// The area confirmation of the deity selection screen, dialog 1207.
class CDlgGoToAreaConfirm : public CKvDialog {
public:
    enum { IDD = 1207 };
    CDlgGoToAreaConfirm() : CKvDialog(IDD) {}
};

class CDlgNumenSelect : public CKvDialog {
public:
    enum { IDD = 1100 };
    CDlgNumenSelect() : CKvDialog(IDD) {}
    // Opening shows the screen; closing hides it.
    void Open() { ShowWindow(SW_SHOW); }
    BOOL IsOpen() const { return IsWindowVisible(); }
    void Close() { ShowWindow(SW_HIDE); }

    CDlgGoToAreaConfirm m_dlgGoToAreaConfirm;
};

CDlgNumenSelect& GetDlgNumenSelect();
