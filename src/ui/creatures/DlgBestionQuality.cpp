/*
 * Shows how a creature is scored, on a summary page and two detail pages for growth rates and
 * initial values. Each page is driven by a table pairing control ids with text ids: a nonzero text
 * is a fixed title, and 0 marks a field that Clear empties and Fill writes. SetItem is the way in;
 * it remembers the item, finds it and hands it to the page's Fill, which takes scores from the
 * hero's detail record. The quality page owns the two detail pages and opens them on its own item,
 * while their arrows and close buttons post commands.
 */
#include "ui/creatures/DlgBestionQuality.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PetDetail.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"

namespace bestion_score {

// Scores lie as consecutive 32-bit numbers, so index 3 is read at offset 12. An index outside 0 to
// SCORES - 1 gives 0 instead of reading past the record, and memcpy avoids any need for alignment.
int Score(const PetDetailRecord& block, int nIndex) {
    if (nIndex < 0 || nIndex >= SCORES) return 0;
    std::int32_t n = 0;
    std::memcpy(&n, block.data + nIndex * 4, sizeof n);
    return n;
}

// The indexes are those in the nBlock column of kInitRows, so this sum matches the scores listed
// on the initial page. The even pattern stops at 10: 12 and 13 both belong here. Change the table
// and this list together.
int InitialPart(const PetDetailRecord& block) {
    int n = 0;
    for (int i : {0, 2, 4, 6, 8, 10, 12, 13}) n += Score(block, i);
    return n;
}

// The counterpart for kGrowthRows: odd indexes up to 11, then 14 and 15. With InitialPart it
// covers 0 to 15, each index once.
int GrowthPart(const PetDetailRecord& block) {
    int n = 0;
    for (int i : {1, 3, 5, 7, 9, 11, 14, 15}) n += Score(block, i);
    return n;
}

// Adds the five scores that belong to neither part. Index 19 is not counted.
int Total(const PetDetailRecord& block) {
    int n = InitialPart(block) + GrowthPart(block);
    for (int i : {16, 17, 18, 20, 21}) n += Score(block, i);
    return n;
}

}  // namespace bestion_score

