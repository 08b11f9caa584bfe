// The model placement's controls (dialog 242): two buttons turn the model
// being placed by one of its eight directions, OK places it and the close
// and cancel buttons abandon the placement. The placement itself is the
// hero's; the dialog only drives it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgModelTurnConfirm : public CKvDialog {
public:
    enum {
        IDD = 242,
        IDC_TURN_LEFT = 1367,
        IDC_TURN_RIGHT = 1368,
        IDC_LEFT_TEXT = 3028,
        IDC_RIGHT_TEXT = 1880,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1364,
        IDC_CORNER_CLOSE = 1363,
        IDC_HELP = 1113,
    };

    explicit CDlgModelTurnConfirm(CJxBaseWindow* pParent = nullptr);

    void HideIfVisible() {
        if (IsWindowVisible()) ShowWindow(SW_HIDE);
    }
    void OnBtnTurnLeft() { Turn(1); }
    void OnBtnTurnRight() { Turn(-1); }
    void OnBtnOk();
    void OnBtnCancel();
    int GetDir() const { return m_nDir; }

    CKvButton m_btnTurnLeft, m_btnTurnRight, m_btnOk, m_btnCancel, m_btnClose, m_btnCornerClose, m_btnHelp;
    CKvStatic m_staLeft, m_staRight;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Turn(int nStep);

    int m_nDir = 7;
};

CDlgModelTurnConfirm& GetDlgModelTurnConfirm();
