/*
 * Plays a mission's assessment as a timed sequence and then lets the player browse it. Becoming
 * visible resets the dialog and fills in the title, the times and the task lines; after that, Show
 * passes the elapsed milliseconds to RunTimeline, which counts up the values and the two score
 * bars, then the rewards, then uncovers the members slot by slot. The figures come from the
 * mission manager and are read again on each pass, so the stages depend on the clock and not on
 * the number of frames. While m_bAnimating is set, tab changes and page turns are held off.
 */
#include "ui/activities/DlgMissionAssess.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "items/ItemTypeData.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "views/MissionManager.h"

namespace mission_assess {

constexpr DWORD kTextKillRole = 240072;
constexpr DWORD kTextScore = 240073;
constexpr DWORD kTextValues = 240074;
constexpr DWORD kTextDone = 240075;
constexpr DWORD kTextNotDone = 240076;
constexpr DWORD kTextGetItem = 240077;
constexpr DWORD kTextNpc = 240078;
constexpr DWORD kTextValueTip = 240079;
constexpr DWORD kTextGuardPrefix = 240069;
constexpr DWORD kTextStart = 240070;
constexpr DWORD kTextEnd = 240071;
constexpr DWORD kTextCount = 220208;
// Commands posted when the cursor enters or leaves the award icons; kTipSource goes along only
// with the first of them.
constexpr DWORD kCmdTipOn = 11;
constexpr DWORD kCmdTipOff = 12;
constexpr DWORD kTipSource = 241;
// Used under one name for two things: the icon style of a slot still covered, and the foreground
// effect played when that slot is uncovered.
constexpr const char* kMemberPicture = "missionbalance_6";

// The task record's values: target, kind, three values, score, one more.
enum { REC_TARGET, REC_KIND, REC_VALUE1, REC_VALUE2, REC_VALUE3, REC_SCORE };

// Can be null for a line the tab does not fill, so FillLines and CountValues test the result
// before reading it.
const CMissionManager::CRank* TaskRecord(int nTab, int nIndex) { return GetMissionManager()->GetRank(nTab, nIndex); }

// The manager hands out signed ints while ids, shares and looks are worked on as DWORD; a negative
// value would become a very large one.
DWORD U(int n) { return static_cast<DWORD>(n); }

// x * t / 1000 without the 32-bit product wrapping.
DWORD ShareOf(DWORD x, DWORD t) { return static_cast<DWORD>(static_cast<UI64>(x) * t / 1000); }

// A 64-bit value has at most 20 digits, so the buffer leaves ample room for the separators that
// FormatThousands puts in.
std::string Thousands(UI64 u64Value) {
    char szText[64] = "";
    std::snprintf(szText, sizeof szText, "%llu", static_cast<unsigned long long>(u64Value));
    FormatThousands(szText);
    return szText;
}

// Also shows the control, which brings back a line that was hidden because the tab shown before
// had no record there.
void SetValues(CKvStatic& sta, DWORD dw1, DWORD dw2, DWORD dw3) {
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(kTextValues), {dw1, dw2, dw3});
    sta.SetWindowTextA(szText);
    sta.ShowWindow(SW_SHOW);
}

void SetPair(CKvStatic& sta, int nFirst, int nSecond) {
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, "%d/%d", {nFirst, nSecond});
    sta.SetWindowTextA(szText);
}

void SetPercent(CKvStatic& sta, double dPercent) {
    char szText[32] = "";
    FormatGameText(szText, sizeof szText, "%.2f%%", {dPercent});
    sta.SetWindowTextA(szText);
}

// Splits a time packed as decimal HHMM: 1930 gives 1930 / 100 % 100 = 19 and 1930 % 100 = 30.
// Digits above the lowest four are dropped, so 121930 gives the same two numbers.
void SetClock(CKvStatic& sta, DWORD idText, int nHhmm) {
    const unsigned u = U(nHhmm);
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {static_cast<int>(u / 100 % 100), static_cast<int>(u % 100)});
    sta.SetWindowTextA(szText);
}

