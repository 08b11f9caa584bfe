/*
 * Shows one totem pillar with its level, blessing and a five-row ranking, or an introduction in
 * the same space. ShowPage redraws everything from the totem manager's record and ranking, after
 * ResetPage has blanked the texts and hidden the buttons and headings. The previous and next
 * buttons only send a request through AskForPage and leave the current page number alone. The
 * hero's syndicate manager decides which request is sent and whether the bless button appears. The
 * mode, type, pillar key and page must be set before ShowPage is called.
 */
#include "ui/creatures/DlgTotemBattlePower.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"
#include "social/SyndicateManager.h"

namespace totem_power {

constexpr int kMaxLevel = 8;
constexpr int kManagerRank = 900;
constexpr int kBlessLineHeight = 22;
constexpr DWORD kHelpPages = 0x00060001;
// In the column order of HEADER_IDS and CELL_IDS, so a column that moves must move in all three
// tables.
constexpr DWORD kHeaderTexts[CDlgTotemBattlePower::COLUMNS] = {129298, 129299, 129332, 129300, 129301, 160667};

// Dereferenced without a test: the hero must have a syndicate manager before a page is drawn or
// asked for.
CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// A text with its escapes converted, into a static.
void SetConverted(CKvStatic& sta, const char* pszText) {
    // The conversion works on a local copy, so the caller's text is left alone, and a null pointer
    // shows as an empty text.
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    sta.SetWindowTextA(FormatText(szText, 0));
}

void SetNumber(CKvStatic& sta, int nValue) {
    char szText[16] = "";
    std::snprintf(szText, sizeof szText, "%d", nValue);
    sta.SetWindowTextA(szText);
}

}  // namespace totem_power

namespace tpower = totem_power;

const int CDlgTotemBattlePower::HEADER_IDS[COLUMNS] = {2337, 2536, 2537, 2333, 2441, 2540};
// One line per row, top to bottom. The control ids follow no formula, as the first column goes
// from 2338 to 1470, so rows and columns are reached through this table only.
const int CDlgTotemBattlePower::CELL_IDS[ROWS][COLUMNS] = {
    {2338, 2538, 2544, 2535, 2442, 2553}, {1470, 2539, 2545, 2549, 2443, 2554}, {1471, 2541, 2546, 2550, 2444, 2555},
    {1472, 2542, 2547, 2551, 2445, 2556}, {1473, 2543, 2548, 2552, 2446, 2557},
};

void CDlgTotemBattlePower::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_POWER_LABEL, m_staPowerLabel);
    DDX_Control(pDX, IDC_POWER, m_staPower);
    DDX_Control(pDX, IDC_SEPARATOR, m_staSeparator);
    DDX_Control(pDX, IDC_BLESS_INFO, m_staBlessInfo);
    DDX_Control(pDX, IDC_BLESS_END, m_staBlessEnd);
    DDX_Control(pDX, IDC_INTRO, m_staIntro);
    for (int c = 0; c < COLUMNS; ++c) DDX_Control(pDX, HEADER_IDS[c], m_staHeader[c]);
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) DDX_Control(pDX, CELL_IDS[r][c], m_staCell[r][c]);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_SECRET, m_btnSecret);
    DDX_Control(pDX, IDC_BLESS, m_btnBless);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTotemBattlePower::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BLESS, &CDlgTotemBattlePower::OnBtnBless);
    PushMsgMap(WM_COMMAND, IDC_SECRET, &CDlgTotemBattlePower::OnBtnSecret);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgTotemBattlePower::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgTotemBattlePower::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_HELP, [] { PostCmd(653, tpower::kHelpPages); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

LRESULT CDlgTotemBattlePower::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) BringWindowToTop();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgTotemBattlePower::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staPowerLabel, &m_staPower, &m_staSeparator,
                                                       &m_staBlessInfo, &m_staBlessEnd, &m_staIntro, &m_btnPrev,
                                                       &m_btnNext, &m_btnSecret, &m_btnBless, &m_btnHelp, &m_btnClose})
        AddCtrl(p, 1);
    for (int c = 0; c < COLUMNS; ++c) {
        AddCtrl(&m_staHeader[c], 1);
        m_staHeader[c].SetWindowTextA(GameText(tpower::kHeaderTexts[c]));
    }
    for (auto& row : m_staCell)
        for (CKvStatic& cell : row) AddCtrl(&cell, 1);
    m_staPowerLabel.SetWindowTextA(GameText(129296));
    m_staSeparator.SetWindowTextA(GameText(129351));
    // The pitch is what the text height leaves of 22 pixels: a height of 14 gives 8. A taller font
    // gives 0, since a negative value would turn into a huge one in a WORD.
    m_staBlessInfo.m_wLinePitch =
        static_cast<WORD>(std::max(tpower::kBlessLineHeight - m_staBlessInfo.GetTextHeight(), 0));
    m_btnPrev.SetTipShow(GameText(129295));
    m_btnNext.SetTipShow(GameText(129294));
    ResetPage();
    return TRUE;
}