namespace bestion_pages {

namespace bv = bestion;
namespace bsc = bestion_score;

constexpr DWORD kScoreTitle = 140115;
// Labels of a row's value and score: the template's own statics 20000 above them.
constexpr int kLabel = 20000;
constexpr DWORD kCmdGrowth = 629;
constexpr DWORD kCmdInit = 630;
constexpr DWORD kCmdQuality = 631;
constexpr DWORD kCmdHideAll = 632;

// One line of a detail page: nValue and nScore are control ids, idTitle is the text of the value's
// label, and nBlock is the index of the score in the record. nAttr is the attribute to read; the
// initial rows leave it 0, because InitValue picks theirs by row number.
struct Row {
    int nValue;
    DWORD idTitle;
    int nScore;
    int nBlock;
    int nAttr;
};
// The growth rates (thousandths) and the initial values.
constexpr Row kGrowthRows[] = {
    {2066, 140132, 2103, 3, bv::ATTR_GROW_ATTACK_MIN},  {2068, 140133, 2105, 5, bv::ATTR_GROW_ATTACK_MAX},
    {2070, 140135, 2107, 1, bv::ATTR_GROW_LIFE},        {2072, 140136, 2109, 7, bv::ATTR_GROW_DEFENCE},
    {2074, 140137, 2111, 9, bv::ATTR_GROW_MAGIC_MIN},   {2076, 140138, 2113, 11, bv::ATTR_GROW_MAGIC_MAX},
    {2078, 140139, 2115, 15, bv::ATTR_GROW_MAGIC_DEFENCE}, {5503, 240362, 5505, 14, bv::ATTR_GROW_AGILITY}};
// The order is tied to the cases of InitValue: moving a row here without its case would put a
// value beside the wrong title. Control ids count per page, so 2105 is a score on the growth page
// and the name on this one.
constexpr Row kInitRows[] = {{2114, 140141, 2116, 0, 0},  {2118, 140142, 2120, 2, 0},  {2122, 140143, 2124, 4, 0},
                             {2126, 140144, 2128, 6, 0},  {2130, 140145, 2132, 8, 0},  {2134, 140146, 2136, 10, 0},
                             {2138, 140147, 2140, 12, 0}, {5501, 240360, 5503, 13, 0}};
// The initial value of a row: life whole, the others split from their packed words.
int InitValue(const CItem& item, int nRow) {
    // Attack and magic each hold two neighbouring rows in one word, high part first. The defence
    // word is split between rows 3 and 6, with magic in between.
    const unsigned nAttack = bv::Packed(item, bv::ATTR_INIT_ATTACK), nMagic = bv::Packed(item, bv::ATTR_INIT_MAGIC);
    const unsigned nDefence = bv::Packed(item, bv::ATTR_INIT_DEFENCE);
    switch (nRow) {
    case 0: return bv::ExtValue(item, bv::ATTR_INIT_LIFE);
    case 1: return bv::PackedHigh(nAttack);
    case 2: return bv::PackedLow(nAttack);
    case 3: return bv::PackedHigh(nDefence);
    case 4: return bv::PackedHigh(nMagic);
    case 5: return bv::PackedLow(nMagic);
    case 6: return bv::PackedLow(nDefence);
    // Only the low 16 bits are the value: 0x00020005 shows as 5.
    default: return bv::ExtValue(item, bv::ATTR_INIT_AGILITY) & 0xFFFF;
    }
}

// The identity titles of every page.
std::vector<CDlgBestionScorePage::Text> IdentityTitles() { return {{2062, 140108}, {2094, 140101}, {2092, 140103}, {2095, 140106}}; }

// Each row yields four entries: two empty fields and their two titles. The first growth row gives
// fields 2066 and 2103, and titles at 22066 and 22103.
template <size_t N>
void AddRows(std::vector<CDlgBestionScorePage::Text>& texts, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        texts.push_back({row.nValue, 0});
        texts.push_back({row.nScore, 0});
        texts.push_back({row.nValue + kLabel, row.idTitle});
        texts.push_back({row.nScore + kLabel, kScoreTitle});
    }
}

std::vector<CDlgBestionScorePage::Text> GrowthTexts() {
    std::vector<CDlgBestionScorePage::Text> texts = IdentityTitles();
    for (int id : {2089, 2097, 2093, 2096}) texts.push_back({id, 0});
    texts.push_back({2101, 140130});
    AddRows(texts, kGrowthRows);
    return texts;
}

std::vector<CDlgBestionScorePage::Text> InitTexts() {
    std::vector<CDlgBestionScorePage::Text> texts = IdentityTitles();
    for (int id : {2105, 2107, 2109, 2111}) texts.push_back({id, 0});
    texts.push_back({2103, 140148});
    texts.push_back({2112, 140140});
    AddRows(texts, kInitRows);
    return texts;
}

std::vector<CDlgBestionScorePage::Text> QualityTexts() {
    std::vector<CDlgBestionScorePage::Text> texts = {
        {2091, 140107}, {2062, 140108}, {2094, 140101}, {2092, 140103}, {2095, 140106}, {2070, 140117},
        {2074, 140119}, {2101, kScoreTitle}, {2063, 140109}, {2079, kScoreTitle}, {2064, 140110}, {2080, kScoreTitle},
        {2065, 140111}, {2081, kScoreTitle}, {2066, 140112}, {2082, kScoreTitle}, {2067, 140113}, {2083, kScoreTitle},
        {2068, 140114}, {2371, kScoreTitle}, {5501, 240361}, {5503, kScoreTitle}, {2069, 140116}};
    // These are the fields without fixed text. An id that Fill writes has to be listed, because
    // SetText finds controls through the table and drops an unknown id silently.
    for (int id : {2089, 2097, 2093, 2096, 2078, 2075, 2102, 2071, 2085, 2072, 2086, 2073, 2087, 2088, 2099, 2100,
                   5502, 5504, 2077})
        texts.push_back({id, 0});
    return texts;
}

