// The XP gauge over the experience bar (the hero's XP charge, the phase
// countdown and the hero's XP stage as rows of the profession's animations),
// the XP skill the server offers in cell 8 of the skill bar with its earlier
// occupant kept aside, and the place of the XP skill bar.
#include <algorithm>
#include <cstdio>

#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgXpBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "views/MissionManager.h"

namespace {

// The XP skill's cell and its key.
constexpr int kXpCell = 8;
// The key is the cell number plus one; RestoreQuickSlot relies on this when it turns nKey back
// into a grid position.
constexpr DWORD kXpCellKey = 9;
constexpr int kXpCellKind = 2;
// Bit 45 of the map's type flags hides the gauge.
constexpr unsigned long long kMapFlagNoXpGauge = 1ULL << 45;
constexpr DWORD kTextXpBar = 10342;
constexpr int kMaxXpSkills = 14;

// The charge and phase names are stems that get "_" and the stage number; the other two are played
// as they stand.
struct XpNames {
    const char* pszCharge;
    const char* pszPhase;
    const char* pszErupt;
    const char* pszPhaseBurst;
};

// By the hero's profession; any other than 20, 30 and 40 takes the first row.
const XpNames& XpNamesOf(int nProfession) {
    static const XpNames kNames[] = {
        {"ssxp_chit", "ssxp_slip", "ssxp_erupt", "ssxp_chit_clew"},
        {"fldxp_chit", "fldxp_slip", "fldxp_erupt", "fldxp_chit_clew"},
        {"ymlxp_chit", "ymlxp_slip", "ymlxp_erupt", "ymlxp_chit_clew"},
        {"ymgxp_chit", "ymgxp_slip", "ymgxp_erupt", "ymgxp_chit_clew"},
    };
    switch (nProfession) {
    case 20: return kNames[1];
    case 30: return kNames[2];
    case 40: return kNames[3];
    default: return kNames[0];
    }
}

// Each 20 points make a stage, and 100 or more give the last: 19 yields 0, 20 yields 1, 99 yields
// 4 and 100 yields 5.
int ChargeStage(int nPoints) {
    if (nPoints <= 0) return 0;
    const double dPercent = nPoints / 100.0 * 100.0;
    if (dPercent < 20) return 0;
    if (dPercent < 40) return 1;
    if (dPercent < 60) return 2;
    if (dPercent < 80) return 3;
    if (dPercent < 100) return 4;
    return 5;
}

// The count rises every 5000 ms and falls to 0 from 25000 on, so 12300 ms gives stage 3 and an
// expired phase shows no row.
int PhaseStage(DWORD dwElapsed) {
    if (dwElapsed < 5000) return 1;
    if (dwElapsed < 10000) return 2;
    if (dwElapsed < 15000) return 3;
    if (dwElapsed < 20000) return 4;
    if (dwElapsed < 25000) return 5;
    return 0;
}

}  // namespace

// --- the gauge -------------------------------------------------------------------------

void CDlgMain::UpdateXpGauge() {
    CGameMap* pMap = GetGameMap();
    if (pMap && (pMap->GetFlag() & kMapFlagNoXpGauge) != 0) {
        m_imgBar.ShowWindow(SW_HIDE);
        // Forgetting the last stage makes the gauge set its animation anew once a map without the
        // flag is entered.
        m_nXpLastStage = -1;
        m_nXpState = 0;
        return;
    }
    m_imgBar.ShowWindow(SW_SHOW);
    CHero& hero = g_objHero;
    int nStage = 0;
    switch (m_nXpGaugeMode) {
    case 0: nStage = ChargeStage(hero.GetXpPoints()); break;
    // The unsigned difference stays right when the tick counter wraps past zero.
    case 1: nStage = PhaseStage(timeGetTime() - m_dwXpGaugeStart); break;
    case 2: nStage = hero.GetXpStage(); break;
    default: return;
    }
    // An unchanged stage returns early, so a running animation is not restarted at every update.
    if (nStage == m_nXpLastStage) return;
    // The old row is removed by its remembered name, which leaves a burst from PlayXpBurst on the
    // same bar alone.
    if (!m_strXpStageAni.empty()) DelWindowEffect(&m_imgBar, m_strXpStageAni.c_str());
    if (nStage > 0) {
        const XpNames& names = XpNamesOf(hero.GetProfession());
        char szName[64] = "";
        // Phase 3 for profession 20 becomes "fldxp_slip_3"; modes 0 and 2 share the charge stem.
        std::snprintf(szName, sizeof szName, "%s_%d", m_nXpGaugeMode == 1 ? names.pszPhase : names.pszCharge, nStage);
        PreloadAniGroup(szName);
        AddWindowEffect(&m_imgBar, szName, 0, false);
        m_strXpStageAni = szName;
    }
    m_nXpLastStage = nStage;
}

