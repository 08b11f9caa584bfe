// The two map occupation pages: per map level a caption and rows of map name,
// occupied label, occupying family and, for a map under challenge, the
// challenged text or (when the last territory message let the family in)
// the enter-battle button. The pages differ in their levels, control ids and
// page button; the tabs lead to the revenue page and the how-to web page.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

struct CFamilyOccupant;

class CMapOccupationPage : public CKvDialog {
public:
    enum {
        MAX_LEVELS = 3,
        MAX_ROWS = 11,
        TABS = 3,
        TAB_OCCUPATION = 0,
        TAB_REVENUE = 1,
        TAB_HOW_TO = 2,
        IDC_TITLE = 1457,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180
    };
    struct Level {
        int nLevel;
        int idCaption;
        DWORD idCaptionText;
        int nRows;
    };
    // The controls of one page; rows run top to bottom over its levels.
    struct Layout {
        int nTemplateId;
        int nLevels;
        Level aLevel[MAX_LEVELS];
        int aMapName[MAX_ROWS];
        int aOccupied[MAX_ROWS];
        int aFamily[MAX_ROWS];
        int aChallenged[MAX_ROWS];
        int aEnter[MAX_ROWS];
        int aTab[TABS];
        int idPageButton;
        int idIdle;
    };

    // Reads the territory manager again and fills the rows; the occupation
    // tab is checked.
    void Refresh();
    int GetCheckedTab() const;
    int GetRowAmount() const { return m_nRows; }

protected:
    explicit CMapOccupationPage(const Layout& layout);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    // The next or previous page button.
    virtual void OnPageButton() = 0;
    void CheckTab(int nTab);

private:
    void ClearRows();
    // The record a row shows, or null.
    const CFamilyOccupant* RowRecord(int nRow) const;
    // FALSE when the row has no map to enter.
    bool EnterBattle(int nRow);

    const Layout& m_layout;
    int m_nRows = 0;
    CKvStatic m_staTitle;
    CKvStatic m_staCaption[MAX_LEVELS];
    CKvStatic m_staMapName[MAX_ROWS];
    CKvStatic m_staOccupied[MAX_ROWS];
    CKvStatic m_staFamily[MAX_ROWS];
    CKvStatic m_staChallenged[MAX_ROWS];
    CKvButton m_btnEnter[MAX_ROWS];
    CKvCheck m_chkTab[TABS];
    CKvButton m_btnPage, m_btnHelp, m_btnClose, m_btnIdle;
};
