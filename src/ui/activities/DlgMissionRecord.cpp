/*
 * Draws one page of the current mission's condition lines for the chosen tab, with two percentage
 * bars and the start and end times. The tab and pager handlers change only the stored tab and
 * page, and the next Refresh turns them into text. Refresh takes all its data from the mission
 * manager, so the dialog keeps no copy of the lines. It also works out the last page, which the
 * next-page handler uses as its limit.
 */
#include "ui/activities/DlgMissionRecord.h"

#include <ctime>
#include <initializer_list>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "items/ItemTypeData.h"
#include "platform/data/RoleData.h"
#include "views/MissionManager.h"

namespace mission_record {

constexpr DWORD kTextKillRole = 220200;
constexpr DWORD kTextGetItem = 220201;
constexpr DWORD kTextStartTime = 220203;
constexpr DWORD kTextEndTime = 220204;
constexpr DWORD kTextGuardRole = 220207;
constexpr DWORD kTextCount = 220208;

// The returned pointer refers to the string inside the type record, so it must not be freed or
// kept for long. Null means that the role data or the type is missing.
const char* RoleTypeName(int idType) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(static_cast<DWORD>(idType)) : nullptr;
    return pType ? pType->strName.c_str() : nullptr;
}

const char* ItemTypeName(int idType) {
    CItemTypeData* pItems = GetItemTypeData();
    return pItems ? pItems->GetTypeName(static_cast<DWORD>(idType)) : nullptr;
}

void SetNumberPair(CKvStatic& sta, int nFirst, int nSecond) {
    char szText[64] = "";
    FormatGameText(szText, sizeof szText, "%d/%d", {nFirst, nSecond});
    sta.SetWindowTextA(szText);
}

// A clock time of the record (seconds since 1970) through its numbered text.
void SetClockText(CKvStatic& sta, DWORD idText, int nSeconds) {
    // Going through unsigned keeps a value with the top bit set from turning negative: -1 becomes
    // 4294967295, not a moment before 1970.
    const time_t t = static_cast<time_t>(static_cast<unsigned>(nSeconds));
    std::tm local{};
    // On failure the control keeps its text, which Refresh has already blanked.
    if (!localtime_r(&t, &local)) return;
    char szText[128] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {local.tm_hour, local.tm_min, local.tm_sec});
    sta.SetWindowTextA(szText);
}

}  // namespace mission_record


void CDlgMissionRecord::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    BindTaskLines(pDX);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_SEPARATOR, m_staSeparator);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgMissionRecord::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_MAIN, [this] { SetTab(TAB_MAIN); });
    PushMsgMap(WM_COMMAND, IDC_TAB_SIDE, [this] { SetTab(TAB_SIDE); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        if (m_nPage > 0) --m_nPage;
    });
    // The limit dates from the last Refresh, so paging can't pass the last page counted there.
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        if (m_nPage < m_nLastPage) ++m_nPage;
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMissionRecord::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staSeparator, 1);
    AddCtrl(&m_staTitle, 1);
    AddTaskLines(*this);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_staPage, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    SetTab(TAB_MAIN);
    return TRUE;
}

void CDlgMissionRecord::SetTab(int nTab) {
    m_nTab = nTab;
    CheckTab(nTab);
}

BOOL CDlgMissionRecord::Show() {
    const BOOL bShown = CKvDialog::Show();
    Refresh();
    return bShown;
}

