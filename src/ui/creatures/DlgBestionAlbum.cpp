/*
 * Shows the unlocked handbook entries of one category, four to a page, and draws a card for the
 * entry under the cursor. Category and page number are the shared state: choosing a category or
 * turning a page changes them and calls Refresh, which fills the slots from the handbook and
 * empties the rest. Show does the normal drawing, then looks for an icon under the cursor and has
 * ShowEntryCard draw over the window.
 */
#include "ui/creatures/DlgBestionAlbum.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatText.h"
#include "creatures/PetHandbook.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"

namespace bestion_album {

constexpr DWORD kCategoryTitle[CDlgBestionAlbum::CATEGORIES] = {142001, 142002, 142003, 142004, 142005};
constexpr const char* kSelected = "monsterbook02";
constexpr DWORD kEmptyText = 140001;
constexpr int kCardOffsetX = 192;
constexpr int kCardWidth = 180;
constexpr int kCardPadding = 6;

const platform::data::CHandbookEntryInfo* Entry(DWORD idEntry) {
    IRoleData* pRole = RoleDataQuery();
    return pRole ? pRole->QueryInfo67(idEntry) : nullptr;
}

}  // namespace bestion_album

namespace bal = bestion_album;

// The place in the array is the category number used for titles and the handbook. The ids are not
// in numeric order, so sorting them would give the buttons other categories.
const int CDlgBestionAlbum::CATEGORY_IDS[CATEGORIES] = {2324, 2327, 2326, 2323, 2325};
const int CDlgBestionAlbum::ICON_IDS[ENTRIES] = {2305, 2309, 2313, 2317};
const int CDlgBestionAlbum::NAME_IDS[ENTRIES] = {2302, 2306, 2310, 2314};
const int CDlgBestionAlbum::TYPE_IDS[ENTRIES] = {2303, 2307, 2311, 2315};
const int CDlgBestionAlbum::COUNT_IDS[ENTRIES] = {2304, 2308, 2312, 2316};
const int CDlgBestionAlbum::BACK_IDS[ENTRIES] = {2048, 2049, 2050, 2052};

void CDlgBestionAlbum::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ENTRIES; ++i) {
        DDX_Control(pDX, BACK_IDS[i], m_btnBack[i]);
        DDX_Control(pDX, ICON_IDS[i], m_imgIcon[i]);
        DDX_Control(pDX, NAME_IDS[i], m_staName[i]);
        DDX_Control(pDX, TYPE_IDS[i], m_staType[i]);
        DDX_Control(pDX, COUNT_IDS[i], m_staCount[i]);
        // The other methods reach the entry controls through these pointers, so they must be set
        // before OnInitDialog calls Reset.
        m_pEntryIcon[i] = &m_imgIcon[i];
        m_pEntryName[i] = &m_staName[i];
        m_pEntryType[i] = &m_staType[i];
        m_pEntryCount[i] = &m_staCount[i];
    }
    for (int i = 0; i < CATEGORIES; ++i) DDX_Control(pDX, CATEGORY_IDS[i], m_btnCategory[i]);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_ARROW_LEFT, m_btnArrowLeft);
    DDX_Control(pDX, IDC_ARROW_RIGHT, m_btnArrowRight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TAB_BESTIONS, m_btnTabBestions);
    DDX_Control(pDX, IDC_TAB_ALBUM, m_btnTabAlbum);
}

