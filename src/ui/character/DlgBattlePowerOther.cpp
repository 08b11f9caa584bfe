/*
 * Shows what other sources add to a battle power, for the hero or for the player last inspected.
 * Open resets the lines through ClearLines, then OpenOwn or OpenViewed writes the texts and shows
 * the controls that have something to say, so the openers need not undo an earlier filling. The id
 * tables at the top tie each control to its place in m_sta, m_btn or m_imgBar: DoDataExchange
 * binds by them and Sta and Btn search them, so the orders must agree. Back, help and guide clicks
 * go out through PostCmd, and hiding the window clears the lines again.
 */
#include "ui/character/DlgBattlePowerOther.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "social/NobilityManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "views/BattlePowerManager.h"

// The first index follows the ROW_ enum, the second the creature's line. Ids do not always run on:
// the third bonus label is 2358, as 2345 is the back button's label, so an id cannot be counted
// from the first of its row.
const int CDlgBattlePowerOther::s_aRow[ROW_KINDS][ROWS] = {
    {2333, 2334, 2335}, {2346, 2347, 2348}, {2340, 2341, 2342}, {2352, 2353, 2354}, {2337, 2338, 2339},
    {2349, 2350, 2351}, {2343, 2344, 2358}, {2355, 2356, 2357}, {2359, 2361, 2363}, {2360, 2362, 2364},
    {2370, 2371, 2372}, {2373, 2374, 2375}, {2376, 2377, 2378},
};
const int CDlgBattlePowerOther::s_aCounsellorName[ROWS] = {2391, 2392, 2393};
const int CDlgBattlePowerOther::s_aCounsellorLabel[ROWS] = {2396, 2397, 2398};
const int CDlgBattlePowerOther::s_aCounsellorValue[ROWS] = {2400, 2401, 2402};

namespace {

// The statics besides the creature lines.
constexpr int kOtherStaticIds[] = {
    1457, 2336, 2345, 2365, 2394, 2369, 2410,
    // family share
    2366, 2416, 2367, 2368,
    // counsellors
    2386, 2395, 2387, 2388, 2389, 2396, 2397, 2398, 2390, 2399, 2391, 2392, 2393, 2400, 2401, 2402,
    // legion post, peerage, temporary power, status effect, tutor share
    2379, 2404, 2403, 2405, 2382, 2407, 2406, 2408, 2383, 2409, 2380, 2381, 2411, 2414, 2412, 2415,
    // magic domain, castle, nascent soul, cultivation
    2385, 2417, 2384, 2413, 2220, 2221, 5242, 5244, 5243, 5245, 5507, 5505, 5508, 5506,
};
constexpr int kOtherButtonIds[] = {2234, 2235, 1180, 1114, 1113, 2210, 2211, 2212, 2213,
                                   2214, 2215, 2216, 2217, 2218, 2219, 5543};
constexpr int kOtherBarIds[] = {3262, 3263, 3264};
// 13 kinds times 3 rows give 39 creature statics and the list above adds 57, which makes 96. A
// static added to the list changes the sum, and m_sta must have room for it.
static_assert(std::size(kOtherStaticIds) + CDlgBattlePowerOther::ROWS * CDlgBattlePowerOther::ROW_KINDS == 96,
              "every static has its member");

struct OtherStartText {
    int nId;
    DWORD idText;
};
constexpr OtherStartText kOtherStartTexts[] = {
    {1457, 160057}, {2336, 160058}, {2345, 160063}, {2365, 160152}, {2394, 160152}, {2369, 161337},
    {2410, 161338}, {2366, 160153}, {2416, 127006}, {2386, 161270}, {2395, 127006}, {2387, 161271},
    {2388, 161272}, {2389, 161273}, {2396, 127006}, {2397, 127006}, {2398, 127006}, {2379, 161277},
    {2404, 127006}, {2382, 161278}, {2407, 127006}, {2383, 121028}, {2380, 129352}, {2411, 161279},
    {2414, 127006}, {2385, 145596}, {2417, 127006}, {2413, 161368}, {2220, 127006}, {5242, 300253},
    {5244, 127006}, {5507, 290405}, {5505, 127006},
};
// The start texts of the creature lines' labels, by row kind.
constexpr struct {
    int nKind;
    DWORD idText;
} kRowStartTexts[] = {
    {CDlgBattlePowerOther::ROW_NAME_LABEL, 160059},   {CDlgBattlePowerOther::ROW_TYPE_LABEL, 160060},
    {CDlgBattlePowerOther::ROW_RANK_LABEL, 160061},   {CDlgBattlePowerOther::ROW_BONUS_LABEL, 160062},
    {CDlgBattlePowerOther::ROW_TALENT_LABEL, 160250}, {CDlgBattlePowerOther::ROW_TALENT_BONUS_LABEL, 160062},
};

constexpr DWORD kOtherTextRank = 160064, kOtherTextUnranked = 160065, kOtherTextNoBonus = 160066,
                kOtherTextBonus = 160062, kOtherTextTierNone = 160113, kOtherTextDomainUp = 145597,
                kOtherTextDomainDown = 145598, kOtherTextNoCounsellor = 161276, kOtherTextCounsellor = 120107;
constexpr DWORD kOtherTierTexts[] = {161400, 161401, 161402, 161403, 161404, 161405, 161406, 161407, 161408};
constexpr DWORD kOtherCmdBack = 288, kOtherCmdTalentTable = 300, kOtherCmdGuide = 653;
constexpr int kOtherStatusEffectBit = 96 + 23;
constexpr int kOtherCounsellorKinds[] = {10, 11};
constexpr const char* kOtherUnknownPost = "(unknow)";

// The tier text of a star rank (rank bands as the battle power counts them).
DWORD TierText(int nRank) {
    // Each number is the last rank of its band and shares its index with kOtherTierTexts, so both
    // tables must keep the same length and order. Rank 3 stops at the third entry and gives
    // 161402; rank 15 passes 10, stops at 20 and gives 161404. Ranks above 100 fall through to the
    // text for no tier.
    static const int kBandEnds[] = {1, 2, 3, 10, 20, 50, 80, 90, 100};
    if (nRank < 1) return kOtherTextTierNone;
    for (size_t i = 0; i < std::size(kBandEnds); ++i)
        if (nRank <= kBandEnds[i]) return kOtherTierTexts[i];
    return kOtherTextTierNone;
}

}  // namespace

