// The castle plot windows: the plot's information (dialog 632) with its
// enter, main castle and management buttons, and the plot's management
// (dialog 633) with its figures and the give-up, investment and main castle
// buttons. Both read the land records of the nobility manager.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCastlePlotInfo : public CKvDialog {
public:
    enum {
        IDD = 632,
        IDC_TITLE = 1457,
        IDC_LINE1 = 2343,
        IDC_LINE2 = 2344,
        IDC_LINE3 = 2345,
        IDC_ENTER = 2608,
        IDC_MAIN_CASTLE = 2511,
        IDC_MANAGE = 1182,
        IDC_CANCEL = 1258
    };
    CDlgCastlePlotInfo() : CKvDialog(IDD) {}
    // Nothing without a land record.
    void Open();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staTitle, m_staLine1, m_staLine2, m_staLine3;
    CKvButton m_btnEnter, m_btnMainCastle, m_btnManage, m_btnCancel;
};

class CDlgCastlePlotTakeover : public CKvDialog {
public:
    enum {
        IDD = 633,
        IDC_TITLE = 1457,
        IDC_FIGURES = 2343,
        IDC_LINE2 = 2344,
        IDC_LINE3 = 2345,
        IDC_GIVE_UP = 2509,
        IDC_INVEST = 2514,
        IDC_MAIN_CASTLE = 1182,
        IDC_CANCEL = 1258
    };
    CDlgCastlePlotTakeover() : CKvDialog(IDD) {}
    // Nothing without a land record.
    void Open();
    void OnGiveUp();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staTitle, m_staFigures, m_staLine2, m_staLine3;
    CKvButton m_btnGiveUp, m_btnInvest, m_btnMainCastle, m_btnCancel;
};

CDlgCastlePlotInfo& GetDlgCastlePlotInfo();
CDlgCastlePlotTakeover& GetDlgCastlePlotTakeover();
