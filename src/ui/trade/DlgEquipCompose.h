// The equipment upgrade at a smith (dialog 729): a gradeable item and a
// material from the bag; the upgrade pours the material's grade value into
// the item's grade bar, a tenth a tick, grade by grade, while the server's
// item update brings the new grade.
#pragma once

#include <string>

#include "role/GameEffectSet.h"
#include "ui/trade/DlgEquipCraftBase.h"

class CItem;

// Its controls: the upgrade button is the action (IDC_ACTION), the tip line
// the info line (IDC_INFO), the blinking warning the tip line (IDC_TIP) and
// the sash under the slots the preview slot (IDC_PREVIEW).
class CDlgEquipCompose : public CDlgEquipCraftBase {
public:
    enum { IDD = 729, MODE = 1, TIMER_POUR = 1000, TIMER_RESULT_TIP = 1001, POUR_TICK = 100 };
    explicit CDlgEquipCompose(CJxBaseWindow* pParent = nullptr);

    // Command 3622: the server updated a grade (see the refresh toggle).
    void OnItemUpdated();
    // The precious material waiting for the player's word (commands 843, 844).
    void PlaceConfirmedMaterial();
    // The window draws its own tooltips: no item for the main shell's.
    CItem* GetHoverItem() const { return nullptr; }

    BOOL IsPouring() const { return m_bPouring; }
    int GetCurrentPercent() const { return m_nPercent; }
    int GetPreviewPercent() const { return m_nPreviewPercent; }
    // The experience line: grade experience, gain and need ("15", "(+20)", "/20").
    const std::string& GetExpText() const { return m_strExp; }
    const std::string& GetGainText() const { return m_strGain; }
    const std::string& GetNeedText() const { return m_strNeed; }
    const std::string& GetPreviewLine() const { return m_strPreviewLine; }

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;

protected:
    void PreSetParam() override;
    void PutItem() override;
    void PutMaterial() override;
    void TakeOut(LPARAM nSlot) override;
    void RemoveItem() override;
    void RemoveMaterial() override;
    void OnAction() override;
    void Reset() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void PlaceMaterial(const CItem& material);
    // The item slot emptied after a refusal, and the mouse lets go.
    void RefuseItem(DWORD idText);
    void RefuseItemText(const char* pszText);
    void RefuseMaterial(DWORD idText);
    void Refresh();
    void ShowPreviewTip();
    void ShowResultTip();
    void Warn(DWORD idText);
    void StartAnimation(const CItem& material);
    void FinishAnimation();
    void ToggleRefresh();
    void ShowExpLine() const;
    void SetLabels(int nGrade);
    CItem* Item() const;

    std::string m_strExp, m_strGain, m_strNeed;
    std::string m_strPreviewLine;
    int m_nPercent = 0, m_nPreviewPercent = 0;
    craft::CWarningLine m_warning;
    // The pouring animation.
    BOOL m_bPouring = FALSE;
    float m_fRemaining = 0.0f, m_fStep = 0.0f, m_fExp = 0.0f, m_fPercent = 0.0f;
    int m_nGrade = 0;
    int m_nTotalGain = 0;
    int m_nFrame = 0;
    BOOL m_bRefreshToggle = FALSE;
    CGameEffectSet m_effects;
};

CDlgEquipCompose& GetDlgEquipCompose();
