// The booth target list, dialog 606: a side panel of booth places, ten to a
// page, each with its state. The server keeps the places in the bridge's
// keyed value list (message 2062); the main window refreshes the panel on
// command 1638. Holding the left button on a row walks the hero there
// (command 332 with 2).
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/data/RoleDataRecords.h"
#include "role/GameUI.h"

class CDlgBoothTargetList : public CKvDialog {
public:
    enum {
        IDD = 606,
        IDC_TITLE = 2229,
        IDC_ANCHOR = 2400,
        IDC_PREVIOUS = 1463,
        IDC_NEXT = 1115,
        IDC_PAGE = 1621,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        ROWS = 10,
        CMD_WALK = 332,
        WALK_DATA = 2,
        WALK_INTERVAL_MS = 500,
    };
    // A shown row: the bridge's entry and the place it names.
    struct Row {
        WND_VALUE entry;
        platform::data::CBoothTargetInfo target;
    };

    CDlgBoothTargetList() : CKvDialog(IDD) {}

    // Rebuilds the rows of the current page and the page text.
    void Refresh();
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    const std::vector<Row>& GetRows() const { return m_vecRow; }
    // The status text of an entry, by its kind and flag.
    static DWORD StatusText(DWORD dwKind, DWORD dwFlag);
    // The place chosen last (what command 332 with 2 walks to).
    const char* GetChosenName() const { return m_strChosenName.c_str(); }
    int GetChosenX() const { return m_nChosenX; }
    int GetChosenY() const { return m_nChosenY; }

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnPrevious();
    void OnNext();
    int RowHeight() const;
    void Choose(const platform::data::CBoothTargetInfo& target);

    std::vector<Row> m_vecRow;
    int m_nPage = 0;
    int m_nLastPage = 0;
    BOOL m_bPressed = FALSE;
    DWORD m_dwChosenTime = 0;
    BOOL m_bChosenOnce = FALSE;
    std::string m_strChosenName;
    int m_nChosenX = 0;
    int m_nChosenY = 0;

    CKvStatic m_staTitle, m_staPage;
    CKvButton m_btnAnchor, m_btnPrevious, m_btnNext, m_btnClose, m_btnHelp;
};

CDlgBoothTargetList& GetDlgBoothTargetList();