// The description of a task line by its target kind; empty when the
// target's name is not found.
std::string Describe(const CMissionManager::CRank& rec) {
    const DWORD idTarget = U(rec.nValue[REC_TARGET]);
    IRoleData* pRoles = RoleDataQuery();
    char szText[256] = "";
    // The kind decides which table the target id belongs to: monsters for 1 and 4, items for 2,
    // NPCs for 3. A missing table or entry leaves szText empty, as does an unknown kind.
    switch (rec.nValue[REC_KIND]) {
        case 1:
        case 4: {
            const platform::data::CMonsterTypeInfo* pType = pRoles ? pRoles->QueryInfo10(idTarget) : nullptr;
            if (!pType) break;
            // Both kinds name a monster; kind 1 puts the name into a text template, while kind 4
            // sets a fixed prefix before it.
            if (rec.nValue[REC_KIND] == 1)
                FormatGameText(szText, sizeof szText, GameText(kTextKillRole), {pType->strName.c_str()});
            else
                FormatGameText(szText, sizeof szText, "%s%s", {GameText(kTextGuardPrefix), pType->strName.c_str()});
            break;
        }
        case 2: {
            CItemTypeData* pItems = GetItemTypeData();
            const char* pszName = pItems ? pItems->GetTypeName(idTarget) : nullptr;
            if (pszName) FormatGameText(szText, sizeof szText, GameText(kTextGetItem), {pszName});
            break;
        }
        case 3: {
            const platform::data::CNpcTypeInfo* pNpc = pRoles ? pRoles->QueryInfo17(idTarget) : nullptr;
            if (pNpc) FormatGameText(szText, sizeof szText, GameText(kTextNpc), {pNpc->strName.c_str()});
            break;
        }
        // This kind uses no target, so its text is copied as it is and no lookup can leave it
        // empty.
        case 5: SafeStrCopy(szText, sizeof szText, GameText(kTextCount)); break;
        default: break;
    }
    return szText;
}

}  // namespace mission_assess

namespace ma = mission_assess;

// The three tables share one index: entry j of each belongs to member slot j. The ids have gaps
// (1617 is followed by 1619), so they cannot be computed from a first id as the award ids are.
const int CDlgMissionAssess::kPortraitId[SLOTS] = {1611, 1612, 1613, 1614, 1615, 1616, 1617, 1619, 1620};
const int CDlgMissionAssess::kNameId[SLOTS] = {1476, 1477, 1478, 1392, 1393, 1394, 1395, 1479, 1480};
const int CDlgMissionAssess::kStatusId[SLOTS] = {3441, 3442, 3443, 3444, 3445, 3446, 3447, 3448, 3450};

