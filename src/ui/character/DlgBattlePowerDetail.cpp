/*
 * Breaks a battle power total down into level, equipment, creatures and other sources, for the
 * hero or for a viewed player. Open stores the mode and Refresh picks the source: a nonzero mode
 * computes from the hero's items and the battle power manager, zero reads the rank list and packed
 * detail block that the manager holds. Both paths write their texts through the id-based setters
 * and leave the final figure in m_nPower, which DrawPowerDigits paints as pictures after the
 * controls. Hiding the window empties the values again.
 */
#include "ui/character/DlgBattlePowerDetail.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/Item.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "role/Dummy.h"
#include "views/BattlePowerManager.h"

namespace {

// Every bound static; those after the registered ones are bound only.
constexpr int kPowerStaticIds[] = {
    // labels
    2164, 2160, 2159, 2201, 2171, 2174, 2175, 2267, 2161, 2202, 2162, 2163, 2173, 2196, 2204, 2165,
    // middle texts
    2166, 2176, 2177, 2178, 2209, 2168, 2169, 2187, 2197,
    // captions
    2182, 2179, 2180, 2181, 2183, 2203, 2184, 2185, 2194, 2198, 2206,
    // values
    2190, 2186, 2188, 2189, 2191, 2208, 2192, 2193, 2195, 2199, 2207, 2170,
    // title and the bonus total
    2156, 2200,
    // bound only
    5356, 5357, 5358, 5359, 5355, 5360, 2218, 2220, 2221,
};
// The 9 is the number of bound-only ids closing the list. A static that the dialog should also
// register must be inserted before them, and a change to that last group needs this number changed
// too.
constexpr size_t kPowerRegisteredStatics = std::size(kPowerStaticIds) - 9;
// An id's place in this list is also its index in the member array, for binding and for lookup
// alike.
constexpr int kPowerButtonIds[] = {2157, 2158, 2172, 2205, 2210, 2211, 2212, 2230};
constexpr int kPowerBarIds[] = {2213, 2214, 2215, 2216, 2217};
// Each list binds one control of its array.
static_assert(std::size(kPowerStaticIds) == CDlgBattlePowerDetail::STATICS);
static_assert(std::size(kPowerButtonIds) == CDlgBattlePowerDetail::BUTTONS);
static_assert(std::size(kPowerBarIds) == CDlgBattlePowerDetail::BARS);

struct PowerStartText {
    int nId;
    DWORD idText;
};
// Written once by OnInitDialog. None of these ids may also stand in kPowerClearedIds, or its text
// would be gone after the first ClearValues and never come back.
constexpr PowerStartText kPowerStartTexts[] = {
    {2156, 140600}, {2164, 127004}, {2160, 140602}, {2161, 160226}, {2202, 160227}, {2162, 140604},
    {2163, 140605}, {2165, 140607}, {2173, 120160}, {2196, 127003}, {2201, 161335}, {2204, 160056},
    {2267, 340002}, {2179, 140608}, {2180, 140608}, {2181, 140608}, {2183, 140608}, {2184, 140608},
    {2185, 140608}, {2194, 140608}, {2198, 140608}, {2203, 140608}, {2206, 140608}, {2182, 110040},
    {5356, 300337}, {5357, 300337}, {5358, 300337}, {5359, 300337},
};
// Emptied by every refresh and hide (2209 and 2207 keep theirs).
constexpr int kPowerClearedIds[] = {2166, 2168, 2169, 2170, 2187, 2195, 2159, 2197, 2199, 2200, 2176, 2177, 2178,
                               2171, 2174, 2175, 2186, 2188, 2189, 2190, 2191, 2192, 2193, 2208, 5355, 5360};

constexpr DWORD kPowerTextLevel = 10083, kPowerTextBaseHeader = 127005, kPowerTextBonus = 127007, kPowerTextGems = 127010;
constexpr DWORD kPowerTextIncomplete = 140611, kPowerTextHoles = 140612, kPowerTextFit = 160230, kPowerTextStars = 300338;
constexpr DWORD kPowerTextDead = 140609, kPowerTextUnrated = 140001;
constexpr DWORD kPowerTextDigitsX = 300342, kPowerTextDigitsY = 300343, kPowerTextDigitsWidth = 300344, kPowerTextDigitStep = 300345;
constexpr int kPowerPackageCreatures = 1;
constexpr DWORD kPowerCmdOtherSources = 287, kPowerCmdGuide = 653;
// The equipment positions a viewed player must fill to count as complete.
constexpr int kPowerCompletePositions[] = {1, 2, 3, 4, 7, 8, 13, 14, 15, 6};

// Byte k of the viewed detail block (four words as the message brought them).
BYTE PowerDetailByte(const int* pBlock, int k) {
    // Bytes count from the low end of each word: k = 5 is word 1 shifted right by 8, so 0x00003200
    // there gives 0x32.
    return static_cast<BYTE>(static_cast<unsigned>(pBlock[k / 4]) >> (8 * (k % 4)));
}
// The order is the layout of the block: each name's value is its byte number, from DETAIL_LEVEL at
// 0 to DETAIL_QUALITY_GEMS at 12. Inserting or moving a name shifts every later read.
enum {
    DETAIL_LEVEL, DETAIL_BASE, DETAIL_QUALITY, DETAIL_FIT_COUNT, DETAIL_FIT, DETAIL_MINIMUM_VALUE, DETAIL_MINIMUM,
    DETAIL_HOLE_COUNT, DETAIL_HOLES, DETAIL_GEM_COUNT, DETAIL_GEMS, DETAIL_QUALITY_GEM_COUNT, DETAIL_QUALITY_GEMS,
};
// The signed 16-bit other-sources value in bytes 14 and 15.
int PowerDetailOthers(const int* pBlock) {
    // The cast to short restores the sign: an upper half of 0xFFFE gives -2, where a plain shift
    // would give 65534.
    return static_cast<short>(static_cast<unsigned>(pBlock[3]) >> 16);
}

// The text's number is an offset added to nBase, and the default replaces the sum only when that
// is exactly 0. With a base of 200, a number of 40 gives 240 and a number of 0 gives 200; with a
// base of 0 as well, the default is used.
int PowerTextNumberOr(DWORD idText, int nBase, int nDefault) {
    const int n = GameTextNumber(idText) + nBase;
    return n != 0 ? n : nDefault;
}

}  // namespace

