// The notice page of the syndicate window (dialog 795): five notice topics
// and a text box with the text of the chosen one.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgSynNoticeContent : public CKvDialog {
public:
    enum { IDD = 795, IDC_TOPICS = 3514, IDC_TEXT = 3237, TOPICS = 5 };
    CDlgSynNoticeContent() : CKvDialog(IDD) {}

    // The five topics, the first one chosen.
    void Fill();
    void Clear();
    BOOL Show() override;

    CKvList m_lstTopics;
    CKvStatic m_staText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void ShowSelected();
    int m_nShownSel = 0;
};
