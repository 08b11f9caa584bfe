// The luck-area notice (dialog 1305): one line of text and OK.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

// A dialog with no state of its own beyond its two controls: the text is set once at
// initialisation, and OK hides the window without sending anything.
class CDlgLuckAreaNotice : public CKvDialog {
public:
    enum { IDD = 1305, CMD_SHOW = 3762 };
    explicit CDlgLuckAreaNotice(CJxBaseWindow* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk() { ShowWindow(SW_HIDE); }

    CKvStatic m_staNotice;
    CKvButton m_btnOk;
};

CDlgLuckAreaNotice& GetDlgLuckAreaNotice();
