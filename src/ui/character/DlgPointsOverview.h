// The points overview (dialog 604): the total and seven counters of points
// that the hero's syndicate manager keeps, under a title made of the
// syndicate's rank title, each with a button that asks the server for that
// counter's details. Opened from the castle scene in mode 0 or 1, which
// decides how the details are asked for.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgPointsOverview : public CKvDialog {
public:
    enum { IDD = 604 };
    enum { IDC_TITLE = 2505, IDC_CLOSE = 1180, LINES = 8 };
    // Line by line: label, value, detail button and the detail kind.
    struct CLine {
        int nLabel, nValue, nButton, nKind;
    };
    static const CLine s_aLine[LINES];

    CDlgPointsOverview() : CKvDialog(IDD) {}

    // Clears the shown values, keeps the mode and fills the values.
    void Open(int nMode);
    int GetMode() const { return m_nMode; }
    int GetDetailKind() const { return m_nDetailKind; }
    // The value the organisation commands leave for the next opening.
    int m_nValue = 0;
    CKvStatic* Sta(int nId);
    CKvButton* Btn(int nId);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearTexts();
    void OnBtnDetail(int nKind);

    int m_nMode = 0;
    int m_nDetailKind = 0;
    CKvStatic m_staTitle, m_staLabel[LINES], m_staValue[LINES];
    CKvButton m_btnDetail[LINES], m_btnClose;
};

CDlgPointsOverview& GetDlgPointsOverview();
