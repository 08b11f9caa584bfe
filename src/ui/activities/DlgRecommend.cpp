/*
 * Fills two dialogs with guide entries from the guide manager and acts on presses: a small panel
 * with a shuffled selection, and a larger page with numbered pages, featured entries, help lines
 * and links. Showing either one reloads its lists and then posts a command. The loaders keep the
 * displayed entry pointers in vectors whose index equals the row, so a press handler only looks up
 * its row and passes the entry to the shared Activate. Entry colours are read once in OnInitDialog
 * and must be there before the first fill. Both dialogs leave a chosen place name in the page
 * object.
 */
#include "ui/activities/DlgRecommend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>

#include "base/GameSetUp.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/data/ClientDataRecords.h"
#include "role/GameUI.h"
#include "ui/activities/ActivityDialogs.h"

namespace recommend {

// Bits of an entry's dwFlags. An entry can carry several, so the functions below test them in a
// fixed order and the first match wins.
constexpr DWORD kFlagHighlight = 0x02, kFlagSecond = 0x04, kFlagThird = 0x08;
constexpr DWORD kFlagColours = kFlagSecond | kFlagThird;
constexpr DWORD kFlagNameChoice = 0x10, kFlagFirstName = 0x20 | 0x40;
constexpr BYTE kClickLink = 1, kClickPlace = 2;
// The two place commands differ only by sender: kCmdPlaceItems comes from the small panel,
// kCmdPlacePage from the large page.
constexpr DWORD kCmdShown = 633, kCmdMore = 595, kCmdPlaceItems = 692, kCmdPlacePage = 635, kCmdTextLink = 634;
constexpr const char* kSkinPlain = "To_but_gx1";
constexpr const char* kSkinHighlight = "To_but_gx2";
constexpr const char* kIconStyle = "To_but_djjygdjl";
constexpr DWORD kWhite = 0xffffff;

// The data may hold the literal word "null" for a missing text, so both that and an empty string
// count as absent.
bool IsPresent(const std::string& str) { return !str.empty() && str != "null"; }

// Picks the caption by flags, falling through whenever the preferred name is absent. Flags 0x14
// give strName2; 0x16 give strName, or strName2 if strName is "null". If neither works, 0x20 or
// 0x40 still allow strName; otherwise the caption is empty.
std::string ChosenName(const CGuideItemInfo& item) {
    const DWORD f = item.dwFlags;
    if (f & kFlagNameChoice) {
        if ((f & kFlagHighlight) && IsPresent(item.strName)) return item.strName;
        if ((f & kFlagColours) && IsPresent(item.strName2)) return item.strName2;
    }
    if ((f & kFlagFirstName) && IsPresent(item.strName)) return item.strName;
    return std::string();
}

// Reads a hexadecimal colour with or without a 0x prefix, giving white for anything malformed. "
// 0xFF8000" yields 0xff8000, while "12 34" and a bare "0x" yield white.
DWORD ParseColour(const char* pszText) {
    if (!pszText) return kWhite;
    const char* p = pszText;
    while (*p == ' ') ++p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
    char* pEnd = nullptr;
    const unsigned long ulValue = std::strtoul(p, &pEnd, 16);
    // strtoul would itself accept a sign or further leading whitespace, so the first character
    // must be a hex digit: "-1" becomes white instead of a wrapped number.
    if (pEnd == p || !std::isxdigit(static_cast<unsigned char>(*p))) return kWhite;
    while (*pEnd == ' ' || *pEnd == '\r' || *pEnd == '\n') ++pEnd;
    // Only spaces and line ends may follow the digits. The mask keeps the low 24 bits, so
    // "ff112233" gives 0x112233.
    return *pEnd ? kWhite : static_cast<DWORD>(ulValue) & 0xffffff;
}

// The order of the ids matters: EntryColour takes index 0 for highlighted entries, then 1 and 2
// for the second and third flags.
void ReadColours(DWORD id1, DWORD id2, DWORD id3, DWORD (&colours)[3]) {
    const DWORD ids[3] = {id1, id2, id3};
    for (int i = 0; i < 3; ++i) colours[i] = ParseColour(GameText(ids[i]));
}

// The entry's colour: the first for a highlighted one, then the second and
// the third; white otherwise.
DWORD EntryColour(const CGuideItemInfo& item, const DWORD (&colours)[3]) {
    if (item.dwFlags & kFlagHighlight) return colours[0];
    if (item.dwFlags & kFlagSecond) return colours[1];
    if (item.dwFlags & kFlagThird) return colours[2];
    return kWhite;
}

// Sets the tip on each call, to null when the entry has no text, so a reused row can't keep the
// tip of its former entry.
void ShowText(const CGuideItemInfo& item, CKvStatic& text, const DWORD (&colours)[3]) {
    text.SetWindowTextA(ChosenName(item).c_str());
    text.SetTipShow(IsPresent(item.strText) ? item.strText.c_str() : nullptr);
    text.SetFontColor(EntryColour(item, colours));
    text.ShowWindow(SW_SHOW);
}

// Leaves the control's visibility alone; a caller that wants an empty row's text gone must hide it
// too.
void ClearText(CKvStatic& text) {
    text.SetWindowTextA("");
    text.SetTipShow(nullptr);
}

// A null entry is allowed and means a vacant row: the button gets the plain skin and is hidden.
void SetButtonSkin(CKvButton& button, const CGuideItemInfo* pItem) {
    button.SetBackGroundAni(pItem && (pItem->dwFlags & kFlagHighlight) ? kSkinHighlight : kSkinPlain);
    button.ShowWindow(pItem ? SW_SHOW : SW_HIDE);
}

// A copy of a list in a fresh random order; the shared `rand` stays untouched.
std::vector<const CGuideItemInfo*> Shuffled(const CGuideManager::GuideList& list) {
    // The generator is static, so each call continues its sequence and gives a new order, but the
    // fixed seed repeats the same sequence of draws in each run. Only pointers are copied; the
    // manager's list keeps its order.
    static std::mt19937 s_gen(0x7ec0u);
    std::vector<const CGuideItemInfo*> copy(list.begin(), list.end());
    std::shuffle(copy.begin(), copy.end(), s_gen);
    return copy;
}

// What a press on an entry does: kind 1 hands the link id to the game UI,
// kind 2 keeps the place's name on the page and asks about going there.
void Activate(const CGuideItemInfo* pItem, DWORD dwPlaceCmd) {
    // Rows of the large page may be vacant and hold null.
    if (!pItem) return;
    if (pItem->ucClick == kClickLink) {
        if (IGameUI* pUI = GetGameUI()) pUI->OpenWindow(pItem->usLink, 0);
    } else if (pItem->ucClick == kClickPlace) {
        // The name is stored before the command is posted, so it is in place when the command is
        // handled. The small panel uses the page object for this as well.
        GetDlgRecommendPage().SetTargetName(pItem->strUrl);
        PostCmd(dwPlaceCmd, 0);
    }
}

}  // namespace recommend