// Creature controls come first in m_sta, at kind * ROWS + row, and the listed ones follow from 39
// on. So 2347, kind 1 and row 1, gives m_sta[4], and 2336, second in the list, gives m_sta[40].
CKvStatic* CDlgBattlePowerOther::Sta(int nId) {
    for (int k = 0; k < ROW_KINDS; ++k)
        for (int r = 0; r < ROWS; ++r)
            if (s_aRow[k][r] == nId) return &m_sta[k * ROWS + r];
    for (size_t i = 0; i < std::size(kOtherStaticIds); ++i)
        if (kOtherStaticIds[i] == nId) return &m_sta[ROWS * ROW_KINDS + i];
    return nullptr;
}

CKvButton* CDlgBattlePowerOther::Btn(int nId) {
    for (size_t i = 0; i < std::size(kOtherButtonIds); ++i)
        if (kOtherButtonIds[i] == nId) return &m_btn[i];
    return nullptr;
}

void CDlgBattlePowerOther::SetText(int nId, const char* pszText) {
    if (CKvStatic* p = Sta(nId)) p->SetWindowTextA(pszText ? pszText : "");
}

void CDlgBattlePowerOther::SetPlus(int nId, int nValue) {
    char sz[64];
    std::snprintf(sz, sizeof sz, "+%d", nValue);
    SetText(nId, sz);
}

void CDlgBattlePowerOther::SetSigned(int nId, int nValue) {
    char sz[128];
    // The sign is chosen by the format and the magnitude follows it: 5 gives "+5" and -5 gives
    // "-5". Zero would take the minus branch, so both callers test for a non-zero value first.
    std::snprintf(sz, sizeof sz, nValue > 0 ? "+%d" : "-%d", std::abs(nValue));
    SetText(nId, sz);
}

