// A task another player published, dialog 327: its title, grade,
// description, money and requirement, with the buttons of the list it was
// chosen from (accept, submit, or submit and cancel); and the item picker,
// dialog 334, that hands the task's item in.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvRichStatic.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgPlayerTaskDetail : public CKvDialog {
public:
    enum {
        IDD = 327,
        IDC_TITLE = 1681,
        IDC_GRADE = 1682,
        IDC_TEXT = 1683,
        IDC_MONEY = 1684,
        IDC_NEED = 1685,
        IDC_OK = 1610,
        IDC_CANCEL_TASK = 1611,
        IDC_BACK = 1612,
        IDC_EXIT = 1613,
        IDC_CLOSE = 1180,
        IDC_REWARDS = 1609,
        REWARD_CELLS = 10,
        // The list the task was chosen from.
        MODE_ACCEPT = 0,
        MODE_SUBMIT = 1,
        MODE_SUBMIT_OR_CANCEL = 2,
        // What the task asks for.
        KIND_PLAYER = 0,
        KIND_ITEM = 1,
        KIND_MONSTER = 2,
    };
    CDlgPlayerTaskDetail() : CKvDialog(IDD) {}

    // Command 1095: the hero's record of the task into the fields.
    void Refresh();
    // The buttons of a mode.
    void SetButtons(int nMode);
    int GetMode() const { return m_nMode; }
    void OnOk();
    void OnCancelTask();
    // The item type a reward cell shows (0 when empty).
    DWORD GetRewardType(int nCell) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nMode = MODE_ACCEPT;
    CKvStatic m_staTitle, m_staGrade, m_staMoney, m_staNeed;
    // The description wraps at the control's width.
    CKvRichStatic m_staText;
    CKvButton m_btnOk, m_btnCancelTask, m_btnBack, m_btnExit, m_btnClose;
    // The rewards by item type, shown only.
    CKvGrid m_gridReward;
};

class CDlgTaskItemPick : public CKvDialog {
public:
    enum { IDD = 334, IDC_SLOT = 1609, IDC_OK = 1610, IDC_CANCEL = 1611 };
    CDlgTaskItemPick() : CKvDialog(IDD) {}

    // Command 101: the task whose item is handed in.
    void SetTaskId(DWORD idTask) { m_idTask = idTask; }
    DWORD GetTaskId() const { return m_idTask; }
    DWORD GetItemId() const { return m_idItem; }
    void OnSlotClick();
    void ClearSlot();
    void OnOk();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A task id is 32 bits wide (a byte would hand in another task's item).
    DWORD m_idTask = 0;
    DWORD m_idItem = 0;
    CKvButton m_btnSlot, m_btnOk, m_btnCancel;
};

CDlgPlayerTaskDetail& GetDlgPlayerTaskDetail();
CDlgTaskItemPick& GetDlgTaskItemPick();