void CDlgMissionAssess::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    BindTaskLines(pDX);
    DDX_Control(pDX, IDC_MONEY_ICON, m_imgMoney);
    DDX_Control(pDX, IDC_MONEY, m_staMoney);
    DDX_Control(pDX, IDC_EXP_ICON, m_imgExp);
    DDX_Control(pDX, IDC_EXP, m_staExp);
    for (int i = 0; i < AWARDS; ++i) {
        // Relies on the award icon ids, and likewise the count ids, being consecutive in the
        // dialog resource.
        DDX_Control(pDX, IDC_AWARD0 + i, m_imgAward[i]);
        DDX_Control(pDX, IDC_AWARD_COUNT0 + i, m_staAwardCount[i]);
    }
    for (int j = 0; j < SLOTS; ++j) {
        DDX_Control(pDX, kPortraitId[j], m_imgPortrait[j]);
        DDX_Control(pDX, kNameId[j], m_staName[j]);
        DDX_Control(pDX, kStatusId[j], m_staStatus[j]);
    }
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_SEPARATOR, m_imgSeparator);
    DDX_Control(pDX, IDC_TEAM_LIGHT, m_btnTeamLight);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgMissionAssess::MessageMap() {
    CKvDialog::MessageMap();
    // During the reveal a click passes the current tab instead of the clicked one, so SetTab
    // checks the tab whose lines are still on screen.
    PushMsgMap(WM_COMMAND, IDC_TAB_MAIN, [this] { SetTab(m_bAnimating ? m_nTab : TAB_MAIN); });
    PushMsgMap(WM_COMMAND, IDC_TAB_SIDE, [this] { SetTab(m_bAnimating ? m_nTab : TAB_SIDE); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { TurnPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { TurnPage(1); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgMissionAssess::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgSeparator, 1);
    AddCtrl(&m_staTitle, 1);
    AddTaskLines(*this);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgMoney, &m_staMoney, &m_imgExp, &m_staExp, &m_btnPrev,
                                                       &m_btnNext, &m_staPage, &m_btnTeamLight, &m_btnHelp,
                                                       &m_btnClose})
        AddCtrl(p, 1);
    for (int i = 0; i < AWARDS; ++i) {
        AddCtrl(&m_imgAward[i], 1);
        AddCtrl(&m_staAwardCount[i], 1);
        m_imgAward[i].SetIconStyle(nullptr, 12, -1, "DNDassess_AwardItemBG");
    }
    for (int j = 0; j < SLOTS; ++j)
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgPortrait[j], &m_staName[j], &m_staStatus[j]}) AddCtrl(p, 1);
    m_imgMoney.SetIconStyle("DNDassess_MoneyPic", 0, -1, nullptr);
    m_imgExp.SetIconStyle("DNDassess_ExballPic", 0, -1, nullptr);
    m_imgSeparator.SetIconStyle("DNDassess_CutLinePic", 2, -1, nullptr);
    for (int i = 0; i < LINES; ++i) m_staValue[i].SetTipShow(GameText(ma::kTextValueTip));
    // Rewards and paging start hidden; RevealRewards and the end of RunTimeline show them when
    // their time comes.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgMoney, &m_staMoney, &m_imgExp, &m_staExp, &m_staPage,
                                                       &m_btnPrev, &m_btnNext})
        p->ShowWindow(SW_HIDE);
    CheckTab(TAB_MAIN);
    return TRUE;
}

LRESULT CDlgMissionAssess::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts the reveal from the beginning. Reset must run before FillHeader, because
    // the header's task lines are read for the tab that Reset selects.
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            Reset();
            FillHeader();
        } else if (m_bTipShown) {
            // Show returns early for a hidden window, so TrackAwardHover would not notice that the
            // cursor has gone; the tooltip has to be switched off here.
            m_bTipShown = FALSE;
            PostCmd(ma::kCmdTipOff, 0);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Returns the dialog to the state before the first stage. Whatever a stage adds, shows or writes
// must be undone here, or it would be visible too early at the next showing.
void CDlgMissionAssess::Reset() {
    // Zero means that the clock has not started; the first visible Show sets it, so the time
    // between the reset and that frame does not count.
    m_dwStartTick = 0;
    m_bAnimating = TRUE;
    m_nPage = 1;
    m_nPageCount = 1;
    m_nTab = TAB_MAIN;
    CheckTab(TAB_MAIN);
    m_dTaskPercent = m_dContribPercent = 0.0;
    m_prgTask.m_nValue = m_prgContrib.m_nValue = 0;
    // TrackAwardHover reads these ids, so those of the previous mission must not remain.
    for (DWORD& id : m_idAwardItem) id = 0;
    m_idHoverItem = 0;
    // What an earlier showing revealed waits for its stage again.
    for (CKvStatic* p : {&m_staTaskText, &m_staTaskPercent, &m_staContribText, &m_staContribPercent})
        p->SetWindowTextA("");
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgMoney, &m_staMoney, &m_imgExp, &m_staExp, &m_staPage,
                                                       &m_btnPrev, &m_btnNext})
        p->ShowWindow(SW_HIDE);
    for (int i = 0; i < AWARDS; ++i) {
        m_imgAward[i].ClearIcon();
        m_imgAward[i].DeleteFgEffect("copy_goods");
        m_imgAward[i].ShowWindow(SW_HIDE);
        m_staAwardCount[i].ShowWindow(SW_HIDE);
    }
    for (const char* pszName : {"copy_graded", "copy_plan", "copy_done"}) {
        m_prgTask.DelEffect(pszName);
        m_prgContrib.DelEffect(pszName);
    }
    m_imgSeparator.DeleteFgEffect("copy_taskstart");
    m_imgSeparator.DeleteFgEffect("copy_taskcircle");
    m_btnTeamLight.DeleteFgEffect("copy_else");
    for (int j = 0; j < SLOTS; ++j) {
        m_imgPortrait[j].DeleteFgEffect(ma::kMemberPicture);
        HideMemberSlot(j);
    }
}

