// The address book page of the relation window (dialog 1227): the hero's
// contact persons ten a page with their online state, the add and remove
// buttons; and the contact card (dialog 1228) that the contact details
// answer opens. Here a double click asks for the details and the message
// buttons start the chat or the leave-message question.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

struct CContactInfo;

class CDlgContactTab : public CDlgRelationTab {
public:
    enum { IDD = 1227, GUI_EVENT_CONTACTS = 5 };
    enum {
        IDC_ADD = 1636, IDC_REMOVE = 1115, IDC_NOTE = 3584, IDC_OWN_TAB = 3595
    };
    explicit CDlgContactTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    void SetRow(int nRow, const CContactInfo* pInfo);
    BOOL PreTranslateMessage(MSG* pMsg) override;


protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnAdd() { PostCmd(608, 0); }
    void OnRemove();

    CKvButton m_btnAdd, m_btnRemove;
    CKvStatic m_staNote;
};

class CDlgContactCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1228 };
    explicit CDlgContactCard(CJxBaseWindow* pParent = nullptr);

    // The name the card shows, so that the chat works while it is open.
    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 1453: the details of the queried contact.
    void ShowContact(OBJID idRole);

    CPersonCardFields m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgContactTab& GetDlgContactTab();
CDlgContactCard& GetDlgContactCard();
