// The revenue and deposit of a stall site or of the castle land (dialog
// 453). Its investment mode says whose site it is: 1 the hero's syndicate's,
// 2 the hero's own, 3 and 4 another's (personal or syndicate investment), 5
// and 6 the castle land (own, another's). The deposit controls show only for
// the modes that keep a deposit (1, 2 and 5); the buttons post the draw and
// deposit commands with the mode.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgInvestDeposit : public CKvDialog {
public:
    enum { IDD = 453, BTN_DRAW_REVENUE = 2281, BTN_ADD_DEPOSIT = 2190, BTN_DRAW_DEPOSIT = 2191 };
    explicit CDlgInvestDeposit(CJxBaseWindow* pParent = nullptr);

    // Shows the dialog for an investment mode (1 to 6) and asks for its amounts.
    void Open(unsigned uMode);
    unsigned GetMode() const { return m_uMode; }
    // The amounts as the server gave them.
    void SetInfo(UI64 u64Revenue, UI64 u64Deposit);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // Modes 1 and 4 act for a syndicate: only its leader may.
    BOOL IsSyndicateMode() const { return m_uMode == 1 || m_uMode == 4; }
    // Posts the command with the mode and hides, unless a non-leader acts
    // for a syndicate (the refusal text goes to the main window).
    void ActOrRefuse(DWORD dwCmd, DWORD idRefusal);
    void OnDrawRevenue();
    void OnAddDeposit() { ActOrRefuse(241, 141807); }
    void OnDrawDeposit() { ActOrRefuse(240, 141808); }
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staRevenueLabel, m_staRevenue, m_staDepositLabel, m_staDeposit;
    CKvImage m_imgRevenue, m_imgDeposit;
    CKvButton m_btnDrawRevenue, m_btnAddDeposit, m_btnDrawDeposit, m_btnClose, m_btnCancel, m_btnHelp;
    unsigned m_uMode = 0;
    UI64 m_u64Revenue = 0;
};

CDlgInvestDeposit& GetDlgInvestDeposit();
