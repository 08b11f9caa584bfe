/*
 * Lists the collected cards held by the game util manager, a page of rows at a time, and shows the
 * picture and texts of a clicked one. CardAt joins a card with its type, and nothing is shown for
 * a card lacking either. Refresh empties the controls, fills the rows of m_nPage and shows the
 * selected card again. The selection is stored by row, not by card, so turning a page clears it
 * first. Texts pass through FillFormat, which puts in the card's strings, and then Converted,
 * which resolves escapes.
 */
#include "ui/main/DlgCardList.h"

#include <cstring>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/GameUtilMgr.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/main/CardTypes.h"

namespace {

constexpr int kPictureIconKind = 2;
constexpr int kNameSize = 256;
constexpr int kTextSize = 512;

// The card at a list index together with its type, or false.
bool CardAt(int nIndex, const CCardRecord*& pCard, const platform::data::CTimedNoticeInfo*& pType) {
    pCard = GetGameUtilMgr()->GetCard(nIndex);
    pType = pCard ? FindCardType(pCard->dwValue[0]) : nullptr;
    return pCard && pType;
}

// The escapes of a data text turned into their characters.
std::string Converted(const char* pszText, int nSize) {
    // The buffer starts zeroed and at most nSize - 1 bytes are copied, so a longer text is cut and
    // still ends in a null. nSize must be at least 1.
    std::vector<char> buf(static_cast<size_t>(nSize), '\0');
    std::strncpy(buf.data(), pszText, buf.size() - 1);
    FormatText(buf.data(), 0);
    return buf.data();
}

}  // namespace

void CDlgCardList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgCard.SetIconStyle(nullptr, kPictureIconKind, -1, nullptr);
}

void CDlgCardList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, IDC_FIRST_ROW + i, m_staRow[i]);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PICTURE, m_imgCard);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_EXTRA1, m_staExtra[0]);
    DDX_Control(pDX, IDC_EXTRA2, m_staExtra[1]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCardList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCardList::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgCardList::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgCardList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& row : m_staRow) AddCtrl(&row, FALSE);
    for (CJxCtrl* pCtrl : {static_cast<CJxCtrl*>(&m_btnPrev), static_cast<CJxCtrl*>(&m_btnNext),
                           static_cast<CJxCtrl*>(&m_btnClose), static_cast<CJxCtrl*>(&m_btnHelp)})
        AddCtrl(pCtrl);
    AddCtrl(&m_staPage, FALSE);
    AddCtrl(&m_imgCard, FALSE);
    AddCtrl(&m_staText, FALSE);
    for (CKvStatic& extra : m_staExtra) AddCtrl(&extra, FALSE);
    m_staText.SetMutiLine(TRUE);
    m_imgCard.SetWindowTextA("");
    m_staPage.m_nBgShowMode = 6;
    // The texts on the picture sit on it without a block of their own.
    for (CKvStatic& extra : m_staExtra) extra.m_nBgShowMode = 6;
    return TRUE;
}

// --- formats -------------------------------------------------------------------------------

int CDlgCardList::CountPlaceholders(const char* pszFormat) {
    int nCount = 0;
    // A null format counts as 0. Going on at p + 2 steps over the match just found, so "%s-%s"
    // gives 2.
    for (const char* p = pszFormat ? std::strstr(pszFormat, "%s") : nullptr; p; p = std::strstr(p + 2, "%s"))
        ++nCount;
    return nCount;
}

// The count of placeholders picks the call, so that the formatter gets as many strings as the
// format asks for. With "%s of %s" and a card holding only "A", the second string is empty and the
// result is "A of ". nSize includes the closing null and must be at least 1.
std::string CDlgCardList::FillFormat(const std::string& strFormat, const CCardRecord& card, int nSize) {
    const int nCount = CountPlaceholders(strFormat.c_str());
    if (nCount > 2) return "";
    // A string the card does not have counts as empty.
    auto text = [&card](size_t i) { return i < card.vecText.size() ? card.vecText[i].c_str() : ""; };
    std::vector<char> buf(static_cast<size_t>(nSize), '\0');
    // A format without placeholders skips the formatter and is only cut to nSize - 1 characters.
    if (nCount == 0)
        return strFormat.substr(0, static_cast<size_t>(nSize - 1));
    if (nCount == 1)
        FormatGameText(buf.data(), nSize, strFormat.c_str(), {text(0)});
    else
        FormatGameText(buf.data(), nSize, strFormat.c_str(), {text(0), text(1)});
    return buf.data();
}