// ---------------------------------------------------------------------------
// The small panel (622).

const int CDlgRecommendItems::s_aTextIds[ENTRIES] = {3028, 3029, 3030, 3031, 3032, 3040, 3041, 3042};
const int CDlgRecommendItems::s_aImageIds[ENTRIES] = {3033, 3034, 3035, 3036, 3037, 3043, 3044, 3045};
const int CDlgRecommendItems::s_aButtonIds[ENTRIES] = {3232, 3233, 3234, 3235, 3236, 3237, 1615, 1616};

void CDlgRecommendItems::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ENTRIES; ++i) {
        DDX_Control(pDX, s_aTextIds[i], m_staText[i]);
        DDX_Control(pDX, s_aImageIds[i], m_imgIcon[i]);
        DDX_Control(pDX, s_aButtonIds[i], m_btnEntry[i]);
    }
    DDX_Control(pDX, IDC_MORE, m_btnMore);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

// Text, icon and button of a row share one handler, so a press anywhere on the row counts. The row
// number is captured by value because the handlers run long after the loop has ended.
void CDlgRecommendItems::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < ENTRIES; ++i)
        for (int nId : {s_aTextIds[i], s_aImageIds[i], s_aButtonIds[i]})
            PushMsgMap(WM_LBUTTONDOWN, static_cast<UINT>(nId), [this, i] { OnEntryPressed(i); });
    PushMsgMap(WM_COMMAND, IDC_MORE, [] { PostCmd(recommend::kCmdMore, 0); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgRecommendItems::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // Later controls take the mouse first: the texts and icons over their buttons.
    for (CKvButton* pButton : {&m_btnMore, &m_btnHelp, &m_btnClose}) AddCtrl(pButton, TRUE);
    for (CKvButton& button : m_btnEntry) AddCtrl(&button, TRUE);
    for (int i = 0; i < ENTRIES; ++i) {
        m_imgIcon[i].SetIconStyle(recommend::kIconStyle, 0, -1, nullptr);
        AddCtrl(&m_imgIcon[i], TRUE);
        AddCtrl(&m_staText[i], TRUE);
    }
    // Highlight, second and third colour, in the order EntryColour expects; the ids descend.
    recommend::ReadColours(161431, 161430, 161429, m_dwColour);
    return TRUE;
}

// Reloads on every show, so each opening brings a fresh shuffle; hiding changes nothing.
void CDlgRecommendItems::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    Load();
    PostCmd(recommend::kCmdShown, 0);
}

