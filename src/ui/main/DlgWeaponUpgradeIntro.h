// The weapon upgrade lesson (dialog 766) of the beginner tasks: the upgrade
// page (mode 0) offers to start upgrading, the gem page (mode 1) tells how the
// gem is gained and gives a demonstration gem on OK.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgWeaponUpgradeIntro : public CKvDialog {
public:
    enum {
        IDD = 766,
        IDC_START = 3587,
        IDC_CLOSE = 1180,
        IDC_OK = 1114,
        IDC_TITLE = 3589,
        IDC_ICON = 3588,
        IDC_GEM = 3261,
        IDC_TEXT = 1036,
        MODE_UPGRADE = 0,
        MODE_GEM = 1,
        GEM_TYPE = 2010000,
    };
    CDlgWeaponUpgradeIntro() : CKvDialog(IDD) {}

    // The beginner task runner sets the page before it shows the window.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void Refresh();
    void OnOK();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvButton m_btnStart;
    CKvButton m_btnClose;
    CKvButton m_btnOk;
    CKvButton m_btnTitle;
    CKvButton m_btnIcon;
    CKvImage m_imgGem;
    CKvStatic m_staText;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int m_nMode = MODE_UPGRADE;
};

CDlgWeaponUpgradeIntro& GetDlgWeaponUpgradeIntro();
