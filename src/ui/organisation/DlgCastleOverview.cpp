/*
 * Runs a castle window whose first tab is a set of loose controls and whose other two tabs are
 * embedded child dialogs, so tabs are switched by showing and hiding windows in ShowTab. A tab
 * press goes to SelectTab, which hides the old tab, stores the new number and shows the new tab.
 * Showing ends in Refresh, which fills the current tab only, reading the overview's figures afresh
 * from the castle manager. m_nCurrentTab survives closing the window, so reopening returns to the
 * same tab.
 */
#include "ui/organisation/DlgCastleOverview.h"

#include <string>

#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"
#include "views/BattlePowerManager.h"

namespace {

// The overview's rows: label id, its text, value id.
struct OverviewRow {
    int idLabel;
    DWORD idText;
    int idValue;
};
// The order must match kRow, because the number picks both the table line and the slot in
// m_staValue. ROW_FOOD is 5, so its text lands in control 2583. A new row also needs VALUES raised
// in the header.
enum {
    ROW_LEVEL, ROW_SATISFACTION, ROW_POPULATION, ROW_STATE, ROW_FOOD_LIMIT, ROW_FOOD, ROW_BUILDINGS, ROW_UPGRADABLE,
    ROW_HOUSES, ROW_FARMS, ROW_PLEASURES, ROW_BASIC, ROW_PLACED, ROW_KINDS
};
constexpr OverviewRow kRow[] = {{2572, 160775, 2578}, {2573, 160776, 2579}, {2574, 160777, 2580},
                                {2575, 160791, 2581}, {2576, 160778, 2582}, {2577, 160779, 2583},
                                {2586, 160780, 2587}, {2588, 160781, 2593}, {2589, 160782, 2594},
                                {2590, 160783, 2595}, {2591, 160784, 2596}, {2592, 160785, 2597},
                                {2601, 160787, 2609}, {2603, 160789, 2611}};
constexpr int kSeparator[] = {2584, 2585, 2598};
constexpr DWORD kTextSeparator = 160792;

// Indexes into the castle manager's data, not row numbers.
enum CastleValue { LEVEL = 3, SATISFACTION = 4, POPULATION = 7, POPULATION_MAX = 8, FOOD = 9, FOOD_LIMIT = 10, TOP_LEVEL = 12 };
constexpr DWORD kTextFoodLimit = 160817, kTextFoodUnit = 160818, kTextBuildingCount = 160819;
constexpr DWORD kTextFarms = 160820, kTextPower = 161367;
constexpr DWORD kTextFull = 160926, kTextHungry = 160927, kTextNoFood = 160928, kTextGrowing = 160929;
constexpr DWORD kTextHighestLevel = 160861;
constexpr DWORD kCmdRename = 577, kCmdUpgrade = 588;
constexpr BYTE kKindPleasure = 0x02, kKindHouse = 0x04, kKindFarm = 0x08;

// Values are compared as unsigned numbers. FillOverview casts satisfaction and population to int
// before printing, so 0xFFFFFFFF would read -1.
DWORD Value(int nIndex) { return GetCastleManager()->GetCastleData(nIndex); }
using castlewnd::IsOwner;

}  // namespace

const int CDlgCastleOverview::s_aTab[TABS] = {2567, 2568, 2569};

void CDlgCastleOverview::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < TABS; ++i) DDX_Control(pDX, s_aTab[i], m_chkTab[i]);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME_BACK, m_staNameBack);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_POWER, m_staPower);
    for (int i = 0; i < VALUES; ++i) {
        DDX_Control(pDX, kRow[i].idLabel, m_staLabel[i]);
        DDX_Control(pDX, kRow[i].idValue, m_staValue[i]);
    }
    for (int i = 0; i < SEPARATORS; ++i) DDX_Control(pDX, kSeparator[i], m_staSeparator[i]);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_PAGE, m_btnPage);
    DDX_Control(pDX, IDC_RENAME, m_btnRename);
    DDX_Control(pDX, IDC_UPGRADE, m_btnUpgrade);
}

BOOL CDlgCastleOverview::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staNameBack, &m_staName, &m_staPower,
                                                      &m_btnClose, &m_btnOk, &m_btnHelp, &m_btnPage, &m_btnRename,
                                                      &m_btnUpgrade})
        AddCtrl(p);
    for (int i = 0; i < VALUES; ++i) {
        AddCtrl(&m_staLabel[i]);
        AddCtrl(&m_staValue[i]);
        m_staLabel[i].SetWindowTextA(GameText(kRow[i].idText));
    }
    for (CKvStatic& sta : m_staSeparator) {
        AddCtrl(&sta);
        sta.SetWindowTextA(GameText(kTextSeparator));
    }
    CleanChildDlg();
    AddChildDlg(&m_dlgBuildingUpgrade);
    AddChildDlg(&m_dlgLandscape);
    // Both pages start hidden because the overview is the first tab; ShowTab reveals a page once
    // its tab is chosen.
    m_dlgBuildingUpgrade.ShowWindow(SW_HIDE);
    m_dlgLandscape.ShowWindow(SW_HIDE);
    m_staNameBack.SetWindowTextA("");
    ClearValues();
    return TRUE;
}