void CDlgTotemBattlePower::ResetPage() {
    // A hidden window is not blanked, so the call from OnInitDialog has no effect unless the
    // window is already visible.
    if (!IsWindowVisible()) return;
    for (CKvStatic* p : {&m_staTitle, &m_staBlessEnd, &m_staPower, &m_staBlessInfo, &m_staIntro})
        p->SetWindowTextA("");
    for (auto& row : m_staCell)
        for (CKvStatic& cell : row) cell.SetWindowTextA("");
    // These stay hidden on the introduction, because ShowPage brings them back only for a pillar.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_btnBless, &m_btnSecret, &m_staSeparator})
        p->ShowWindow(SW_HIDE);
    for (CKvStatic& header : m_staHeader) header.ShowWindow(SW_HIDE);
}

void CDlgTotemBattlePower::ShowPage() {
    ResetPage();
    char szText[512] = "";
    // The introduction and the pillar's page share the window's middle.
    const bool bIntro = m_nPageMode == MODE_INTRO;
    // Both groups are switched on every call, because the mode may have changed since the last
    // page and the two would otherwise overlap.
    m_staIntro.ShowWindow(bIntro ? SW_SHOW : SW_HIDE);
    for (CKvStatic* p : {&m_staPowerLabel, &m_staPower, &m_staBlessInfo, &m_staBlessEnd})
        p->ShowWindow(bIntro ? SW_HIDE : SW_SHOW);
    for (auto& row : m_staCell)
        for (CKvStatic& cell : row) cell.ShowWindow(bIntro ? SW_HIDE : SW_SHOW);
    if (bIntro) {
        m_staTitle.SetWindowTextA(GameText(129331));
        tpower::SetConverted(m_staIntro, GameText(129330));
        return;
    }
    // In any other mode the page stays blank, without headings or buttons.
    if (m_nPageMode != MODE_PILLAR) return;
    for (CKvStatic& header : m_staHeader) header.ShowWindow(SW_SHOW);
    m_staSeparator.ShowWindow(SW_SHOW);
    CPetTotemManager* pTotem = GetPetTotemManager();
    const CTotemPetInfo* pRecord = pTotem->GetPetRecord(m_nType, static_cast<DWORD>(m_nPillarKey));
    // Without a record the headings and the separator are already visible, but the title, the
    // cells and the buttons stay as ResetPage left them.
    if (!pRecord) return;
    // The record's words: level, stars; blessings and their end (yyyymmdd).
    const int nLevel = static_cast<int>(pRecord->dwValue[0]);
    const int nBless = static_cast<int>(pRecord->dwValue2[0]);
    const DWORD dwBlessDate = pRecord->dwValue2[1];
    // The sum is made in 64 bits so that large words cannot overflow before the cap: level 7 with
    // 3 blessings gives 8, not 10.
    const int nTotal = static_cast<int>(std::min<long long>(static_cast<long long>(nLevel) + nBless, tpower::kMaxLevel));
    FormatGameText(szText, sizeof szText, GameText(129314), {pRecord->szName});
    m_staTitle.SetWindowTextA(szText);
    tpower::SetNumber(m_staPower, nTotal);
    // Text 129350 takes the blessing count a second time as its fourth value, while 129349, used
    // without a blessing, takes three. The count shown is not capped, only the total is.
    if (nBless < 1)
        FormatGameText(szText, sizeof szText, GameText(129349), {nLevel, nBless, nTotal});
    else
        FormatGameText(szText, sizeof szText, GameText(129350), {nLevel, nBless, nTotal, nBless});
    tpower::SetConverted(m_staBlessInfo, szText);
    // Month first, then day: a date word ending in 0315 leaves 315 after the first modulo, and 315
    // / 100 gives month 3, while the second modulo gives day 15.
    FormatGameText(szText, sizeof szText, GameText(129346),
                   {static_cast<int>(dwBlessDate % 10000 / 100), static_cast<int>(dwBlessDate % 100)});
    m_staBlessEnd.SetWindowTextA(szText);
    ShowRankList();
    // The ranking's page count is the word the ranking message brings with it.
    m_btnPrev.ShowWindow(m_nPage > 1 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage < pTotem->GetContribution() ? SW_SHOW : SW_HIDE);
    m_btnSecret.ShowWindow(SW_SHOW);
    // The level is tested without its blessings, so a level 7 pillar with 3 blessings can still
    // offer the button although its total is already 8.
    const bool bBless = tpower::Syn().GetSynFlag() == 1 && tpower::Syn().GetRank() >= tpower::kManagerRank &&
                        nLevel < tpower::kMaxLevel;
    m_btnBless.ShowWindow(bBless ? SW_SHOW : SW_HIDE);
}

