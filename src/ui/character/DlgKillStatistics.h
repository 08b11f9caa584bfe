// The statistics page of the character window (dialog 478), in two tabs:
// the hero's kills per kind of monster, four kinds a page with their names
// and pictures under the total of all kills, and five counters the server
// keeps for the hero. The numbers are read from the kill-count manager every
// frame; pages it does not hold yet are asked of the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgKillStatistics : public CKvDialog {
public:
    enum { IDD = 478 };
    enum {
        IDC_PREVIOUS = 1058, IDC_NEXT = 1059, IDC_SLIDER = 1060, IDC_MONSTER_TAB = 1061, IDC_COUNTER_TAB = 1062,
        IDC_SASH = 1063, IDC_FIRST_PICTURE = 1064, IDC_HEADER = 2224, IDC_TOTAL = 2225, IDC_COLUMNS = 2226,
    };
    enum { ROWS = 4, COUNTERS = 5 };
    static const int s_aNameId[ROWS], s_aCountId[ROWS], s_aLabelId[COUNTERS], s_aCounterId[COUNTERS];

    CDlgKillStatistics() : CKvDialog(IDD) {}

    // Empties the current tab's texts and the monster pictures.
    void ClearTexts();
    void SetPage(int nPage) { m_ucPage = static_cast<BYTE>(nPage); }
    int GetPage() const { return m_ucPage; }
    BOOL IsCounterTab() const { return m_bCounterTab; }
    CKvCheck& MonsterTab() { return m_chkMonster; }
    CKvCheck& CounterTab() { return m_chkCounter; }
    CKvImage& Picture(int nRow) { return m_imgMonster[nRow]; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void DrawSash();
    void Refresh();
    void ShowTab();
    void OnBtnNext();
    void OnBtnPrevious();
    void OnMonsterTab();
    void OnCounterTab();

    BYTE m_ucPage = 1;
    BYTE m_bCounterTab = 0;
    CKvCheck m_chkMonster, m_chkCounter;
    CKvButton m_btnPrevious, m_btnNext;
    CKvSlider m_sldScroll;
    CKvImage m_imgSash;
    CKvImage m_imgMonster[ROWS];
    CKvStatic m_staHeader, m_staTotal, m_staColumns;
    CKvStatic m_staName[ROWS], m_staCount[ROWS];
    CKvStatic m_staLabel[COUNTERS], m_staCounter[COUNTERS];
};
