// The probation partner list (dialog 1607): the hero's business partners
// still in their probation, ten a page, with the head picture of those online,
// the name, a revoke button and the offline text; a double click on a name
// asks for the partner's details and shows them in the information window.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/chat/ChatDialogs.h"

class CDlgProbationPartnerList : public CKvDialog {
public:
    enum {
        IDD = 1607,
        ROWS = 10,
        IDC_FIRST_NAME = 3351,
        IDC_FIRST_REVOKE = 2287,
        IDC_PREV = 2297,
        IDC_NEXT = 2298,
        IDC_PAGE = 3361,
        IDC_TITLE = 3335,
        IDC_CLOSE = 1180,
    };
    // The head pictures and status texts of rows 0 to 9 (not in one run of ids).
    static const int s_anIconId[ROWS];
    static const int s_anStatusId[ROWS];
    CDlgProbationPartnerList() : CKvDialog(IDD) {}

    // The main panel's opener: the rows of the binding manager's partners.
    void Open();
    void Reset();
    void Refresh();
    // The details asked for have arrived: the information window with the
    // partner's name.
    void ShowPartnerInfo();
    int GetPage() const { return m_nPage; }
    OBJID GetQueriedId() const { return m_idQueried; }
    const std::string& GetRevokedName() const { return m_strRevokedName; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvImage m_imgHead[ROWS];
    CKvStatic m_staName[ROWS];
    CKvButton m_btnRevoke[ROWS];
    CKvStatic m_staStatus[ROWS];
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvStatic m_staPage;
    CKvStatic m_staTitle;
    CKvButton m_btnClose;
    CDlgPlayerInfo m_dlgPlayerInfo;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int PageAmount() const;
    void OnNextPage();
    void OnPrevPage();

    int m_nPage = 0;
    OBJID m_idQueried = 0;
    std::string m_strRevokedName;
};

CDlgProbationPartnerList& GetDlgProbationPartnerList();
