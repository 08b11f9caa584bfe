// The pages of the invitation window: the row-check lists (a list of names
// with a check box beside each visible row, a ticked box marking that player
// to be invited) and the spouse page. The candidate page (904) and the typed
// name page (908) list the rows of the hero's invitation list; the five
// one-relation pages list the online members of one relation each.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "chat/KvStateCheck.h"
#include "role/NameCheck.h"

#include <set>
#include <string>

class CDlgInviteRowPage : public CKvDialog {
public:
    enum { IDC_LIST = 3594, IDC_SLIDER = 2607, IDC_ROW = 1618, MAX_ROWS = 12 };
    CDlgInviteRowPage(int nTemplateId, int nRows, int nUpId, int nDownId);

    // The list built again from the data, then the boxes.
    virtual void Refresh() = 0;
    // The boxes from the rows that start at the first visible one.
    virtual void SyncChecks() = 0;
    BOOL Show() override;
    int GetTop() const { return m_nTop; }
    int GetRows() const { return m_nRows; }

    CKvList m_lstNames;
    CKvSlider m_sldList;
    CKvScrollButton m_btnUp, m_btnDown;
    CKvStateCheck m_chkRow[MAX_ROWS];

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A row box the player clicked, with its new value.
    virtual void OnRowCheck(int nRow, int nValue) = 0;
    // Every box unticked, enabled and hidden; then box i showing a row's marks.
    void HideChecks();
    void ShowCheck(int nRow, int nPicked, int nInvited);

    int m_nTop = 0;
    const int m_nRows;

private:
    const int m_nUpId;
    const int m_nDownId;
};

// Every candidate of the invitation list (rows of all selections).
class CDlgInviteCandidateList : public CDlgInviteRowPage {
public:
    enum { IDD = 904 };
    CDlgInviteCandidateList() : CDlgInviteRowPage(IDD, 12, 1115, 1116) {}
    // A rebuild shows the last page, where new names are.
    void Refresh() override;
    void SyncChecks() override;

protected:
    CDlgInviteCandidateList(int nTemplateId, int nRows, int nUpId, int nDownId)
        : CDlgInviteRowPage(nTemplateId, nRows, nUpId, nDownId) {}
    void OnRowCheck(int nRow, int nValue) override;
};

// The candidates and a name entry: a typed name the server confirms becomes a picked candidate.
class CDlgInviteListCustom : public CDlgInviteCandidateList {
public:
    enum { IDD = 908, IDC_EDIT = 1799, IDC_ADD = 1636, NAME_SIZE = 32 };
    CDlgInviteListCustom();

    void OnAdd();
    void OnNameChecked(const char* pszName, BOOL bValid);
    void AddName(const char* pszName);
    // The typed names picked and not invited go into the set and are marked invited.
    void CollectNames(std::set<std::string>& setName);

    CKvEdit m_edtName;
    CKvButton m_btnAdd;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    class CCheck : public CNameCheck {
    public:
        explicit CCheck(CDlgInviteListCustom& page) : m_page(page) {}
        void OnResult(const char* pszName, BOOL bValid) override { m_page.OnNameChecked(pszName, bValid); }

    private:
        CDlgInviteListCustom& m_page;
    };
    CCheck m_nameCheck;
};

// The online members of one relation (code of the invitation window).
class CDlgInviteRelationPage : public CDlgInviteRowPage {
public:
    CDlgInviteRelationPage(int nTemplateId, int nCode) : CDlgInviteRowPage(nTemplateId, 12, 1477, 1478), m_nCode(nCode) {}
    void Refresh() override;
    void SyncChecks() override;
    int GetCode() const { return m_nCode; }

protected:
    void OnRowCheck(int nRow, int nValue) override;

private:
    const int m_nCode;
};

class CDlgInviteListPartner : public CDlgInviteRelationPage {
public:
    enum { IDD = 905 };
    CDlgInviteListPartner();
    // The slider also takes the members' count, at most twelve.
    void Refresh() override;
};

class CDlgInviteListTutor : public CDlgInviteRelationPage {
public:
    enum { IDD = 913 };
    CDlgInviteListTutor();
};

class CDlgInviteListFellow : public CDlgInviteRelationPage {
public:
    enum { IDD = 914 };
    CDlgInviteListFellow();
};

class CDlgInviteListFamily : public CDlgInviteRelationPage {
public:
    enum { IDD = 915 };
    CDlgInviteListFamily();
};

class CDlgInviteListContact : public CDlgInviteRelationPage {
public:
    enum { IDD = 917 };
    CDlgInviteListContact();
};

// The hero's spouse name.
class CDlgInviteSpouse : public CKvDialog {
public:
    enum { IDD = 918, IDC_NAME = 1390 };
    CDlgInviteSpouse() : CKvDialog(IDD) {}
    CKvStatic m_staName;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
