// The payment panel of the rebirth window (dialog 814): the transform
// button, shown exactly while the main and its deputies pass the transform
// check, and three ways to pay and a quest that stay disabled. Its tip label
// anchors the rebirth window's preview tip.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgRebornPay : public CKvDialog {
public:
    enum {
        IDD = 814,
        IDC_INFO = 5074,
        IDC_METHOD = 5082,
        IDC_TIP = 5077,
        IDC_PAY_STONE = 5078,
        IDC_PAY_GIFT = 5079,
        IDC_PAY_MERIT = 5080,
        IDC_QUEST = 5081,
        IDC_TRANSFORM = 5075,
        IDC_CANCEL = 5076,
    };
    CDlgRebornPay() : CKvDialog(IDD) {}

    void Refresh();
    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic& TipLabel() { return m_staTip; }
    CKvButton& TransformButton() { return m_btnTransform; }
    CKvButton& PayButton(int n) { return n == 0 ? m_btnStone : n == 1 ? m_btnGift : m_btnMerit; }
    CKvButton& QuestButton() { return m_btnQuest; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnTransform();
    void OnBtnPay();
    void DisablePayment();

    CKvStatic m_staInfo, m_staMethod, m_staTip;
    CKvButton m_btnStone, m_btnGift, m_btnMerit, m_btnQuest, m_btnTransform, m_btnCancel;
};
