// The depot tabs beside the creature windows (dialog 708): a bag tab and up
// to six depot tabs by the hero's VIP level. Mode 0 serves the creature bag
// and depot, mode 1 the egg bag and depot; a tab asks the main window to
// switch (874 the bag, 875 a depot).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "platform/core/Types.h"

class CDlgBestionDepot : public CKvDialog {
public:
    enum { IDD = 708, TABS = 7, IDC_BAG = 3282, IDC_DEPOT1 = 3276, IDC_ICON = 3283 };
    CDlgBestionDepot() : CKvDialog(IDD) {}

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // Checks tab 0 to 6 and unchecks the others.
    void SelectTab(int nTab);
    int GetTab() const { return m_nTab; }
    const char* GetSkin() const { return m_strSkin.c_str(); }
    POINT GetSkinOffset() const { return m_ptSkin; }
    CKvCheck& Tab(int nTab) { return m_chkTab[nTab >= 0 && nTab < TABS ? nTab : 0]; }

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnShow();
    void OnBtnTab(int nTab);

    int m_nMode = 0;
    int m_nTab = 0;
    CKvCheck m_chkTab[TABS];
    CKvCheck* m_pTab[TABS] = {};
    CKvImage m_imgIcon;
    std::string m_strSkin = "PetDepotBG2";
    POINT m_ptSkin{0, 0};
};
