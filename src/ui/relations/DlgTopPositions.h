// The board of the five highest nobility donors (dialog 637): place, rank
// picture, name and donated total, and "more" for the whole ranking.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgTopPositions : public CKvDialog {
public:
    enum { IDD = 637, ROWS = 5, IDC_MORE = 3038 };
    static const int s_aPlace[ROWS];
    static const int s_aPicture[ROWS];
    static const int s_aName[ROWS];
    static const int s_aAmount[ROWS];
    CDlgTopPositions() : CKvDialog(IDD) {}

    // Emptied while shown.
    void ClearTop();
    void FillTop();

    CKvStatic m_staPlace[ROWS], m_staName[ROWS], m_staAmount[ROWS];
    CKvImage m_imgRank[ROWS];
    CKvButton m_btnMore;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
};

CDlgTopPositions& GetDlgTopPositions();
