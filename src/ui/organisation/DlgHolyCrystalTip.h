// The holy crystal notice (dialog 781): a title, two lines and the crystal's
// picture; OK and cancel both close it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgHolyCrystalTip : public CKvDialog {
public:
    enum { IDD = 781, IDC_TITLE = 1457, IDC_LINE1 = 2283, IDC_LINE2 = 2284, IDC_PICTURE = 3582, IDC_OK = 1114, IDC_CANCEL = 1258 };
    CDlgHolyCrystalTip() : CKvDialog(IDD) {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staTitle, m_staLine1, m_staLine2;
    CKvImage m_imgCrystal;
    CKvButton m_btnOk, m_btnCancel;
};

CDlgHolyCrystalTip& GetDlgHolyCrystalTip();
