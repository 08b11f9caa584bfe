// The market repair (dialog 407): one damaged piece of equipment repaired at
// a market character for one and a half times its ordinary repair price.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CItem;

class CDlgMarketRepair : public CKvDialog {
public:
    enum {
        IDD = 407, IDC_TITLE = 1457, IDC_ITEM = 2040, IDC_ITEM_BACK = 2037, IDC_MONEY_PICTURE = 1116,
        IDC_MONEY = 1094, IDC_OK = 1114, IDC_CANCEL = 1258, IDC_CLOSE = 1180, IDC_HELP = 1113, TIP_KIND = 55,
    };
    CDlgMarketRepair() : CKvDialog(IDD) {}

    // The character the hero talks to, stored by the opener after showing.
    void SetRepairer(OBJID idRole) { m_idRepairer = idRole; }
    OBJID GetRepairer() const { return m_idRepairer; }
    // The item the mouse holds (the main window tells every item-taking window).
    void SetHeldItem(DWORD idItem) { m_nHeld = static_cast<int>(idItem); }
    int GetHeldItem() const { return m_nHeld; }
    BOOL IsReady() const { return m_bReady; }
    DWORD GetSlotItem() const { return m_imgItem.HasIcon() ? m_imgItem.GetIconData() : 0; }
    // This window's price: the ordinary repair price × 1.5, truncated.
    static unsigned long long GetPrice(const CItem& item);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void PutItem();
    void OnBtnOk();
    void OnBtnCancel();
    void OnBtnHelp();
    void EmptySlot();

    OBJID m_idRepairer = 0;
    int m_nHeld = -1;
    BOOL m_bReady = FALSE;
    CKvImage m_imgItem, m_imgItemBack, m_imgMoney;
    CKvEdit m_edtMoney;
    CKvStatic m_staTitle;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};

CDlgMarketRepair& GetDlgMarketRepair();
