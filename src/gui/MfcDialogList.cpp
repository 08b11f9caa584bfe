#include "gui/MfcDialogList.h"

#include <algorithm>

namespace {

std::vector<CDialog*>& MfcDialogs() {
    static std::vector<CDialog*> s_vecDialogs;
    return s_vecDialogs;
}

}  // namespace

void AddMfcDialog(CDialog* pDlg) {
    std::vector<CDialog*>& list = MfcDialogs();
    if (pDlg && std::find(list.begin(), list.end(), pDlg) == list.end()) list.push_back(pDlg);
}

void RemoveMfcDialog(CDialog* pDlg) {
    std::vector<CDialog*>& list = MfcDialogs();
    list.erase(std::remove(list.begin(), list.end(), pDlg), list.end());
}

const std::vector<CDialog*>& GetMfcDialogs() { return MfcDialogs(); }
