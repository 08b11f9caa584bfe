// The first map occupation page (dialog 498): map levels 1, 2 and 3 with 2,
// 3 and 4 maps. Its next page asks the server for the higher levels until
// they have arrived.
#pragma once

#include "ui/organisation/MapOccupationPage.h"

class CDlgMapFamilies : public CMapOccupationPage {
public:
    enum { IDD = 498, IDC_NEXT = 2500 };
    CDlgMapFamilies();

protected:
    void OnPageButton() override;
};

CDlgMapFamilies& GetDlgMapFamilies();
