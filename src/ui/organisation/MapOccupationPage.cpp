/*
 * Fills a table of occupied maps from the territory manager, with levels, rows and control ids
 * taken from the Layout a derived page supplies. Rows are numbered straight through all levels.
 * Refresh goes from level and list position to a row and RowRecord goes back again, so both must
 * walk the levels in the same way. No record is kept between calls: a click on an enter button
 * looks its record up anew, and the button's visibility is what Refresh hands on to the click
 * handling.
 */
#include "ui/organisation/MapOccupationPage.h"

#include <algorithm>
#include <vector>

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/ui/Messages.h"
#include "social/FamilyTerritoryManager.h"

namespace {

constexpr DWORD kTextOccupationTitle = 160428;
constexpr DWORD kTextOccupied = 160435;
constexpr DWORD kTextEnterBattle = 127271;
constexpr DWORD kPageCmdRevenue = 445;
constexpr DWORD kPageCmdHowTo = 446;

}  // namespace

// Keeps a reference to the layout, which must therefore outlive the page. The row counts add up to
// m_nRows, as 5 + 3 + 3 = 11; the sum must stay within MAX_ROWS and nLevels within MAX_LEVELS,
// since both index fixed arrays.
CMapOccupationPage::CMapOccupationPage(const Layout& layout) : CKvDialog(layout.nTemplateId), m_layout(layout) {
    for (int k = 0; k < layout.nLevels; ++k) m_nRows += layout.aLevel[k].nRows;
}

void CMapOccupationPage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    for (int k = 0; k < m_layout.nLevels; ++k) DDX_Control(pDX, m_layout.aLevel[k].idCaption, m_staCaption[k]);
    for (int r = 0; r < m_nRows; ++r) {
        DDX_Control(pDX, m_layout.aMapName[r], m_staMapName[r]);
        DDX_Control(pDX, m_layout.aOccupied[r], m_staOccupied[r]);
        DDX_Control(pDX, m_layout.aFamily[r], m_staFamily[r]);
        DDX_Control(pDX, m_layout.aChallenged[r], m_staChallenged[r]);
        DDX_Control(pDX, m_layout.aEnter[r], m_btnEnter[r]);
    }
    for (int t = 0; t < TABS; ++t) DDX_Control(pDX, m_layout.aTab[t], m_chkTab[t]);
    DDX_Control(pDX, m_layout.idPageButton, m_btnPage);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, m_layout.idIdle, m_btnIdle);
}

// The enter buttons have no entry here; PreTranslateMessage handles them.
void CMapOccupationPage::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, m_layout.aTab[TAB_OCCUPATION], [this] { CheckTab(TAB_OCCUPATION); });
    PushMsgMap(WM_COMMAND, m_layout.aTab[TAB_REVENUE], [this] {
        CheckTab(TAB_REVENUE);
        PostCmd(kPageCmdRevenue, 0);
        ShowWindow(SW_HIDE);
    });
    // Unlike the revenue tab this leaves the page open, with the how-to tab checked until another
    // tab is clicked or Refresh runs.
    PushMsgMap(WM_COMMAND, m_layout.aTab[TAB_HOW_TO], [this] {
        CheckTab(TAB_HOW_TO);
        PostCmd(kPageCmdHowTo, 0);
    });
    PushMsgMap(WM_COMMAND, m_layout.idPageButton, [this] { OnPageButton(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CMapOccupationPage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kTextOccupationTitle));
    AddCtrl(&m_staTitle);
    for (int k = 0; k < m_layout.nLevels; ++k) AddCtrl(&m_staCaption[k]);
    for (int r = 0; r < m_nRows; ++r) {
        for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staMapName[r]), static_cast<CJxCtrl*>(&m_staOccupied[r]),
                           static_cast<CJxCtrl*>(&m_staFamily[r]), static_cast<CJxCtrl*>(&m_staChallenged[r]),
                           static_cast<CJxCtrl*>(&m_btnEnter[r])})
            AddCtrl(p);
        m_btnEnter[r].SetWindowTextA(GameText(kTextEnterBattle));
        m_staOccupied[r].SetFontFormat(0);
    }
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk);
    for (CKvButton* p : {&m_btnPage, &m_btnHelp, &m_btnClose, &m_btnIdle}) AddCtrl(p);
    ClearRows();
    return TRUE;
}

void CMapOccupationPage::CheckTab(int nTab) {
    for (int t = 0; t < TABS; ++t) m_chkTab[t].SetChecked(t == nTab ? 1 : 0);
}

