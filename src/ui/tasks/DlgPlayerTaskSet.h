// Publishing a player task, dialog 329: title, grade, description and money,
// with three target forms: a player to defeat (330), an item to bring (331)
// or a monster to defeat (332). Each form checks its entries and tells the
// publish form (command 107) which target was set.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

// What the three target forms share: the set flag and the OK, cancel and
// close buttons.
class CDlgPlayerTaskTarget : public CKvDialog {
public:
    enum { IDC_OK = 1615, IDC_CANCEL = 1616, IDC_CLOSE = 1180 };
    explicit CDlgPlayerTaskTarget(int nId) : CKvDialog(nId) {}
    BOOL IsSet() const { return m_bSet; }
    // Empties the edits and the flag.
    virtual void Clear() = 0;
    virtual void OnOk() = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // The form's result: the flag set, command 107 with the kind, hidden.
    void Accept(int nKind);
    virtual void OnCancel() { ShowWindow(SW_HIDE); }

    BOOL m_bSet = FALSE;
    CKvButton m_btnOk, m_btnCancel, m_btnClose;
};

// The player to defeat, dialog 330.
class CDlgPlayerTaskEdit2 : public CDlgPlayerTaskTarget {
public:
    enum { IDD = 330, IDC_NAME = 1093 };
    CDlgPlayerTaskEdit2() : CDlgPlayerTaskTarget(IDD) {}
    std::string GetName() const { return m_edtName.GetText(); }
    void Clear() override;
    void OnOk() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvEdit m_edtName;
};

// The item to bring, dialog 331: its name, how many, and two numbers.
class CDlgPlayerTaskEdit1 : public CDlgPlayerTaskTarget {
public:
    enum { IDD = 331, IDC_NAME = 1094, IDC_COUNT = 1093, IDC_FIRST = 1095, IDC_SECOND = 1096 };
    CDlgPlayerTaskEdit1() : CDlgPlayerTaskTarget(IDD) {}
    std::string GetName() const { return m_edtName.GetText(); }
    DWORD GetCount() const;
    BYTE GetFirst() const;
    BYTE GetSecond() const;
    void Clear() override;
    void OnOk() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CKvEdit m_edtName, m_edtCount, m_edtFirst, m_edtSecond;
};

// The monster to defeat, dialog 332: its name and two numbers.
class CDlgPlayerTaskEdit3 : public CDlgPlayerTaskTarget {
public:
    enum { IDD = 332, IDC_NAME = 1095, IDC_FIRST = 1093, IDC_SECOND = 1094 };
    CDlgPlayerTaskEdit3() : CDlgPlayerTaskTarget(IDD) {}
    std::string GetName() const { return m_edtName.GetText(); }
    BYTE GetFirst() const;
    BYTE GetSecond() const;
    void Clear() override;
    void OnOk() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvEdit m_edtName, m_edtFirst, m_edtSecond;
};

class CDlgPlayerTaskSet : public CKvDialog {
public:
    enum {
        IDD = 329,
        IDC_TITLE = 1682,
        IDC_TEXT = 1095,
        IDC_MONEY = 1094,
        IDC_GRADE_BUTTON = 1610,
        IDC_GRADE_LIST = 1598,
        IDC_GRADE = 1683,
        IDC_PLAYER = 1612,
        IDC_ITEM = 1613,
        IDC_MONSTER = 1614,
        IDC_OK = 1611,
        IDC_CLOSE = 1180,
        IDC_CLOSE2 = 1615,
        IDC_REWARDS = 1609,
        REWARD_CELLS = 5,
        // The reward grid's code in the main window's drag handling.
        GRID_REWARDS = 8,
        // The target kinds of the form (the wire's item kind is 1, monster 2).
        KIND_NONE = 0,
        KIND_PLAYER = 1,
        KIND_ITEM = 2,
        KIND_MONSTER = 3,
    };
    CDlgPlayerTaskSet() : CKvDialog(IDD) {}

    // Command 107: the target form of the kind was set; only its button stays.
    void ShowType(int nKind);
    int GetKind() const { return m_nKind; }
    BYTE GetGrade() const { return m_ucGrade; }
    void OnOk();
    // A held item of the hero dropped on the reward grid: an item held by
    // the hero, no monopoly item (10670, the item goes back) and in no cell yet.
    BOOL CanPutRewardItem(DWORD idItem);
    // Into the first free cell (the check passed).
    void PutRewardItem(DWORD idItem);
    // The item type id of a reward cell (0 when empty).
    DWORD GetRewardType(int nCell) const { return nCell >= 0 && nCell < REWARD_CELLS ? m_adwReward[nCell] : 0; }

    CDlgPlayerTaskEdit3 m_dlgEdit3;
    CDlgPlayerTaskEdit1 m_dlgEdit1;
    CDlgPlayerTaskEdit2 m_dlgEdit2;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Reset();
    void ClearRewards();
    void OnGradeButton();
    void ChooseGrade(int nRow);
    void OpenTarget(int nKind);
    void Close();
    CDlgPlayerTaskTarget* TargetForm(int nKind);

    int m_nKind = KIND_NONE;
    BYTE m_ucGrade = 0;
    // Per reward cell: the item's type id (what is sent) and the item's id.
    DWORD m_adwReward[REWARD_CELLS] = {};
    DWORD m_adwRewardItem[REWARD_CELLS] = {};
    CKvGrid m_gridReward;
    CKvEdit m_edtTitle, m_edtText, m_edtMoney;
    CKvList m_lstGrade;
    CKvStatic m_staGrade;
    CKvButton m_btnGrade, m_btnPlayer, m_btnItem, m_btnMonster, m_btnOk, m_btnClose, m_btnClose2;
};

CDlgPlayerTaskSet& GetDlgPlayerTaskSet();
