/*
 * Shows what the castle's next level costs and lets the hero ask the server for it. Refresh wipes
 * the form, takes the current level from the castle manager, looks up the record of the level
 * above it and compares each cost with what the hero or the castle holds. The results end up in
 * two flags, one for resources and one for buildings. OnStart decides by these flags alone and
 * compares nothing itself, so Refresh has to run whenever the castle or the hero's stock may have
 * changed.
 */
#include "ui/organisation/DlgCastleUpgrade.h"

#include <cstdio>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/ClientData.h"
#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

// Indices for GetCastleData: 3 gives the castle's level, 7 its population.
constexpr int kDataLevel = 3, kDataPopulation = 7;
constexpr DWORD kTextMet = 160840, kTextShort = 160841, kTextResourceShort = 160845, kTextBuildingShort = 160846;
constexpr DWORD kCmdBuildingList = 584;

// The result can be null, for one when there is no data manager, so callers must test it.
const platform::data::CCastleUpgradeInfo* UpgradeRecord(DWORD dwLevel) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->GetTable22()->Find(dwLevel) : nullptr;
}

void ShowNumber(CKvStatic& sta, DWORD dwValue) {
    char szText[32];
    // A DWORD has at most ten digits (4294967295), so 32 bytes always hold it.
    std::snprintf(szText, sizeof szText, "%u", dwValue);
    sta.SetWindowTextA(szText);
}

}  // namespace

void CDlgCastleUpgrade::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_LEVEL_LABEL, m_staLevelLabel);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_NEXT_LABEL, m_staNextLabel);
    DDX_Control(pDX, IDC_NEXT, m_staNext);
    DDX_Control(pDX, IDC_GOLD_LABEL, m_staGoldLabel);
    DDX_Control(pDX, IDC_GOLD, m_staGold);
    DDX_Control(pDX, IDC_STONE_LABEL, m_staStoneLabel);
    DDX_Control(pDX, IDC_STONE, m_staStone);
    DDX_Control(pDX, IDC_WOOD_LABEL, m_staWoodLabel);
    DDX_Control(pDX, IDC_WOOD, m_staWood);
    DDX_Control(pDX, IDC_POPULATION_LABEL, m_staPopulationLabel);
    DDX_Control(pDX, IDC_POPULATION, m_staPopulation);
    DDX_Control(pDX, IDC_REQUIREMENT, m_staRequirement);
    DDX_Control(pDX, IDC_DETAILS, m_btnDetails);
    DDX_Control(pDX, IDC_START, m_btnStart);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgCastleUpgrade::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The casts give the list one element type, since statics and buttons are different classes.
    for (CJxCtrl* p :
         {static_cast<CJxCtrl*>(&m_staTitle), static_cast<CJxCtrl*>(&m_staLevelLabel),
          static_cast<CJxCtrl*>(&m_staLevel), static_cast<CJxCtrl*>(&m_staNextLabel),
          static_cast<CJxCtrl*>(&m_staNext), static_cast<CJxCtrl*>(&m_staGoldLabel), static_cast<CJxCtrl*>(&m_staGold),
          static_cast<CJxCtrl*>(&m_staStoneLabel), static_cast<CJxCtrl*>(&m_staStone),
          static_cast<CJxCtrl*>(&m_staWoodLabel), static_cast<CJxCtrl*>(&m_staWood),
          static_cast<CJxCtrl*>(&m_staPopulationLabel), static_cast<CJxCtrl*>(&m_staPopulation),
          static_cast<CJxCtrl*>(&m_staRequirement), static_cast<CJxCtrl*>(&m_btnDetails),
          static_cast<CJxCtrl*>(&m_btnStart), static_cast<CJxCtrl*>(&m_btnClose)})
        AddCtrl(p);
    Clear();
    return TRUE;
}

void CDlgCastleUpgrade::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DETAILS, [] { PostCmd(kCmdBuildingList, 0); });
    PushMsgMap(WM_COMMAND, IDC_START, &CDlgCastleUpgrade::OnStart);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgCastleUpgrade::Clear() {
    for (CKvStatic* p : {&m_staLevel, &m_staNext, &m_staStone, &m_staGold, &m_staWood, &m_staPopulation})
        p->SetWindowTextA("");
    // The flags must fall here because ShowCost only ever raises the resource flag; without this
    // an old shortage would block the start button for good.
    m_bResourceShort = false;
    m_bBuildingsShort = false;
}

void CDlgCastleUpgrade::ShowCost(CKvStatic& sta, DWORD dwValue, bool bShort) {
    ShowNumber(sta, dwValue);
    // The colour is set on both paths, so a field that was red turns back once its cost is met.
    sta.SetFontColor(bShort ? castlewnd::kShortColor : MET_COLOR);
    // One short cost is enough: a later cost that is met does not lower the flag again.
    if (bShort) m_bResourceShort = true;
}

void CDlgCastleUpgrade::Refresh() {
    Clear();
    CCastleManager* pCastle = GetCastleManager();
    const DWORD dwLevel = pCastle->GetCastleData(kDataLevel);
    ShowNumber(m_staLevel, dwLevel);
    ShowNumber(m_staNext, dwLevel + 1);
    // Costs are filed under the level to be reached: at level 4 the form shows 4 and 5 and reads
    // record 5.
    const platform::data::CCastleUpgradeInfo* pRecord = UpgradeRecord(dwLevel + 1);
    // With no record for the next level the cost fields stay blank, as Clear left them.
    if (!pRecord) return;
    // A zero from CheckMoney counts as short. The other three costs use a strict comparison, so
    // holding exactly 500 of 500 is enough.
    ShowCost(m_staStone, pRecord->dwStone, g_objHero.CheckMoney(pRecord->dwStone, TRUE) == 0);
    ShowCost(m_staGold, pRecord->dwGold, castlewnd::HeroGold() < pRecord->dwGold);
    ShowCost(m_staWood, pRecord->dwWood, castlewnd::HeroWood() < pRecord->dwWood);
    ShowCost(m_staPopulation, pRecord->dwPopulation, pCastle->GetCastleData(kDataPopulation) < pRecord->dwPopulation);
    std::vector<CastleBuildingInfo*> vecHeldBack;
    pCastle->CollectBuildingsForLevel(vecHeldBack);
    // Only whether the list is empty matters here; the buildings themselves are not shown in this
    // window.
    m_bBuildingsShort = !vecHeldBack.empty();
    m_btnDetails.ShowWindow(m_bBuildingsShort ? SW_SHOW : SW_HIDE);
    // This has to come last, because it needs the outcome of all four ShowCost calls and of the
    // building check.
    m_staRequirement.SetWindowTextA(GameText(m_bResourceShort || m_bBuildingsShort ? kTextShort : kTextMet));
}

// Resources are checked first, so when both are short only the resource message appears. The
// window stays open on a refusal and hides once the request is sent.
void CDlgCastleUpgrade::OnStart() {
    if (m_bResourceShort) {
        PostCmd(castlewnd::kCmdMessageBox, kTextResourceShort);
    } else if (m_bBuildingsShort) {
        PostCmd(castlewnd::kCmdMessageBox, kTextBuildingShort);
    } else {
        GetCastleManager()->SendCastleAction25();
        ShowWindow(SW_HIDE);
    }
}
