// The two ranking pages of the corps war status window: the players' kill
// ranking (dialog 790) with the hero's own line, and the corps' record
// ranking in three tables (dialog 787) with the best line of the hero's corps.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgCorpsWarPersonalRank : public CKvDialog {
public:
    enum { IDD = 790, IDC_TITLE = 1457, IDC_HEADING = 3511, IDC_OWN = 3512, IDC_LINES = 1093 };
    CDlgCorpsWarPersonalRank() : CKvDialog(IDD) {}
    void Fill();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CKvStatic m_staTitle, m_staHeading, m_staOwn;
    CKvImage m_imgSeparator;
    CKvEdit m_edtLines;
    CKvScrollButton m_btnUp, m_btnDown;
    CKvSlider m_sldLines;
};

class CDlgCorpsWarRankList : public CKvDialog {
public:
    enum { IDD = 787, ROWS = 9, IDC_TITLE = 1457, IDC_HEADING = 3511, IDC_OWN = 3512, IDC_OWN_ICON = 3514,
           IDC_ROW = 3525, IDC_ROW_ICON = 3515 };
    CDlgCorpsWarRankList() : CKvDialog(IDD) {}
    void Fill();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CKvStatic m_staTitle, m_staHeading, m_staOwn;
    CKvImage m_imgOwn, m_imgSeparator;
    CKvImage m_imgRow[ROWS];
    CKvStatic m_staRow[ROWS];
};