// The manager keeps its figures under numbers: 0 and 1 are the start and end times, 2 and 3 the
// task score and its full mark, 4 and 5 the same for the contribution, 6 the money, 7 and 8 the
// two parts of the experience percentage, and 9 the key of the mission type whose name becomes the
// title.
void CDlgMissionAssess::FillHeader() {
    const CMissionManager* pMgr = GetMissionManager();
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CMissionTypeInfo* pType =
        pData ? pData->GetTable55()->Find(ma::U(pMgr->GetPrize(9))) : nullptr;
    m_staTitle.SetWindowTextA(pType ? pType->strName.c_str() : "");
    ma::SetClock(m_staStart, ma::kTextStart, pMgr->GetPrize(0));
    ma::SetClock(m_staEnd, ma::kTextEnd, pMgr->GetPrize(1));
    // The values are left out here because CountValues writes them on each frame of the reveal.
    FillLines(false);
}

// Writes the task lines of the current tab. With bValues the final values are written as well,
// which SetTab needs because CountValues no longer runs once the reveal is over.
void CDlgMissionAssess::FillLines(bool bValues) {
    for (int i = 0; i < LINES; ++i) {
        const CMissionManager::CRank* pRec = ma::TaskRecord(m_nTab, i);
        if (!pRec) {
            m_staDesc[i].SetWindowTextA("");
            m_staValue[i].SetWindowTextA("");
            m_staScore[i].SetWindowTextA("");
            m_staValue[i].ShowWindow(SW_HIDE);
            continue;
        }
        const std::string strDesc = ma::Describe(*pRec);
        if (!strDesc.empty()) m_staDesc[i].SetWindowTextA(strDesc.c_str());
        char szNumber[32] = "";
        std::snprintf(szNumber, sizeof szNumber, "%d", pRec->nValue[ma::REC_SCORE]);
        FormatThousands(szNumber);
        char szScore[128] = "";
        FormatGameText(szScore, sizeof szScore, GameText(ma::kTextScore), {szNumber});
        m_staScore[i].SetWindowTextA(szScore);
        if (bValues)
            ma::SetValues(m_staValue[i], ma::U(pRec->nValue[ma::REC_VALUE1]), ma::U(pRec->nValue[ma::REC_VALUE2]),
                          ma::U(pRec->nValue[ma::REC_VALUE3]));
    }
}

BOOL CDlgMissionAssess::Show() {
    if (!IsWindowVisible()) return FALSE;  // the manager asks hidden windows too
    if (m_bAnimating) {
        const DWORD dwNow = timeGetTime();
        if (m_dwStartTick == 0) m_dwStartTick = dwNow != 0 ? dwNow : 1;
        // Runs before the base class's Show, so that this frame already has the controls as the
        // timeline leaves them.
        RunTimeline(dwNow - m_dwStartTick);
    }
    const BOOL bShown = CKvDialog::Show();
    TrackAwardHover();
    return bShown;
}