// Kind 3 looks the record up by the item's id, any other kind by 0. The result can be null, which
// each Fill tests before reading scores.
const PetDetailRecord* ScoreBlock(const CItem& item, int nKind) {
    return g_objHero.GetScoreDetail(nKind == 3 ? item.GetID() : 0);
}

}  // namespace bestion_pages

namespace bpg = bestion_pages;

// --- the shared page ----------------------------------------------------------------------

void CDlgBestionScorePage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The controls are built once, when the count first differs from the table's. Later exchanges
    // must not rebuild them, since OnInitDialog hands their addresses to AddCtrl. Entry i of one
    // vector belongs to entry i of the other.
    if (m_vecStatic.size() != m_vecText.size()) m_vecStatic = std::vector<CKvStatic>(m_vecText.size());
    for (size_t i = 0; i < m_vecText.size(); ++i) DDX_Control(pDX, m_vecText[i].nId, m_vecStatic[i]);
    DDX_Control(pDX, m_nClose1, m_btnClose1);
    DDX_Control(pDX, m_nClose2, m_btnClose2);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgBestionScorePage::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_nClose1), [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_nClose2), [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, 1113, [] {});
}

// DoDataExchange must have sized m_vecStatic before the loop, which indexes it by the length of
// the text table.
BOOL CDlgBestionScorePage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (size_t i = 0; i < m_vecText.size(); ++i) {
        AddCtrl(&m_vecStatic[i], 1);
        if (m_vecText[i].idText != 0) m_vecStatic[i].SetWindowTextA(GameText(m_vecText[i].idText));
    }
    AddCtrl(&m_btnClose1, 1);
    AddCtrl(&m_btnClose2, 1);
    AddCtrl(&m_btnHelp, 1);
    Clear();
    return TRUE;
}

// Enter (IDOK) is swallowed so it does not close the page; Escape (IDCANCEL) takes the same route
// as the close buttons.
LRESULT CDlgBestionScorePage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == IDOK) return 0;
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        OnClose();
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionScorePage::Clear() {
    for (size_t i = 0; i < m_vecText.size() && i < m_vecStatic.size(); ++i)
        if (m_vecText[i].idText == 0) m_vecStatic[i].SetWindowTextA("");
}

void CDlgBestionScorePage::SetText(int nId, const char* pszText) {
    for (size_t i = 0; i < m_vecText.size() && i < m_vecStatic.size(); ++i)
        if (m_vecText[i].nId == nId) m_vecStatic[i].SetWindowTextA(pszText ? pszText : "");
}

void CDlgBestionScorePage::SetNumber(int nId, int nValue) {
    char szText[32] = "";
    std::snprintf(szText, sizeof szText, "%d", nValue);
    SetText(nId, szText);
}

void CDlgBestionScorePage::WriteIdentity(const CItem& item, int nName, int nIdentity, int nLevel, int nTypeName) {
    SetText(nName, item.GetName());
    char szText[64] = "";
    bestion::IdentityText(item, szText, sizeof szText);
    SetText(nIdentity, szText);
    SetNumber(nLevel, bestion::Level(item));
    const char* pszType = GetItemTypeData()->GetTypeName(item.GetTypeID());
    SetText(nTypeName, pszType);
}

// Does nothing on a hidden page, so show the page first, as OpenPage does. Clearing before the
// lookup means a missing item leaves blank fields rather than the previous creature's numbers.
void CDlgBestionScorePage::SetItem(DWORD idItem, int nKind, int nIndex) {
    if (!IsWindowVisible()) return;
    Clear();
    m_idItem = idItem;
    m_nKind = nKind;
    m_nIndex = nIndex;
    CHero& hero = g_objHero;
    // The id is tried first within the given kind; an id of 0, or one not found, falls back to the
    // position nIndex. All three values are kept so that OpenPage can repeat the lookup.
    const CItem* pItem = idItem != 0 ? hero.FindItemIn(idItem, nKind) : nullptr;
    if (!pItem) pItem = hero.GetItem(nIndex, nKind);
    if (pItem) Fill(*pItem);
}

