// The special repair at a smith (dialog 408): broken equipment (durability
// 0) and, for qualities 2 to 5, an ore of the quality's range; the repair
// costs twice the ordinary repair cost.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CItem;

class CDlgSpecialRepair : public CKvDialog {
public:
    enum {
        IDD = 408, IDC_ITEM = 1480, IDC_ORE = 1481, IDC_ITEM_CAPTION = 2146, IDC_ORE_CAPTION = 1459,
        IDC_DESCRIPTION = 1708, IDC_PRICE = 2033, IDC_TITLE = 1457, IDC_OK = 1114, IDC_CANCEL = 1258,
        IDC_CLOSE = 1180, IDC_HELP = 1113, IDC_HAMMER = 1929, TIP_KIND = 55
    };
    explicit CDlgSpecialRepair(CJxBaseWindow* pParent = nullptr);

    // The role the hero talks to, stored by the opener.
    void SetSmith(OBJID idSmith) { m_idSmith = idSmith; }
    void SetHeldItem(DWORD idItem) { m_nHeld = static_cast<int>(idItem); }

    int GetItemId() const { return m_nItem; }
    DWORD GetOreId() const { return m_idOre; }
    // The repair's price: twice the item's ordinary repair cost (0: no item).
    unsigned long long GetPrice() const;
    // OK sends: set once the item needs no more ore. A whole item or short
    // money only changes the text; the server decides the repair.
    BOOL IsReady() const { return m_bReady; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvImage m_imgItem, m_imgOre;
    CKvStatic m_staItemCaption, m_staOreCaption, m_staDescription, m_staPrice, m_staTitle;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp, m_btnHammer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    CItem* Item() const;
    void PutItem();
    void PutOre();
    void OnBtnOk();
    void OnBtnCancel();
    void Reset();
    // The description and the red price for the item as it is now.
    void Describe();
    void ShowShortMoney();

    OBJID m_idSmith = 0;
    int m_nHeld = -1;
    int m_nItem = -1;
    DWORD m_idOre = 0;
    BOOL m_bReady = FALSE;
};

CDlgSpecialRepair& GetDlgSpecialRepair();