void CDlgCastleOverview::MessageMap() {
    CKvDialog::MessageMap();
    // The loop index is captured by value, so each handler keeps its own tab number after the loop
    // ends.
    for (int i = 0; i < TABS; ++i) PushMsgMap(WM_COMMAND, s_aTab[i], [this, i] { SelectTab(i); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_RENAME, &CDlgCastleOverview::OnRename);
    PushMsgMap(WM_COMMAND, IDC_UPGRADE, &CDlgCastleOverview::OnUpgrade);
}

LRESULT CDlgCastleOverview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown. Only the current tab follows it, since the
    // others are already hidden and must stay so.
    if (message == WM_SHOWWINDOW) ShowTab(m_nCurrentTab, wParam ? TRUE : FALSE);
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgCastleOverview::PreTranslateMessage(MSG* pMsg) {
    // The page is asked only while visible. When it returns TRUE the message is used up and this
    // window's base class does not see it.
    if (m_dlgLandscape.IsWindowVisible() && m_dlgLandscape.PreTranslateMessage(pMsg)) return TRUE;
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgCastleOverview::ClearValues() {
    m_staName.SetWindowTextA("");
    m_staPower.SetWindowTextA("");
    for (CKvStatic& sta : m_staValue) sta.SetWindowTextA("");
}

// Touches the given tab alone, so the caller must hide the previous one first. Showing also
// refreshes, and that refresh goes by m_nCurrentTab, not by nTab.
void CDlgCastleOverview::ShowTab(int nTab, BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    if (nTab == TAB_OVERVIEW) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staNameBack, &m_staName, &m_btnRename,
                                                                      &m_btnUpgrade, &m_staPower})
            p->ShowWindow(nShow);
        for (int i = 0; i < VALUES; ++i) {
            m_staLabel[i].ShowWindow(nShow);
            m_staValue[i].ShowWindow(nShow);
        }
        for (CKvStatic& sta : m_staSeparator) sta.ShowWindow(nShow);
        // Renaming and raising the castle belong to its lord.
        if (!IsOwner()) {
            // This runs after the loop above has shown both buttons, so it has to stay behind it.
            // The handlers test ownership again when pressed.
            m_btnRename.ShowWindow(SW_HIDE);
            m_btnUpgrade.ShowWindow(SW_HIDE);
        }
    } else if (nTab == TAB_BUILDINGS) {
        m_dlgBuildingUpgrade.ShowWindow(nShow);
    } else if (nTab == TAB_LANDSCAPE) {
        m_dlgLandscape.ShowWindow(nShow);
    }
    if (bShow) Refresh();
}

void CDlgCastleOverview::SelectTab(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    // The checks are set before the early return, so pressing the tab that is already current
    // still leaves exactly one button checked.
    for (int i = 0; i < TABS; ++i) m_chkTab[i].SetCheck(i == nTab ? 1 : 0);
    if (nTab == m_nCurrentTab) return;
    ShowTab(m_nCurrentTab, FALSE);
    // The number has to change between the two calls: ShowTab with TRUE ends in Refresh, which
    // would otherwise fill the tab just hidden.
    m_nCurrentTab = nTab;
    ShowTab(m_nCurrentTab, TRUE);
}

void CDlgCastleOverview::OpenTab(int nTab) {
    // The overview's number and numbers out of range are ignored. This switches the tab but does
    // not show the window itself.
    if (nTab == TAB_BUILDINGS || nTab == TAB_LANDSCAPE) SelectTab(nTab);
}

BOOL CDlgCastleOverview::IsPurchaseTabActive() const {
    // The tab number alone is not enough, as it is kept while the window is closed; the page must
    // be visible too.
    return m_nCurrentTab == TAB_LANDSCAPE && m_dlgLandscape.IsWindowVisible() &&
           m_dlgLandscape.GetSubTab() == CDlgCastleLandscape::TAB_PURCHASE;
}

void CDlgCastleOverview::Refresh() {
    if (m_nCurrentTab == TAB_OVERVIEW) {
        // Clearing first matters for the name, which FillOverview writes only when it is not
        // empty. Without this an old name would stay on screen.
        ClearValues();
        FillOverview();
    } else if (m_nCurrentTab == TAB_BUILDINGS) {
        if (m_dlgBuildingUpgrade.IsWindowVisible()) m_dlgBuildingUpgrade.Refresh();
    } else if (m_nCurrentTab == TAB_LANDSCAPE) {
        if (m_dlgLandscape.IsWindowVisible()) m_dlgLandscape.Refresh();
    }
}

