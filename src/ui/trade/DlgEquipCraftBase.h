// The one design of the crafting windows at a smith: an equipment and a
// material dropped from the bag on two slots, the action button, cancel,
// close and Escape. By default the quality improvement and level-up design:
// the preview of the item to come, the request and the answer's effect,
// after which the window empties itself; each window gives its mode's
// pictures, texts and rules, and the upgrade window its own slot handling.
#pragma once

#include <memory>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "ui/trade/CraftHelpers.h"

class CItem;

class CDlgEquipCraftBase : public CKvDialog {
public:
    enum {
        IDC_ITEM = 1206, IDC_MATERIAL = 1207, IDC_ACTION = 1208, IDC_CANCEL = 1209, IDC_CLOSE = 1392, IDC_HELP = 1393,
        IDC_EFFECT = 1211, IDC_BAR = 1523, IDC_PREVIEW_BAR = 1524, IDC_LEFT_LABEL = 3474, IDC_RIGHT_LABEL = 3475,
        IDC_EXP_LINE = 3476, IDC_INFO = 3456, IDC_TIP = 3453, IDC_TITLE = 1457, IDC_PREVIEW = 3410,
        IDC_CONNECT = 3454, IDC_TITLE_PICTURE = 3455
    };
    // What sets the two windows apart.
    struct Mode {
        int nMode;                  // the shop guide's page
        const char* pszTitlePicture;
        const char* pszButton;
        const char* pszPreviewPicture;
        DWORD idIdleTip;
        DWORD idSmithText;          // the text holding the smith's role id
        DWORD dwTypeStep;           // the new type is the type id plus this
        const char* pszWorking;
        const char* pszSuccess;
        int nPanelKind;
        int nIconKind;              // the slots' (20: they take dropped items)
        const char* pszBarFrame;    // the grade bar's frame (null: none)
    };
    CDlgEquipCraftBase(int nIdd, const Mode& mode, CJxBaseWindow* pParent);
    ~CDlgEquipCraftBase() override;

    // The item the mouse took up in the bag (0: none).
    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    // Cancel, close, Escape and the main panel's side-panel sweep.
    void Close();
    // The pending material placed once the player agreed (commands 841, 842).
    void PlaceMaterial(BOOL bConfirmed);
    // The item under the cursor for the main shell's tooltip.
    CItem* GetHoverItem() const;

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetMaterialId() const { return m_idMaterial; }
    BOOL IsMaterialPlaced() const { return m_bMaterialPlaced; }
    BOOL IsEffectPending() const { return m_bEffectPending; }
    const CItem* GetPreviewItem() const { return m_pPreview.get(); }
    DWORD GetPendingMaterial() const { return m_idPending; }
    std::string GetTip() const { return m_staTip.GetWindowTextString(); }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgItem, m_imgMaterial, m_imgEffect, m_imgPreview, m_imgConnect, m_imgTitle;
    CKvButton m_btnAction, m_btnCancel, m_btnClose, m_btnHelp;
    CKvProgress m_barGrade, m_barPreview;
    CKvStatic m_staLeft, m_staRight, m_staExpLine, m_staInfo, m_staTip, m_staTitle;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

    BOOL IsQuality() const { return m_mode.nMode == 0; }
    // The slots: a drop (or a lift with nothing held) and a right click.
    virtual void PutItem();
    virtual void PutMaterial();
    virtual void TakeOut(LPARAM nSlot);
    virtual void RemoveItem();
    virtual void RemoveMaterial();
    // The action button: the request when both slots are filled at the smith.
    virtual void OnAction();
    // Everything the window holds let go (Close, showing).
    virtual void Reset();
    virtual void OnShown();
    virtual void OnHidden();
    void LetGo();
    // The answer's effect: the working effect ends, the success effect plays.
    void StartEffect(const char* pszEffect);
    void PlaySmithWork();
    void SetTip(DWORD idText);
    void ChatAndTip(DWORD idText);

    const Mode& m_mode;
    DWORD m_idHeld = 0;
    DWORD m_idItem = 0, m_idItemType = 0;
    DWORD m_idMaterial = 0, m_idMaterialType = 0;
    DWORD m_idPending = 0;

private:
    void RefuseItem(DWORD idText, const char* pszText = nullptr);
    void RebuildPreview();
    void CheckEffectEnd();
    void ShowLargePicture(DWORD idType, const CKvImage& slot) const;

    // The equipment's object (by id, so that a vanished item is not used).
    DWORD m_idItemObject = 0;
    BOOL m_bMaterialPlaced = FALSE;
    std::unique_ptr<CItem> m_pPreview;
    BOOL m_bEffectPending = FALSE;
    // The stand-in's effects loop: a one-shot effect ends once its frames ran.
    DWORD m_dwEffectStart = 0;
    std::string m_strEffect;
    BOOL m_bHover = FALSE;
    craft::CWarningLine m_tipLine;
};
