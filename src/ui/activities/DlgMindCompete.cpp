#include "ui/activities/DlgMindCompete.h"

namespace {
CDlgMindCompete* s_pDlgMindCompete = nullptr;
}

CDlgMindCompete* GetDlgMindCompete() { return s_pDlgMindCompete; }

CDlgMindCompete* CreateDlgMindCompete() {
    if (!s_pDlgMindCompete) s_pDlgMindCompete = new CDlgMindCompete;
    return s_pDlgMindCompete;
}

void DeleteDlgMindCompete() {
    delete s_pDlgMindCompete;
    s_pDlgMindCompete = nullptr;
}
