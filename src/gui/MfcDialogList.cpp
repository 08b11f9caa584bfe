#include "gui/MfcDialogList.h"

#include <algorithm>

namespace {

// Never destroyed: dialogs that are globals leave the list from their
// destructors at exit, after the statics of this file may have gone.
std::vector<CDialog*>& MfcDialogs() {
    static std::vector<CDialog*>* s_pDialogs = new std::vector<CDialog*>;
    return *s_pDialogs;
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