// The text in front tells the direction, so only the magnitude is printed. Both openers call this
// with non-zero values only, since zero would take the text for down. It shows its line itself.
void CDlgBattlePowerOther::SetMagicDomain(int nValue) {
    char sz[128];
    std::snprintf(sz, sizeof sz, "%s%d", GameText(nValue > 0 ? kOtherTextDomainUp : kOtherTextDomainDown),
                  std::abs(nValue));
    SetText(IDC_DOMAIN_VALUE, sz);
    ShowIds({IDC_DOMAIN_VALUE, 2385, 2417});
}

void CDlgBattlePowerOther::ShowIds(std::initializer_list<int> ids, int nShow) {
    for (int nId : ids) {
        if (CKvStatic* p = Sta(nId))
            p->ShowWindow(nShow);
        else if (CKvButton* b = Btn(nId))
            b->ShowWindow(nShow);
    }
}

void CDlgBattlePowerOther::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int k = 0; k < ROW_KINDS; ++k)
        for (int r = 0; r < ROWS; ++r) DDX_Control(pDX, s_aRow[k][r], m_sta[k * ROWS + r]);
    for (size_t i = 0; i < std::size(kOtherStaticIds); ++i)
        DDX_Control(pDX, kOtherStaticIds[i], m_sta[ROWS * ROW_KINDS + i]);
    for (size_t i = 0; i < std::size(kOtherButtonIds); ++i) DDX_Control(pDX, kOtherButtonIds[i], m_btn[i]);
    for (size_t i = 0; i < std::size(kOtherBarIds); ++i) DDX_Control(pDX, kOtherBarIds[i], m_imgBar[i]);
}

void CDlgBattlePowerOther::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_H, [] {});
    PushMsgMap(WM_COMMAND, IDC_BACK, [this] {
        // The high word is 1 and the low word the mode, so mode 1 posts 0x10001 and mode 0 posts
        // 0x10000. The handler reads the mode at the click, not when the map is built.
        PostCmd(kOtherCmdBack, 0x10000u + (static_cast<DWORD>(m_nMode) & 0xFFFFu));
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_HELP, [this] { PostCmd(kOtherCmdTalentTable, static_cast<DWORD>(m_nMode)); });
    // The guide's topic in the high word, its tab in the low one.
    static const struct {
        int nButton;
        DWORD dwTopic;
    } kGuides[] = {{2210, 0x10001}, {2211, 0x20001}, {2213, 0x30001}, {2215, 0x40001}, {2212, 0x50001},
                   {2214, 0x60001}, {2219, 0x70001}, {2216, 0x90001}, {2217, 0x90001}, {2218, 0x90001},
                   {5543, 0x90001}};
    for (const auto& g : kGuides) {
        const DWORD dwTopic = g.dwTopic;
        PushMsgMap(WM_COMMAND, g.nButton, [dwTopic] { PostCmd(kOtherCmdGuide, dwTopic); });
    }
}

BOOL CDlgBattlePowerOther::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The creature lines' name, type, rank and bonus take no input.
    for (int k = 0; k < ROW_KINDS; ++k) {
        const bool bInput = k != ROW_NAME && k != ROW_TYPE && k != ROW_RANK && k != ROW_BONUS;
        for (int r = 0; r < ROWS; ++r) AddCtrl(&m_sta[k * ROWS + r], bInput ? TRUE : FALSE);
    }
    for (size_t i = 0; i < std::size(kOtherStaticIds); ++i)
        if (kOtherStaticIds[i] != IDC_BACK_LABEL) AddCtrl(&m_sta[ROWS * ROW_KINDS + i], TRUE);
    for (CKvButton& btn : m_btn) AddCtrl(&btn, TRUE);
    // The back button's label lies on the button and leaves it the clicks.
    AddCtrl(Sta(IDC_BACK_LABEL), FALSE);
    for (const auto& t : kRowStartTexts)
        for (int r = 0; r < ROWS; ++r) SetText(s_aRow[t.nKind][r], GameText(t.idText));
    SetText(2385, "");
    for (const OtherStartText& t : kOtherStartTexts) SetText(t.nId, GameText(t.idText));
    for (CKvImage& bar : m_imgBar) {
        AddCtrl(&bar, TRUE);
        bar.SetIconStyle("bat_bule", 2, -1, nullptr);
        bar.SetWindowTextA("");
    }
    ClearLines();
    ShowIds({5508, 5507, 5506, 5505, 5543}, SW_HIDE);
    return TRUE;
}

