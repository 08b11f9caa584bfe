#include "ui/trade/DlgEquipImprove.h"

namespace {

constexpr DWORD kImproved = 240099, kNotImproved = 240100;

const CDlgEquipCraftBase::Mode kImproveMode = {
    CDlgEquipImprove::MODE, "ImprovePic", "Impr_ImproveBtn", "ImpPreviewPic", 240095, 240101, 1,
    "Amend_lo",              "Amend_su", CDlgEquipImprove::PANEL_KIND,       20, "Smelt_EnergyPic",
};

}  // namespace

CDlgEquipImprove::CDlgEquipImprove(CJxBaseWindow* pParent) : CDlgEquipCraftBase(IDD, kImproveMode, pParent) {}

void CDlgEquipImprove::OnResult(BOOL bSuccess) {
    if (bSuccess) {
        // The success effect follows the working one; the window empties
        // itself once it has played.
        StartEffect(kImproveMode.pszSuccess);
        SetTip(kImproved);
    } else {
        SetTip(kNotImproved);
    }
}