void CDlgBestionAlbum::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    for (int i = 0; i < CATEGORIES; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(CATEGORY_IDS[i]), [this, i] { ChooseCategory(i); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        // Keeps the modulo from dividing by 0. Paging wraps round: with 3 pages, index 2 goes on
        // to 0, and the previous button goes from 0 back to 2.
        if (m_nPageCount <= 0) return;
        m_nPage = (m_nPage + 1) % m_nPageCount;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, [this] {
        if (m_nPageCount <= 0) return;
        m_nPage = m_nPage > 0 ? m_nPage - 1 : m_nPageCount - 1;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_TAB_ALBUM, [this] { m_btnTabAlbum.SetChecked(1); });
    PushMsgMap(WM_COMMAND, IDC_TAB_BESTIONS, [this] {
        PostCmd(295, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgBestionAlbum::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (const platform::gui::CtrlTemplate& entry : GetTemplate().vecCtrl) AddCtrl(GetCtrl(entry.nId), 1);
    for (CKvImage& icon : m_imgIcon) icon.SetIconStyle(nullptr, 21, -1, nullptr);
    Reset();
    return TRUE;
}

void CDlgBestionAlbum::EmptyEntry(int nSlot) {
    m_pEntryCount[nSlot]->SetWindowTextA("");
    m_pEntryName[nSlot]->SetWindowTextA(GameText(bal::kEmptyText));
    m_pEntryType[nSlot]->SetWindowTextA(GameText(bal::kEmptyText));
    m_pEntryIcon[nSlot]->SetIcon("NULL", 0, static_cast<DWORD>(m_nCategory), 1, 0);
}

void CDlgBestionAlbum::Reset() {
    m_staTitle.SetWindowTextA("");
    m_staPage.SetWindowTextA("");
    const DWORD dwColour = GameTextHex(142014);
    m_staPage.SetFontColor(dwColour);
    for (int i = 0; i < ENTRIES; ++i) {
        EmptyEntry(i);
        for (CKvStatic* p : {m_pEntryName[i], m_pEntryType[i], m_pEntryCount[i]}) p->SetFontColor(dwColour);
    }
    m_staPage.SetWindowTextA("1 / 1");
}

// Only shows the window and sets the tabs; the entries stay as the last Reset or Refresh left
// them.
void CDlgBestionAlbum::Open() {
    ShowWindow(SW_SHOW);
    m_btnTabAlbum.SetChecked(1);
    m_btnTabBestions.SetChecked(0);
}

// The number indexes the title and button arrays unchecked, so it must be 0 to 4.
void CDlgBestionAlbum::ChooseCategory(int nCategory) {
    m_nCategory = nCategory;
    m_nPage = 0;
    m_staTitle.SetWindowTextA(GameText(bal::kCategoryTitle[nCategory]));
    // The mark comes off all the buttons first, so that one category at a time carries it.
    for (CKvButton& button : m_btnCategory) button.DeleteFgEffect(bal::kSelected);
    m_btnCategory[nCategory].AddFgEffect(bal::kSelected, 0, 1);
    Refresh();
}

void CDlgBestionAlbum::Refresh() {
    CPetHandbook* pBook = GetPetHandbook();
    const int n = pBook ? pBook->GetUnlockedAmount(m_nCategory) : 0;
    // An empty category still has one page; 9 entries give 8 / 4 + 1 = 3. The page index is then
    // clamped, as it may lie past the end of a shorter list.
    m_nPageCount = n > 0 ? (n - 1) / ENTRIES + 1 : 1;
    if (m_nPage >= m_nPageCount) m_nPage = m_nPageCount - 1;
    char szText[255] = "";
    std::snprintf(szText, sizeof szText, "%d / %d", m_nPage + 1, m_nPageCount);
    m_staPage.SetWindowTextA(szText);
    // With 9 entries, page index 2 covers 8 up to but not including 9: slot 0 is filled and slots
    // 1 to 3 are emptied below. Without a handbook n is 0, so the loop that uses pBook does not
    // run.
    const int nFirst = m_nPage * ENTRIES, nEnd = nFirst + ENTRIES < n ? nFirst + ENTRIES : n;
    for (int i = nFirst; i < nEnd; ++i) {
        const int nSlot = i % ENTRIES;
        const DWORD idEntry = pBook->GetUnlocked(i, m_nCategory);
        m_pEntryIcon[nSlot]->SetIcon("NULL", 0, idEntry, 0, 0);
        if (const platform::data::CHandbookEntryInfo* pEntry = bal::Entry(idEntry)) {
            m_pEntryName[nSlot]->SetWindowTextA(pEntry->strName.c_str());
            m_pEntryType[nSlot]->SetWindowTextA(pEntry->strSpecies.c_str());
        }
        m_pEntryCount[nSlot]->SetWindowTextA("");
    }
    for (int nSlot = nEnd > nFirst ? nEnd - nFirst : 0; nSlot < ENTRIES; ++nSlot) EmptyEntry(nSlot);
}

LRESULT CDlgBestionAlbum::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) PostCmd(wParam ? 299 : 191, 117);
    // 1 and 2 are the standard ids IDOK and IDCANCEL, which Enter and Esc send. The first is
    // swallowed so that Enter does not close the window; the second only hides it, so it can be
    // shown again.
    if (message == WM_COMMAND && LOWORD(wParam) == 1) return 0;
    if (message == WM_COMMAND && LOWORD(wParam) == 2) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionAlbum::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    // Comes after the base drawing, so that the card lies on top of the controls.
    for (CKvImage* pIcon : m_pEntryIcon) {
        if (!pIcon || !pIcon->HasIcon() || !IsCursorInWindow(pIcon)) continue;
        RECT rc;
        pIcon->GetWindowRect(&rc);
        // The icon's stored data is taken as the entry id. The card starts 192 pixels left of the
        // icon, which leaves a gap of 12 at the least width of 180.
        ShowEntryCard(pIcon->GetIconData2(), rc.left - bal::kCardOffsetX, rc.top);
    }
    return TRUE;
}

// Gathers and measures all lines before drawing any, because the background goes under the text
// and needs the full size. An unknown entry draws nothing.
void CDlgBestionAlbum::ShowEntryCard(DWORD idEntry, int x, int y) {
    const platform::data::CHandbookEntryInfo* pEntry = bal::Entry(idEntry);
    if (!pEntry) return;
    std::vector<std::string> vecDescription;
    SplitTextByWidth(pEntry->strDescription.c_str(), 12, vecDescription);
    struct Line {
        std::string strText;
        DWORD dwColour;
        int nSize;
    };
    char szName[256] = "", szSpecies[256] = "";
    FormatGameText(szName, sizeof szName, GameText(142012), {pEntry->strName.c_str()});
    FormatGameText(szSpecies, sizeof szSpecies, GameText(142008), {pEntry->strSpecies.c_str()});
    std::vector<Line> vecLine = {{GameText(142006), GameTextHex(142009), 20},
                                 {GameText(142007), GameTextHex(142010), 18},
                                 {szName, 0xFFFFFFFF, 18},
                                 {szSpecies, GameTextHex(142011), 18}};
    for (const std::string& strLine : vecDescription) vecLine.push_back({strLine, 0xFFFFFFFF, 18});
    // The card holds its widest line: the lines are drawn larger than the
    // window's own text.
    int nHeight = 2 * bal::kCardPadding;
    int nWidth = bal::kCardWidth;
    for (const Line& line : vecLine) {
        // Must use the same step as the drawing loop below. With two lines of description the
        // height is 12 + 22 + 5 * 20 = 134.
        nHeight += line.nSize + 2;
        const CMySize extent = CMyBitmap::CalcuTextExtent(line.strText.c_str(), nullptr, line.nSize);
        nWidth = std::max(nWidth, extent.iWidth + 2 * bal::kCardPadding);
    }
    IGameDataSet* pData = GameDataSetQuery();
    CDiZarMgr* pMgr = GetGuiMgr();
    const char* pszAni = pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani";
    // If the background can't be had, the text is still drawn.
    if (platform::data::IDataAni* pBack = pData ? pData->GetDataAni(pszAni, "iteminfo", 1, 30000) : nullptr)
        pBack->ShowEx(0, x, y, nullptr, nWidth, nHeight, 255, 0);
    int ty = y + bal::kCardPadding;
    for (const Line& line : vecLine) {
        CMyBitmap::ShowString(x + bal::kCardPadding, ty, line.dwColour, line.strText.c_str(), nullptr, line.nSize);
        ty += line.nSize + 2;
    }
}