// Resets the dialog to the state both openers build on. Controls are blanked, hidden or both:
// creature names stay visible but empty, while the status value 2381 is hidden with its old text,
// which OpenOwn and OpenViewed rewrite before showing it. The counsellor count 2390 is left alone,
// because both openers write it every time.
void CDlgBattlePowerOther::ClearLines() {
    for (int r = 0; r < ROWS; ++r) {
        for (int k : {ROW_NAME, ROW_TYPE, ROW_RANK, ROW_BONUS, ROW_TIER, ROW_TALENT_BONUS})
            SetText(s_aRow[k][r], "");
        for (int k = 0; k < ROW_KINDS; ++k)
            if (k != ROW_NAME) Sta(s_aRow[k][r])->ShowWindow(SW_HIDE);
        // FillCreatureRow replaces this label for a creature without a bonus, so the usual text is
        // put back before the row is used again.
        SetText(s_aRow[ROW_BONUS_LABEL][r], GameText(kOtherTextBonus));
        SetText(s_aCounsellorName[r], "");
        SetText(s_aCounsellorValue[r], "");
    }
    for (int nId : {2399, 2403, 2405, 2406, 2408, 2409, 2412, 2415, 5243, 5245, 5508, 5506}) SetText(nId, "");
    // The legion post's title and value go with their line.
    ShowIds({IDC_POST_TITLE, IDC_POST_VALUE, 2412, 2415, 2404, 2379, 2407, 2382, 2411, 2414, 2417, 2365, 2366, 2367, 2416, 2368, 2383,
             2380, 2381, 2385, 2384, 2213, 2214, 2218, 2216, 2217, 2215, 2212, 2211, 2210, 2219,
             2413, 2221, 2220, 5242, 5244, 5507, 5505},
            SW_HIDE);
}

// Clearing must come first, or a line of the player shown before would stay where the new one has
// nothing. The mode is stored for the back and help commands and outlasts the hiding of the
// window. The window is shown once the lines are filled.
void CDlgBattlePowerOther::Open(int nMode) {
    ClearLines();
    m_nMode = nMode;
    if (m_nMode != 0)
        OpenOwn();
    else
        OpenViewed();
    ShowWindow(SW_SHOW);
}

// Fills rank, bonus, tier and talent of one creature; the callers write its name and type. It
// relies on ClearLines having hidden the talent controls, which stay hidden for a talent of 0, and
// having restored the bonus label. A row outside 0 to 2 is ignored.
void CDlgBattlePowerOther::FillCreatureRow(int nRow, int nRank, int nTalent) {
    if (nRow < 0 || nRow >= ROWS) return;
    const int nBonus = CBattlePowerManager::RankPlacePoints(nRank);
    for (int k : {ROW_NAME_LABEL, ROW_NAME, ROW_TYPE_LABEL, ROW_TYPE, ROW_RANK_LABEL, ROW_RANK, ROW_BONUS_LABEL,
                  ROW_BONUS, ROW_TIER_LABEL, ROW_TIER})
        Sta(s_aRow[k][nRow])->ShowWindow(SW_SHOW);
    if (nBonus > 0) {
        char sz[256];
        FormatGameText(sz, sizeof sz, GameText(kOtherTextRank), {nRank});
        SetText(s_aRow[ROW_RANK][nRow], sz);
        SetPlus(s_aRow[ROW_BONUS][nRow], nBonus);
    } else {
        Sta(s_aRow[ROW_BONUS][nRow])->ShowWindow(SW_HIDE);
        SetText(s_aRow[ROW_RANK][nRow], GameText(kOtherTextUnranked));
        SetText(s_aRow[ROW_BONUS_LABEL][nRow], GameText(kOtherTextNoBonus));
    }
    // The bonus, not the rank, decides whether a creature counts as ranked. Without a bonus the
    // tier is looked up for rank 0, which gives the text for no tier even when the rank lies
    // within 1 to 100.
    SetText(s_aRow[ROW_TIER][nRow], GameText(TierText(nBonus > 0 ? nRank : 0)));
    if (nTalent > 0) {
        SetPlus(s_aRow[ROW_TALENT_BONUS][nRow], nTalent);
        for (int k : {ROW_TALENT_BONUS, ROW_TALENT_BONUS_LABEL, ROW_TALENT_LABEL}) Sta(s_aRow[k][nRow])->ShowWindow(SW_SHOW);
    }
}