// --- the list ------------------------------------------------------------------------------

int CDlgCardList::PageAmount() const {
    const int n = GetGameUtilMgr()->GetCardAmount();
    // Rounds up: 16 cards give 2 pages, 17 give 3, and none gives 0.
    return n / ROWS + (n % ROWS != 0 ? 1 : 0);
}

void CDlgCardList::ClearSelection() {
    for (BOOL& bSelected : m_bSelected) bSelected = FALSE;
}

void CDlgCardList::Clear() {
    // Leaves the controls as they are while the dialog is hidden.
    if (!IsWindowVisible()) return;
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
    m_imgCard.ClearIcon();
    m_staText.SetWindowTextA("");
    for (CKvStatic& extra : m_staExtra) extra.SetWindowTextA("");
    for (CKvStatic& row : m_staRow) {
        row.ShowWindow(SW_HIDE);
        row.SetWindowTextA("");
    }
}

void CDlgCardList::Refresh() {
    Clear();
    const int n = GetGameUtilMgr()->GetCardAmount();
    const int nFirst = m_nPage * ROWS;
    // The last page ends at the card count, a full one after eight rows. With 20 cards, page 0
    // covers 0 to 7, and page 2 starts at 16, where 4 < 9 ends it at 20.
    const int nLast = n - nFirst < ROWS + 1 ? n : nFirst + ROWS;
    for (int i = nFirst; i < nLast; ++i) {
        const CCardRecord* pCard = nullptr;
        const platform::data::CTimedNoticeInfo* pType = nullptr;
        // nFirst is a multiple of ROWS, so the remainder is the row on the page. A card that
        // cannot be shown leaves its row hidden, and the rows after it keep their places.
        if (CardAt(i, pCard, pType)) ShowRow(i % ROWS, *pCard, *pType);
    }
    const int nPages = PageAmount();
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
    // A single page needs no number; Clear has emptied the text.
    if (nPages >= 2) {
        char szPage[32];
        FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, nPages});
        m_staPage.SetWindowTextA(szPage);
    }
    ShowSelected();
}

void CDlgCardList::OnNextPage() {
    if (m_nPage + 1 >= PageAmount()) return;
    // The flags belong to rows, so without this the same row of the new page would appear chosen.
    ClearSelection();
    ++m_nPage;
    Refresh();
}

void CDlgCardList::OnPrevPage() {
    if (m_nPage <= 0) return;
    ClearSelection();
    --m_nPage;
    Refresh();
}

// Looks for the first visible selected row and stops there; a click clears the other flags before
// setting its own, so there is one at most.
void CDlgCardList::ShowSelected() {
    for (int i = 0; i < ROWS; ++i) {
        if (!m_staRow[i].IsWindowVisible() || !m_bSelected[i]) continue;
        const CCardRecord* pCard = nullptr;
        const platform::data::CTimedNoticeInfo* pType = nullptr;
        if (CardAt(i + m_nPage * ROWS, pCard, pType)) ShowCard(*pCard, *pType);
        return;
    }
}

