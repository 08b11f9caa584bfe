// The attribute change panel (dialog 1417) beside the bestion conversion
// window: for the bestion placed there, each of eight values the conversion
// changes, as the current value, the value after conversion and an up or
// down arrow. Unchanged values are left out, so the changed ones fill the
// rows from the top. The panel draws its own framed background.
#pragma once

#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvRichStatic.h"
#include "platform/core/Types.h"

class CDlgAttribChange : public CKvDialog {
public:
    enum { IDD = 1417, IDC_TITLE = 1457, ROWS = 8, IDC_FIRST_ROW = 5547, ROW_STEP = 3, IDC_FIRST_ARROW = 1 };
    CDlgAttribChange() : CKvDialog(IDD) {}

    // Fills the rows for the hero's bestion item of that id.
    void SetItem(DWORD idItem);

protected:
    BOOL Show() override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ClearRows();
    void DrawBackground();

    CKvRichStatic m_staRow[ROWS];
    CKvImage m_imgArrow[ROWS];
    int m_nTipX = 0, m_nTipY = 0, m_nTipWidth = 0, m_nTipHeight = 0;
    int m_nTitleX = 0, m_nTitleY = 0;
};

CDlgAttribChange& GetDlgAttribChange();
