// The tower bar (dialog 786, a framework dialog): the slim strip at the top of
// the screen during a corps war with the three sword towers' bars and lines,
// the leading corps of the war's ranking tables, the repair button for the
// leader of a corps whose tower is damaged, and the switch between its two
// places.
#pragma once

#include <string>

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "gui/MyImageButton.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "ui/organisation/CorpsWarTowers.h"

class CDlgCorpsWarTowerBar : public CMyDialog {
public:
    enum {
        IDD = 786,
        IDC_LEADER = 3486,
        IDC_SWITCH = 3487,
        IDC_REPAIR = 3491,
        IDC_SHOWN_BAR = 1523,  // 1523 to 1525
        IDC_VALUE_BAR = 1526,  // 1526 to 1528
        IDC_LINE = 3488,       // 3488 to 3490
        IDC_SLOT = 3526        // 3526 to 3528
    };
    CDlgCorpsWarTowerBar() : CMyDialog(IDD) {}

    // The leader caption, the tower lines and the repair marks.
    void Refresh();
    // 0, 1 or 2 (the strip's place); any other value keeps the state.
    void SetState(int nState);
    int GetState() const { return m_nState; }
    const corpswar::TowerBar& GetTower(int n) const { return m_aTower[n]; }
    BOOL IsRepairEnabled() const { return m_btnRepair.GetSafeHwnd() && m_btnRepair.IsWindowEnabled(); }
    std::string GetLeaderCaption() const;
    BOOL IsMarked(int n) const { return m_bMark[n]; }
    CMyProgress& GetShownBar(int n) { return m_barShown[n]; }
    CMyButton& GetSwitch() { return m_btnSwitch; }
    POINT GetLeaderPlace() const { return m_btnLeader.GetPosition(); }
    void OnSwitch();
    void OnRepair();

    void ShowDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceLeaderButton();
    void UpdateRepairMarks();
    void ShowLeaderLine(int x, int y);

    CMyButton m_btnLeader;
    CMyButton m_btnSwitch;
    CMyButton m_btnRepair;
    CMyProgress m_barShown[corpswar::TOWERS];
    CMyProgress m_barValue[corpswar::TOWERS];
    CMyRichStatic m_staLine[corpswar::TOWERS];
    CMyImageButton m_imgSlot[corpswar::TOWERS];
    corpswar::TowerBar m_aTower[corpswar::TOWERS];
    // Which of the bars' background effects the bar shows: the repair mark.
    BOOL m_bMark[corpswar::TOWERS] = {};
    int m_nState = 0;
};

CDlgCorpsWarTowerBar& GetDlgCorpsWarTowerBar();