// t is the time in milliseconds since the first visible frame. The counting steps work out their
// numbers from t alone, so a skipped frame loses nothing, and the last pass, beyond MEMBERS_END,
// writes the full values before the reveal stops.
void CDlgMissionAssess::RunTimeline(DWORD t) {
    CountValues(t);
    CountTaskBar(t);
    CountContribution(t);
    RevealRewards(t);
    // The lower bound also protects RevealMembers, whose unsigned t - REWARD_END would wrap for an
    // earlier t.
    if (t > REWARD_END && t <= MEMBERS_END) RevealMembers(t);
    if (t > MEMBERS_END) {
        // From here on Show no longer calls the timeline, and SetTab and TurnPage start to
        // respond.
        m_bAnimating = FALSE;
        m_nPageCount = GetMissionManager()->GetResultCount() / SLOTS + 1;
        if (m_nPageCount > 1) {
            m_btnPrev.ShowWindow(SW_SHOW);
            m_btnNext.ShowWindow(SW_SHOW);
            m_staPage.ShowWindow(SW_SHOW);
            WritePageText();
        }
    }
}

void CDlgMissionAssess::CountValues(DWORD t) {
    for (int i = 0; i < LINES; ++i) {
        const CMissionManager::CRank* pRec = ma::TaskRecord(m_nTab, i);
        if (!pRec) {
            m_staValue[i].ShowWindow(SW_HIDE);
            continue;
        }
        const DWORD dw1 = ma::U(pRec->nValue[ma::REC_VALUE1]), dw2 = ma::U(pRec->nValue[ma::REC_VALUE2]);
        const DWORD dw3 = ma::U(pRec->nValue[ma::REC_VALUE3]);
        // The first two values grow with time while the third stands at its full amount from the
        // start. With 3000 and t = 500, ShareOf gives 3000 * 500 / 1000 = 1500.
        if (t <= VALUES_END)
            ma::SetValues(m_staValue[i], ma::ShareOf(dw1, t), ma::ShareOf(dw2, t), dw3);
        else
            ma::SetValues(m_staValue[i], dw1, dw2, dw3);
    }
}

namespace mission_assess {

// One score bar at u ms of its own clock: counting up to 999, full from 1000.
void CountBar(CKvProgress& bar, CKvStatic& staText, CKvStatic& staPercent, double& dPercent, int s, int m, DWORD u) {
    // Example with s = 45 and m = 60: the full percentage is 75, so at u = 500 the bar stands at
    // 37, the texts read 22/60 and 37.50%, and from u = 1000 they read 45/60 and 75.00%. A full
    // mark of zero gives 0 percent instead of a division by zero.
    const double dFull = m != 0 ? s * 100.0 / m : 0.0;
    const bool bCounting = u < 1000;
    if (bCounting) {
        bar.AddEffect("copy_graded");
        bar.AddEffect("copy_plan");
        dPercent = dFull * u * 0.001;
        // The product is formed in 64 bits, since a large score times u could overflow an int.
        SetPair(staText, static_cast<int>(static_cast<I64>(s) * u / 1000), m);
    } else {
        bar.DelEffect("copy_graded");
        bar.DelEffect("copy_plan");
        bar.AddEffect("copy_done");
        dPercent = dFull;
        SetPair(staText, s, m);
    }
    bar.m_nValue = static_cast<int>(dPercent);
    SetPercent(staPercent, dPercent);
}

}  // namespace mission_assess

void CDlgMissionAssess::CountTaskBar(DWORD t) {
    const CMissionManager* pMgr = GetMissionManager();
    ma::CountBar(m_prgTask, m_staTaskText, m_staTaskPercent, m_dTaskPercent, pMgr->GetPrize(2), pMgr->GetPrize(3), t);
}

void CDlgMissionAssess::CountContribution(DWORD t) {
    // Until then the contribution texts stay empty as Reset left them, and t - CONTRIB_START
    // cannot wrap below zero.
    if (t <= CONTRIB_START) return;
    const CMissionManager* pMgr = GetMissionManager();
    ma::CountBar(m_prgContrib, m_staContribText, m_staContribPercent, m_dContribPercent, pMgr->GetPrize(4),
                 pMgr->GetPrize(5), t - CONTRIB_START);
}

