// The member page of the corps and family window (dialog 309): the hero's
// family members with their family rank, fifteen a page. The family leader
// transfers the leadership to a member or expels one; anyone opens a
// member's card. Each row keeps its member's id, so a row is never read back
// from its shown text.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

struct CFamilyMemberInfo;

class CDlgFamilyMemberList : public CKvDialog {
public:
    enum {
        IDD = 309,
        ROWS = 15,
        IDC_LIST = 1620,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_PAGE = 1605,
        IDC_BACK = 1928,
        IDC_TRANSFER = 1718,
        IDC_EXPEL = 1719
    };

    CDlgFamilyMemberList() : CKvDialog(IDD) {}

    // Fills the rows from the hero's family member list (command 1402).
    void Refresh();
    // Fills and shows the player card for the selected member (command 1404).
    void ShowSelectedCard();
    // The name of the member on a row; FALSE for a row without a member.
    BOOL GetRowName(int nIndex, char* pszName) const;
    int GetSel() const { return m_nSel; }
    int GetFirst() const { return m_nFirst; }
    DWORD GetSelMemberId() const { return m_nSelMemberId; }
    // The family member record of the selected row, null when none.
    const CFamilyMemberInfo* GetSelMember() const;
    const std::string& GetClickedName() const { return m_strClicked; }
    BOOL Show() override;

    void OnPrev();
    void OnNext();
    void OnTransfer();
    void OnExpel();

    int m_nSel = -1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void HideLeaderButtons();
    void UpdateLeaderButtons();
    void SelectRow(int nRow);
    // How many members the pages cover.
    int MemberCount() const;

    int m_nFirst = 0;
    DWORD m_nSelMemberId = 0;
    std::string m_strClicked;
    int m_nBlink = 0;
    CKvRichList m_lstMembers;
    CKvButton m_btnPrev, m_btnNext, m_btnTransfer, m_btnExpel;
    CKvStatic m_staPage, m_staBack;
};