// The three arrays are parallel: index k gives the name, state and value controls of one creature
// line.
const int CDlgBattlePowerDetail::s_aCreatureName[CREATURE_LINES] = {2171, 2174, 2175};
const int CDlgBattlePowerDetail::s_aCreatureState[CREATURE_LINES] = {2176, 2177, 2178};
const int CDlgBattlePowerDetail::s_aCreatureValue[CREATURE_LINES] = {2186, 2188, 2189};

static_assert(std::size(kPowerStaticIds) == 59, "every static has its member");

// Returns null for an id outside the list. SetText accepts that silently, but OnInitDialog uses
// the result directly, so the ids it hides must stay listed.
CKvStatic* CDlgBattlePowerDetail::Sta(int nId) {
    for (size_t i = 0; i < std::size(kPowerStaticIds); ++i)
        if (kPowerStaticIds[i] == nId) return &m_sta[i];
    return nullptr;
}

// Null for an unlisted id, as with Sta; the callers here do not check, so every id they pass has
// to be in kPowerButtonIds.
CKvButton* CDlgBattlePowerDetail::Btn(int nId) {
    for (size_t i = 0; i < std::size(kPowerButtonIds); ++i)
        if (kPowerButtonIds[i] == nId) return &m_btn[i];
    return nullptr;
}

void CDlgBattlePowerDetail::SetText(int nId, const char* pszText) {
    if (CKvStatic* p = Sta(nId)) p->SetWindowTextA(pszText ? pszText : "");
}

// The plus sign is fixed, so -3 would come out as "+-3". Values that can be negative, such as the
// other sources, are therefore formatted by their callers.
void CDlgBattlePowerDetail::SetPlus(int nId, int nValue) {
    char sz[128];
    std::snprintf(sz, sizeof sz, "+%d", nValue);
    SetText(nId, sz);
}

void CDlgBattlePowerDetail::SetFormatted(int nId, DWORD idText, int nValue) {
    char sz[256];
    FormatGameText(sz, sizeof sz, GameText(idText), {nValue});
    SetText(nId, sz);
}

