// The training ground's windows: the players present, ten to a page with the
// hero first (dialog 680), and a paged list of the conditions of a training
// ground, each line coloured by whether the hero meets it (664).
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgTrainingMembers : public CKvDialog {
public:
    enum {
        IDD = 680,
        ROWS = 10,
        IDC_CAPTION = 3232,
        IDC_HELP = 3233,
        IDC_CLOSE = 3234,
        IDC_TOTAL = 3275,
        IDC_PAGE = 3276,
        IDC_PREV = 3277,
        IDC_NEXT = 3295,
    };
    enum { COL_BACK, COL_PORTRAIT, COL_NAME, COL_POWER, COL_VIEW, COL_TELEPORT, COLUMNS };
    // The control of a row and column.
    static int CtrlId(int nRow, int nColumn);
    CDlgTrainingMembers() : CKvDialog(IDD) {}

    // The roster of the current page from the training-ground manager.
    void Refresh();
    // The rows stacked again with the selected one drawn taller.
    void RefreshMarks();
    // The name a double click picked ("" when none).
    const char* GetPickedName() const { return m_szPickedName; }
    // Keeps a row's name and, unless it is the hero's, has the main window
    // hand it to the chat bar (command 697).
    void PickName(const char* pszName);
    int GetPage() const { return m_nPage; }
    int GetSelectedRow() const { return m_nSelectRow; }
    // The member of a row (index into the manager's page), -1 for the hero's row or none.
    int MemberOfRow(int nRow) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void TurnPage(int nDelta);
    void View(int nRow);
    void Teleport(int nRow);
    int RowUnderCursor() const;

    CKvStatic m_staCaption, m_staTotal, m_staPage;
    CKvButton m_btnHelp, m_btnClose, m_btnPrev, m_btnNext;
    CKvImage m_imgBack[ROWS], m_imgPortrait[ROWS];
    CKvStatic m_staName[ROWS], m_staPower[ROWS];
    CKvButton m_btnView[ROWS], m_btnTeleport[ROWS];
    RECT m_rcRow0[COLUMNS] = {};
    int m_nRowHeight = 0;
    int m_nPage = 0;
    int m_nSelectRow = -1;
    char m_szPickedName[256] = "";
};

class CDlgPagedInfo : public CKvDialog {
public:
    enum { IDD = 664, IDC_OK = 3233, IDC_ORIGIN = 3234, IDC_PREV = 3235, IDC_NEXT = 3236, IDC_PAGE = 3237 };
    struct Line {
        BYTE ucMet;
        std::string strText;
    };
    CDlgPagedInfo() : CKvDialog(IDD) {}

    void ClearLines() { m_vecLine.clear(); }
    void AddLine(const char* pszText, BYTE ucMet) { m_vecLine.push_back({ucMet, pszText ? pszText : ""}); }
    const std::vector<Line>& GetLines() const { return m_vecLine; }
    // A condition of kind 1 to 8 with its parameter text and the hero's value:
    // FALSE when it makes no line; else the line and whether it is met.
    static BOOL FormatCondition(int nKind, const char* pszParam, int nValue, std::string& strLine, BYTE& ucMet);
    // The header and condition lines as drawn, wrapped to the width.
    std::vector<Line> BuildDrawnLines() const;
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    int GetLinesPerPage() const { return m_nPerPage; }
    // Back to the first page, the page count taken from the lines held; each
    // showing does it, and a new list on a shown window needs it too.
    void ResetPages();
    BOOL Show() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void TurnPage(int nDelta);
    void ShowPageControls();

    CKvStatic m_staOrigin, m_staPage;
    CKvButton m_btnOk, m_btnPrev, m_btnNext;
    std::vector<Line> m_vecLine;
    int m_nPage = 0;
    int m_nLastPage = 0;
    int m_nPerPage = 1;
    int m_nFontSize = 12;
    int m_nLineGap = 4;
    int m_nWrapWidth = 200;
    DWORD m_dwMetColour = 0xff00ff00;
    DWORD m_dwUnmetColour = 0xffff0000;
};

CDlgPagedInfo& GetDlgPagedInfo();
CDlgTrainingMembers& GetDlgTrainingMembers();