// Fills the rows from the available list first and uses the done list only for what remains. With
// eight rows, five available and six done entries give all five, then three random done ones.
void CDlgRecommendItems::Load() {
    m_vecShown.clear();
    CGuideManager* pGuide = GetGuideManager();
    if (pGuide) {
        for (const CGuideManager::GuideList* pList : {&pGuide->GetAvailableList(), &pGuide->GetDoneList()}) {
            for (const CGuideItemInfo* pItem : recommend::Shuffled(*pList)) {
                // Leaves only the inner loop; once the rows are full, the second list stops at its
                // first entry.
                if (static_cast<int>(m_vecShown.size()) >= ENTRIES) break;
                // Nulls are skipped, so the vector has no gaps and its size is the number of used
                // rows.
                if (pItem) m_vecShown.push_back(pItem);
            }
        }
    }
    // Each row is cleared before it is filled, since the last load may have used more rows than
    // this one.
    for (int i = 0; i < ENTRIES; ++i) {
        const CGuideItemInfo* pItem = i < static_cast<int>(m_vecShown.size()) ? m_vecShown[static_cast<size_t>(i)] : nullptr;
        recommend::ClearText(m_staText[i]);
        m_imgIcon[i].ClearIcon();
        recommend::SetButtonSkin(m_btnEntry[i], pItem);
        if (!pItem) continue;
        recommend::ShowText(*pItem, m_staText[i], m_dwColour);
        if (recommend::IsPresent(pItem->strIcon)) m_imgIcon[i].SetIcon(pItem->strIcon.c_str(), 0, 0, 0, 0);
    }
}

void CDlgRecommendItems::OnEntryPressed(int nRow) {
    // Vacant rows lie beyond the vector's end, so this check is what ignores a press on them. The
    // stored pointers are read again here and must stay valid until the next load.
    if (nRow < 0 || nRow >= static_cast<int>(m_vecShown.size())) return;
    recommend::Activate(m_vecShown[static_cast<size_t>(nRow)], recommend::kCmdPlaceItems);
}

// ---------------------------------------------------------------------------
// The large page (623).

