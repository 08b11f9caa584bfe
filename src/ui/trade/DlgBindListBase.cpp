/*
 * Runs a paged list whose control numbers and looks come from a Layout handed in by the derived
 * list. The derived class supplies the entry count, the filling of rows and the row action; this
 * code owns the page number, the page buttons and the visibility of rows. Stepping a page changes
 * m_nPage and calls Refresh, which is expected to build the page from ClearRows, ShowRow and
 * ShowPaging. Showing the window goes through OnShown, which by default returns to the first page.
 */
#include "ui/trade/DlgBindListBase.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "shell/MyShellApp.h"

namespace {

// Rounds up to whole pages: 10 entries give 1, 11 give 2, and zero or a negative amount gives 0.
int PagesOf(int nAmount) { return nAmount > 0 ? (nAmount + CDlgBindListBase::ROWS - 1) / CDlgBindListBase::ROWS : 0; }

}  // namespace

// The layout is kept by reference, not copied, so it must outlive the dialog.
CDlgBindListBase::CDlgBindListBase(const Layout& layout, CJxBaseWindow* pParent)
    : CKvDialog(layout.nIdd, pParent), m_layout(layout) {}

void CDlgBindListBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, m_layout.anPicture[i], m_imgRow[i]);
        DDX_Control(pDX, m_layout.anName[i], m_staName[i]);
        DDX_Control(pDX, m_layout.anButton[i], m_btnRow[i]);
    }
    DDX_Control(pDX, m_layout.nPrev, m_btnPrev);
    DDX_Control(pDX, m_layout.nNext, m_btnNext);
    // A list without this button has number 0 in its layout. The same test guards each use of
    // m_btnBindAll, so an unattached control is never touched.
    if (m_layout.nBindAll != 0) DDX_Control(pDX, m_layout.nBindAll, m_btnBindAll);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, m_layout.nPageText, m_staPage);
    DDX_Control(pDX, m_layout.nTitle, m_staTitle);
}

void CDlgBindListBase::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_layout.nPrev), [this] { OnPrev(); });
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_layout.nNext), [this] { OnNext(); });
    if (m_layout.nBindAll != 0) PushMsgMap(WM_COMMAND, static_cast<UINT>(m_layout.nBindAll), [] { PostCmd(690, 0); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgBindListBase::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& row : m_imgRow) {
        row.SetIconStyle("locklock-goods", m_layout.nIconKind, -1, nullptr);
        row.SetIconParam(1, 32);
    }
}

BOOL CDlgBindListBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_imgRow[i]);
        AddCtrl(&m_staName[i], FALSE);
        AddCtrl(&m_btnRow[i]);
        m_imgRow[i].SetKindValue(m_layout.nKindValue);
        SetWindowBgOffset(&m_imgRow[i], m_layout.ptBgOffset.x, m_layout.ptBgOffset.y);
    }
    for (CKvButton* pButton : {&m_btnPrev, &m_btnNext, &m_btnClose}) AddCtrl(pButton);
    if (m_layout.nBindAll != 0) AddCtrl(&m_btnBindAll);
    AddCtrl(&m_staPage, FALSE);
    AddCtrl(&m_staTitle, FALSE);
    return TRUE;
}

void CDlgBindListBase::SetTitleText(DWORD idText) {
    char szText[1024];
    // The text is copied first because FormatText rewrites the buffer it is given.
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    FormatText(szText, 0);
    m_staTitle.SetWindowTextA(szText);
}

// Names are only emptied, while pictures and buttons are hidden; IsRowShown relies on the button's
// visibility.
void CDlgBindListBase::ClearRows() {
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        m_imgRow[i].ShowWindow(SW_HIDE);
        m_btnRow[i].ShowWindow(SW_HIDE);
    }
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    if (m_layout.nBindAll != 0) m_btnBindAll.ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
}

// nRow is the position on the page, 0 to 9, and is not checked.
void CDlgBindListBase::ShowRow(int nRow, DWORD dwData1, DWORD dwData2, const char* pszName) {
    m_imgRow[nRow].SetIcon(nullptr, dwData1, dwData2, 0, 0);
    m_imgRow[nRow].ShowWindow(SW_SHOW);
    m_staName[nRow].SetWindowTextA(pszName);
    m_staName[nRow].ShowWindow(SW_SHOW);
    m_btnRow[nRow].ShowWindow(SW_SHOW);
}

// Below the layout's minimum page count the page text is left alone, so ClearRows has to run first
// to remove an old one. With 25 entries on the last page, m_nPage is 2, the text reads 3/3 and the
// next button is hidden.
void CDlgBindListBase::ShowPaging(int nAmount) {
    const int nPages = PagesOf(nAmount);
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
    if (nPages >= m_layout.nMinPagesForText) {
        char szPage[32];
        std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, nPages);
        m_staPage.SetWindowTextA(szPage);
    }
}

void CDlgBindListBase::OnPrev() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

void CDlgBindListBase::OnNext() {
    // The amount is asked for again at the click, so a list that has shrunk since it was drawn
    // cannot be paged past its end.
    if (m_nPage + 1 >= PagesOf(ListAmount())) return;
    ++m_nPage;
    Refresh();
}

BOOL CDlgBindListBase::PreTranslateMessage(MSG* pMsg) {
    // The row buttons act as the button goes down.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int i = 0; i < ROWS; ++i) {
            // Hidden buttons are passed over, so an empty row does nothing. Returning TRUE ends
            // the handling of the press here, before the button itself gets it.
            if (m_btnRow[i].IsWindowVisible() && IsCursorInWindow(&m_btnRow[i])) {
                OnRowButton(i);
                return TRUE;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgBindListBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The hooks run before the base class handles the message, and the message is still passed on.
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            OnShown();
        else
            OnHidden();
    }
    if (message == WM_MY_MESSAGE) {
        // The row pictures' hover notices become the main shell's tooltip commands.
        switch (wParam) {
        case 12: return PostCmd(12, 0);
        case 13: return PostCmd(13, static_cast<DWORD>(lParam));
        case 15: return PostCmd(11, static_cast<DWORD>(m_layout.nKindValue));
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
