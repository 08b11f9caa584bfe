/*
 * Shows two kinds of paged text in the same lines: the hero's pinned tips and the general tips
 * from the role data. m_nTipsShown says which side is up, and each side has its own page number,
 * which OnNext and OnPrev change before ShowPage fills the lines again. ShowPage changes only
 * text; ShowPinnedSide swaps the buttons and title, so a change of side needs both calls. A click
 * on a place link in the text sends the hero there and closes the panel.
 */
#include "ui/main/DlgPinnedInfo.h"

#include <algorithm>

#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "ui/tasks/TaskPlace.h"
#include "ui/tasks/TaskText.h"

void CDlgPinnedInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    // The line ids must run on without a gap from IDC_LINE_FIRST.
    for (int i = 0; i < LINES; ++i) DDX_Control(pDX, IDC_LINE_FIRST + i, m_staLine[i]);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_TIPS, m_btnTips);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgPinnedInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TIPS, [this] { OnTips(); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] { OnBack(); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { OnNext(); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { OnPrev(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPinnedInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The lines take no clicks of their own: a release over them reaches the
    // panel, which asks them for the link under the cursor.
    AddCtrl(&m_staTitle, FALSE);
    for (CKvRichStatic& line : m_staLine) AddCtrl(&line, FALSE);
    for (CKvButton* pButton : {&m_btnBack, &m_btnTips, &m_btnPrev, &m_btnNext, &m_btnHelp, &m_btnClose})
        AddCtrl(pButton);
    return TRUE;
}

void CDlgPinnedInfo::ShowPinnedSide(bool bPinned) {
    m_btnBack.ShowWindow(bPinned ? SW_HIDE : SW_SHOW);
    m_btnTips.ShowWindow(bPinned ? SW_SHOW : SW_HIDE);
    m_staTitle.ShowWindow(bPinned ? SW_SHOW : SW_HIDE);
}

LRESULT CDlgPinnedInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Reset on showing and on hiding alike, and before ShowPage, which reads the page number.
        // The panel therefore opens on the first pinned page, whichever side was up before.
        m_nPinnedPage = 0;
        m_nTipsPage = 0;
        m_nTipsShown = 0;
        if (wParam) {
            ShowPage(PAGE_PINNED);
            ShowPinnedSide(true);
        } else {
            // Reached by the close button and by a followed link, as both hide the panel.
            g_objHero.ClearHelpTipCounters();
        }
    } else if (message == WM_LBUTTONUP && IsWindowVisible()) {
        OnClick();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPinnedInfo::OnTips() {
    IRoleData* pData = RoleDataQuery();
    const int nPages = pData ? pData->GetTipPageCount() : 0;
    // Does nothing if the tips are already up or there are none; the second test also keeps a zero
    // range from RandomInt.
    if (m_nTipsShown != 0 || nPages < 1) return;
    m_nTipsShown = 1;
    m_nTipsPage = RandomInt(nPages, FALSE);
    m_nPinnedPage = 0;
    ShowPage(PAGE_TIPS);
    ShowPinnedSide(false);
}

void CDlgPinnedInfo::OnBack() {
    if (m_nTipsShown == 0) return;
    m_nTipsShown = 0;
    m_nPinnedPage = 0;
    m_nTipsPage = 0;
    ShowPage(PAGE_PINNED);
    ShowPinnedSide(true);
}

void CDlgPinnedInfo::OnNext() {
    if (m_nTipsShown != 0) {
        IRoleData* pData = RoleDataQuery();
        if (!pData || m_nTipsPage + 1 >= pData->GetTipPageCount()) return;
        ++m_nTipsPage;
        ShowPage(PAGE_TIPS);
        return;
    }
    // The last entry is the title, so the pages end one before the unread count.
    if (m_nPinnedPage + 2 >= g_objHero.GetUnreadTipAmount()) return;
    // With 5 unread, page 2 may still move on (2 + 2 = 4), but page 3 may not (3 + 2 = 5). The
    // pages are 0 to 3, and the fifth entry is left for the title.
    ++m_nPinnedPage;
    ShowPage(PAGE_PINNED);
}

void CDlgPinnedInfo::OnPrev() {
    // A reference, so the decrement below lands on the page number of the side now shown.
    int& nPage = m_nTipsShown != 0 ? m_nTipsPage : m_nPinnedPage;
    if (nPage <= 0) return;
    --nPage;
    ShowPage(m_nTipsShown != 0 ? PAGE_TIPS : PAGE_PINNED);
}

void CDlgPinnedInfo::ShowPage(int nKind) {
    if (nKind != PAGE_PINNED && nKind != PAGE_TIPS) return;
    // Cleared first because a page may fill fewer lines than the one before, and the early returns
    // below then leave no old text in them.
    for (CKvRichStatic& line : m_staLine) line.SetWindowTextA("");
    auto fill = [this](int nLines, auto lineText) {
        // Text beyond the panel's LINES is dropped, and a null line is shown as an empty one.
        for (int i = 0; i < std::min(nLines, static_cast<int>(LINES)); ++i) {
            const char* pszLine = lineText(i);
            std::string strLine = pszLine ? pszLine : "";
            ConvertMarkup(strLine);
            m_staLine[i].SetWindowTextA(strLine.c_str());
        }
    };
    if (nKind == PAGE_PINNED) {
        const int nCount = g_objHero.GetTipAmount();
        if (nCount < 1) return;
        const char* pszTitle = g_objHero.GetLastTipSingleText();
        std::string strTitle = pszTitle ? pszTitle : "";
        ConvertMarkup(strTitle);
        m_staTitle.SetWindowTextA(strTitle.c_str());
        // The last entry is already shown as the title, so it is not repeated as a page. With a
        // single tip, page 0 equals 1 - 1 and only the title appears.
        if (m_nPinnedPage == nCount - 1) return;
        const int nPage = m_nPinnedPage;
        fill(g_objHero.GetTipTextAmount(nPage), [nPage](int i) { return g_objHero.GetTipText(nPage, i); });
        return;
    }
    IRoleData* pData = RoleDataQuery();
    if (!pData) return;
    const int nPage = m_nTipsPage;
    fill(pData->GetTipLineCount(nPage), [pData, nPage](int i) { return pData->GetTipLine(nPage, i); });
}

void CDlgPinnedInfo::ConvertMarkup(std::string& strText) {
    // Line marks are replaced first, so ExpandTaskTags works on the text that results. Title and
    // lines both pass through here before they are set.
    strText = ExpandTaskTags(ReplaceTaskLineMarks(strText), TASK_TEXT_PLACE_LINKS);
}

void CDlgPinnedInfo::OnClick() {
    const char* pszLink = nullptr;
    for (CKvRichStatic& line : m_staLine)
        if (line.IsWindowVisible() && line.IsMouseIntersect()) {
            pszLink = line.GetLinkAtCursor();
            // The first visible line under the cursor ends the search, with or without a link; the
            // title is asked only if no link was found.
            break;
        }
    if (!pszLink && m_staTitle.IsWindowVisible() && m_staTitle.IsMouseIntersect()) pszLink = m_staTitle.GetLinkAtCursor();
    PlaceLink link;
    if (!ReadPlaceLink(pszLink, link)) return;
    GoToLink(link.idMap, link.nCellX, link.nCellY, link.strName);
}

void CDlgPinnedInfo::GoToLink(int idMap, int x, int y, std::string strName) {
    GoToTaskPlace(idMap, x, y, strName.c_str());
    // Hiding goes through WindowProc, which also resets the pages and clears the hero's tip
    // counters.
    ShowWindow(SW_HIDE);
}