void CDlgBattlePowerDetail::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // Member i takes the control of list entry i; Sta relies on the same pairing to get from an id
    // back to its member.
    for (size_t i = 0; i < std::size(kPowerStaticIds); ++i) DDX_Control(pDX, kPowerStaticIds[i], m_sta[i]);
    for (size_t i = 0; i < std::size(kPowerButtonIds); ++i) DDX_Control(pDX, kPowerButtonIds[i], m_btn[i]);
    for (size_t i = 0; i < std::size(kPowerBarIds); ++i) DDX_Control(pDX, kPowerBarIds[i], m_imgBar[i]);
}

void CDlgBattlePowerDetail::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_DETAILS, &CDlgBattlePowerDetail::OnBtnDetails);
    // The guide's topic in the high word, its tab in the low one.
    PushMsgMap(WM_COMMAND, IDC_GUIDE_BASICS, [] { PostCmd(kPowerCmdGuide, 0x00000); });
    PushMsgMap(WM_COMMAND, IDC_GUIDE_EQUIPMENT, [] { PostCmd(kPowerCmdGuide, 0x00001); });
    PushMsgMap(WM_COMMAND, IDC_GUIDE_CREATURES, [] { PostCmd(kPowerCmdGuide, 0x10001); });
    // 0x90001 stands for topic 9, tab 1, and 0x10001 above for topic 1, tab 1.
    PushMsgMap(WM_COMMAND, IDC_GUIDE_OTHERS, [] { PostCmd(kPowerCmdGuide, 0x90001); });
}

BOOL CDlgBattlePowerDetail::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (size_t i = 0; i < kPowerRegisteredStatics; ++i) AddCtrl(&m_sta[i], TRUE);
    for (CKvButton& btn : m_btn) AddCtrl(&btn, TRUE);
    for (CKvImage& bar : m_imgBar) {
        AddCtrl(&bar, TRUE);
        bar.SetIconStyle("bat_bule", 2, -1, nullptr);
        bar.SetWindowTextA("");
    }
    for (const PowerStartText& t : kPowerStartTexts) SetText(t.nId, GameText(t.idText));
    for (int nId : {IDC_OTHERS_VALUE, IDC_CREATURE_TOTAL, IDC_EQUIPMENT_TOTAL}) SetText(nId, "");
    ClearValues();
    // The refreshes go on setting the final value's text, but nothing in this code shows that
    // static again; the visible number is the one DrawPowerDigits paints.
    for (int nId : {2206, static_cast<int>(IDC_FINAL_VALUE), static_cast<int>(IDC_BONUS_TOTAL)}) Sta(nId)->ShowWindow(SW_HIDE);
    Btn(IDC_CLOSE2)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgBattlePowerDetail::ShowGuideButtons(int nShow) {
    for (int nId : {IDC_GUIDE_BASICS, IDC_GUIDE_EQUIPMENT, IDC_GUIDE_CREATURES, IDC_GUIDE_OTHERS})
        Btn(nId)->ShowWindow(nShow);
}

// Zeroing m_nPower belongs to the clearing, because the painted digits come from it and not from a
// control's text.
void CDlgBattlePowerDetail::ClearValues() {
    for (int nId : kPowerClearedIds) SetText(nId, "");
    ShowGuideButtons(SW_HIDE);
    m_nPower = 0;
}

// The mode is stored before the window is shown, since Show reads it to decide whether to
// recompute. Zero selects the viewed player; any other value selects the hero and is passed on by
// OnBtnDetails.
int CDlgBattlePowerDetail::Open(int nMode) {
    m_nMode = nMode;
    ShowWindow(SW_SHOW);
    Refresh();
    return TRUE;
}

// Clearing first matters for the creature lines: a refresh writes only as many as it has
// creatures, so lines of an earlier, longer list would remain. It also hides the guide buttons,
// which only the hero's mode brings back.
void CDlgBattlePowerDetail::Refresh() {
    ClearValues();
    if (m_nMode != 0) {
        ShowGuideButtons(SW_SHOW);
        RefreshOwn();
    } else {
        RefreshViewed();
    }
}

