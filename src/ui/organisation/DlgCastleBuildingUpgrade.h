// The buildings page of the castle window (dialog 628): the castle's
// buildings grouped by kind in a tree list; the selected one with its
// picture, level and effect, and beside it the next level with its picture,
// effect and requirements (castle level, another building, gold, magic
// stones, wood). Its buttons upgrade, enter, use or walk to the building.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "gui/KvTreeList.h"
#include "role/GameEffectSet.h"
#include "role/RoleId.h"

struct CastleBuildingInfo;

class CDlgCastleBuildingUpgrade : public CKvDialog {
public:
    enum {
        IDD = 628,
        IDC_LIST = 1598,
        IDC_SLIDER = 2607,
        IDC_PICTURE = 2578,
        IDC_NEXT_PICTURE = 2579,
        IDC_DIVIDER = 1626,
        IDC_NAME = 2580,
        IDC_KIND_LABEL = 2581,
        IDC_KIND = 2584,
        IDC_LEVEL_LABEL = 2582,
        IDC_LEVEL = 2585,
        IDC_EFFECT_LABEL = 2583,
        IDC_EFFECT = 2586,
        IDC_EFFECT_VALUE = 2609,
        IDC_UPGRADE_TITLE = 2587,
        IDC_STATE = 2588,
        IDC_NEXT_LEVEL_LABEL = 2589,
        IDC_NEXT_LEVEL = 2598,
        IDC_NEXT_EFFECT_LABEL = 2590,
        IDC_NEXT_EFFECT = 2599,
        IDC_CASTLE_LEVEL_LABEL = 2591,
        IDC_CASTLE_LEVEL = 2600,
        IDC_BUILDING_LABEL = 2592,
        IDC_BUILDING = 2601,
        IDC_GOLD_LABEL = 2593,
        IDC_GOLD = 2602,
        IDC_STONE_LABEL = 2594,
        IDC_STONE = 2603,
        IDC_WOOD_LABEL = 2596,
        IDC_WOOD = 2605,
        IDC_UPGRADE = 2606,
        IDC_GOTO = 1625,
        IDC_ENTER = 2608,
        IDC_USE = 2611
    };

    CDlgCastleBuildingUpgrade() : CKvDialog(IDD) {}

    // Clears the page and fills it again from the castle's buildings.
    void Refresh();
    // The building is selected at the next refill, which follows at once.
    void SelectBuilding(OBJID idBuilding);
    // A castle building the hero may walk to (the castle is the hero's or
    // shown to the hero).
    BOOL HasBuilding(OBJID idBuilding) const;
    void PlayEffect(const char* pszEffect);
    OBJID GetSelectedBuilding() const { return m_idSelected; }
    DWORD GetPictureType() const { return m_idPictureType; }
    DWORD GetNextPictureType() const { return m_idNextPictureType; }
    CKvTreeList& GetList() { return m_lstBuilding; }
    BOOL Show() override;

    void OnEnter();
    void OnGoTo();
    void OnUpgrade();
    void OnUse();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Clear();
    void ShowListGroup(BOOL bShow);
    void ShowUpgradeGroup(BOOL bShow);
    void ShowDetails(const CastleBuildingInfo& building);
    void ShowNextLevel(const CastleBuildingInfo& building);
    // The building of the list row, or null (a group row, no row).
    const CastleBuildingInfo* BuildingOfRow(int nRow);
    const CastleBuildingInfo* SelectedBuilding() const;
    void ShowPicture(DWORD idType, const CKvImage& img);

    // Kind text to the buildings' ids, in the kind texts' order.
    std::map<std::string, std::vector<OBJID>> m_mapGroup;
    int m_nSelectedRow = 1;
    bool m_bPendingSelect = false;
    OBJID m_idPending = 0;
    OBJID m_idSelected = 0;
    DWORD m_idPictureType = 0;
    DWORD m_idNextPictureType = 0;
    DWORD m_dwGroupColor = 0, m_dwCountColor = 0, m_dwNameColor = 0, m_dwLevelColor = 0, m_dwMetColor = 0;
    CGameEffectSet m_objEffect;

    CKvTreeList m_lstBuilding;
    CKvSlider m_sldList;
    CKvImage m_imgPicture, m_imgNextPicture, m_imgDivider;
    CKvStatic m_staName, m_staKindLabel, m_staKind, m_staLevelLabel, m_staLevel, m_staEffectLabel, m_staEffect;
    CKvStatic m_staEffectValue, m_staUpgradeTitle, m_staState;
    CKvStatic m_staNextLevelLabel, m_staNextLevel, m_staNextEffectLabel, m_staNextEffect;
    CKvStatic m_staCastleLevelLabel, m_staCastleLevel, m_staBuildingLabel, m_staBuilding;
    CKvStatic m_staGoldLabel, m_staGold, m_staStoneLabel, m_staStone, m_staWoodLabel, m_staWood;
    CKvButton m_btnUpgrade, m_btnGoTo, m_btnEnter, m_btnUse;
};