void CDlgCastleOverview::FillOverview() {
    // On the first opening SelectTab has not run, so the check marks are set here as well.
    for (int i = 0; i < TABS; ++i) m_chkTab[i].SetCheck(i == TAB_OVERVIEW ? 1 : 0);
    CCastleManager* pCastle = GetCastleManager();
    const char* pszName = pCastle->GetCastleText(0);
    if (pszName && pszName[0] != '\0') m_staName.SetWindowTextA(pszName);
    auto set = [this](int nRow, const std::string& str) { m_staValue[nRow].SetWindowTextA(str.c_str()); };
    set(ROW_LEVEL, castlewnd::Text(castlewnd::kTextLevel, {Value(LEVEL)}));
    set(ROW_SATISFACTION, std::to_string(static_cast<int>(Value(SATISFACTION))));
    set(ROW_POPULATION,
        std::to_string(static_cast<int>(Value(POPULATION))) + "/" + std::to_string(static_cast<int>(Value(POPULATION_MAX))));
    // A population at or above its maximum keeps this text whatever the food is: 100 of 100 with
    // no food still shows kTextFull. Only below the maximum do the food limit and then the food in
    // store decide.
    DWORD idState = kTextFull;
    if (Value(POPULATION) < Value(POPULATION_MAX))
        idState = Value(POPULATION) < Value(FOOD_LIMIT) ? kTextHungry : (Value(FOOD) == 0 ? kTextNoFood : kTextGrowing);
    set(ROW_STATE, GameText(idState));
    set(ROW_FOOD_LIMIT, castlewnd::Text(kTextFoodLimit, {Value(FOOD_LIMIT)}));
    set(ROW_FOOD, castlewnd::Thousands(Value(FOOD)) + GameText(kTextFoodUnit));
    int nUpgradable = 0, nHouses = 0, nFarms = 0, nPleasures = 0, nBasic = 0;
    for (int i = 0; i < pCastle->GetBuildingAmount(); ++i) {
        const CastleBuildingInfo* pBuilding = pCastle->GetBuildingByIndex(i);
        int nReason = 0;
        // Just the yes or no answer is counted; the reason the call fills in is dropped.
        if (pCastle->CanUpgradeBuilding(pBuilding->idRole, nReason)) ++nUpgradable;
        // The kinds are bits, so one building may count more than once: 0x0C adds to both houses
        // and farms. The house, farm and pleasure counts need not add up to the building total.
        const BYTE ucKind = pBuilding->ucTypeByte[0];
        if (ucKind & kKindHouse) ++nHouses;
        if (ucKind & kKindFarm) ++nFarms;
        if (ucKind & kKindPleasure) ++nPleasures;
        // Basic means that none of the three bits is set, so 0x01 or 0x00 counts here and 0x05
        // counts as a house only.
        if (!(ucKind & (kKindPleasure | kKindHouse | kKindFarm))) ++nBasic;
    }
    set(ROW_BUILDINGS, castlewnd::Text(kTextBuildingCount, {pCastle->GetBuildingAmount()}));
    set(ROW_UPGRADABLE, castlewnd::Text(kTextBuildingCount, {nUpgradable}));
    set(ROW_HOUSES, castlewnd::Text(kTextBuildingCount, {nHouses}));
    set(ROW_FARMS, castlewnd::Text(kTextFarms, {nFarms}));
    set(ROW_PLEASURES, castlewnd::Text(kTextBuildingCount, {nPleasures}));
    set(ROW_BASIC, castlewnd::Text(kTextBuildingCount, {nBasic}));
    set(ROW_PLACED, castlewnd::Text(castlewnd::kTextPlacedCount, {pCastle->GetObjectAmount()}));
    set(ROW_KINDS, castlewnd::Text(castlewnd::kTextPlacedKinds, {castlewnd::DistinctLandscapeTypes()}));
    // This figure comes from the battle power manager, not from the castle data.
    m_staPower.SetWindowTextA(castlewnd::Text(kTextPower, {GetBattlePowerManager()->GetPowerLevel()}).c_str());
}

void CDlgCastleOverview::OnRename() {
    // Tested here again because ShowTab checks the owner only at the moment the tab is shown.
    if (IsOwner()) PostCmd(kCmdRename, 0);
}

void CDlgCastleOverview::OnUpgrade() {
    if (!IsOwner()) return;
    // At the top level no upgrade command is posted: level 4 of 5 asks for the upgrade, 5 of 5
    // opens the message box.
    if (Value(LEVEL) < Value(TOP_LEVEL))
        PostCmd(kCmdUpgrade, 0);
    else
        PostCmd(castlewnd::kCmdMessageBox, kTextHighestLevel);
}
