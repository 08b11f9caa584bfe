// The tower funds (dialog 791): a member of the corps that holds a sword
// tower puts a share of the corps' fund into it. Per tower: its fund, its
// durability bar with the HP tip, the share slider with the deposit tip and
// the deposit button.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "ui/organisation/CorpsWarTowers.h"

class CDlgTowerFund : public CKvDialog {
public:
    enum {
        IDD = 791,
        TIMER_REFRESH = 100,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_HINT = 3520,
        IDC_BAR = 1523,   // 1523 to 1525
        IDC_FUND = 3527,  // 3527 to 3529
        IDC_INFO = 3572   // 3572 to 3574
    };
    static const int s_aSlider[corpswar::TOWERS];
    static const int s_aDeposit[corpswar::TOWERS];

    CDlgTowerFund() : CKvDialog(IDD) {}

    // The funds, the lines and the bars from the corps war manager.
    void Fill();
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnDeposit1() { Deposit(0); }
    void OnDeposit2() { Deposit(1); }
    void OnDeposit3() { Deposit(2); }
    // The share of the corps' fund that slider n gives (64-bit: a large fund
    // at a full share does not wrap), at most 2,147,483,647.
    int DepositAmount(int nTower) const;
    BOOL Show() override;
    CKvSlider& GetShare(int nTower) { return m_sldShare[nTower]; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    void Deposit(int nTower);
    void UpdateBarPictures();
    void ShowHpTip(int nTower, int x, int y);
    void ShowDepositTip(int nTower, int x, int y);

    CKvStatic m_staTitle, m_staHint;
    CKvButton m_btnClose, m_btnHelp;
    CKvProgress m_barTower[corpswar::TOWERS];
    CKvImage m_imgBarBack[corpswar::TOWERS];
    CKvStatic m_staInfo[corpswar::TOWERS];
    CKvStatic m_staLabel[corpswar::TOWERS];
    CKvStatic m_staFund[corpswar::TOWERS];
    CKvStatic m_staDepositLabel[corpswar::TOWERS];
    CKvSlider m_sldShare[corpswar::TOWERS];
    CKvStatic m_staSliderBack[corpswar::TOWERS];
    CKvButton m_btnDeposit[corpswar::TOWERS];
    DWORD m_dwValue[corpswar::TOWERS] = {};
    DWORD m_dwMax[corpswar::TOWERS] = {};
};

CDlgTowerFund& GetDlgTowerFund();
