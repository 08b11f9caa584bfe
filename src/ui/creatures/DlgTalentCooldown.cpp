/*
 * Shows a creature's talents as a row of cells and darkens those still cooling down. SetBestion
 * packs the valid talents into the grid, Show recomputes the shades each time it draws, and
 * OnTalentUsed puts an effect on the cell of a talent just used. All three skip invalid talent ids
 * in the same order, so a cell number means the same talent everywhere. The window must be visible
 * before SetBestion is called, and hiding it forgets the creature.
 */
#include "ui/creatures/DlgTalentCooldown.h"

#include <cstdint>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"
#include "ui/creatures/BestionValues.h"

namespace talent_strip {

namespace {
constexpr DWORD kCmdStripLost = 234;
constexpr DWORD kIdleShade = 0xAC000000;
constexpr int kShadeAlpha = 172;
}  // namespace

void GetTalents(const CItem& item, BYTE (&aucTalent)[POSITIONS]) {
    for (int i = 0; i < POSITIONS; ++i) aucTalent[i] = item.m_ucTalent[i];
    // Without pet info the last two positions become 0, which IsTalent rejects, so at most three
    // cells are filled.
    if (!item.GetPetInfo()) aucTalent[3] = aucTalent[4] = 0;
}

BOOL GetCoolDown(BYTE ucTalent, DWORD* pdwCoolDown) {
    // With no role data or no record the out value stays untouched, so callers must test the
    // result before using it.
    IRoleData* pRole = RoleDataQuery();
    const platform::data::CMagicTypeInfo* pRecord = pRole ? pRole->QueryInfo56(ucTalent) : nullptr;
    if (!pRecord) return FALSE;
    *pdwCoolDown = pRecord->usCoolDown;
    return TRUE;
}

BOOL CoolingShade(DWORD dwCoolDown, DWORD dwUsedAt, DWORD dwNow, DWORD* pdwShade) {
    // The cast keeps the difference in 32 bits: used at 0xFFFFFF00 and now 0x100 gives 512 ms. The
    // wider type then lets the remainder go below zero instead of wrapping to a huge value.
    const std::int64_t nElapsed = static_cast<DWORD>(dwNow - dwUsedAt);
    const std::int64_t nLeft = static_cast<std::int64_t>(dwCoolDown) - nElapsed;
    if (nLeft <= 0) return FALSE;
    // With a cooldown of 10000 ms and 2500 ms elapsed, 0.75 x 172 = 129, so the shade is
    // 0x81000000. It starts at 0xAC, the same darkness as an idle cell, and fades from there.
    const double dPart = dwCoolDown == 0 ? 1.0 : static_cast<double>(nLeft) / dwCoolDown;
    *pdwShade = static_cast<DWORD>(static_cast<int>(dPart * kShadeAlpha)) << 24;
    return TRUE;
}

void ShadeCells(CKvGrid& grid, const CItem& item, const CPet* pRole, BOOL bLive, BOOL bMarkCooled) {
    // Every cell goes back to 1 first, so a shade from the last call does not outlive its
    // cooldown.
    for (int i = 0; i < POSITIONS; ++i) grid.SetCellValue(1, i);
    if (!bLive) {
        for (int i = 0; i < POSITIONS; ++i) {
            grid.SetCellValue(0, i);
            grid.SetCellValue2(i, kIdleShade);
        }
        return;
    }
    BYTE aucTalent[POSITIONS];
    GetTalents(item, aucTalent);
    const DWORD dwNow = timeGetTime();
    // Counts valid talents only, to match the packing in SetBestion: ids 5, 0, 7 use cells 0 and
    // 1.
    int nCell = 0;
    for (int p = 0; p < POSITIONS; ++p) {
        if (!IsTalent(aucTalent[p])) continue;
        const int nThisCell = nCell++;
        DWORD dwCoolDown = 0;
        const DWORD dwUsedAt = pRole ? pRole->GetTalentUseTime(aucTalent[p]) : 0;
        // A use time of 0 counts as not used, and the cell keeps its plain look.
        if (dwUsedAt == 0 || !GetCoolDown(aucTalent[p], &dwCoolDown)) continue;
        DWORD dwShade = 0;
        if (CoolingShade(dwCoolDown, dwUsedAt, dwNow, &dwShade)) {
            grid.SetCellValue(0, nThisCell);
            grid.SetCellValue2(nThisCell, dwShade);
        } else if (bMarkCooled) {
            grid.AddFgEffect(nThisCell, 0, "cooldowned", FALSE);
        }
    }
}

}  // namespace talent_strip

