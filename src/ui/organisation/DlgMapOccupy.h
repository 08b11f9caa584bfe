// The second map occupation page (dialog 502): map levels 4 and 5 with 5 and
// 6 maps; its previous page goes back to the first.
#pragma once

#include "ui/organisation/MapOccupationPage.h"

class CDlgMapOccupy : public CMapOccupationPage {
public:
    enum { IDD = 502, IDC_PREVIOUS = 1477 };
    CDlgMapOccupy();

protected:
    void OnPageButton() override;
};

CDlgMapOccupy& GetDlgMapOccupy();
