// The account's deleted characters (dialog 803): up to five rows of name,
// level, kind, profession and deletion date, each with a restore button.
#pragma once

#include "gui/KvDialog.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxStatic.h"

class CDlgDeletedRoles : public CKvDialog {
public:
    enum { IDD = 803, ROW_AMOUNT = 5, IDC_BTN_CLOSE = 1180 };
    // The panel kind it takes in the main panel's slot 2.
    enum { PANEL_KIND = 249 };

    CDlgDeletedRoles();
    ~CDlgDeletedRoles() override;

    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // A left press over the restore button of a row with a record asks for
    // that record's restoration and is consumed.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Empty rows, restore buttons hidden; only while the window exists.
    void ClearRows();
    // The rows of the keyed data table's deleted list.
    void Refresh();
    // Year, month and day of a decimal YYMMDDhhmm time through text 240201;
    // 0 for a null buffer.
    static int FormatDelTime(DWORD dwTime, char* pszBuf, int nSize);

    void OnBtnClose();

private:
    CJxStatic m_staName[ROW_AMOUNT];
    CJxStatic m_staKind[ROW_AMOUNT];
    CJxStatic m_staLevel[ROW_AMOUNT];
    CJxStatic m_staProfession[ROW_AMOUNT];
    CJxStatic m_staDate[ROW_AMOUNT];
    CJxButton m_btnRestore[ROW_AMOUNT];
    CJxButton m_btnClose;
};

// The main panel's deleted-character list.
CDlgDeletedRoles& GetDlgDeletedRoles();
