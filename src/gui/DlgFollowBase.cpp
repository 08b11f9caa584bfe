#include "gui/DlgFollowBase.h"

#include <vector>

#include "platform/ui/WindowAttributes.h"

CDlgFollowBase::~CDlgFollowBase() { OpenSet().erase(this); }

std::set<CDlgFollowBase*>& CDlgFollowBase::OpenSet() {
    static std::set<CDlgFollowBase*> open;
    return open;
}

LRESULT CDlgFollowBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) OpenSet().insert(this);
        else OpenSet().erase(this);
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

void CDlgFollowBase::ShowAll() {
    // A dialog may close itself while it draws.
    const std::vector<CDlgFollowBase*> open(OpenSet().begin(), OpenSet().end());
    for (CDlgFollowBase* pDlg : open)
        if (OpenSet().count(pDlg)) pDlg->ShowDialog();
}