const int CDlgRecommendPage::s_aTextIds[ENTRIES] = {3028, 3029, 3030, 3031, 3032, 3033, 3034, 3035, 3036, 3037};
const int CDlgRecommendPage::s_aCheckIds[ENTRIES] = {3040, 3041, 3042, 3043, 3044, 3045, 3046, 3047, 3048, 3049};
const int CDlgRecommendPage::s_aButtonIds[ENTRIES] = {2491, 2493, 2494, 2495, 2496, 2497, 2498, 2499, 2500, 2501};
const int CDlgRecommendPage::s_aHelpIds[HELP_LINES] = {3038, 2236, 3051, 3052, 3053};
const int CDlgRecommendPage::s_aFeaturedButtonIds[FEATURED] = {2489, 2490};
const int CDlgRecommendPage::s_aFeaturedTextIds[FEATURED] = {1479, 1481};
const int CDlgRecommendPage::s_aLinkIds[LINKS] = {1193, 1194, 1195, 1196};
// Index 0 belongs to the web button, 1 to LINKS to the link buttons; hence the i + 1 in
// MessageMap.
const DWORD CDlgRecommendPage::s_aLinkTexts[1 + LINKS] = {161454, 161455, 161456, 161457, 161458};

void CDlgRecommendPage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ENTRIES; ++i) {
        DDX_Control(pDX, s_aTextIds[i], m_staText[i]);
        DDX_Control(pDX, s_aCheckIds[i], m_chkIcon[i]);
        DDX_Control(pDX, s_aButtonIds[i], m_btnEntry[i]);
    }
    for (int i = 0; i < HELP_LINES; ++i) DDX_Control(pDX, s_aHelpIds[i], m_staHelp[i]);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_HELP_PAGE, m_staHelpPage);
    DDX_Control(pDX, IDC_PREV_PAGE, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT_PAGE, m_btnNext);
    DDX_Control(pDX, IDC_PREV_HELP, m_btnPrevHelp);
    DDX_Control(pDX, IDC_NEXT_HELP, m_btnNextHelp);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_ADVERT, m_imgAdvert);
    DDX_Control(pDX, IDC_WEB, m_btnWeb);
    for (int i = 0; i < FEATURED; ++i) {
        DDX_Control(pDX, s_aFeaturedButtonIds[i], m_btnFeatured[i]);
        DDX_Control(pDX, s_aFeaturedTextIds[i], m_staFeatured[i]);
    }
    for (int i = 0; i < LINKS; ++i) DDX_Control(pDX, s_aLinkIds[i], m_btnLink[i]);
}

void CDlgRecommendPage::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < ENTRIES; ++i)
        for (int nId : {s_aTextIds[i], s_aCheckIds[i], s_aButtonIds[i]})
            PushMsgMap(WM_LBUTTONDOWN, static_cast<UINT>(nId), [this, i] { OnEntryPressed(i); });
    PushMsgMap(WM_COMMAND, IDC_PREV_PAGE, [this] { TurnPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT_PAGE, [this] { TurnPage(1); });
    PushMsgMap(WM_COMMAND, IDC_PREV_HELP, [this] { TurnHelpPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT_HELP, [this] { TurnHelpPage(1); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    // The advertisement shows the first featured entry, so pressing it equals pressing featured
    // button 0.
    PushMsgMap(WM_LBUTTONDOWN, IDC_ADVERT, [this] { OnFeaturedPressed(0); });
    for (int i = 0; i < FEATURED; ++i) {
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_aFeaturedButtonIds[i]), [this, i] { OnFeaturedPressed(i); });
        PushMsgMap(WM_LBUTTONDOWN, static_cast<UINT>(s_aFeaturedTextIds[i]), [this, i] { OnFeaturedPressed(i); });
    }
    PushMsgMap(WM_COMMAND, IDC_WEB, [this] { OnLinkPressed(0); });
    for (int i = 0; i < LINKS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_aLinkIds[i]), [this, i] { OnLinkPressed(i + 1); });
}

