/*
 * Hands the shared crafting window its level-up values and shows the server's answer: failure
 * gives a red line and a tip, success the effect, the smith work and a tip.
 */
#include "ui/trade/DlgEquipLevelUp.h"

#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kFailedLine = 280072, kFailedTip = 280071, kDoneTip = 280073;

// The base class keeps only a reference to this, so it must outlive the window.
const CDlgEquipCraftBase::Mode kLevelUpMode = {
    CDlgEquipLevelUp::MODE, "LevUpPic",      "UpLev_LevUpBtn", "LevPreviewPic", 280059, 230127, 10,
    "equipup_process",      "equipup_succeed", CDlgEquipLevelUp::PANEL_KIND,    20, "Smelt_EnergyPic",
};

}  // namespace

CDlgEquipLevelUp::CDlgEquipLevelUp(CJxBaseWindow* pParent) : CDlgEquipCraftBase(IDD, kLevelUpMode, pParent) {}

void CDlgEquipLevelUp::OnResult(int nResult) {
    if (nResult == RESULT_FAILED) {
        RedLine(kFailedLine);
        SetTip(kFailedTip);
    } else if (nResult == RESULT_DONE) {
        StartEffect(kLevelUpMode.pszSuccess);
        PlaySmithWork();
        SetTip(kDoneTip);
    }
}
