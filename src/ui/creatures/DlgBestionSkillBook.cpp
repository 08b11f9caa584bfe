/*
 * Pages through the text lines of the chosen category and draws them straight onto the dialog. A
 * tab or a page button sets m_nPage first and then calls ShowCategory, which brings the tabs,
 * buttons and page text into line with it. Show draws the lines on each call, and the list control
 * only lends its rectangle for the place. No lines are cached: GetLines asks the client data again
 * for each page count and each drawing.
 */
#include "ui/creatures/DlgBestionSkillBook.h"

#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"

namespace secret_book {

constexpr int kDefaultRows = 15;
constexpr int kLineBytes = 255;

}  // namespace secret_book

// The position in this array, not the control id, gives the category: position 4 holds 3176, so
// that tab selects category 5, and 3175 selects category 6.
const int CDlgBestionSkillBook::kTabId[CATEGORIES] = {3171, 3172, 3173, 3174, 3176, 3175,
                                                      3177, 3178, 3182, 3183, 3184};

void CDlgBestionSkillBook::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < CATEGORIES; ++i) DDX_Control(pDX, kTabId[i], m_chkTab[i]);
    DDX_Control(pDX, IDC_LIST, m_lstLines);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionSkillBook::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < CATEGORIES; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kTabId[i]), [this, i] {
            // The page goes back to 0 before ShowCategory runs, because ShowCategory works out the
            // buttons and the page text from m_nPage.
            m_nPage = 0;
            ShowCategory(i + 1);
        });
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionSkillBook::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionSkillBook::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionSkillBook::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvCheck& tab : m_chkTab) AddCtrl(&tab, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnClose, &m_btnHelp, &m_btnOk, &m_lstLines,
                                                       &m_imgBackground, &m_staPage, &m_btnPrev, &m_btnNext})
        AddCtrl(p, 1);
    m_imgBackground.ShowWindow(SW_HIDE);
    const int nRows = GameTextNumber(161281);
    // PageCount divides by this value, so a number of zero or less gives way to the default of 15.
    m_nRowsPerPage = nRows > 0 ? nRows : secret_book::kDefaultRows;
    return TRUE;
}

LRESULT CDlgBestionSkillBook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) m_nPage = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionSkillBook::GetLines(int nCategory, std::vector<const char*>& vecLines) const {
    // Cleared first, so a missing data manager or table leaves the caller with an empty list and
    // FALSE.
    vecLines.clear();
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::IClientDataTable34* pTable = pData ? pData->GetTable34() : nullptr;
    return pTable && pTable->GetLines(nCategory, vecLines) > 0;
}

int CDlgBestionSkillBook::PageCount() const {
    std::vector<const char*> vecLines;
    if (!GetLines(m_nCategory, vecLines)) return 0;
    // Rounds up so that a short last page counts: 31 lines at 15 rows give (31 + 14) / 15 = 3
    // pages, and 30 lines give 2.
    return (static_cast<int>(vecLines.size()) + m_nRowsPerPage - 1) / m_nRowsPerPage;
}

void CDlgBestionSkillBook::ClearPage(int nCategory) {
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
    m_lstLines.ResetContent();
    m_lstLines.UpdateSlider();
    // A category outside 1 to 11 still empties the page but leaves the tab checks as they were.
    if (nCategory < 1 || nCategory > CATEGORIES) return;
    for (int i = 0; i < CATEGORIES; ++i) m_chkTab[i].SetCheck(i == nCategory - 1 ? 1 : 0);
}

void CDlgBestionSkillBook::ShowCategory(int nCategory) {
    ClearPage(nCategory);
    // Stored before PageCount is called, since that reads m_nCategory; it also stays set when the
    // category has no lines.
    m_nCategory = nCategory;
    std::vector<const char*> vecLines;
    if (!GetLines(nCategory, vecLines)) return;
    m_staTitle.SetWindowTextA(GameText(161258));
    const int nPages = PageCount();
    // m_nPage counts from 0: with 3 pages and m_nPage at 1 both buttons show and the text reads
    // 2/3.
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
    if (nPages > 1) {
        char szPage[32] = "";
        std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, nPages);
        m_staPage.SetWindowTextA(szPage);
    }
}

void CDlgBestionSkillBook::OnBtnNext() {
    if (m_nPage + 1 >= PageCount()) return;
    ++m_nPage;
    ShowCategory(m_nCategory);
}

void CDlgBestionSkillBook::OnBtnPrev() {
    if (m_nPage <= 0) return;
    --m_nPage;
    ShowCategory(m_nCategory);
}

std::vector<const char*> CDlgBestionSkillBook::GetPageLines() const {
    std::vector<const char*> vecLines, vecPage;
    if (!GetLines(m_nCategory, vecLines)) return vecPage;
    // Page 2 at 15 rows starts at index 30, so of 31 lines it holds one; a start past the end
    // gives an empty page.
    for (size_t n = static_cast<size_t>(m_nPage) * static_cast<size_t>(m_nRowsPerPage);
         n < vecLines.size() && vecPage.size() < static_cast<size_t>(m_nRowsPerPage); ++n)
        vecPage.push_back(vecLines[n]);
    return vecPage;
}

void CDlgBestionSkillBook::DrawLines(int x, int y) {
    const int nFontSize = GameTextNumber(127604);
    const int nStep = GameTextNumber(127481) + nFontSize;
    for (const char* pszLine : GetPageLines()) {
        char szLine[secret_book::kLineBytes + 1] = "";
        SafeStrCopy(szLine, sizeof szLine, pszLine);
        ShowColorCodedString(x, y, szLine, GameText(127603), nFontSize);
        y += nStep;
    }
}

BOOL CDlgBestionSkillBook::Show() {
    if (!IsWindowVisible()) return TRUE;
    CJxDialog::Show();
    RECT rc;
    m_lstLines.GetWindowRect(&rc);
    // Drawn after the dialog itself so the text lies on top, from a rectangle read anew so it
    // follows a moved window.
    DrawLines(rc.left, rc.top);
    return TRUE;
}
