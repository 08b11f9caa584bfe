/*
 * Shows how one creature ranks in nineteen rows and posts a query for the row whose button is
 * pressed. Reset empties the rows and the stored records; Fill then finds the creature by index
 * and package, writes the rows and stores one record for each row from 1 on. The button of row r
 * passes r - 1 to Query, which copies that record to m_pending and posts the command. Fill adds
 * records without removing old ones, so a Reset has to come before it each time.
 */
#include "ui/creatures/DlgBestionRankQuery.h"

#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/ui/Messages.h"

namespace rank_query {

constexpr DWORD kCmdClosed = 225;
constexpr DWORD kCmdQuery = 360;
constexpr DWORD kQueryMoney = 10000;
constexpr int kTalentRow = 16;
constexpr int kTalentGrade = 19;
// Rows 1 to 18: the role-data label offset (the ranking's attribute kind)
// and the text of the query record; row 0 shares row 1's label.
constexpr int kKind[CDlgBestionRankQuery::ROWS] = {40, 40, 27, 17, 20, 10, 21, 11, 24, 14, 22, 12, 23, 13, 25, 15, 60, 26, 16};
constexpr DWORD kSecond[CDlgBestionRankQuery::ROWS] = {0,      160201, 160202, 160203, 160204, 160205, 160206,
                                                        160207, 160208, 160209, 160210, 160211, 160212, 160213,
                                                        160214, 160215, 160201, 290248, 290249};

// Does not return null: a missing table or label gives the word NULL, which Fill compares with to
// choose another text for the talent row.
const char* Label(DWORD idLabel) {
    IRoleData* pRole = RoleDataQuery();
    const platform::data::CLabelInfo* pLabel = pRole ? pRole->QueryInfo60(idLabel) : nullptr;
    return pLabel ? pLabel->strText.c_str() : "NULL";
}

}  // namespace rank_query

namespace rq = rank_query;

const int CDlgBestionRankQuery::kLabelId[ROWS] = {2231, 2233, 2239, 2241, 2243, 2245, 2247, 2249, 2251, 2253,
                                                  2255, 2257, 2259, 2261, 2263, 2265, 2267, 2282, 2285};
const int CDlgBestionRankQuery::kValueId[ROWS] = {2232, 2234, 2240, 2242, 2244, 2246, 2248, 2250, 2252, 2254,
                                                  2256, 2258, 2260, 2262, 2264, 2266, 2268, 2283, 2286};
// An id of 0 marks a row without a button, so row 0 is skipped where buttons are bound, added or
// hidden.
const int CDlgBestionRankQuery::kButtonId[ROWS] = {0,    2299, 2237, 2238, 2269, 2270, 2271, 2272, 2273, 2274,
                                                   2275, 2276, 2277, 2278, 2279, 2280, 2281, 2284, 2287};

void CDlgBestionRankQuery::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME_LABEL, m_staNameLabel);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_TYPE_LABEL, m_staTypeLabel);
    DDX_Control(pDX, IDC_TYPE, m_staType);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, kLabelId[r], m_staLabel[r]);
        DDX_Control(pDX, kValueId[r], m_staValue[r]);
        if (kButtonId[r]) DDX_Control(pDX, kButtonId[r], m_btnQuery[r]);
    }
}

void CDlgBestionRankQuery::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionRankQuery::Close);
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, &CDlgBestionRankQuery::Close);
    // The index is one less than the row because Fill stores row 1 as record 0. r is captured by
    // value, so each handler keeps its own row.
    for (int r = 1; r < ROWS; ++r) PushMsgMap(WM_COMMAND, static_cast<UINT>(kButtonId[r]), [this, r] { Query(r - 1); });
}

BOOL CDlgBestionRankQuery::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTypeLabel, &m_staType, &m_staTitle, &m_btnClose, &m_btnHelp,
                                                       &m_btnClose2, &m_staNameLabel, &m_staName})
        AddCtrl(p, 1);
    m_staTypeLabel.SetWindowTextA(GameText(120175));
    m_staNameLabel.SetWindowTextA(GameText(120174));
    // Every row is registered, so that the last two (agility) draw and take clicks too.
    for (int r = 0; r < ROWS; ++r) {
        AddCtrl(&m_staLabel[r], 1);
        AddCtrl(&m_staValue[r], 1);
        if (kButtonId[r]) AddCtrl(&m_btnQuery[r], 1);
    }
    Reset();
    return TRUE;
}