void CDlgTotemBattlePower::ShowRankList() {
    CPetTotemManager* pTotem = GetPetTotemManager();
    // Entries past the fifth are dropped, and with fewer the remaining rows keep the empty text
    // from ResetPage, which is why the list is filled after it.
    const int nAmount = std::min(pTotem->GetRankAmount(), static_cast<int>(ROWS));
    for (int r = 0; r < nAmount; ++r) {
        const CTotemRankInfo* pRank = pTotem->GetRankByIndex(r);
        // A missing entry leaves its own row empty, and the later ones do not move up.
        if (!pRank) continue;
        // The row is addressed as a plain array whose index is the column, so the order below must
        // match the headings.
        CKvStatic* cells = m_staCell[r];
        // Rank, star ranking and reward; the stars; the creature and its owner.
        tpower::SetNumber(cells[0], static_cast<int>(pRank->dwValue[0]));
        tpower::SetNumber(cells[1], static_cast<int>(pRank->dwValue[1]));
        tpower::SetNumber(cells[2], static_cast<int>(pRank->dwValue3));
        cells[3].SetWindowTextA(pRank->szName);
        tpower::SetNumber(cells[4], static_cast<int>(pRank->dwContribution));
        cells[5].SetWindowTextA(pRank->szSecondName);
    }
}

void CDlgTotemBattlePower::OnBtnBless() {
    const CTotemPetInfo* pRecord = GetPetTotemManager()->GetPetRecord(m_nType, static_cast<DWORD>(m_nPillarKey));
    // The record is looked up afresh because it may have gone since the page was drawn.
    if (!pRecord) return;
    // Command 430 is for a pillar that already has a blessing, 431 for one without. The test reads
    // the same word that ShowPage shows as the blessing count.
    PostCmd(pRecord->dwValue2[0] > 0 ? 430 : 431, pRecord->idType);
}

void CDlgTotemBattlePower::OnBtnSecret() {
    PostCmd(540, 0);
    ShowWindow(SW_HIDE);
}

void CDlgTotemBattlePower::AskForPage(int nPage) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    // The flag picks the request: 1 sends action 9840, 2 sends 9850 with the scene's organisation
    // id added, and any other value sends nothing.
    const BOOL bOwner = tpower::Syn().GetSynFlag();
    if (bOwner == 1)
        pTotem->SendAction9840(m_nPillarKey, static_cast<DWORD>(nPage));
    else if (bOwner == 2)
        pTotem->SendAction9850(m_nPillarKey, static_cast<DWORD>(nPage), tpower::Syn().GetSceneOrgId());
}

void CDlgTotemBattlePower::OnBtnPrev() {
    // Repeats the limit that shows or hides the button, so page 0 is not asked for even if the
    // command arrives while the button is hidden.
    if (m_nPage > 1) AskForPage(m_nPage - 1);
}

void CDlgTotemBattlePower::OnBtnNext() {
    // The page count is read again here, as a newer ranking may have changed it since the button
    // was shown.
    if (m_nPage < GetPetTotemManager()->GetContribution()) AskForPage(m_nPage + 1);
}