// Creatures beyond the last line are dropped from display only. The callers add their value to the
// total regardless, so the total can exceed the sum of the visible lines.
void CDlgBattlePowerDetail::SetCreatureLine(int k, const char* pszName, const char* pszState, int nValue) {
    if (k >= CREATURE_LINES) return;
    SetText(s_aCreatureName[k], pszName);
    SetText(s_aCreatureState[k], pszState);
    SetPlus(s_aCreatureValue[k], nValue);
}

void CDlgBattlePowerDetail::RefreshOwn() {
    // The creatures out with the hero, in package order.
    int nCreatures = 0, nCreatureTotal = 0;
    const int nItems = g_objHero.GetPackageAmount(kPowerPackageCreatures);
    for (int i = 0; i < nItems; ++i) {
        CItem* pItem = g_objHero.GetPackageItem(i, kPowerPackageCreatures);
        // An item counts only if the hero has a pet for its id by one of the two lookups;
        // creatures merely carried in the package are skipped.
        if (!pItem || (!g_objHero.GetPetByItemId(pItem->GetID()) && !g_objHero.FindPetId(pItem->GetID()))) continue;
        const ItemPetInfo* pInfo = pItem->GetPetInfo();
        // Integer division gives whole stars: a grade of 5400 counts as 5. Missing pet info or a
        // negative grade counts as 0.
        int nStars = pInfo ? pInfo->nGrade / 1000 : 0;
        if (nStars < 0) nStars = 0;
        char szState[128];
        // Death outranks the stars in the state text, yet a dead creature's stars still go into
        // its value and the total.
        if (pInfo && pInfo->dwDead)
            std::snprintf(szState, sizeof szState, "%s", GameText(kPowerTextDead));
        else if (nStars > 0)
            FormatGameText(szState, sizeof szState, GameText(kPowerTextStars), {nStars});
        else
            std::snprintf(szState, sizeof szState, "%s", pItem->GetTypeDesc());
        SetCreatureLine(nCreatures++, pItem->GetName(), szState, nStars);
        nCreatureTotal += nStars;
    }
    SetPlus(IDC_CREATURE_TOTAL, nCreatureTotal);

    const int nLevel = g_objHero.GetLevel();
    SetFormatted(IDC_LEVEL_TEXT, kPowerTextLevel, nLevel);
    SetPlus(IDC_LEVEL_VALUE, nLevel);
    SetFormatted(IDC_BASE_HEADER, kPowerTextBaseHeader, nLevel);

    CBattlePowerManager* pPower = GetBattlePowerManager();
    int nQuality = 0, nFit = 0, nMinimum = 0, nHoles = 0, nComplete = 0;
    // The parts come back through the pointers for their own lines, while the returned sum goes
    // into the totals below.
    const int nEquip = pPower->CalcEquipPower(&nQuality, &nFit, &nMinimum, &nHoles, &nComplete);
    SetPlus(IDC_QUALITY_VALUE, nQuality);
    SetFormatted(IDC_FIT_TEXT, kPowerTextFit, nFit);
    SetPlus(IDC_FIT_VALUE, nFit);
    // An incomplete set changes only the text; the value beside it still shows the number the
    // manager returned.
    if (nComplete)
        SetPlus(IDC_MINIMUM_TEXT, nMinimum);
    else
        SetText(IDC_MINIMUM_TEXT, GameText(kPowerTextIncomplete));
    SetPlus(IDC_MINIMUM_VALUE, nMinimum);
    SetFormatted(IDC_HOLES_TEXT, kPowerTextHoles, nHoles);
    SetPlus(IDC_HOLES_VALUE, nHoles);

    int nSockets = 0, nQualityGems = 0, nGemCount = 0;
    const int nGems = pPower->CalcEquipPowerParts(&nSockets, &nQualityGems, &nGemCount);
    SetFormatted(IDC_GEMS_TEXT, kPowerTextGems, nGemCount);
    SetPlus(IDC_GEMS_VALUE, nGems);
    // The same number serves as count and as value, so each of these gems adds one point. For the
    // other gems the two differ: nGemCount fills the text and the returned nGems is the value.
    SetFormatted(IDC_QUALITY_GEMS_TEXT, kPowerTextGems, nQualityGems);
    SetPlus(IDC_QUALITY_GEMS_VALUE, nQualityGems);
    SetPlus(IDC_EQUIPMENT_TOTAL, nGems + nQualityGems + nEquip);

    const int nOthers = pPower->GetOtherSourcesPower();
    char sz[256];
    // A negative number brings its own minus sign, so the plus is added only from zero up.
    std::snprintf(sz, sizeof sz, nOthers >= 0 ? "+%d" : "%d", nOthers);
    SetText(IDC_OTHERS_VALUE, sz);
    // Sums everything except the hero's level. With others -2, equipment and gems 40 and creatures
    // 12, it shows 50.
    SetFormatted(IDC_BONUS_TOTAL, kPowerTextBonus, nOthers + nGems + nQualityGems + nEquip + nCreatureTotal);

    // The final figure is the manager's own total, not the sum of the lines above; RefreshViewed,
    // in contrast, adds its total up itself.
    m_nPower = pPower->GetTotalPower();
    std::snprintf(sz, sizeof sz, "%d", m_nPower);
    SetText(IDC_FINAL_VALUE, sz);
}