void CDlgMissionAssess::RevealRewards(DWORD t) {
    const CMissionManager* pMgr = GetMissionManager();
    // Until the player's own result is flagged, the separator carries the waiting effects and no
    // reward is written. Only this step is held back; the rest of the timeline goes on.
    if (!pMgr->GetOwnResultFlag()) {
        m_imgSeparator.AddFgEffect("copy_taskstart");
        m_imgSeparator.AddFgEffect("copy_taskcircle");
        return;
    }
    m_imgSeparator.DeleteFgEffect("copy_taskstart");
    m_imgSeparator.DeleteFgEffect("copy_taskcircle");
    if (t <= REWARD_START) return;
    const UI64 u64Money = static_cast<UI64>(ma::U(pMgr->GetPrize(6)));
    const UI64 u64Exp = pMgr->GetPrize64();
    char szText[128] = "";
    if (t <= REWARD_END) {
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgMoney, &m_staMoney, &m_imgExp, &m_staExp})
            p->ShowWindow(SW_SHOW);
        int i = 0;
        // Awards take the icons in the order of the map, and those beyond AWARDS are not shown.
        for (const auto& award : pMgr->GetPrizeMap()) {
            if (i >= AWARDS) break;
            m_imgAward[i].ShowWindow(SW_SHOW);
            m_staAwardCount[i].ShowWindow(SW_SHOW);
            // This branch runs on every frame of the stage, so the effect is added only if the
            // icon does not have it yet.
            if (!m_imgAward[i].TestFgEffect("copy_goods")) m_imgAward[i].AddFgEffect("copy_goods");
            m_imgAward[i].SetIcon(nullptr, 0, ma::U(award.first), 0, 0);
            // Kept beside the icon so that TrackAwardHover can tell which item lies under the
            // cursor.
            m_idAwardItem[i] = ma::U(award.first);
            FormatGameText(szText, sizeof szText, "%d", {award.second});
            m_staAwardCount[i].SetWindowTextA(szText);
            ++i;
        }
        const DWORD u = t - REWARD_START;
        FormatGameText(szText, sizeof szText, "+%s", {ma::Thousands(u64Money * u / 1000).c_str()});
        m_staMoney.SetWindowTextA(szText);
        // award * u / 1000 exactly, without the product leaving 64 bits.
        FormatGameText(szText, sizeof szText, "+%s", {ma::Thousands(u64Exp / 1000 * u + u64Exp % 1000 * u / 1000).c_str()});
        m_staExp.SetWindowTextA(szText);
    } else {
        FormatGameText(szText, sizeof szText, "+%s", {ma::Thousands(u64Money).c_str()});
        m_staMoney.SetWindowTextA(szText);
        // The percentage is put together from two whole numbers: 12 and 5 read as +12.5%.
        FormatGameText(szText, sizeof szText, "+%s(+%d.%d%%)",
                       {ma::Thousands(u64Exp).c_str(), pMgr->GetPrize(7), pMgr->GetPrize(8)});
        m_staExp.SetWindowTextA(szText);
    }
}

void CDlgMissionAssess::HideMemberSlot(int nSlot) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgPortrait[nSlot], &m_staName[nSlot], &m_staStatus[nSlot]})
        p->ShowWindow(SW_HIDE);
    m_staName[nSlot].SetWindowTextA("");
    m_staStatus[nSlot].SetWindowTextA("");
}

void CDlgMissionAssess::ShowMemberSlot(int nSlot) {
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgPortrait[nSlot], &m_staName[nSlot], &m_staStatus[nSlot]})
        p->ShowWindow(SW_SHOW);
}

// nSlot is the place on the page and nMember the index in the whole result list. An index without
// a result empties the slot, which clears what the page before had left there.
void CDlgMissionAssess::ShowMember(int nSlot, int nMember) {
    const CMissionManager::CResult* pMember = GetMissionManager()->GetResult(nMember);
    if (!pMember) {
        HideMemberSlot(nSlot);
        return;
    }
    CKvImage& img = m_imgPortrait[nSlot];
    // Replaces the cover style that RevealMembers gave the portrait, before the real icon is set.
    img.SetIconStyle(nullptr, 3, -1, nullptr);
    const DWORD dwLook = ma::U(pMember->nValue);
    // The look packs two numbers into one: 1230045 splits into 123 and 45.
    img.SetIcon(nullptr, dwLook / 10000, dwLook % 10000, 1, 0);
    ShowMemberSlot(nSlot);
    m_staName[nSlot].SetWindowTextA(pMember->strName.c_str());
    m_staStatus[nSlot].SetWindowTextA(GameText(pMember->ucFlag ? ma::kTextDone : ma::kTextNotDone));
}

