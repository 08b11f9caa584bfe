// The list of framework dialogs that entered themselves (the login window
// does so when its dialog is initialised).
#pragma once

#include <vector>

class CDialog;

// Appends the dialog unless the list holds it already.
void AddMfcDialog(CDialog* pDlg);
// Takes the dialog out (its object is going away).
void RemoveMfcDialog(CDialog* pDlg);
const std::vector<CDialog*>& GetMfcDialogs();
