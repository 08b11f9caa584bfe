// The notice view (dialog 1414): the whole text of one notice head of the
// chat face row. Reading consumes the notice: the shown head leaves the row
// when the view closes or another notice replaces it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgNoticeView : public CKvDialog {
public:
    enum { IDD = 1414, IDC_TITLE = 1457, IDC_TEXT = 3237, IDC_OK = 1114, IDC_CLOSE = 1180 };
    CDlgNoticeView() : CKvDialog(IDD) {}

    // The text of the head at the index; nothing changes without one.
    void ShowItem(int nIndex);
    // The shown head leaves the row; nothing is shown any more.
    void RemoveShown();
    int GetShownIndex() const { return m_nShownIndex; }
    // A click on the notice head of the index (command 911).
    void OnNoticeClicked(int nIndex);
    void OnClose() { ShowWindow(SW_HIDE); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CKvStatic m_staTitle;
    CKvStatic m_staText;
    CKvButton m_btnOk;
    CKvButton m_btnClose;
    int m_nShownIndex = -1;
};

CDlgNoticeView& GetDlgNoticeView();
