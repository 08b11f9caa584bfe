// The totem battle power (dialog 611): one pillar of the totem hall with its
// creature, its battle power level, its blessings and their end, and the
// pillar's ranking five entries a page; in its second mode only an
// introduction.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgTotemBattlePower : public CKvDialog {
public:
    enum {
        IDD = 611,
        IDC_TITLE = 1457,
        IDC_POWER_LABEL = 2533,
        IDC_POWER = 2534,
        IDC_SEPARATOR = 2365,
        IDC_BLESS_INFO = 2339,
        IDC_BLESS_END = 2447,
        IDC_INTRO = 2340,
        IDC_PREV = 2410,
        IDC_NEXT = 2411,
        IDC_SECRET = 2412,
        IDC_BLESS = 2413,
        IDC_HELP = 3134,
        IDC_CLOSE = 1180,
        ROWS = 5,
        COLUMNS = 6,
    };
    enum { MODE_PILLAR = 1, MODE_INTRO = 2 };
    // The column headers and the cells of each row (rank, star ranking,
    // reward, creature name, stars, owner).
    static const int HEADER_IDS[COLUMNS];
    static const int CELL_IDS[ROWS][COLUMNS];

    CDlgTotemBattlePower() : CKvDialog(IDD) {}

    // The ranking page arrived (command 1425): the pillar's page drawn anew.
    void ShowPage();

    // Set by the main window: the page shown (from 1), the pillar, the page
    // mode and the pillar's type (1 to 3).
    int m_nPage = 1;
    int m_nPillarKey = 0;
    int m_nPageMode = MODE_PILLAR;
    int m_nType = 1;

protected:
    // Shown over the hall it belongs to.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetPage();
    void ShowRankList();
    void OnBtnBless();
    void OnBtnSecret();
    void OnBtnPrev();
    void OnBtnNext();
    void AskForPage(int nPage);

    CKvStatic m_staTitle, m_staPowerLabel, m_staPower, m_staSeparator, m_staBlessInfo, m_staBlessEnd, m_staIntro;
    CKvStatic m_staHeader[COLUMNS];
    CKvStatic m_staCell[ROWS][COLUMNS];
    CKvButton m_btnPrev, m_btnNext, m_btnSecret, m_btnBless, m_btnHelp, m_btnClose;
};

CDlgTotemBattlePower& GetDlgTotemBattlePower();