void CDlgMain::SetXpGaugeMode(DWORD dwStartTick, int nMode) {
    m_dwXpGaugeStart = dwStartTick;
    m_nXpGaugeMode = nMode;
    // The stage functions for modes 0 and 1 do not return -1, so the next update applies the new
    // mode even if its stage number equals the old one.
    m_nXpLastStage = -1;
}

void CDlgMain::ResetXpGauge() {
    DelWindowEffect(&m_imgBar, nullptr);
    m_nXpLastStage = -1;
    m_nXpGaugeMode = 0;
    m_dwXpGaugeStart = 0;
}

// The burst is added beside the stage animation and its name is not kept in m_strXpStageAni.
void CDlgMain::PlayXpBurst(BOOL bErupt) {
    const XpNames& names = XpNamesOf(g_objHero.GetProfession());
    const char* pszName = bErupt ? names.pszErupt : names.pszPhaseBurst;
    PreloadAniGroup(pszName);
    AddWindowEffect(&m_imgBar, pszName, 0, false);
}

// --- the XP cell ---------------------------------------------------------------------------

BOOL CDlgMain::PutXpSkill(const HotkeyInfo* pEntry) {
    if (!pEntry) return FALSE;
    // The copy comes first because pEntry may point into m_vecQuickSlot, as from PutXpSkillById.
    // Growing the vector or overwriting the cell could otherwise change the entry while it is
    // being read.
    const HotkeyInfo offered = *pEntry;
    HotkeyInfo* pCell = FindQuickEntryBySlot(kXpCell);
    if (!pCell) {
        // There is no occupant to keep, so m_bXpSlotSaved is not set and RestoreQuickSlot will
        // just empty the cell.
        m_saveSlot = HotkeyInfo{};
        m_vecQuickSlot.push_back(offered);
        pCell = &m_vecQuickSlot.back();
    } else {
        // Two offers in a row keep the occupant the first one put aside.
        if (!m_bXpSlotSaved) {
            m_saveSlot = *pCell;
            m_bXpSlotSaved = TRUE;
        }
        *pCell = offered;
    }
    // An offer taken from another cell carries that cell's slot and key, so both are set to those
    // of the XP cell.
    pCell->nSlot = kXpCell;
    pCell->nKey = kXpCellKey;
    m_gridQuick.AddItem(0, kXpCell, pCell->idObject, kXpCell, kXpCellKind, FALSE);
    ShowKeyLabel(kXpCell);
    RefreshCoolDown(pCell->idObject, FALSE);
    m_bXpSlotUsed = FALSE;
    m_bRestoreQuickSlot = TRUE;
    return TRUE;
}

BOOL CDlgMain::PutXpSkillById(DWORD idSkill) {
    // The loop is left at the first match, which matters since PutXpSkill may grow the vector
    // being walked.
    for (const HotkeyInfo& entry : m_vecQuickSlot)
        if (entry.idObject == idSkill) return PutXpSkill(&entry);
    return FALSE;
}

// Works once per offer: PutXpSkill sets m_bRestoreQuickSlot and this clears it, so a second call
// returns FALSE. The used mark is cleared on request even when there is nothing to restore.
BOOL CDlgMain::RestoreQuickSlot(BOOL bClearUsed) {
    if (bClearUsed) m_bXpSlotUsed = FALSE;
    if (!m_bRestoreQuickSlot) return FALSE;
    if (HotkeyInfo* pCell = FindQuickEntryBySlot(kXpCell)) {
        m_gridQuick.RemoveItem(0, kXpCell, FALSE);
        HideKeyLabel(kXpCell);
        pCell->nType = 0;
        pCell->idOwner = 0;
        pCell->idObject = 0;
        if (m_bXpSlotSaved) {
            *pCell = m_saveSlot;
            // The occupant put aside can be an entry emptied by an earlier restore; its id is 0
            // and it gets no icon. Otherwise key 9 leads back to position 8.
            if (pCell->idObject != 0)
                m_gridQuick.AddItem(0, static_cast<int>(pCell->nKey) - 1, pCell->idObject,
                                    static_cast<DWORD>(pCell->nSlot), kXpCellKind, FALSE);
            ShowKeyLabel(pCell->nSlot);
            RefreshCoolDown(pCell->idObject, FALSE);
            m_saveSlot = HotkeyInfo{};
        }
    }
    m_bRestoreQuickSlot = FALSE;
    m_bXpSlotSaved = FALSE;
    return TRUE;
}