BOOL CDlgRecommendPage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pButton : {&m_btnPrev, &m_btnNext, &m_btnPrevHelp, &m_btnNextHelp, &m_btnHelp, &m_btnClose})
        AddCtrl(pButton, TRUE);
    // Buttons go in before the icons and texts that lie over them, as in the small panel.
    for (CKvButton& button : m_btnEntry) AddCtrl(&button, TRUE);
    for (int i = 0; i < ENTRIES; ++i) {
        AddCtrl(&m_chkIcon[i], TRUE);
        AddCtrl(&m_staText[i], TRUE);
    }
    for (CKvStatic& line : m_staHelp) AddCtrl(&line, FALSE);
    AddCtrl(&m_staPage, FALSE);
    AddCtrl(&m_staHelpPage, FALSE);
    AddCtrl(&m_imgAdvert, TRUE);
    m_imgAdvert.SetWindowTextA("");
    AddCtrl(&m_btnWeb, TRUE);
    for (int i = 0; i < FEATURED; ++i) {
        AddCtrl(&m_btnFeatured[i], TRUE);
        AddCtrl(&m_staFeatured[i], TRUE);
    }
    for (CKvButton& link : m_btnLink) AddCtrl(&link, TRUE);
    recommend::ReadColours(161462, 161461, 161460, m_dwColour);
    return TRUE;
}

void CDlgRecommendPage::OnShowWindow(BOOL bShow) {
    CKvDialog::OnShowWindow(bShow);
    if (!bShow) return;
    // Both page numbers must be reset before Refresh, which draws whatever pages they name.
    m_nPage = 0;
    m_nHelpPage = 0;
    Refresh();
    PostCmd(recommend::kCmdShown, 0);
}

void CDlgRecommendPage::Refresh() {
    ShowEntries();
    ShowColumn();
    // Emptied first, so that without a setup object ShowHelp draws blank lines and "1/1".
    m_vecHelp.clear();
    if (CGameSetUp* pSetUp = GetGameSetUp()) pSetUp->GetRecommendList(m_vecHelp);
    ShowHelp();
}

// Draws the current page of the combined list. Unlike the small panel, it stores null for vacant
// rows, so the vector always has ENTRIES elements.
void CDlgRecommendPage::ShowEntries() {
    m_vecShown.clear();
    CGuideManager* pGuide = GetGuideManager();
    const int nCount = pGuide ? pGuide->GetCombinedAmount() : 0;
    for (int i = 0; i < ENTRIES; ++i) {
        // With ten rows a page, row 3 of m_nPage 1 is item 13 and exists only if the count is at
        // least 14.
        const CGuideItemInfo* pItem = pGuide && m_nPage * ENTRIES + i < nCount
                                          ? pGuide->GetCombinedItem(m_nPage * ENTRIES + i)
                                          : nullptr;
        m_vecShown.push_back(pItem);
        recommend::ClearText(m_staText[i]);
        // A "null" icon leaves the icon's place empty.
        const bool bIcon = pItem && recommend::IsPresent(pItem->strIcon);
        m_chkIcon[i].SetBackGroundAni(bIcon ? pItem->strIcon.c_str() : "");
        m_chkIcon[i].ShowWindow(bIcon ? SW_SHOW : SW_HIDE);
        recommend::SetButtonSkin(m_btnEntry[i], pItem);
        if (!pItem) continue;
        recommend::ShowText(*pItem, m_staText[i], m_dwColour);
    }
    // Rounds up: 23 entries make (23 + 9) / 10 = 3 pages. An empty list still counts as one page,
    // shown as "1/1".
    const int nPages = std::max(1, (nCount + ENTRIES - 1) / ENTRIES);
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, nPages);
    m_staPage.SetWindowTextA(szPage);
}