// Takes each source from the hero's own managers, block by block. A block that does not apply is
// skipped and leaves its controls as ClearLines set them. Unlike OpenViewed, this also shows guide
// buttons.
void CDlgBattlePowerOther::OpenOwn() {
    ShowIds({2211, 2210});
    CBattlePowerManager* pPower = GetBattlePowerManager();
    int nRow = 0;
    for (CPlayer* pRole : g_objHero.GetPetRoles()) {
        if (nRow >= ROWS) break;
        const CPet* pPet = dynamic_cast<CPet*>(pRole);
        const CItem* pItem = pPet ? g_objHero.FindItem(pPet->GetItemId(), true) : nullptr;
        // Roles that are no CPet and pets whose item is not found use up no row, so the lines fill
        // from the top without gaps. If the second of four pets lacks its item, the first, third
        // and fourth take rows 0, 1 and 2.
        if (!pItem) continue;
        SetText(s_aRow[ROW_NAME][nRow], pItem->GetName());
        SetText(s_aRow[ROW_TYPE][nRow], pItem->GetTypeName());
        FillCreatureRow(nRow, pPet->m_usRankPlace, CBattlePowerManager::BestTalentPower(*pItem, pPet));
        ++nRow;
    }
    ShowIds({2365});

    CPlayerInfoHelper* pShare = GetPlayerInfoHelper();
    // CanShow alone decides here, so a share of 0 would still show as "+0"; OpenViewed asks for a
    // value above 0.
    if (pShare->CanShow()) {
        ShowIds({2212, 2366, 2367, 2416, 2368});
        SetText(IDC_FAMILY_NAME, pShare->GetName());
        SetPlus(IDC_FAMILY_VALUE, pShare->GetBonusValue());
    }

    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (pSyn && pSyn->GetSynId() != 0) {
        const char* pszPost = pSyn->GetRankName();
        SetText(IDC_POST_TITLE, pszPost && *pszPost ? pszPost : kOtherUnknownPost);
        SetPlus(IDC_POST_VALUE, pPower->GetSynPower());
        ShowIds({IDC_POST_TITLE, IDC_POST_VALUE, 2404, 2379, 2214});
    }

    if (static_cast<int>(g_objHero.GetRoleDataKey()) > 0) {
        IRoleDataEx* pData = RoleDataQueryEx();
        if (const platform::data::CNobilityInfo* pRecord =
                pData ? pData->QueryInfo03(static_cast<int>(g_objHero.GetRoleDataKey())) : nullptr) {
            SetText(IDC_PEERAGE_TITLE, pRecord->strName.c_str());
            SetPlus(IDC_PEERAGE_VALUE, GetNobilityManager()->GetState());
        }
        ShowIds({2382, 2407, 2215});
    }

    // The result is used as an amount, not as a yes or no: zero leaves the line hidden, and its
    // sign picks plus or minus in SetSigned.
    if (const int nTemporary = pPower->HasStatusBit31()) {
        SetSigned(IDC_TEMPORARY_VALUE, nTemporary);
        ShowIds({2383, 2217});
    }

    // Bit 119 decides whether the line shows, while the amount comes from a separate call and is
    // not tested.
    if (g_objHero.TestStatusBit(kOtherStatusEffectBit)) {
        SetPlus(IDC_STATUS_VALUE, pPower->HasStatusBit23());
        ShowIds({IDC_STATUS_VALUE, 2380, 2216});
    }

    if (const int nDomain = pPower->GetMagicFieldPower()) {
        SetMagicDomain(nDomain);
        ShowIds({2218});
    }

    CCounsellorManager* pCounsellors = GetCounsellorManager();
    int nAppointed = 0, nLimit = 0;
    pCounsellors->CountCounsellors(&nAppointed, &nLimit);
    char sz[64];
    std::snprintf(sz, sizeof sz, "%d/%d", nAppointed, nLimit);
    SetText(IDC_COUNSELLOR_COUNT, sz);
    // The total starts from the number appointed and loses one for each of the kinds 10 and 11 for
    // which GetPositionText returns 3. With 8 appointed and one such kind it shows "+7".
    int nCount = nAppointed;
    for (int nKind : kOtherCounsellorKinds) nCount -= pCounsellors->GetPositionText(nKind, nullptr) == 3;
    SetPlus(IDC_COUNSELLOR_TOTAL, nCount);
    std::vector<std::pair<int, int>> vecBonus;
    pCounsellors->GetBattleBonuses(vecBonus);
    // Each pair is a counsellor number and its bonus. A number of -1 marks a place without a
    // counsellor, whose bonus is still written. Pairs past the third are dropped, and with fewer
    // than three the remaining lines stay blank from ClearLines.
    for (size_t i = 0; i < vecBonus.size() && i < ROWS; ++i) {
        char szName[256];
        if (vecBonus[i].first == -1)
            std::snprintf(szName, sizeof szName, "%s", GameText(kOtherTextNoCounsellor));
        else
            FormatGameText(szName, sizeof szName, GameText(kOtherTextCounsellor), {vecBonus[i].first});
        SetText(s_aCounsellorName[i], szName);
        SetPlus(s_aCounsellorValue[i], vecBonus[i].second);
    }

    ITutor* pTutor = GetTutor();
    if (pTutor && pTutor->GetSharedPower() > 0) {
        if (const CRoleListInfo* pRecord = pTutor->GetKind4Member()) {
            // The whole field is copied, and the extra zeroed byte ends the string even if the
            // name fills its array to the last byte.
            char szName[sizeof pRecord->szName + 1] = {};
            std::memcpy(szName, pRecord->szName, sizeof pRecord->szName);
            SetText(IDC_TUTOR_NAME, szName);
        }
        SetPlus(IDC_TUTOR_VALUE, pTutor->GetSharedPower());
        ShowIds({2412, 2415, 2414, 2411, 2213});
    }

    if (const int nCastle = pPower->GetCastlePower(); nCastle > 0) {
        SetPlus(IDC_CASTLE_VALUE, nCastle);
        ShowIds({2413, 2221, 2220, 2219});
    }

    // One number fills both controls: 12 gives "12" as the level and "+12" as the bonus.
    // OpenViewed does the same with its level.
    const unsigned uSoul = static_cast<unsigned>(pPower->GetPetPower());
    if (uSoul > 0) {
        std::snprintf(sz, sizeof sz, "%u", uSoul);
        SetText(IDC_SOUL_LEVEL, sz);
        std::snprintf(sz, sizeof sz, "+%u", uSoul);
        SetText(IDC_SOUL_VALUE, sz);
        ShowIds({5242, 5244});
    }
}

