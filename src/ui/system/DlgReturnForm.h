// The return form (dialog 661): four numbers and a type chosen from a
// drop-down list, sent to the lost-item service as one data array. The amount
// field of the money types shows thousands commas as it is typed. The form
// cannot be closed by its buttons in the first 15 minutes after it opened.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgDropDownList.h"

class CDlgReturnForm : public CKvDialog {
public:
    enum {
        IDD = 661,
        IDC_FIRST = 1093,
        IDC_AMOUNT = 1094,
        IDC_THIRD = 1095,
        IDC_FOURTH = 1096,
        IDC_TYPE = 3232,
        IDC_TYPE_LIST = 1536,
        IDC_SUBMIT = 2234,
        IDC_CLOSE = 1180,
        IDC_CLOSE2 = 2237,
        IDC_HELP = 1113,
        IDC_TITLE = 1457,
        EDITS = 4,
        EDIT_LIMIT = 12,
        LIST_MODE = 5,
        TYPES = 4,
        IDC_CAPTION = 3901,
        CAPTIONS = 5,
    };
    static constexpr DWORD MIN_OPEN_MS = 900000;

    CDlgReturnForm() : CKvDialog(IDD) {}

    // Opened again (command 1902 with 1): cleared, and the 15 minutes start over.
    void Open();
    // Nothing chosen or typed; the list closed.
    void Reset();
    int GetType() const { return m_nType; }
    DWORD GetAmount() const { return m_dwAmount; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvEdit m_edtField[EDITS];
    CKvStatic m_staType, m_staTitle;
    // The names of the type and the four fields.
    CKvStatic m_staCaption[CAPTIONS];
    CKvButton m_btnTypeList, m_btnSubmit, m_btnClose, m_btnClose2, m_btnHelp;
    CDlgDropDownList m_dlgDropDownList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void OnTypeList();
    void OnTypeChosen();
    void OnClose();
    void OnSubmit();
    void OnAmountChanged();
    bool IsMoneyType() const { return m_nType == 3 || m_nType == 4; }

    int m_nType = 0;
    DWORD m_dwAmount = 0;
    // The field's own rewrite is not taken as typing.
    bool m_bRewriting = false;
    DWORD m_dwOpenTick = 0;
    DWORD m_dwMinOpenMs = 0;
};
