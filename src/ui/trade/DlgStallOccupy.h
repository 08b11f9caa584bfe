// The takeover of a stall site (dialog 451): the site's owner and takeover
// price, a personal takeover or one for the syndicate's corps. The buttons
// post the takeover command; the main window asks and sends.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgStallOccupy : public CKvDialog {
public:
    enum { IDD = 451, BTN_CORPS = 2191, BTN_PERSONAL = 2296 };
    explicit CDlgStallOccupy(CJxBaseWindow* pParent = nullptr);

    // Shows the dialog with the owner and the price of the hero's stall site record.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnCorps();
    void OnPersonal();
    void OnHide() { ShowWindow(SW_HIDE); }
    // Escape leaves the takeover on the screen.
    void OnEscape() { ShowWindow(SW_SHOW); }

    CKvStatic m_staTitle, m_staLine[6];
    CKvButton m_btnCorps, m_btnPersonal, m_btnCancel, m_btnClose, m_btnHelp;
};

CDlgStallOccupy& GetDlgStallOccupy();