// Builds the same lines from what the battle power manager holds of the inspected player. Some
// conditions differ from OpenOwn: the status line, for instance, needs an amount above 0 here,
// where the hero's goes by a status bit.
void CDlgBattlePowerOther::OpenViewed() {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    int nRow = 0;
    for (const CBattlePowerManager::COtherRow& row : pPower->GetOtherList()) {
        if (nRow >= ROWS) break;
        SetText(s_aRow[ROW_NAME][nRow], row.strName.c_str());
        char szType[64] = "";
        // nValue is used as an item type id. An id without a type entry leaves the type blank but
        // keeps the creature's line.
        if (const ItemTypeInfo* pType = GetItemTypeData()->GetItemType(static_cast<DWORD>(row.nValue)))
            SafeStrCopy(szType, sizeof szType, pType->szName);
        SetText(s_aRow[ROW_TYPE][nRow], szType);
        FillCreatureRow(nRow, row.nNumber[0], row.nNumber[1]);
        ++nRow;
    }
    ShowIds({2365});

    if (pPower->GetOtherValue(1) > 0) {
        ShowIds({2366, 2367, 2416, 2368});
        SetText(IDC_FAMILY_NAME, pPower->GetOtherName(1).c_str());
        SetPlus(IDC_FAMILY_VALUE, pPower->GetOtherValue(1));
    }

    const CBattlePowerManager::COtherSources o = pPower->GetOtherSources();
    if (o.nPostRank > 0) {
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        const char* pszPost = QueryRankName(o.nPostRank, pSyn ? pSyn->GetSynType() : 0);
        SetText(IDC_POST_TITLE, pszPost && *pszPost ? pszPost : kOtherUnknownPost);
        SetPlus(IDC_POST_VALUE, o.nLegionPower);
        ShowIds({IDC_POST_TITLE, IDC_POST_VALUE, 2404, 2379});
    }
    if (o.nPeerageRank > 0) {
        IRoleDataEx* pData = RoleDataQueryEx();
        if (const platform::data::CNobilityInfo* pRecord = pData ? pData->QueryInfo03(o.nPeerageRank) : nullptr) {
            SetText(IDC_PEERAGE_TITLE, pRecord->strName.c_str());
            SetPlus(IDC_PEERAGE_VALUE, o.nPeeragePower);
        }
        ShowIds({2382, 2407});
    }
    if (o.nStatusPower > 0) {
        SetPlus(IDC_STATUS_VALUE, o.nStatusPower);
        ShowIds({IDC_STATUS_VALUE, 2380});
    }
    if (o.nTemporaryPower != 0) {
        SetSigned(IDC_TEMPORARY_VALUE, o.nTemporaryPower);
        ShowIds({2383});
    }
    if (o.nMagicDomainPower != 0) SetMagicDomain(o.nMagicDomainPower);

    const BYTE* pParts = pPower->GetOtherParts();
    char sz[64];
    // Bytes 0 to 5 are three pairs of counsellor number and bonus, bytes 6 to 8 the number
    // appointed, the limit and the total, so the block must hold at least nine bytes. The total is
    // printed as it comes, without the subtraction OpenOwn makes.
    std::snprintf(sz, sizeof sz, "%d/%d", pParts[6], pParts[7]);
    SetText(IDC_COUNSELLOR_COUNT, sz);
    SetPlus(IDC_COUNSELLOR_TOTAL, pParts[8]);
    for (int i = 0; i < ROWS; ++i) {
        char szName[256];
        // Line i reads bytes 2 * i and 2 * i + 1, so the second line takes bytes 2 and 3. An empty
        // place is marked by 0 here and not by -1 as in OpenOwn, since an unsigned byte cannot
        // hold -1.
        const int nId = pParts[2 * i];
        if (nId == 0)
            std::snprintf(szName, sizeof szName, "%s", GameText(kOtherTextNoCounsellor));
        else
            FormatGameText(szName, sizeof szName, GameText(kOtherTextCounsellor), {nId});
        SetText(s_aCounsellorName[i], szName);
        std::snprintf(sz, sizeof sz, "%+d", pParts[2 * i + 1]);
        SetText(s_aCounsellorValue[i], sz);
    }

    if (pPower->GetOtherValue(2) > 0) {
        SetText(IDC_TUTOR_NAME, pPower->GetOtherName(2).c_str());
        SetPlus(IDC_TUTOR_VALUE, pPower->GetOtherValue(2));
        ShowIds({2412, 2415, 2414, 2411});
    }
    if (o.nCastlePower > 0) {
        SetPlus(IDC_CASTLE_VALUE, o.nCastlePower);
        ShowIds({2413, 2221, 2220});
    }
    if (o.nNascentSoulLevel > 0) {
        std::snprintf(sz, sizeof sz, "%d", o.nNascentSoulLevel);
        SetText(IDC_SOUL_LEVEL, sz);
        SetPlus(IDC_SOUL_VALUE, o.nNascentSoulLevel);
        ShowIds({5242, 5244});
    }
}

LRESULT CDlgBattlePowerOther::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A zero wParam means the window is being hidden. Clearing on this message covers the dialog's
    // own buttons and hiding from elsewhere alike.
    if (message == WM_SHOWWINDOW && !wParam) ClearLines();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