// Fills the same controls as RefreshOwn, but from the rank list, the detail block and the viewed
// player's equipment, so the two must be kept in step when a line is added.
void CDlgBattlePowerDetail::RefreshViewed() {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    int nCreatures = 0, nCreatureTotal = 0;
    for (const CBattlePowerManager::CRankRow& row : pPower->GetRankList()) {
        // Here the stars and the points are separate fields: nValue1 appears only in the state
        // text, while nValue4 is shown as the value and summed.
        const DWORD dwStars = static_cast<DWORD>(row.nValue1);
        char szState[128];
        // The order of the tests matters: a zero sValue2 means dead whatever the other fields
        // hold, and "unrated" needs both sValue3 and the stars to be zero.
        if (row.sValue2 == 0)
            std::snprintf(szState, sizeof szState, "%s", GameText(kPowerTextDead));
        else if (row.sValue3 == 0 && dwStars == 0)
            std::snprintf(szState, sizeof szState, "%s", GameText(kPowerTextUnrated));
        else
            FormatGameText(szState, sizeof szState, GameText(kPowerTextStars), {dwStars});
        SetCreatureLine(nCreatures++, row.strName.c_str(), szState, row.nValue4);
        nCreatureTotal += row.nValue4;
    }
    SetPlus(IDC_CREATURE_TOTAL, nCreatureTotal);

    const int* pBlock = pPower->GetRankInfo();
    auto b = [pBlock](int k) { return static_cast<int>(PowerDetailByte(pBlock, k)); };
    SetFormatted(IDC_LEVEL_TEXT, kPowerTextLevel, b(DETAIL_LEVEL));
    // Level and level points are separate bytes for a viewed player, whereas RefreshOwn uses the
    // hero's level for both.
    SetPlus(IDC_LEVEL_VALUE, b(DETAIL_BASE));
    SetFormatted(IDC_BASE_HEADER, kPowerTextBaseHeader, b(DETAIL_BASE));

    // Completeness is not in the detail block, so it is worked out from the equipment on the view
    // dummy. One empty position, or no dummy at all, makes the set incomplete.
    BOOL bComplete = TRUE;
    CDummy* pViewed = GetEquipViewDummy();
    for (int nPosition : kPowerCompletePositions) {
        if (!pViewed || !pViewed->GetEquipment(nPosition)) {
            bComplete = FALSE;
            break;
        }
    }
    SetPlus(IDC_QUALITY_VALUE, b(DETAIL_QUALITY));
    SetFormatted(IDC_FIT_TEXT, kPowerTextFit, b(DETAIL_FIT_COUNT));
    SetPlus(IDC_FIT_VALUE, b(DETAIL_FIT));
    if (bComplete)
        SetPlus(IDC_MINIMUM_TEXT, b(DETAIL_MINIMUM_VALUE));
    else
        SetText(IDC_MINIMUM_TEXT, GameText(kPowerTextIncomplete));
    SetPlus(IDC_MINIMUM_VALUE, b(DETAIL_MINIMUM));
    SetFormatted(IDC_HOLES_TEXT, kPowerTextHoles, b(DETAIL_HOLE_COUNT));
    SetPlus(IDC_HOLES_VALUE, b(DETAIL_HOLES));
    SetFormatted(IDC_GEMS_TEXT, kPowerTextGems, b(DETAIL_GEM_COUNT));
    SetPlus(IDC_GEMS_VALUE, b(DETAIL_GEMS));
    SetFormatted(IDC_QUALITY_GEMS_TEXT, kPowerTextGems, b(DETAIL_QUALITY_GEM_COUNT));
    SetPlus(IDC_QUALITY_GEMS_VALUE, b(DETAIL_QUALITY_GEMS));
    // Only the six point bytes are added. The count bytes and DETAIL_MINIMUM_VALUE appear in texts
    // and must stay out of the sum.
    const int nEquipment = b(DETAIL_QUALITY_GEMS) + b(DETAIL_FIT) + b(DETAIL_MINIMUM) + b(DETAIL_HOLES) +
                           b(DETAIL_GEMS) + b(DETAIL_QUALITY);
    SetPlus(IDC_EQUIPMENT_TOTAL, nEquipment);

    const int nOthers = PowerDetailOthers(pBlock);
    char sz[256];
    std::snprintf(sz, sizeof sz, nOthers >= 0 ? "+%d" : "%d", nOthers);
    SetText(IDC_OTHERS_VALUE, sz);
    // The level points belong to the total but not to the bonus line, hence the subtraction below:
    // equipment 40, creatures 12, others -2 and base 100 give a total of 150 and a bonus of 50.
    const int nTotal = nEquipment + nCreatureTotal + nOthers + b(DETAIL_BASE);
    SetFormatted(IDC_BONUS_TOTAL, kPowerTextBonus, nTotal - b(DETAIL_BASE));
    std::snprintf(sz, sizeof sz, "%d", nTotal);
    SetText(IDC_FINAL_VALUE, sz);
    m_nPower = nTotal;
}

