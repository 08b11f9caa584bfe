// The trade and shop windows the main panel holds before their own windows are
// built. Each keeps its dialog id and the pages it owns, and is registered,
// shown and hidden as a whole; whoever builds one of these windows grows its
// class in place, or moves it to a file of its own.
#pragma once

#include "gui/KvDialog.h"

// The buy material, dialog 724.
class CDlgBuyMaterial : public CKvDialog {
public:
    enum { IDD = 724 };
    CDlgBuyMaterial() : CKvDialog(IDD) {}
};

// The eco time buy, dialog 439 (offline training time window).
class CDlgEcoTimeBuy : public CKvDialog {
public:
    enum { IDD = 439 };
    CDlgEcoTimeBuy() : CKvDialog(IDD) {}
    void Fill(int nA, int nB, int nC) {
        m_anValue[0] = nA;
        m_anValue[1] = nB;
        m_anValue[2] = nC;
    }
    int m_anValue[3] = {};
    // Its own current value, and its refresh with a value.
    int GetValue() const { return m_nValue; }
    void Refresh(int nValue) { m_nValue = nValue, ++m_nRefreshes; }
    int m_nValue = 0;
    int m_nRefreshes = 0;
};

CDlgBuyMaterial& GetDlgBuyMaterial();
CDlgEcoTimeBuy& GetDlgEcoTimeBuy();