void CDlgMissionRecord::Refresh() {
    // Everything is blanked first, because a page with fewer lines than slots writes only some of
    // them and the rest would keep old text.
    ClearTaskLines();
    m_staTitle.SetWindowTextA("");
    m_staStart.SetWindowTextA("");
    m_staEnd.SetWindowTextA("");

    const CMissionManager* pMgr = GetMissionManager();
    std::string strName;
    pMgr->GetMissionTypeName(strName);
    m_staTitle.SetWindowTextA(strName.c_str());

    int nMatching = 0;
    for (const auto& pLine : pMgr->GetConditions()) {
        if (!pLine || pLine->nGroup != m_nTab) continue;
        // The number is given out before the type is looked at, so it counts the tab's lines over
        // all pages. With six lines a page, page 1 takes numbers 6 to 11 and puts them in slots 0
        // to 5.
        const int n = nMatching++;
        if (n < m_nPage * LINES || n >= m_nPage * LINES + LINES) continue;
        const int nSlot = n - m_nPage * LINES;
        char szDesc[256] = "";
        switch (pLine->nType) {
            case 1:
            case 4:
                // Without a name the description stays empty, but the number pair and the score
                // are still written.
                if (const char* pszName = mission_record::RoleTypeName(pLine->nTarget))
                    FormatGameText(szDesc, sizeof szDesc, GameText(pLine->nType == 1 ? mission_record::kTextKillRole : mission_record::kTextGuardRole),
                                   {pszName});
                mission_record::SetNumberPair(m_staValue[nSlot], pLine->nB, pLine->nA);
                break;
            case 2:
                if (const char* pszName = mission_record::ItemTypeName(pLine->nTarget))
                    FormatGameText(szDesc, sizeof szDesc, GameText(mission_record::kTextGetItem), {pszName});
                mission_record::SetNumberPair(m_staValue[nSlot], pLine->nB, pLine->nA);
                break;
            case 5:
                SafeStrCopy(szDesc, sizeof szDesc, GameText(mission_record::kTextCount));
                // This type needs no name lookup: nTarget is the second number of the pair here,
                // not the id of a role or item.
                mission_record::SetNumberPair(m_staValue[nSlot], pLine->nA, pLine->nTarget);
                break;
            default: continue;  // counted, not shown
        }
        m_staDesc[nSlot].SetWindowTextA(szDesc);
        char szScore[32] = "";
        FormatGameText(szScore, sizeof szScore, "%d", {pLine->nExtra});
        m_staScore[nSlot].SetWindowTextA(szScore);
    }
    // Pages are counted from 1 on the pager, and only pages with lines count:
    // one to six lines are page 1 of 1.
    m_nLastPage = nMatching > 0 ? (nMatching - 1) / LINES : 0;
    // Both numbers are stored from 0 and shown from 1. Seven matching lines give (7 - 1) / 6 = 1,
    // so the pager shows 2 as the last page; with no lines it shows 1.
    mission_record::SetNumberPair(m_staPage, m_nPage + 1, m_nLastPage + 1);

    // Without a score block the bars keep what they showed last.
    if (const int* pBlock = pMgr->GetInfoBlock()) {
        // The block holds two pairs, each an amount followed by its total. Multiplying by 100.0
        // makes the division floating point, and a total of 0 gives 0 percent instead of a
        // division by zero. 3 of 8 gives 37.5, shown as 37.50%.
        m_dTaskPercent = pBlock[1] != 0 ? pBlock[0] * 100.0 / pBlock[1] : 0.0;
        m_dContribPercent = pBlock[3] != 0 ? pBlock[2] * 100.0 / pBlock[3] : 0.0;
        mission_record::SetNumberPair(m_staTaskText, pBlock[0], pBlock[1]);
        mission_record::SetNumberPair(m_staContribText, pBlock[2], pBlock[3]);
        char szPercent[32] = "";
        FormatGameText(szPercent, sizeof szPercent, "%.2f%%", {m_dTaskPercent});
        m_staTaskPercent.SetWindowTextA(szPercent);
        FormatGameText(szPercent, sizeof szPercent, "%.2f%%", {m_dContribPercent});
        m_staContribPercent.SetWindowTextA(szPercent);
        // The cast drops the fraction, so 99.99 percent sets the bar to 99 and it reaches 100 only
        // when the amount reaches the total.
        m_prgTask.m_nValue = static_cast<int>(m_dTaskPercent);
        m_prgContrib.m_nValue = static_cast<int>(m_dContribPercent);
    }

    mission_record::SetClockText(m_staStart, mission_record::kTextStartTime, pMgr->GetStartTime());
    mission_record::SetClockText(m_staEnd, mission_record::kTextEndTime, pMgr->GetEndTime());
}
