/*
 * Writes the players' kill ranking and the corps' record tables from the data that the corps war
 * manager holds. Both pages work alike: PreSetParam sets the pictures, OnInitDialog adds the
 * controls and the fixed texts, and Fill, run by WindowProc when the page is shown, writes the
 * lines. Neither page sends a query or refreshes itself while it stays open, so new data needs
 * another Fill. The helpers in the unnamed namespace turn values, places and line breaks into
 * display text.
 */
#include "ui/organisation/DlgCorpsWarRankPages.h"

#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/SyndicateManager.h"
#include "ui/organisation/CorpsWarTowers.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kTextKillsTitle = 300124, kTextKillsHeading = 300125;
constexpr DWORD kTextRecordsTitle = 300126, kTextRecordsHeading = 300127;
constexpr DWORD kTextKillLine = 300165, kTextOwnKillLine = 300164, kTextKillCount = 160998;
constexpr DWORD kTextNotRanked = 161065;
constexpr DWORD kTextRecordLine = 300179, kTextOwnRecordUnranked = 300192;
constexpr const char* kRankTableIcons[3] = {"CorpsW_Blade1BMP", "CorpsW_Blade2BMP", "CorpsW_Blade3BMP"};

// The arguments may point into temporary strings: those live until the caller's whole statement
// ends, and the result leaves the local buffer as a copy. A line has to fit in 256 bytes with its
// end mark.
std::string RankText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

std::string KillCount(long long nValue) { return RankText(kTextKillCount, {corpswar::Thousands(nValue).c_str()}); }

// Takes a place counted from 0 and shows it from 1, so index 0 reads 1. The two bytes of the dot,
// up to 11 characters of an int and the end mark fit in the 16 bytes.
std::string Place(int nIndex) {
    char szText[16];
    std::snprintf(szText, sizeof szText, "\xA1\xA4%d", nIndex + 1);  // "·n"
    return szText;
}

// "%u" of a value with thousands separators.
std::string Unsigned(unsigned uValue) { return corpswar::Thousands(static_cast<long long>(uValue)); }

// The edit breaks its lines at CR LF: a line text's own breaks become such.
std::string EditLineEnds(const std::string& strText) {
    std::string out;
    out.reserve(strText.size() + 8);
    for (size_t i = 0; i < strText.size(); ++i) {
        // A lone LF gets a CR before it and an existing CR LF is kept: "a\nb" grows by one byte,
        // "a\r\nb" stays as it is. The test for i == 0 keeps the look back from reading before the
        // start.
        if (strText[i] == '\n' && (i == 0 || strText[i - 1] != '\r')) out += '\r';
        out += strText[i];
    }
    return out;
}

// A place of a record table; an entry without a name is no entry.
const CCorpsWarManager::CEntry* TableEntry(int nTable, int nPlace) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    // Tables count from 0, and a number other than 0 and 1 reads the third one, so callers must
    // stay within 0 to 2.
    const CCorpsWarManager::CEntry* pEntry = nTable == 0   ? pWar->GetTower1Entry(nPlace)
                                             : nTable == 1 ? pWar->GetTower2Entry(nPlace)
                                                           : pWar->GetTower3Entry(nPlace);
    return pEntry && !pEntry->strName.empty() ? pEntry : nullptr;
}

}  // namespace

void CDlgCorpsWarPersonalRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEADING, m_staHeading);
    DDX_Control(pDX, IDC_OWN, m_staOwn);
    DDX_Control(pDX, 1626, m_imgSeparator);
    DDX_Control(pDX, IDC_LINES, m_edtLines);
    DDX_Control(pDX, 1477, m_btnUp);
    DDX_Control(pDX, 1478, m_btnDown);
    DDX_Control(pDX, 2607, m_sldLines);
}

void CDlgCorpsWarPersonalRank::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgSeparator.SetBackGroundAni("CorpsW_DevivPic");
    m_btnUp.SetBackGround("CorpsW_UpBtn");
    m_btnDown.SetBackGround("CorpsW_DownBtn");
    m_sldLines.PreSetParam(100, 0);
}

BOOL CDlgCorpsWarPersonalRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staHeading, &m_staOwn, &m_imgSeparator, &m_edtLines})
        AddCtrl(p);
    m_staTitle.SetWindowTextA(GameText(kTextKillsTitle));
    m_staHeading.SetWindowTextA(GameText(kTextKillsHeading));
    m_edtLines.SetFontColor(0xFFFFFF);
    m_edtLines.SetMutiLine(TRUE);
    // The lines keep clear of the edit's border.
    m_edtLines.SetOffset(4, 4);
    m_edtLines.EnableWindow(FALSE);
    // The five lines fit: the scroll buttons and the slider stay hidden.
    m_btnUp.ShowWindow(SW_HIDE);
    m_btnDown.ShowWindow(SW_HIDE);
    m_sldLines.ShowWindow(SW_HIDE);
    return TRUE;
}

