/*
 * Keeps the latest news items in a queue, newest at the front, and shows them eight rows at a
 * time. AddNews stores an item and calls Refresh, which works out from the page number and the
 * queue what each row holds; opening the window and turning a page lead to the same Refresh. A
 * click on a row's read button is caught in PreTranslateMessage and goes through OpenItem to the
 * news ticker. Row i stands for item i + page * 8 in drawing, clicking and tips alike, so the
 * three must keep to the same sum.
 */
#include "ui/main/DlgNewsList.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/NormalMsgBox.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/NewsTicker.h"

namespace {

constexpr DWORD kTextRead = 143366, kTextNewsTitle = 143367;
constexpr DWORD kCmdOptions = 473;
constexpr DWORD kLinkColour = 0xff6bacfd;

}  // namespace

// The read ids go 2972, 2975 and then up by two, the title ids 2973, 2974 and then up by two,
// hence tables instead of a first id plus the row. Entry i of all three must belong to the same
// row.
const int CDlgNewsList::s_anNumberId[ROWS] = {2992, 2993, 2994, 2995, 2996, 2997, 2998, 2999};
const int CDlgNewsList::s_anReadId[ROWS] = {2972, 2975, 2977, 2979, 2981, 2983, 2985, 2987};
const int CDlgNewsList::s_anTitleId[ROWS] = {2973, 2974, 2976, 2978, 2980, 2982, 2984, 2986};

void CDlgNewsList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, s_anNumberId[i], m_staNumber[i]);
        DDX_Control(pDX, s_anReadId[i], m_btnRead[i]);
        DDX_Control(pDX, s_anTitleId[i], m_staTitle[i]);
    }
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CUSTOMISE, m_btnCustomise);
    DDX_Control(pDX, IDC_TITLE, m_staListTitle);
}

void CDlgNewsList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        if (m_nPage <= 0) return;
        --m_nPage;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        // AddNews drops an item only to make room for another, so the queue never ends up shorter
        // and a valid page stays valid, even across closing. With 9 items PageAmount is (9 + 7) /
        // 8 = 2, so page 1 is the last.
        if (m_nPage + 1 >= PageAmount()) return;
        ++m_nPage;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CUSTOMISE, [this] {
        PostCmd(kCmdOptions, 0);
        ShowWindow(SW_HIDE);
    });
}

// The list keeps the imported dialog's own initialisation out: every control
// is registered here.
BOOL CDlgNewsList::OnInitDialog() {
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staNumber[i], FALSE);
        AddCtrl(&m_btnRead[i]);
        AddCtrl(&m_staTitle[i]);
        for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_staNumber[i]), static_cast<CJxCtrl*>(&m_btnRead[i]),
                               static_cast<CJxCtrl*>(&m_staTitle[i])}) {
            pCtrl->ShowWindow(SW_HIDE);
            pCtrl->SetWindowTextA("");
        }
        // Must follow the loop above, which blanks this button's text too.
        m_btnRead[i].SetWindowTextA(GameText(kTextRead));
        m_staNumber[i].m_nBgShowMode = 6;
        m_staTitle[i].m_nBgShowMode = 6;
    }
    for (CKvButton* pButton : {&m_btnPrev, &m_btnNext, &m_btnHelp, &m_btnClose, &m_btnCustomise}) AddCtrl(pButton);
    AddCtrl(&m_staListTitle, FALSE);
    m_staListTitle.m_nBgShowMode = 6;
    m_staListTitle.SetWindowTextA(GameText(kTextNewsTitle));
    return TRUE;
}

void CDlgNewsList::AddNews(const char* pItem) {
    if (!pItem) return;
    while (m_dqItems.size() >= MAX_ITEMS) m_dqItems.pop_back();
    NewsItem item{};
    // Copies a whole record whatever its text length, so the caller must supply NEWS_ITEM_SIZE
    // readable bytes.
    std::memcpy(item.data(), pItem, item.size());
    // Title and link share the record. Ending each at its last byte keeps an overlong title from
    // running into the link, and the link from running past the record.
    item[NEWS_LINK_OFFSET - 1] = '\0';
    item[NEWS_ITEM_SIZE - 1] = '\0';
    m_dqItems.push_front(item);
    Refresh();
}