void CDlgMissionAssess::RevealMembers(DWORD t) {
    const CMissionManager* pMgr = GetMissionManager();
    if (pMgr->GetResultCount() > 0) m_btnTeamLight.AddFgEffect("copy_else");
    // One more slot is uncovered every 50 ms: slot 0 at once, slot 3 when 150 ms of this stage
    // have passed.
    const int k = static_cast<int>((t - REWARD_END) / 50);
    for (int j = 0; j < SLOTS; ++j) {
        if (!pMgr->GetResult(j)) {
            HideMemberSlot(j);
            continue;
        }
        // A slot whose turn has not come shows the cover picture without name or status, so the
        // number of members can be seen before who they are.
        if (j > k) {
            CKvImage& img = m_imgPortrait[j];
            img.SetIconStyle(ma::kMemberPicture, 0, -1, nullptr);
            ShowMemberSlot(j);
            m_staName[j].SetWindowTextA("");
            m_staStatus[j].SetWindowTextA("");
            continue;
        }
        // An uncovered slot comes through here again on each later frame, and the test keeps the
        // effect from being added twice.
        if (!m_imgPortrait[j].TestFgEffect(ma::kMemberPicture)) m_imgPortrait[j].AddFgEffect(ma::kMemberPicture);
        // The reveal always shows the first page, so slot and member index are the same.
        ShowMember(j, j);
    }
}

void CDlgMissionAssess::ShowMemberPage() {
    // Pages count from 1 and members from 0: with nine slots, slot 3 of page 2 shows member 9 + 3
    // = 12.
    for (int j = 0; j < SLOTS; ++j) ShowMember(j, (m_nPage - 1) * SLOTS + j);
}

// The tab is checked even during the reveal, but m_nTab and the lines change only after it, so
// CountValues keeps counting for one and the same tab.
void CDlgMissionAssess::SetTab(int nTab) {
    CheckTab(nTab);
    if (m_bAnimating) return;
    m_nTab = nTab;
    FillLines(true);
}

// Only the sign of nDelta matters. At the first or last page the call returns without redrawing,
// which keeps m_nPage between 1 and m_nPageCount.
void CDlgMissionAssess::TurnPage(int nDelta) {
    if (m_bAnimating) return;
    if (nDelta < 0 && m_nPage >= 2)
        --m_nPage;
    else if (nDelta > 0 && m_nPage < m_nPageCount)
        ++m_nPage;
    else
        return;
    ShowMemberPage();
    WritePageText();
}

void CDlgMissionAssess::WritePageText() { ma::SetPair(m_staPage, m_nPage, m_nPageCount); }

void CDlgMissionAssess::TrackAwardHover() {
    DWORD idHover = 0;
    bool bOver = false;
    for (int i = 0; i < AWARDS; ++i) {
        // Hidden icons are passed over, since their ids may be zero; the first visible icon under
        // the cursor wins.
        if (!m_imgAward[i].IsWindowVisible() || !m_imgAward[i].IsMouseIntersect()) continue;
        idHover = m_idAwardItem[i];
        bOver = true;
        break;
    }
    // The last item is kept when the cursor leaves. Moving straight from one award to another
    // changes only this id and posts no command, because bOver stays true.
    if (bOver) m_idHoverItem = idHover;
    // Asked only when the hover changes: a request every frame would switch
    // the tooltips of other windows off.
    if (bOver == static_cast<bool>(m_bTipShown)) return;
    m_bTipShown = bOver ? TRUE : FALSE;
    if (bOver)
        PostCmd(ma::kCmdTipOn, ma::kTipSource);
    else
        PostCmd(ma::kCmdTipOff, 0);
}