// The base draws first so that the digits lie on top. The hero's figures are recomputed on each
// call while the window is visible, which keeps them current; a viewed player's change only
// through Refresh.
BOOL CDlgBattlePowerDetail::Show() {
    CJxDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    if (m_nMode != 0) RefreshOwn();
    DrawPowerDigits();
    return TRUE;
}

void CDlgBattlePowerDetail::DrawPowerDigits() {
    RECT rc{};
    GetWindowRect(&rc);
    // Only the two positions are relative to the window; the width and step below use a base of 0,
    // so their texts hold plain sizes.
    const int x0 = PowerTextNumberOr(kPowerTextDigitsX, rc.left, 500);
    const int y = PowerTextNumberOr(kPowerTextDigitsY, rc.top, 720);
    const int nWidth = PowerTextNumberOr(kPowerTextDigitsWidth, 0, 120);
    const int nStep = PowerTextNumberOr(kPowerTextDigitStep, 0, 18);
    CDiZarMgr* pMgr = GetGuiMgr();
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", "BattlePower", 1, 30000)
              : nullptr;
    if (!pAni) return;
    char szPower[16];
    // The length centres the number in its field: 285 with width 120 and step 18 starts at x0 +
    // (120 - 54) / 2, that is x0 + 33.
    const int nLength = std::snprintf(szPower, sizeof szPower, "%d", m_nPower);
    // The sign takes its place in the centring but is not drawn.
    int x = x0 + (nWidth - nLength * nStep) / 2;
    for (const char* p = szPower; *p; ++p) {
        // A skipped sign does not advance x, so the first digit of a negative number is drawn in
        // the sign's place.
        if (*p < '0' || *p > '9') continue;
        // The animation's frames 0 to 9 are used as the digits of the same value.
        pAni->Show(*p - '0', x, y, 0, 0);
        x += nStep;
    }
}

// The hero's mode goes out in the low word with 1 in the high word, so mode 1 sends 0x10001. For a
// viewed player the manager is asked to query the figures instead.
void CDlgBattlePowerDetail::OnBtnDetails() {
    if (m_nMode != 0)
        PostCmd(kPowerCmdOtherSources, 0x10000u + (static_cast<DWORD>(m_nMode) & 0xFFFFu));
    else
        GetBattlePowerManager()->QueryOtherSources();
}

LRESULT CDlgBattlePowerDetail::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. Clearing at that point covers every way of
    // closing it, not just the two buttons, and Open fills the values again.
    if (message == WM_SHOWWINDOW && !wParam) ClearValues();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