// --- the pages with arrows ------------------------------------------------------------------

void CDlgBestionTurnPage::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionScorePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_arrows.nLeft, m_btnLeft);
    DDX_Control(pDX, m_arrows.nRight, m_btnRight);
}

// An arrow only posts its command and hides its own page; showing the next one is left to the
// command's handler.
void CDlgBestionTurnPage::MessageMap() {
    CDlgBestionScorePage::MessageMap();
    PushMsgMap(WM_COMMAND, m_arrows.nLeft, [this] {
        PostCmd(m_arrows.dwLeftCmd, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, m_arrows.nRight, [this] {
        PostCmd(m_arrows.dwRightCmd, 0);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgBestionTurnPage::OnInitDialog() {
    CDlgBestionScorePage::OnInitDialog();
    AddCtrl(&m_btnLeft, 1);
    AddCtrl(&m_btnRight, 1);
    return TRUE;
}

// Hides this page alone; the posted command is what tells the rest of the program about the close.
void CDlgBestionTurnPage::OnClose() {
    PostCmd(bpg::kCmdHideAll, 0);
    ShowWindow(SW_HIDE);
}

// --- the growth page -----------------------------------------------------------------------

CDlgBestionGrowth::CDlgBestionGrowth()
    : CDlgBestionTurnPage(IDD, bpg::GrowthTexts(), 2144, 1180, {IDC_LEFT, IDC_RIGHT, bpg::kCmdQuality, bpg::kCmdInit}) {}

// The identity is written before the record is tested, so without a record the name and level
// still show above empty rows.
void CDlgBestionGrowth::Fill(const CItem& item) {
    WriteIdentity(item, 2089, 2097, 2093, 2096);
    const PetDetailRecord* pBlock = bpg::ScoreBlock(item, m_nKind);
    if (!pBlock) return;
    for (const bpg::Row& row : bpg::kGrowthRows) {
        char szText[32] = "";
        // Agility uses just the low 16 bits of its attribute, the other rates the whole value. A
        // stored 0x000105DC becomes 1500 after the mask and shows as 1.500.
        const unsigned nRate = row.nAttr == bestion::ATTR_GROW_AGILITY
                                   ? static_cast<unsigned>(bestion::ExtValue(item, row.nAttr)) & 0xFFFF
                                   : static_cast<unsigned>(bestion::ExtValue(item, row.nAttr));
        std::snprintf(szText, sizeof szText, "%0.3f", nRate * 0.001);
        SetText(row.nValue, szText);
        SetNumber(row.nScore, bestion_score::Score(*pBlock, row.nBlock));
    }
}

// --- the initial-attribute page -------------------------------------------------------------

CDlgBestionInitAttrib::CDlgBestionInitAttrib()
    : CDlgBestionTurnPage(IDD, bpg::InitTexts(), 2143, 1180, {IDC_LEFT, IDC_RIGHT, bpg::kCmdGrowth, bpg::kCmdQuality}) {}

void CDlgBestionInitAttrib::Fill(const CItem& item) {
    WriteIdentity(item, 2105, 2107, 2109, 2111);
    const PetDetailRecord* pBlock = bpg::ScoreBlock(item, m_nKind);
    if (!pBlock) return;
    // The bound must equal the number of kInitRows, as i picks both the row and its case in
    // InitValue.
    for (int i = 0; i < 8; ++i) {
        SetNumber(bpg::kInitRows[i].nValue, bpg::InitValue(item, i));
        SetNumber(bpg::kInitRows[i].nScore, bestion_score::Score(*pBlock, bpg::kInitRows[i].nBlock));
    }
}

// --- the quality page ----------------------------------------------------------------------

CDlgBestionQuality::CDlgBestionQuality() : CDlgBestionScorePage(IDD, bpg::QualityTexts(), 2145, 1180) {}

void CDlgBestionQuality::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionScorePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROWTH, m_btnGrowth);
    DDX_Control(pDX, IDC_INIT, m_btnInit);
}

void CDlgBestionQuality::MessageMap() {
    CDlgBestionScorePage::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_GROWTH, [this] { OpenPage(m_dlgGrowth); });
    PushMsgMap(WM_COMMAND, IDC_INIT, [this] { OpenPage(m_dlgInitAttrib); });
}

BOOL CDlgBestionQuality::OnInitDialog() {
    CDlgBestionScorePage::OnInitDialog();
    AddCtrl(&m_btnGrowth, 1);
    AddCtrl(&m_btnInit, 1);
    // The detail pages are members of this dialog but are registered with the manager as windows
    // of their own, so they can stay visible while this one is hidden.
    if (CDiZarMgr* pMgr = GetGuiMgr()) {
        pMgr->AddWindow(&m_dlgGrowth, 0, 0);
        pMgr->AddWindow(&m_dlgInitAttrib, 0, 0);
    }
    return TRUE;
}

LRESULT CDlgBestionQuality::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning to the summary closes whichever detail page was open. Hiding it must not do so,
    // because OpenPage hides this dialog just before showing a page.
    if (message == WM_SHOWWINDOW && wParam) HidePages();
    return CDlgBestionScorePage::WindowProc(message, wParam, lParam);
}

void CDlgBestionQuality::HidePages() {
    m_dlgGrowth.ShowWindow(SW_HIDE);
    m_dlgInitAttrib.ShowWindow(SW_HIDE);
}

// The page has to be visible before SetItem, which otherwise returns at once and leaves it empty.
void CDlgBestionQuality::OpenPage(CDlgBestionScorePage& page) {
    ShowWindow(SW_HIDE);
    page.ShowWindow(SW_SHOW);
    page.Clear();
    page.SetItem(m_idItem, m_nKind, m_nIndex);
}

void CDlgBestionQuality::OnClose() {
    HidePages();
    ShowWindow(SW_HIDE);
}

// Unlike the detail pages, this one writes nothing at all without a record, not even the name.
void CDlgBestionQuality::Fill(const CItem& item) {
    const PetDetailRecord* pBlock = bpg::ScoreBlock(item, m_nKind);
    if (!pBlock) return;
    namespace bsc = bestion_score;
    WriteIdentity(item, 2089, 2097, 2093, 2096);
    SetText(2078, item.GetStarText());
    // The affinity texts follow one another from 140120, so affinity 1 picks 140120 and 2 picks
    // 140121. The base 140119 is itself a title on this page.
    SetText(2075, GameText(140119 + static_cast<DWORD>(bestion::Affinity(item))));
    SetNumber(2102, bsc::Score(*pBlock, 16));
    SetNumber(2085, bsc::Score(*pBlock, 18));
    SetNumber(2072, bestion::Luck(item));
    SetNumber(2086, bsc::Score(*pBlock, 17));
    SetNumber(2073, bestion::Rebirths(item));
    SetNumber(2087, bsc::Score(*pBlock, 20));
    SetNumber(2088, bsc::GrowthPart(*pBlock));
    SetNumber(2099, bsc::InitialPart(*pBlock));
    SetText(2100, "0");
    SetNumber(5502, bestion::ExtValue(item, bestion::ATTR_TRANSFORM));
    SetNumber(5504, bsc::Score(*pBlock, 21));
    // The total equals the sum of the score fields above. With parts of 800 and 700 and single
    // scores of 10, 20, 30, 40 and 50, it shows 1650.
    SetNumber(2077, bsc::Total(*pBlock));
}