void CDlgCardList::ShowCard(const CCardRecord& card, const platform::data::CTimedNoticeInfo& type) {
    m_imgCard.SetIcon(type.strPicture.c_str(), 0, 0, 1, 1);
    RECT rcPicture{};
    m_imgCard.GetWindowRect(&rcPicture);
    m_imgCard.SetRect(0, 0, rcPicture.right - rcPicture.left, rcPicture.bottom - rcPicture.top);
    // Emptied before the count is checked, so a card with no strings, or with more than two, does
    // not keep the texts of the card before.
    for (CKvStatic& extra : m_staExtra) extra.SetWindowTextA("");
    const size_t nStrings = card.vecText.size();
    if (nStrings != 1 && nStrings != 2) return;
    const POINT ptCorner = m_imgCard.GetPos();
    const POINT ptOffset[2] = {{type.nText1X, type.nText1Y}, {type.nText2X, type.nText2Y}};
    for (size_t i = 0; i < nStrings; ++i) {
        CKvStatic& extra = m_staExtra[i];
        RECT rc{};
        extra.GetWindowRect(&rc);
        extra.SetWindowTextA(card.vecText[i].c_str());
        // The type's offset counts from the picture's corner: corner (100, 50) and offset (20, 30)
        // put the text at (120, 80). GetWindowRect serves only to keep the control's size.
        extra.MoveWindow(ptCorner.x + ptOffset[i].x, ptCorner.y + ptOffset[i].y, rc.right - rc.left,
                         rc.bottom - rc.top, FALSE);
    }
}

void CDlgCardList::ShowCardText(const CCardRecord& card, const platform::data::CTimedNoticeInfo& type) {
    m_staText.SetWindowTextA("");
    // The strings go in before the conversion, so escapes inside a card's own strings are
    // converted too.
    m_staText.SetWindowTextA(Converted(FillFormat(type.strFormat2, card, kTextSize).c_str(), kTextSize).c_str());
}

void CDlgCardList::ShowRow(int nRow, const CCardRecord& card, const platform::data::CTimedNoticeInfo& type) {
    if (nRow < 0 || nRow >= ROWS) return;
    const std::string strName = FillFormat(type.strFormat1, card, kNameSize);
    char szRow[kNameSize];
    // Numbers start again on each page: the card at index 9 is in row 1 of page 1 and reads "2.".
    FormatGameText(szRow, sizeof szRow, "%d. %s", {nRow + 1, strName.c_str()});
    m_staRow[nRow].SetWindowTextA(Converted(szRow, kNameSize).c_str());
    m_staRow[nRow].ShowWindow(SW_SHOW);
}

// --- input and drawing -------------------------------------------------------------------

LRESULT CDlgCardList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Opening starts at the first page with nothing chosen. This branch fills no rows; Refresh
        // does that.
        m_nPage = 0;
        ClearSelection();
    } else if (message == WM_LBUTTONDOWN) {
        // The casts to short keep the sign, so a point left of or above the origin stays negative:
        // 0xFFFB is read as -5, not 65531.
        const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        for (int i = 0; i < ROWS; ++i) {
            if (!m_staRow[i].IsWindowVisible() || !m_staRow[i].HitTest(pt)) continue;
            for (CKvStatic& extra : m_staExtra) extra.SetWindowTextA("");
            // The old choice goes before the new one is set, which keeps a single row selected.
            ClearSelection();
            m_bSelected[i] = TRUE;
            const CCardRecord* pCard = nullptr;
            const platform::data::CTimedNoticeInfo* pType = nullptr;
            if (CardAt(i + m_nPage * ROWS, pCard, pType)) {
                ShowCard(*pCard, *pType);
                ShowRow(i, *pCard, *pType);
                ShowCardText(*pCard, *pType);
            }
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCardList::DrawSelection() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pMark = pData ? pData->GetDataAni(g_szControlAni, "HotkeySetSelect", 1, 30000) : nullptr;
    if (!pMark) return;
    int nMarkW = 0, nMarkH = 0;
    pMark->GetSize(0, nMarkW, nMarkH);
    for (int i = 0; i < ROWS; ++i) {
        if (!m_bSelected[i] || !m_staRow[i].IsWindowVisible()) continue;
        RECT rc{};
        m_staRow[i].GetWindowRect(&rc);
        const int nRowW = rc.right - rc.left;
        // The mark is centred on the row: a 160 wide mark on a 200 wide row starts 20 in. On a row
        // narrower than the mark it starts at the row's left edge.
        pMark->Show(0, nRowW < nMarkW ? rc.left : rc.left + (nRowW - nMarkW) / 2, rc.top, 0, 0);
    }
}

BOOL CDlgCardList::Show() {
    CKvDialog::Show();
    // Drawn after the base class has drawn the dialog, so the mark lies over the rows.
    if (IsWindowVisible()) DrawSelection();
    return TRUE;
}