BOOL CDlgMain::UseXpSkill(OBJID /*idTarget*/) {
    if (!m_bRestoreQuickSlot) return FALSE;
    // The main window's cast takes the target the cursor chose.
    if (g_pShellDlg) g_pShellDlg->UseMagic(kXpCellKey, FALSE, FALSE, TRUE, FALSE);
    // The cast names the cell's key and not the skill, so it has to come before the cell is given
    // back. FALSE below keeps the used mark just set.
    m_bXpSlotUsed = TRUE;
    return RestoreQuickSlot(FALSE);
}

void CDlgMain::StartXpSkill(DWORD idType) {
    g_objHero.SetXpSkill(idType);
    m_pMembers->m_dlgXpBar.SetCurrentSkill(idType);
    PlayXpBurst(TRUE);
    // Mode 2 reads the hero's XP stage; the start tick is only looked at in mode 1.
    SetXpGaugeMode(timeGetTime(), 2);
}

// --- the XP skill bar --------------------------------------------------------------------------

void CDlgMain::ShowXpBar() {
    CDlgXpBar& bar = m_pMembers->m_dlgXpBar;
    // m_bXpActive is set at the end of a successful run, so repeated calls neither move the bar
    // nor repeat the chat line while it stays set.
    if (bar.m_bXpActive || CDlgXpBar::IsLocked() || bar.IsBoothMode() || g_objHero.m_ucCallBlock) return;
    CHero& hero = g_objHero;
    int nSkills = std::min(hero.GetXpMagicAmount(), kMaxXpSkills);
    if (nSkills <= 0) {
        // Having no skills also counts as done, which keeps later calls from trying again.
        bar.m_bXpActive = TRUE;
        return;
    }
    const BOOL bFull = hero.GetXpPoints() >= CHero::GetMaxXp();
    // The cap of 14 applies before these are added, so a full charge can bring the sum above it.
    if (bFull) nSkills += hero.GetKind3MagicAmount();
    GetChatMsgManager().AddMsgById(static_cast<int>(kTextXpBar), 2005, 0xff0000);
    const int nScreenWidth = CMyBitmap::GetScreenWidth();
    // Up to seven cells the right edge stays 55 from the screen's edge: three on a width of 1024
    // start at 819 and end at 969. From eight on the left edge stays where seven would put it, 55
    // + 7 * 50 = 405 from the right.
    const int nX = nSkills <= 7 ? nScreenWidth - 55 - nSkills * 50 : nScreenWidth - 405;
    const int nY = bar.GetYOffset() + CMyBitmap::GetScreenHeight() - 165;
    bar.MoveWindow(nX, nY, nSkills * 50, 100, TRUE);
    if (bFull) {
        bar.ShowXpSkills(3);
    } else {
        bar.ClearImages();
        bar.ShowXpSkills(0);
    }
    bar.BringWindowToTop();
    bar.m_bXpActive = TRUE;
}

void CDlgMain::UpdateXpBarExtras() {
    m_pMembers->m_dlgBestionMain.ResetSelection();
    CMissionManager* pMission = GetMissionManager();
    const CMissionManager::CTeamInfo& team = pMission->GetTeamInfo();
    const BOOL bLeaderless = pMission->GetState() == 4 && team.nA != 0 && team.nB == 0;
    // In the excepted state the revive part is left as it is, not hidden.
    if (!bLeaderless) m_pMembers->m_dlgXpBar.ShowRevive(1);
}

void CDlgMain::HideXpBarExtras() { m_pMembers->m_dlgXpBar.ShowRevive(0); }
