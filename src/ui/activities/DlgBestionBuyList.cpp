/*
 * Shows one page of the hero's purchase requests in a fixed set of rows, each with a detail
 * button. ReInit clears the window and refills it from the hero in one of two layouts, numbered or
 * priced. The priced layout leaves the first row free, and m_nRowOffset carries that shift to the
 * detail and next-page handlers, so they depend on the last ReInit. The page buttons do not redraw
 * anything; they ask the hero for another page.
 */
#include "ui/activities/DlgBestionBuyList.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/RoleDataRecords.h"
#include "shell/MyShellApp.h"
#include "ui/trade/PurchaseRequestTables.h"

namespace buylist {

constexpr DWORD kTextTitle = 129082, kTextNumbered = 129088, kTextNumberedLine = 129089, kTextEmpty = 129090,
                kTextPriced = 129098;
constexpr DWORD kCmdEditRequest = 302;
constexpr int kTableKinds = 0, kTableGoods = 1;
constexpr int kLineChars = 255;

// Appends as much of the text as the line holds.
void Append(std::string& strLine, const char* pszText) {
    strLine.append(pszText ? pszText : "");
    if (strLine.size() > kLineChars) strLine.resize(kLineChars);
}

}  // namespace buylist

void CDlgBestionBuyList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_SUBTITLE, m_staSubtitle);
    DDX_Control(pDX, IDC_HEADER_GOODS, m_staHeaderGoods);
    DDX_Control(pDX, IDC_HEADER_KIND, m_staHeaderKind);
    for (int k = 0; k < ROWS; ++k) {
        // Line and detail ids each run on without gaps from their first id, so row k is found by
        // adding k.
        DDX_Control(pDX, IDC_FIRST_LINE + k, m_staLine[k]);
        DDX_Control(pDX, IDC_FIRST_DETAIL + k, m_btnDetail[k]);
    }
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgBestionBuyList::MessageMap() {
    CKvDialog::MessageMap();
    // Each handler keeps its own copy of k, because it runs long after the loop has ended.
    for (int k = 0; k < ROWS; ++k)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_FIRST_DETAIL + k), [this, k] { OnDetail(k); });
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionBuyList::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionBuyList::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionBuyList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pButton : {&m_btnPrev, &m_btnNext, &m_btnOk, &m_btnHelp, &m_btnClose}) AddCtrl(pButton, TRUE);
    for (CKvButton& button : m_btnDetail) AddCtrl(&button, TRUE);
    for (CKvStatic* pText : {&m_staTitle, &m_staSubtitle, &m_staHeaderGoods, &m_staHeaderKind}) AddCtrl(pText, FALSE);
    for (CKvStatic& line : m_staLine) AddCtrl(&line, FALSE);
    m_staTitle.SetWindowTextA(GameText(buylist::kTextTitle));
    return TRUE;
}

void CDlgBestionBuyList::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (bShow) m_nMode = 0;
}

// A null line hides the row together with its detail button, while an empty string still shows
// both. Rows outside the window are ignored.
void CDlgBestionBuyList::ShowRow(int nRow, const char* pszLine) {
    if (nRow < 0 || nRow >= ROWS) return;
    m_staLine[nRow].SetWindowTextA(pszLine ? pszLine : "");
    const int nShow = pszLine ? SW_SHOW : SW_HIDE;
    m_staLine[nRow].ShowWindow(nShow);
    m_btnDetail[nRow].ShowWindow(nShow);
}