LRESULT CDlgBestionRankQuery::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) BringWindowToTop();
    // 1 and 2 are IDOK and IDCANCEL, which Windows dialogs send for Enter and Escape. They go
    // through Close so that its command is posted too.
    if (message == WM_COMMAND && (wParam == 1 || wParam == 2)) {
        Close();
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionRankQuery::Reset() {
    for (int r = 0; r < ROWS; ++r) {
        m_staLabel[r].SetWindowTextA("");
        m_staValue[r].SetWindowTextA("");
        if (kButtonId[r]) m_btnQuery[r].ShowWindow(SW_HIDE);
    }
    m_nIndex = 0;
    m_nPackage = -1;
    m_vecQueries.clear();
}

// Looks the creature up afresh on each call and keeps no pointer, so callers have to test for
// null.
CItem* CDlgBestionRankQuery::GetItem() const { return g_objHero.GetItem(m_nIndex, m_nPackage); }

void CDlgBestionRankQuery::Fill(int nIndex, int nPackage) {
    m_nIndex = nIndex;
    m_nPackage = nPackage;
    const CItem* pItem = GetItem();
    if (!pItem) return;
    m_staType.SetWindowTextA(pItem->GetTypeName());
    m_staName.SetWindowTextA(pItem->GetName());
    // Drops the last digit of the type id and keeps the four before it: 1234567 gives 34567, then
    // 3456, and a base of 23456000. The title reads label 23456040; the other rows add their kind
    // to the base.
    const DWORD dwBase = pItem->GetTypeID() % 100000 / 10 * 1000 + 20000000;
    char szText[256] = "";
    IRoleData* pRole = RoleDataQuery();
    const platform::data::CLabelInfo* pKind = pRole ? pRole->QueryInfo60(dwBase + 40) : nullptr;
    if (pKind)
        FormatGameText(szText, sizeof szText, GameText(120176), {pKind->strKind.c_str()});
    else
        SafeStrCopy(szText, sizeof szText, GameText(120177));
    m_staTitle.SetWindowTextA(szText);
    const int nGrade = pItem->GetPetAttr(rq::kTalentGrade);
    for (int r = 0; r < ROWS; ++r) {
        BestionRankQuery query;
        query.nRank = pItem->GetPetAttr(r);
        query.nKind = rq::kKind[r];
        if (r == rq::kTalentRow) {
            // The talent label depends on the grade, not on the creature's type: grade 3 reads
            // label 6000360.
            const char* pszLabel = rq::Label(static_cast<DWORD>(nGrade * 100 + 6000060));
            SafeStrCopy(query.szLabel, sizeof query.szLabel, std::string(pszLabel) == "NULL" ? GameText(146047) : pszLabel);
        } else {
            SafeStrCopy(query.szLabel, sizeof query.szLabel, rq::Label(dwBase + static_cast<DWORD>(query.nKind)));
        }
        m_staLabel[r].SetWindowTextA(query.szLabel);
        // Ranks 1 to 100 are written as numbers; those above and below get a fixed text each. A
        // rank of 0 also leaves the query button hidden.
        if (query.nRank > 100)
            SafeStrCopy(szText, sizeof szText, GameText(120178));
        else if (query.nRank >= 1)
            FormatGameText(szText, sizeof szText, GameText(120179), {query.nRank});
        else
            SafeStrCopy(szText, sizeof szText, GameText(120180));
        m_staValue[r].SetWindowTextA(szText);
        if (r == 0) continue;
        if (query.nRank != 0) m_btnQuery[r].ShowWindow(SW_SHOW);
        // The row's label is already set, so this changes only the stored record, where the talent
        // becomes text 146047 followed by the grade.
        if (r == rq::kTalentRow)
            FormatGameText(query.szLabel, sizeof query.szLabel, "%s%d", {GameText(146047), nGrade});
        SafeStrCopy(query.szSecond, sizeof query.szSecond, GameText(rq::kSecond[r]));
        m_vecQueries.push_back(query);
    }
    // Only the creatures of the hero's own list may ask for a ranking.
    if (nPackage != 0)
        for (int r = 1; r < ROWS; ++r) m_btnQuery[r].ShowWindow(SW_HIDE);
}

void CDlgBestionRankQuery::Query(int nIndex) {
    if (nIndex < 0 || nIndex >= QUERIES || nIndex >= static_cast<int>(m_vecQueries.size())) return;
    // The money is only compared here, not taken: 10000 is enough, 9999 gives the chat message and
    // no query.
    if (g_objHero.GetMoneyAmount() < rq::kQueryMoney) {
        g_objChatMsgManager.AddMsg(GameText(160231), 2005, 0xff0000, 0, 0, 0);
        return;
    }
    if (!GetItem()) return;
    // The command carries only 0, so the record has to be in m_pending before it is posted.
    m_pending = m_vecQueries[static_cast<size_t>(nIndex)];
    PostCmd(rq::kCmdQuery, 0);
}

void CDlgBestionRankQuery::Close() {
    PostCmd(rq::kCmdClosed, static_cast<DWORD>(m_nPackage));
    ShowWindow(SW_HIDE);
}
