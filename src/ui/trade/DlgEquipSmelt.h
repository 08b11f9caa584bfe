// The smelting at the role the hero talks to (dialog 211): an equipment and a
// gem (mode 3) or a soul stone (mode 4) from the bag, and the request. In
// soul mode the window empties itself once the forging effect has played.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgEquipSmelt : public CKvDialog {
public:
    enum {
        IDD = 211, IDC_ITEM = 1206, IDC_GEM = 1207, IDC_EFFECT = 1211, IDC_ACTION = 1208, IDC_CANCEL = 1209,
        IDC_CLOSE = 1392, IDC_HELP = 1393, IDC_TITLE = 1457, PANEL_KIND = 30
    };
    enum { MODE_GEM = 3, MODE_SOUL = 4 };
    explicit CDlgEquipSmelt(CJxBaseWindow* pParent = nullptr);

    // The mode the opener writes before showing it.
    int m_nMode = 0;
    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    // The gem under the cursor for the main shell's tooltip.
    CItem* GetHoverItem() const;
    void Close();
    // Command 208's answer: with 1 the request goes as the action button sends it.
    void Submit(int nFlag);

    DWORD GetItemId() const { return m_idItem; }
    DWORD GetGemId() const { return m_idGem; }
    BOOL IsEffectPending() const { return m_bEffectPending; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgItem, m_imgGem, m_imgEffect;
    CKvButton m_btnAction, m_btnCancel, m_btnClose, m_btnHelp;
    CKvStatic m_staTitle;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    BOOL IsSoul() const { return m_nMode == MODE_SOUL; }
    void PutItem();
    void PutGem();
    void RemoveItem();
    void RemoveGem();
    void OnAction();
    void Reset();
    void HideAll();
    void TellShopGuide() const;

    DWORD m_idHeld = 0;
    DWORD m_idItem = 0, m_idItemType = 0;
    DWORD m_idGem = 0, m_idGemType = 0;
    BOOL m_bGemPlaced = FALSE;
    BOOL m_bEffectPending = FALSE;
    DWORD m_dwEffectStart = 0;
    BOOL m_bHover = FALSE;
};

CDlgEquipSmelt& GetDlgEquipSmelt();
