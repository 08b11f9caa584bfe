// The kill statistics page of the character window (dialog 478).
// Least form: the kill statistics window (CDlgKillStatistics) fills it.
#pragma once

#include "gui/KvDialog.h"

class CDlgKillStatistics : public CKvDialog {
public:
    enum { IDD = 478 };
    CDlgKillStatistics() : CKvDialog(IDD) {}
    void SetValue(int nValue) { m_nValue = nValue; }
    void Refresh() { ++m_nRefreshes; }
    int m_nValue = 0;
    int m_nRefreshes = 0;
};
