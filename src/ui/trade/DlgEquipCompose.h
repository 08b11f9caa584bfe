// The equipment upgrade at a smith (dialog 729): a gradeable item and a
// material from the bag; the upgrade pours the material's grade value into
// the item's grade bar, a tenth a tick, grade by grade, while the server's
// item update brings the new grade.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "role/GameEffectSet.h"
#include "ui/trade/CraftHelpers.h"

class CItem;

class CDlgEquipCompose : public CKvDialog {
public:
    enum {
        IDD = 729, IDC_ITEM = 1206, IDC_MATERIAL = 1207, IDC_UPGRADE = 1208, IDC_CANCEL = 1209, IDC_CLOSE = 1392,
        IDC_HELP = 1393, IDC_EFFECT = 1211, IDC_BAR = 1523, IDC_PREVIEW_BAR = 1524, IDC_LEFT_LABEL = 3474,
        IDC_RIGHT_LABEL = 3475, IDC_EXP_LINE = 3476, IDC_TIP = 3456, IDC_WARNING = 3453, IDC_TITLE = 1457,
        IDC_SASH = 3410, IDC_CONNECT = 3454, IDC_PICTURE = 3455
    };
    enum { MODE = 1, TIMER_POUR = 1000, TIMER_RESULT_TIP = 1001, POUR_TICK = 100 };
    explicit CDlgEquipCompose(CJxBaseWindow* pParent = nullptr);

    // The item the mouse took up in the bag (0: none).
    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    // Cancel, close, Escape and the main panel's side-panel sweep.
    void Close();
    // Command 3622: the server updated a grade (see the refresh toggle).
    void OnItemUpdated();
    // The precious material waiting for the player's word (commands 843, 844).
    DWORD GetPendingMaterial() const { return m_idPending; }
    void PlaceConfirmedMaterial();
    // The window draws its own tooltips: no item for the main shell's.
    CItem* GetHoverItem() const { return nullptr; }

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetMaterialId() const { return m_idMaterial; }
    BOOL IsPouring() const { return m_bPouring; }
    int GetCurrentPercent() const { return m_nPercent; }
    int GetPreviewPercent() const { return m_nPreviewPercent; }
    // The experience line: grade experience, gain and need ("15", "(+20)", "/20").
    const std::string& GetExpText() const { return m_strExp; }
    const std::string& GetGainText() const { return m_strGain; }
    const std::string& GetNeedText() const { return m_strNeed; }
    const std::string& GetPreviewLine() const { return m_strPreviewLine; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;

    CKvImage m_imgItem, m_imgMaterial, m_imgEffect, m_imgSash, m_imgConnect, m_imgPicture;
    CKvButton m_btnUpgrade, m_btnCancel, m_btnClose, m_btnHelp;
    CKvProgress m_barGrade, m_barPreview;
    CKvStatic m_staLeft, m_staRight, m_staExpLine, m_staTip, m_staWarning, m_staTitle;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void PutItem();
    void PutMaterial();
    void PlaceMaterial(const CItem& material);
    void RemoveItem();
    void RemoveMaterial();
    // The item slot emptied after a refusal, and the mouse lets go.
    void RefuseItem(DWORD idText);
    void RefuseItemText(const char* pszText);
    void RefuseMaterial(DWORD idText);
    void Refresh();
    void ShowPreviewTip();
    void ShowResultTip();
    void OnBtnUpgrade();
    void Warn(DWORD idText);
    void StartAnimation(const CItem& material);
    void FinishAnimation();
    void ToggleRefresh();
    void Reset();
    void OnShown();
    void ShowExpLine() const;
    void SetLabels(int nGrade);
    CItem* Item() const;

    DWORD m_idHeld = 0;
    DWORD m_idItem = 0, m_idItemType = 0;
    DWORD m_idMaterial = 0;
    DWORD m_idPending = 0;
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
