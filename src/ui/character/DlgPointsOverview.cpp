/*
 * Shows a syndicate's point counters and asks for the details behind one of them. One table ties
 * each line's label, value and button to the detail kind it requests, and the lookups, the binding
 * and the message map walk that table, so an index means the same line in every array. Open stores
 * the mode and fills the values; a later click on a line's button reads that mode to choose the
 * requests, then hides the window.
 */
#include "ui/character/DlgPointsOverview.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

// The kind in the last column follows neither the row nor the counter shown: row 2 reads counter 2
// but asks for kind 5, row 3 reads counter 1 and asks for kind 4.
const CDlgPointsOverview::CLine CDlgPointsOverview::s_aLine[LINES] = {
    {2506, 2515, 2510, 1}, {2507, 2516, 2520, 2}, {2508, 2517, 2521, 5}, {2509, 2518, 2522, 4},
    {2514, 2519, 2523, 3}, {2531, 2530, 2532, 6}, {2524, 2526, 2528, 7}, {2525, 2527, 2529, 8},
};

namespace {

constexpr DWORD kPointsLabelTexts[CDlgPointsOverview::LINES] = {160631, 160632, 160634, 160633,
                                                                160635, 190000, 160730, 160731};
// The counter (from 0) each line after the total shows.
constexpr int kPointsCounter[CDlgPointsOverview::LINES] = {-1, 0, 2, 1, 3, 4, 5, 6};
constexpr DWORD kPointsTextTitle = 160678;
constexpr int kPointsTitleRank = 9999;
constexpr DWORD kPointsGreyLabel = 0xAEAFB1;
constexpr int kPointsValueFormat = 2;
// The values cleared while shown (the last two keep theirs).
constexpr int kPointsClearedValues = 6;

}  // namespace

CKvStatic* CDlgPointsOverview::Sta(int nId) {
    if (nId == IDC_TITLE) return &m_staTitle;
    for (int i = 0; i < LINES; ++i) {
        if (s_aLine[i].nLabel == nId) return &m_staLabel[i];
        if (s_aLine[i].nValue == nId) return &m_staValue[i];
    }
    return nullptr;
}

// The lookup gives null for an id that belongs to a label or a value; those are found with Sta.
CKvButton* CDlgPointsOverview::Btn(int nId) {
    if (nId == IDC_CLOSE) return &m_btnClose;
    for (int i = 0; i < LINES; ++i)
        if (s_aLine[i].nButton == nId) return &m_btnDetail[i];
    return nullptr;
}

void CDlgPointsOverview::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    for (int i = 0; i < LINES; ++i) {
        DDX_Control(pDX, s_aLine[i].nLabel, m_staLabel[i]);
        DDX_Control(pDX, s_aLine[i].nValue, m_staValue[i]);
        DDX_Control(pDX, s_aLine[i].nButton, m_btnDetail[i]);
    }
}

void CDlgPointsOverview::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    for (const CLine& line : s_aLine) {
        // Each handler captures its own row's kind, so all the detail buttons can share
        // OnBtnDetail.
        const int nKind = line.nKind;
        PushMsgMap(WM_COMMAND, line.nButton, [this, nKind] { OnBtnDetail(nKind); });
    }
}

BOOL CDlgPointsOverview::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    for (int i = 0; i < LINES; ++i) {
        AddCtrl(&m_staLabel[i], TRUE);
        AddCtrl(&m_staValue[i], TRUE);
        AddCtrl(&m_btnDetail[i], TRUE);
        m_staLabel[i].SetWindowTextA(GameText(kPointsLabelTexts[i]));
    }
    m_staTitle.SetWindowTextA("");
    // ClearTexts leaves the last two values alone, so they are emptied here once.
    m_staValue[6].SetWindowTextA("");
    m_staValue[7].SetWindowTextA("");
    m_staLabel[1].SetFontColor(kPointsGreyLabel);
    for (int i = 0; i < kPointsClearedValues; ++i) m_staValue[i].SetFontFormat(kPointsValueFormat);
    ClearTexts();
    return TRUE;
}

void CDlgPointsOverview::ClearTexts() {
    // A hidden window keeps its texts; Open still writes the new ones, since it has no such check.
    if (!IsWindowVisible()) return;
    m_staTitle.SetWindowTextA("");
    for (int i = 0; i < kPointsClearedValues; ++i) m_staValue[i].SetWindowTextA("");
}

void CDlgPointsOverview::Open(int nMode) {
    ClearTexts();
    // The mode is stored before the manager is looked up, so it changes even when there are no
    // values to show.
    m_nMode = nMode;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn) return;
    char sz[256];
    const char* pszRank = QueryRankName(kPointsTitleRank, pSyn->GetSynType());
    FormatGameText(sz, sizeof sz, GameText(kPointsTextTitle), {pszRank ? pszRank : ""});
    m_staTitle.SetWindowTextA(sz);
    for (int i = 0; i < LINES; ++i) {
        // Counter -1 stands for the total, so row 0 shows the total and row 1 counter 0.
        const long long nValue = kPointsCounter[i] < 0 ? pSyn->GetContributionTotal() : pSyn->GetContribution(kPointsCounter[i]);
        std::snprintf(sz, sizeof sz, "%lld", nValue);
        m_staValue[i].SetWindowTextA(sz);
    }
}

void CDlgPointsOverview::OnBtnDetail(int nKind) {
    m_nDetailKind = nKind;
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) {
        pSyn->ClearMemberList();
        // Mode 0 sends one action without an organisation; mode 1 sends two requests for the
        // scene's organisation, the data array first. Another mode sends nothing, yet the list is
        // cleared and the window hidden.
        if (m_nMode == 0) {
            pSyn->SendSynAction(static_cast<WORD>(nKind), 0);
        } else if (m_nMode == 1) {
            const DWORD idOrg = pSyn->GetSceneOrgId();
            pSyn->SendDataArrayAction(idOrg);
            pSyn->SendPointsDetail(static_cast<WORD>(nKind), idOrg);
        }
    }
    ShowWindow(SW_HIDE);
}