// Searches the whole combined list, not just the visible page, for the first FEATURED highlighted
// entries. The column therefore doesn't depend on m_nPage, and TurnPage needn't redraw it.
void CDlgRecommendPage::ShowColumn() {
    m_vecFeatured.clear();
    CGuideManager* pGuide = GetGuideManager();
    const int nCount = pGuide ? pGuide->GetCombinedAmount() : 0;
    for (int i = 0; i < nCount; ++i) {
        const CGuideItemInfo* pItem = pGuide->GetCombinedItem(i);
        if (!pItem) continue;
        if ((pItem->dwFlags & recommend::kFlagHighlight) && static_cast<int>(m_vecFeatured.size()) < FEATURED)
            m_vecFeatured.push_back(pItem);
    }
    // The advertisement: the first featured entry's picture.
    const CGuideItemInfo* pAdvert = m_vecFeatured.empty() ? nullptr : m_vecFeatured.front();
    m_imgAdvert.SetBackGroundAni(pAdvert && recommend::IsPresent(pAdvert->strIcon) ? pAdvert->strIcon.c_str() : "");
    m_imgAdvert.SetTipShow(pAdvert && recommend::IsPresent(pAdvert->strText) ? pAdvert->strText.c_str() : nullptr);
    // Visibility depends on having a featured entry, not on its picture; an entry without one
    // still shows the control with an empty background.
    m_imgAdvert.ShowWindow(pAdvert ? SW_SHOW : SW_HIDE);
    for (int i = 0; i < FEATURED; ++i) {
        const CGuideItemInfo* pItem = i < static_cast<int>(m_vecFeatured.size()) ? m_vecFeatured[static_cast<size_t>(i)]
                                                                                  : nullptr;
        recommend::SetButtonSkin(m_btnFeatured[i], pItem);
        recommend::ClearText(m_staFeatured[i]);
        if (pItem)
            recommend::ShowText(*pItem, m_staFeatured[i], m_dwColour);
        else
            m_staFeatured[i].ShowWindow(SW_HIDE);
    }
}

void CDlgRecommendPage::OnFeaturedPressed(int n) {
    // Also covers a press on the advertisement or a button when fewer entries are featured than
    // there are places.
    if (n < 0 || n >= static_cast<int>(m_vecFeatured.size())) return;
    recommend::Activate(m_vecFeatured[static_cast<size_t>(n)], recommend::kCmdPlacePage);
}

// The web button and the links keep their own captions; each opens the
// address of its game text.
void CDlgRecommendPage::OnLinkPressed(int n) {
    // The upper bound is inclusive because the table has 1 + LINKS elements.
    if (n < 0 || n > LINKS) return;
    PostCmd(recommend::kCmdTextLink, s_aLinkTexts[n]);
}

void CDlgRecommendPage::ShowHelp() {
    const int nCount = static_cast<int>(m_vecHelp.size());
    const int nPages = std::max(1, (nCount + HELP_LINES - 1) / HELP_LINES);
    // The clamped page is written back, so a list that has shrunk can't leave the index past its
    // end. With five lines a page, index 2 falls to 0 when only four lines remain.
    m_nHelpPage = std::min(std::max(m_nHelpPage, 0), nPages - 1);
    for (int i = 0; i < HELP_LINES; ++i) {
        const int n = m_nHelpPage * HELP_LINES + i;
        m_staHelp[i].SetWindowTextA(n < nCount ? m_vecHelp[static_cast<size_t>(n)].c_str() : "");
    }
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nHelpPage + 1, nPages);
    m_staHelpPage.SetWindowTextA(szPage);
}

// Only the sign of the step counts, moving one page at a time. At 20 entries and m_nPage 1, 10 * 2
// < 20 is false, so the page stays and nothing is redrawn.
void CDlgRecommendPage::TurnPage(int nStep) {
    CGuideManager* pGuide = GetGuideManager();
    const int nCount = pGuide ? pGuide->GetCombinedAmount() : 0;
    if (nStep > 0 && ENTRIES * (m_nPage + 1) < nCount) ++m_nPage;
    else if (nStep < 0 && m_nPage > 0) --m_nPage;
    else return;
    ShowEntries();
}

// Counts the lines stored by the last Refresh, whereas TurnPage asks the manager for a current
// count.
void CDlgRecommendPage::TurnHelpPage(int nStep) {
    const int nCount = static_cast<int>(m_vecHelp.size());
    if (nStep > 0 && HELP_LINES * (m_nHelpPage + 1) < nCount) ++m_nHelpPage;
    else if (nStep < 0 && m_nHelpPage > 0) --m_nHelpPage;
    else return;
    ShowHelp();
}

// The range check alone doesn't exclude vacant rows here; Activate ignores their null entries.
void CDlgRecommendPage::OnEntryPressed(int nRow) {
    if (nRow < 0 || nRow >= static_cast<int>(m_vecShown.size())) return;
    recommend::Activate(m_vecShown[static_cast<size_t>(nRow)], recommend::kCmdPlacePage);
}