void CDlgNewsList::Refresh() {
    if (!IsWindowVisible()) return;
    const int nItems = static_cast<int>(m_dqItems.size());
    for (int i = 0; i < ROWS; ++i) {
        // On page 1, row 2 is item 2 + 1 * 8 = 10 and is numbered 11; with only 10 items kept it
        // stays hidden.
        const int nIndex = i + m_nPage * ROWS;
        const bool bShown = nIndex < nItems;
        for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_staNumber[i]), static_cast<CJxCtrl*>(&m_btnRead[i]),
                               static_cast<CJxCtrl*>(&m_staTitle[i])})
            pCtrl->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        if (!bShown) continue;
        char szNumber[16];
        FormatGameText(szNumber, sizeof szNumber, "%d", {nIndex + 1});
        m_staNumber[i].SetWindowTextA(szNumber);
        const char* pszTitle = m_dqItems[static_cast<size_t>(nIndex)].data();
        // Room for 25 title bytes, three dots and the terminator. A title of exactly 25 bytes gets
        // no dots, one of 26 does.
        char szTitle[TITLE_BYTES + 4] = {};
        CopyDBCSString(szTitle, pszTitle, TITLE_BYTES);
        if (std::strlen(pszTitle) > TITLE_BYTES) std::strcat(szTitle, "...");
        m_staTitle[i].SetWindowTextA(szTitle);
    }
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < PageAmount() ? SW_SHOW : SW_HIDE);
}

void CDlgNewsList::OpenItem(int nRow) {
    const int nIndex = nRow + m_nPage * ROWS;
    if (nRow < 0 || nIndex >= static_cast<int>(m_dqItems.size())) return;
    GetNewsTicker().OpenLink(m_dqItems[static_cast<size_t>(nIndex)].data() + NEWS_LINK_OFFSET);
}

LRESULT CDlgNewsList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Refresh does nothing while the window is hidden, so items that came in meanwhile reach the
    // rows here.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgNewsList::PreTranslateMessage(MSG* pMsg) {
    // The read buttons have no entry in MessageMap; this is where they act. The message still goes
    // on to the base class.
    if (pMsg && pMsg->message == WM_LBUTTONUP)
        for (int i = 0; i < ROWS; ++i)
            if (m_btnRead[i].IsWindowVisible() && m_btnRead[i].IsMouseIntersect()) {
                OpenItem(i);
                break;
            }
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgNewsList::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    for (CKvButton& read : m_btnRead) {
        if (!read.IsWindowVisible()) continue;
        const int n = static_cast<int>(read.GetWindowTextString().size());
        if (n == 0) continue;
        RECT rc{0, 0, 0, 0};
        read.GetWindowRect(&rc);
        // Underlines the read text like a link, after the base class has drawn the dialog. The
        // length counts bytes, so 4 bytes in a font 6 wide give a line of 24.
        const int y = rc.top + font.iHeight + 3;
        CMyBitmap::ShowLine(rc.left, y, rc.left + n * font.iWidth, y, kLinkColour);
    }
    return TRUE;
}

void CDlgNewsList::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    for (int i = 0; i < ROWS; ++i) {
        const size_t nIndex = static_cast<size_t>(i + m_nPage * ROWS);
        if (!m_staTitle[i].IsWindowVisible() || !m_staTitle[i].IsMouseIntersect() || nIndex >= m_dqItems.size())
            continue;
        RECT rc{0, 0, 0, 0};
        m_staTitle[i].GetWindowRect(&rc);
        // Shows the stored title, not the label's text, so a title cut at 25 bytes can be read in
        // full.
        ShowNormalMsgBox(m_dqItems[nIndex].data(), rc.left - 10, rc.top + 55, 22, 0xffffff, 0);
    }
}
