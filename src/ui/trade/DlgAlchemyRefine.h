// The alchemy refine (dialog 727): an equipment and a material of its type
// family from the bag; the material's quality adds to the equipment's
// alchemy value, shown within the band its sockets choose.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgAlchemyRefine : public CKvDialog {
public:
    enum {
        IDD = 727, IDC_MAIN = 3474, IDC_MATERIAL = 3475, IDC_ARROW = 3476, IDC_BAR = 1523, IDC_ADDED = 3477,
        IDC_EFFECT = 3478, IDC_OK = 1114, IDC_CLOSE = 1180, IDC_HELP = 1113, PANEL_KIND = 242
    };
    // A material of this alchemy value or more is consumed only after a question.
    static constexpr DWORD ASK_VALUE = 200;
    explicit CDlgAlchemyRefine(CJxBaseWindow* pParent = nullptr);

    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    DWORD GetHoverItem() const { return m_idHover; }
    // Command 741 (or at once for a cheap material): the material is placed.
    void PlaceMaterial(DWORD idItem);

    DWORD GetMainId() const { return m_idMain; }
    DWORD GetMaterialId() const { return m_idMaterial; }
    int GetCurrent() const { return m_nCurrent; }
    int GetBand() const { return m_nBand; }
    // The bar's two parts in percent: the value now and with the material.
    int GetFirstPart() const;
    int GetSecondPart() const;

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgMain, m_imgMaterial, m_imgArrow, m_imgEffect;
    CKvProgress m_bar;
    CKvStatic m_staAdded;
    CKvButton m_btnOk, m_btnClose, m_btnHelp;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClickMain();
    void ClickMaterial();
    void OnOk();
    void RemoveMaterial();
    void Reset();
    // The current value and band from the equipment's alchemy value and sockets.
    void TakeValues(const CItem& item);
    void ShowTexts() const;

    DWORD m_idHeld = 0;
    DWORD m_idMain = 0, m_idMaterial = 0;
    int m_nCurrent = 0, m_nBand = 100, m_nAdded = 0;
    DWORD m_idHover = 0;
    BOOL m_bEffectPending = FALSE;
    DWORD m_dwEffectStart = 0;
};

CDlgAlchemyRefine& GetDlgAlchemyRefine();