namespace tcd = talent_strip;

void CDlgTalentCooldown::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
}

void CDlgTalentCooldown::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(tcd::POSITIONS, 1, 108);
}

BOOL CDlgTalentCooldown::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_grid, 1);
    m_grid.SetGridMode(1);
    return TRUE;
}

LRESULT CDlgTalentCooldown::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && !wParam) m_idBestion = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTalentCooldown::SetBestion(DWORD idBestion) {
    if (!IsWindowVisible()) return;
    const CItem* pItem = g_objHero.FindItem(idBestion, true);
    if (!pItem) return;
    m_idBestion = idBestion;
    m_grid.RemoveItem(0, 0, TRUE);
    // Marks left by the previous creature must not stay on the cells of the new one.
    m_grid.ClearCellEffects();
    BYTE aucTalent[tcd::POSITIONS];
    tcd::GetTalents(*pItem, aucTalent);
    int nAdded = 0;
    for (BYTE ucTalent : aucTalent) {
        if (!tcd::IsTalent(ucTalent)) continue;
        m_grid.AddItem(0, 0, ucTalent, ucTalent, tcd::KIND_TALENT, TRUE);
        ++nAdded;
    }
    m_grid.SetUserData(nAdded);
}

BOOL CDlgTalentCooldown::Show() {
    if (!IsWindowVisible()) return TRUE;
    CHero& hero = g_objHero;
    const CItem* pItem = hero.FindItem(m_idBestion, true);
    // The cast gives null both for a missing role and for one that is not a CPet. Either way the
    // command is posted and nothing is drawn.
    const CPet* pRole = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(m_idBestion, 1));
    if (!pItem || !pRole) {
        PostCmd(tcd::kCmdStripLost, 0);
        return TRUE;
    }
    const BOOL bLive = !bestion::DeadFlag(*pItem) && bestion::Life(*pItem) != 0 &&
                       (hero.FindPetId(m_idBestion) || hero.GetPetByItemId(m_idBestion));
    tcd::ShadeCells(m_grid, *pItem, pRole, bLive, FALSE);
    return CKvDialog::Show();
}

void CDlgTalentCooldown::OnTalentUsed(DWORD idRole, DWORD idTalent) {
    CHero& hero = g_objHero;
    DWORD dwCoolDown = 0;
    // The range test must come before the cast to BYTE, or talent 261 would be taken for talent 5.
    if (!hero.FindPetRole(idRole, 0) || idTalent > 255 || !tcd::GetCoolDown(static_cast<BYTE>(idTalent), &dwCoolDown))
        return;
    const CItem* pItem = hero.FindItem(m_idBestion, true);
    CPlayer* pRole = hero.FindPetRoleByItemId(m_idBestion, 1);
    // Passes type ids 10700000 to 10799999, and only when the role that used the talent is the one
    // this strip shows.
    if (!pItem || pItem->GetTypeID() / 100000 != 107 || !pRole || pRole->GetID() != idRole) return;
    BYTE aucTalent[tcd::POSITIONS];
    tcd::GetTalents(*pItem, aucTalent);
    int nCell = 0;
    for (BYTE ucTalent : aucTalent) {
        if (!tcd::IsTalent(ucTalent)) continue;
        // A talent held in two positions gets the effect on both cells.
        if (ucTalent == idTalent) m_grid.AddFgEffect(nCell, 0, "cooldowned", FALSE);
        ++nCell;
    }
}
