// The castle upgrade (dialog 634): the current and the next castle level,
// what the next level costs in magic stones, gold and wood and the
// population it needs, each red while the hero or the castle falls short,
// and whether buildings still hold it back; start asks the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCastleUpgrade : public CKvDialog {
public:
    enum {
        IDD = 634,
        IDC_TITLE = 1457,
        IDC_LEVEL_LABEL = 2629,
        IDC_LEVEL = 2630,
        IDC_NEXT_LABEL = 2631,
        IDC_NEXT = 2632,
        IDC_GOLD_LABEL = 2633,
        IDC_GOLD = 2634,
        IDC_STONE_LABEL = 2640,
        IDC_STONE = 2641,
        IDC_WOOD_LABEL = 2635,
        IDC_WOOD = 2636,
        IDC_POPULATION_LABEL = 2637,
        IDC_POPULATION = 2638,
        IDC_REQUIREMENT = 2639,
        IDC_DETAILS = 1528,
        IDC_START = 2606,
        IDC_CLOSE = 1180
    };
    static constexpr DWORD MET_COLOR = 0xC69608;

    CDlgCastleUpgrade() : CKvDialog(IDD) {}

    void Refresh();
    void OnStart();
    bool IsResourceShort() const { return m_bResourceShort; }
    bool IsBuildingShort() const { return m_bBuildingsShort; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Clear();
    // "%u" of the value, red (and short) when bShort.
    void ShowCost(CKvStatic& sta, DWORD dwValue, bool bShort);

    bool m_bResourceShort = false;
    bool m_bBuildingsShort = false;
    CKvStatic m_staTitle, m_staLevelLabel, m_staLevel, m_staNextLabel, m_staNext, m_staGoldLabel, m_staGold;
    CKvStatic m_staStoneLabel, m_staStone, m_staWoodLabel, m_staWood, m_staPopulationLabel, m_staPopulation;
    CKvStatic m_staRequirement;
    CKvButton m_btnDetails, m_btnStart, m_btnClose;
};

CDlgCastleUpgrade& GetDlgCastleUpgrade();