int CMapOccupationPage::GetCheckedTab() const {
    for (int t = 0; t < TABS; ++t)
        if (m_chkTab[t].GetCheckValue()) return t;
    return -1;
}

void CMapOccupationPage::ClearRows() {
    // Clearing needs a visible page, so show the page before calling Refresh.
    if (!IsWindowVisible()) return;
    for (int k = 0; k < m_layout.nLevels; ++k) m_staCaption[k].SetWindowTextA("");
    for (int r = 0; r < m_nRows; ++r) {
        m_staMapName[r].SetWindowTextA("");
        m_staOccupied[r].SetWindowTextA("");
        m_staFamily[r].SetWindowTextA("");
        m_staChallenged[r].ShowWindow(SW_HIDE);
        m_btnEnter[r].ShowWindow(SW_HIDE);
    }
}

// The occupant records of this window carry the map id in their first field
// and the challenged flag in their value.
void CMapOccupationPage::Refresh() {
    // Has to come first: the loop below writes just the rows that have a record and shows buttons
    // and texts without hiding any.
    ClearRows();
    CheckTab(TAB_OCCUPATION);
    CFamilyTerritoryManager* pTerritory = GetFamilyTerritoryManager();
    if (!pTerritory) return;
    CGameMap* pMap = GetGameMap();
    int nRow = 0;
    for (int k = 0; k < m_layout.nLevels; ++k) {
        const Level& level = m_layout.aLevel[k];
        m_staCaption[k].SetWindowTextA(GameText(level.idCaptionText));
        const std::vector<CFamilyOccupant>* pList = pTerritory->GetOccupants(level.nLevel);
        // A level with 4 rows and 6 records shows the first 4; a missing list shows none.
        const int nShown = pList ? std::min<int>(level.nRows, static_cast<int>(pList->size())) : 0;
        for (int i = 0; i < nShown; ++i) {
            const CFamilyOccupant& record = (*pList)[static_cast<size_t>(i)];
            const int r = nRow + i;
            // Without map data the name stays blank, but the rest of the row is still filled.
            if (const MapInfo* pInfo = pMap ? pMap->GetMapInfo(record.idFamily) : nullptr)
                m_staMapName[r].SetWindowTextA(pInfo->strName.c_str());
            m_staOccupied[r].SetWindowTextA(GameText(kTextOccupied));
            m_staFamily[r].SetWindowTextA(record.szName);
            // An unchallenged map shows neither control; a challenged one shows the button or the
            // text, never both.
            if (record.nValue == 0) continue;
            if (pTerritory->GetFlag())
                m_btnEnter[r].ShowWindow(SW_SHOW);
            else
                m_staChallenged[r].ShowWindow(SW_SHOW);
        }
        // Advances by the level's full row count, not by the rows shown: after a level of 5 rows
        // holding 2 records, the next level still starts at row 5.
        nRow += level.nRows;
    }
}

const CFamilyOccupant* CMapOccupationPage::RowRecord(int nRow) const {
    CFamilyTerritoryManager* pTerritory = GetFamilyTerritoryManager();
    if (!pTerritory) return nullptr;
    for (int k = 0; k < m_layout.nLevels; ++k) {
        const Level& level = m_layout.aLevel[k];
        // Takes off whole levels until the row falls inside one: with levels of 5, 3 and 3 rows,
        // row 6 becomes row 1 of the second level. The pointer returned leads into the manager's
        // list, so use it at once.
        if (nRow >= level.nRows) {
            nRow -= level.nRows;
            continue;
        }
        const std::vector<CFamilyOccupant>* pList = pTerritory->GetOccupants(level.nLevel);
        return pList && nRow < static_cast<int>(pList->size()) ? &(*pList)[static_cast<size_t>(nRow)] : nullptr;
    }
    return nullptr;
}

bool CMapOccupationPage::EnterBattle(int nRow) {
    const CFamilyOccupant* pRecord = RowRecord(nRow);
    if (!pRecord || pRecord->idFamily == 0) return false;
    // The map is set first because the entry call takes no argument.
    g_objHero.SetFamilyBattleMap(pRecord->idFamily);
    g_objHero.EnterFamilyBattle();
    ShowWindow(SW_HIDE);
    return true;
}

BOOL CMapOccupationPage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int r = 0; r < m_nRows; ++r) {
            if (!IsPointInWindow(m_btnEnter[r], pMsg->pt)) continue;
            // A press is swallowed only when the battle is entered. With a hidden button, or a
            // record that is gone by now, the message goes on to the base class.
            if (m_btnEnter[r].IsWindowVisible() && EnterBattle(r)) return TRUE;
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