// The hero's own line takes place, name and count from the ranking entry when there is one.
// Otherwise the not-ranked text stands for the place, the name comes from the hero and the count
// from the manager's person count.
void CDlgCorpsWarPersonalRank::Fill() {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    m_edtLines.SetWindowTextA("");
    int nIndex = 0;
    if (const CCorpsWarManager::CEntry* pOwn = pWar->FindOwnTopEntry(&nIndex))
        m_staOwn.SetWindowTextA(
            RankText(kTextOwnKillLine, {Place(nIndex).c_str(), pOwn->strName.c_str(), KillCount(pOwn->nValue).c_str()})
                .c_str());
    else
        m_staOwn.SetWindowTextA(RankText(kTextOwnKillLine, {GameText(kTextNotRanked), g_objHero.GetName(),
                                                            KillCount(pWar->GetPersonCount()).c_str()})
                                    .c_str());
    std::string strLines;
    for (int i = 0; i < CCorpsWarManager::TABLE_ENTRIES; ++i) {
        const CCorpsWarManager::CEntry* pEntry = pWar->GetTopEntry(i);
        // An entry without a name gets no line; the next keeps its own place.
        if (!pEntry || pEntry->strName.empty()) continue;
        // Nothing is put between two lines here, so the break has to come from text 300165 itself;
        // EditLineEnds then gives it the form the edit needs.
        strLines += RankText(kTextKillLine, {Place(i).c_str(), pEntry->strName.c_str(), KillCount(pEntry->nValue).c_str()});
    }
    m_edtLines.SetWindowTextA(EditLineEnds(strLines).c_str());
}

LRESULT CDlgCorpsWarPersonalRank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is 0 when the window is being hidden, so the lines are built just for showing.
    if (message == WM_SHOWWINDOW && wParam) Fill();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCorpsWarRankList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEADING, m_staHeading);
    DDX_Control(pDX, IDC_OWN, m_staOwn);
    DDX_Control(pDX, IDC_OWN_ICON, m_imgOwn);
    DDX_Control(pDX, 1626, m_imgSeparator);
    // The ids of a row are counted on from the first: row 8 uses icon 3515 + 8 = 3523 and text
    // 3525 + 8 = 3533.
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, IDC_ROW_ICON + r, m_imgRow[r]);
        DDX_Control(pDX, IDC_ROW + r, m_staRow[r]);
    }
}

void CDlgCorpsWarRankList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgSeparator.SetBackGroundAni("CorpsW_DevivPic");
    m_imgOwn.SetBackGroundAni(kRankTableIcons[0]);
    // Three rows share a table's picture: rows 0 to 2 the first, 3 to 5 the second, 6 to 8 the
    // third. More than 9 rows would read past the three pictures.
    for (int r = 0; r < ROWS; ++r) m_imgRow[r].SetBackGroundAni(kRankTableIcons[r / 3]);
}

BOOL CDlgCorpsWarRankList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staHeading, &m_imgOwn, &m_staOwn, &m_imgSeparator})
        AddCtrl(p);
    for (int r = 0; r < ROWS; ++r) {
        AddCtrl(&m_imgRow[r]);
        AddCtrl(&m_staRow[r]);
    }
    m_staTitle.SetWindowTextA(GameText(kTextRecordsTitle));
    m_staHeading.SetWindowTextA(GameText(kTextRecordsHeading));
    return TRUE;
}

void CDlgCorpsWarRankList::Fill() {
    // Emptied first, because the code below writes a row just when its entry exists and leaves the
    // own line alone for a hero without a corps.
    for (CKvStatic& sta : m_staRow) sta.SetWindowTextA("");
    m_staOwn.SetWindowTextA("");
    CCorpsWarManager* pWar = GetCorpsWarManager();
    CSyndicateManager* pCorps = g_objHero.GetSynMgr();
    if (pCorps && pCorps->GetSynId() != 0) {
        int aIndex[3] = {0, 0, 0};
        const CCorpsWarManager::CEntry* apEntry[3] = {pWar->FindOwnTower1Entry(&aIndex[0]),
                                                       pWar->FindOwnTower2Entry(&aIndex[1]),
                                                       pWar->FindOwnTower3Entry(&aIndex[2])};
        int nTable = -1;
        // The table where the corps stands at the larger place wins, ties the earlier table.
        for (int t = 0; t < 3 && nTable < 0; ++t) {
            bool bBest = apEntry[t] != nullptr;
            for (int u = 0; u < 3 && bBest; ++u) bBest = aIndex[t] >= aIndex[u];
            if (bBest) nTable = t;
        }
        if (nTable >= 0) {
            const CCorpsWarManager::CEntry* pEntry = apEntry[nTable];
            m_imgOwn.SetBackGroundAni(kRankTableIcons[nTable]);
            // Indices count from 0, so index 2 is shown as place 3. The value prints as unsigned,
            // so one with the top bit set does not appear negative.
            m_staOwn.SetWindowTextA(RankText(kTextRecordLine, {aIndex[nTable] + 1, pEntry->strName.c_str(),
                                                               Unsigned(static_cast<unsigned>(pEntry->nValue)).c_str()})
                                        .c_str());
        } else {
            // Set back to the first picture, since an earlier fill may have left that of another
            // table.
            m_imgOwn.SetBackGroundAni(kRankTableIcons[0]);
            m_staOwn.SetWindowTextA(RankText(kTextOwnRecordUnranked,
                                             {GameText(kTextNotRanked), pCorps->GetSynName(),
                                              Unsigned(static_cast<unsigned>(pWar->GetOwnRanking())).c_str()})
                                        .c_str());
        }
    }
    for (int r = 0; r < ROWS; ++r) {
        // Row 7, for example, is table 7 / 3 = 2 and index 7 % 3 = 1, shown as place 2 of the
        // third table.
        const int nPlace = r % 3;
        if (const CCorpsWarManager::CEntry* pEntry = TableEntry(r / 3, nPlace))
            m_staRow[r].SetWindowTextA(RankText(kTextRecordLine, {nPlace + 1, pEntry->strName.c_str(),
                                                                  Unsigned(static_cast<unsigned>(pEntry->nValue)).c_str()})
                                           .c_str());
    }
}

LRESULT CDlgCorpsWarRankList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) Fill();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
