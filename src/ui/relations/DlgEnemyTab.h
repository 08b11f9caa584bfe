// The enemies page of the relation window (dialog 1225): the hero's enemies
// ten a page with their online state and PK value, the remove button and the
// trace button that asks where the selected enemy is; and the enemy card
// (dialog 1226), which shows the map of a trace answer about its enemy.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/relations/DlgPlayerCardBase.h"
#include "ui/relations/DlgRelationTab.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationRows.h"

struct CMentorInfo;

class CDlgEnemyTab : public CDlgRelationTab {
public:
    enum { IDD = 1225, GUI_EVENT_ENEMIES = 4 };
    enum {
        IDC_REMOVE = 1115, IDC_TRACE = 5467, IDC_OWN_TAB = 1605
    };
    explicit CDlgEnemyTab(CJxBaseWindow* pParent = nullptr);

    void RefreshList() override;
    BOOL IsRowOnline(int nRow) override;
    void QueryRowInfo(int nRow) override;
    int GetTotalCount() override;

    // Command 120: the selected enemy is removed.
    void DeleteSelectedEnemy();
    void SetRow(int nRow, const CMentorInfo* pInfo);
    BOOL PreTranslateMessage(MSG* pMsg) override;


protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnRemove() { PostCmd(119, 0); }
    void OnTrace();

    CRelationHeader m_header;
    CKvButton m_btnRemove, m_btnTrace;
};

class CDlgEnemyCard : public CDlgPlayerCardBase {
public:
    enum { IDD = 1226, IDC_MAP_LABEL = 5282, IDC_MAP = 5283, GUI_EVENT_TRACE = 8 };
    explicit CDlgEnemyCard(CJxBaseWindow* pParent = nullptr);

    const char* GetPlayerName() override { return m_fields.GetName(); }
    DWORD GetPortraitCode() override;
    // Command 1082: the details of the queried enemy.
    void ShowEnemy(OBJID idRole);
    // A trace answer about this card's enemy shows the map.
    BOOL OnEvent(int nEvent) override;

    CPersonCardFields m_fields;
    CKvStatic m_staMapLabel, m_staMap;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    // Close and view only: the enemy card has no private chat.
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgEnemyTab& GetDlgEnemyTab();
CDlgEnemyCard& GetDlgEnemyCard();
