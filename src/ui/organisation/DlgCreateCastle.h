// The castle creation (dialog 624): the three costs of a new castle (gold,
// magic stones, wood, from the data set's texts) and its name; OK checks the
// hero's level and purse and asks the server for the name.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgCreateCastle : public CKvDialog {
public:
    enum {
        IDD = 624,
        NAME_LIMIT = 15,
        IDC_TITLE = 1457,
        IDC_COST_HINT = 2564,
        IDC_GOLD_PIC = 1116,
        IDC_GOLD = 2560,
        IDC_STONE_PIC = 2566,
        IDC_STONE = 2561,
        IDC_WOOD_PIC = 2568,
        IDC_WOOD = 2562,
        IDC_NAME_HINT = 2570,
        IDC_NAME = 1093,
        IDC_OK = 2563,
        IDC_CANCEL = 1258
    };
    CDlgCreateCastle() : CKvDialog(IDD) {}

    void Refresh();
    void OnOk();
    long long GetGoldCost() const { return m_nGoldCost; }

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Clear();
    // Level, gold (64-bit), magic stones and wood against the costs.
    bool HeroCanPay() const;

    long long m_nGoldCost = 0;
    DWORD m_dwStoneCost = 0;
    DWORD m_dwWoodCost = 0;
    CKvStatic m_staTitle, m_staCostHint, m_staGold, m_staStone, m_staWood, m_staNameHint;
    CKvImage m_imgGold, m_imgStone, m_imgWood;
    CKvEdit m_edtName;
    CKvButton m_btnOk, m_btnCancel;
};

CDlgCreateCastle& GetDlgCreateCastle();
