// The business partners page of the relation window (dialog 1215): the
// hero's partners ten a page with their online state and, while a partner
// is on probation, its mark; and the partner card (dialog 1216) with the
// remaining probation time.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

struct CFriendInfo;

class CDlgPartnerTab : public CDlgRelationTab {
public:
    enum { IDD = 1215, GUI_EVENT_PARTNERS = 2 };
    enum {
        IDC_MAKE_PARTNERS = 1636, IDC_BREAK = 1115, IDC_COUNT = 5230, IDC_OWN_TAB = 3593
    };
    explicit CDlgPartnerTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    // Command 49 with 3: the selected partner is removed.
    void DeleteSelectedPartner();
    void ClearRows();
    void SetRow(int nRow, const CFriendInfo* pInfo);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvStatic m_staProbation[ROWS_PER_PAGE];
    CKvStatic m_staCount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnMakePartners() { PostCmd(69, 3); }
    void OnBreak();

    CRelationHeader m_header;
    CKvButton m_btnMake, m_btnBreak;
};

class CDlgPartnerCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1216, IDC_PROBATION = 5281 };
    explicit CDlgPartnerCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override;
    DWORD GetPortraitCode() override;
    // Command 1040 while the partners tab shows: the partner's details.
    void ShowPartner(OBJID idRole);

    CPersonCardFields m_fields;
    CKvStatic m_staProbation;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgPartnerTab& GetDlgPartnerTab();
CDlgPartnerCard& GetDlgPartnerCard();
