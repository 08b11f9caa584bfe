// The counsellor secret book (dialog 658): the text lines of one of the
// eleven counsellor posts, a page at a time, with a tab for each post.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionSkillBook : public CKvDialog {
public:
    enum {
        IDD = 658,
        CATEGORIES = 11,
        IDC_LIST = 3179,
        IDC_SLIDER = 3180,
        IDC_BACKGROUND = 3181,
        IDC_TITLE = 1457,
        IDC_PAGE = 2332,
        IDC_PREV = 2521,
        IDC_NEXT = 2522,
        IDC_OK = 2234,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
    };
    // The tabs of categories 1 to 11.
    static const int kTabId[CATEGORIES];

    CDlgBestionSkillBook() : CKvDialog(IDD) {}

    // The lines of a post's category (1 to 11) from the current page.
    void ShowCategory(int nCategory);
    int GetCategory() const { return m_nCategory; }
    int GetPage() const { return m_nPage; }
    int GetRowsPerPage() const { return m_nRowsPerPage; }
    // The lines the current page draws.
    std::vector<const char*> GetPageLines() const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The category's lines; FALSE when it has none.
    BOOL GetLines(int nCategory, std::vector<const char*>& vecLines) const;
    int PageCount() const;
    void ClearPage(int nCategory);
    void OnBtnNext();
    void OnBtnPrev();
    void DrawLines(int x, int y);

    CKvCheck m_chkTab[CATEGORIES];
    CKvList m_lstLines;
    CKvStatic m_staTitle, m_staPage;
    CKvImage m_imgBackground;
    CKvButton m_btnPrev, m_btnNext, m_btnOk, m_btnClose, m_btnHelp;

    int m_nCategory = 1;
    int m_nPage = 0;
    int m_nRowsPerPage = 15;
};