// Blanks all rows and headers first, so that nothing from a longer page or the other layout
// remains when fewer requests follow.
void CDlgBestionBuyList::ReInit(int nMode) {
    m_nMode = nMode;
    for (CKvStatic* pText : {&m_staSubtitle, &m_staHeaderGoods, &m_staHeaderKind}) pText->SetWindowTextA("");
    m_staHeaderGoods.ShowWindow(SW_HIDE);
    m_staHeaderKind.ShowWindow(SW_HIDE);
    m_nRowOffset = 0;
    for (int k = 0; k < ROWS; ++k) ShowRow(k, nullptr);

    const int nCount = g_objHero.GetPurchaseRequestAmount();
    if (nCount <= 0) {
        // The empty notice is given only while the page start is no higher than ROWS; on later
        // pages the subtitle stays blank.
        if (m_nPageStart <= ROWS) m_staSubtitle.SetWindowTextA(GameText(buylist::kTextEmpty));
        return;
    }
    // Only the last digit of the mode picks the layout: 1 and 11 are numbered, 10 is priced.
    const bool bNumbered = nMode % 10 == 1;
    if (bNumbered) {
        m_staSubtitle.SetWindowTextA(GameText(buylist::kTextNumbered));
    } else {
        m_staHeaderGoods.ShowWindow(SW_SHOW);
        m_staHeaderKind.ShowWindow(SW_SHOW);
        char szSubtitle[256];
        std::snprintf(szSubtitle, sizeof szSubtitle, "%s", GameText(buylist::kTextPriced));
        // Works on the buffer in place, which is why the text was copied out of the text table
        // first.
        FormatText(szSubtitle, 0);
        m_staSubtitle.SetWindowTextA(szSubtitle);
        // Row 0 stays hidden in this layout, so one request fewer fits on the page.
        m_nRowOffset = 1;
    }
    for (int i = 0; i < ROWS - m_nRowOffset && i < nCount; ++i) {
        const PurchaseRequestRecord* pRequest = g_objHero.GetPurchaseRequest(i);
        if (!pRequest) break;
        // Each request carries two codes: the high one is looked up among the kinds, the low one
        // among the goods. Either lookup may find nothing, and the line is then built without that
        // name or price.
        const platform::data::CBuyRequestRecord* pKind = BuyRequestRowById(pRequest->dwCodeHigh, buylist::kTableKinds);
        const platform::data::CBuyRequestRecord* pGoods = BuyRequestRowById(pRequest->dwCodeLow, buylist::kTableGoods);
        const char* pszKind = pKind ? pKind->strName.c_str() : "";
        char szPart[256] = "";
        std::string strLine;
        if (bNumbered) {
            // Numbering starts at m_nPageStart - 5, so a page start of 6 gives 1, 2, 3 and so on.
            FormatGameText(szPart, sizeof szPart, GameText(buylist::kTextNumberedLine),
                           {m_nPageStart + i - 5, pszKind});
            buylist::Append(strLine, szPart);
            if (pGoods) buylist::Append(strLine, pGoods->strName.c_str());
        } else {
            std::snprintf(szPart, sizeof szPart, "      %s", pszKind);
            buylist::Append(strLine, szPart);
            if (pGoods) {
                // Prices are shown in thousands, right-aligned in 14 columns. For goods with dwX 1
                // the rest is dropped, so 1500 gives 1; for others it gives 1.500.
                if (pGoods->dwX == 1)
                    std::snprintf(szPart, sizeof szPart, "%14d", static_cast<int>(pRequest->dwData / 1000));
                else
                    std::snprintf(szPart, sizeof szPart, "%14.3f", pRequest->dwData * 0.001);
                buylist::Append(strLine, szPart);
            }
            // Set again for each request, so the headers end up with the names of the last one
            // listed.
            m_staHeaderKind.SetWindowTextA(pszKind);
            m_staHeaderGoods.SetWindowTextA(pGoods ? pGoods->strName.c_str() : "");
        }
        ShowRow(m_nRowOffset + i, strLine.c_str());
    }
}

// Takes the shift off again to get the request's index: in the priced layout row 1 opens request
// 0.
void CDlgBestionBuyList::OnDetail(int nRow) { PostCmd(buylist::kCmdEditRequest, static_cast<DWORD>(nRow - m_nRowOffset)); }

void CDlgBestionBuyList::OnPrevPage() {
    // The page number is the page start divided by ROWS; at or below ROWS there is no earlier page
    // to ask for.
    if (m_nPageStart > ROWS) g_objHero.SendTitleAction(1, GetSubMode(), m_nPageStart / ROWS - 1);
}

void CDlgBestionBuyList::OnNextPage() {
    // Asks for the next page only when this one is full, counting one request fewer in the priced
    // layout. A last page that happens to be exactly full passes the test too.
    if (g_objHero.GetPurchaseRequestAmount() >= ROWS - m_nRowOffset)
        g_objHero.SendTitleAction(1, GetSubMode(), m_nPageStart / ROWS + 1);
}
