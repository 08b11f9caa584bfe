// The notice of a task that brings a gift (dialog 1234): a title and five
// fixed lines, and OK.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgTaskGiftNotice : public CKvDialog {
public:
    enum { IDD = 1234, LINES = 5 };
    explicit CDlgTaskGiftNotice(CJxBaseWindow* pParent = nullptr) : CKvDialog(IDD, pParent) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staLine[LINES];
    CKvImage m_imgPicture;
    CKvButton m_btnOk;
};

CDlgTaskGiftNotice& GetDlgTaskGiftNotice();
